#include "app/startup.h"

#include <QApplication>

#include "app/main_menu_bar.h"
#include "app/quillora.h"
#include "app/texttypes.h"
#include "core/window1.h"
#include "framework/errors.h"
#include "framework/menus.h"
#include "framework/scheduler.h"

namespace startup {

namespace {

// One application-level binding: the item name and the method it runs.
struct Binding {
  const char32_t* name;
  bool (Quillora::*plain)();
  bool (Quillora::*indexed)(int64_t);
};

// The application object's bindings, in the order of its own operations.
const Binding kBindings[] = {
    {U"ExplanationsReferencingIssues2", &Quillora::_ExplanationsReferencingIssues2_Action, nullptr},
    {U"ExplanationsReferencingIssues1", &Quillora::_ExplanationsReferencingIssues1_Action, nullptr},
    {U"NumberExpl", &Quillora::_NumberExpl_Action, nullptr},
    {U"MayVsMightE", &Quillora::_MayVsMightE_Action, nullptr},
    {U"ExInclTrms", &Quillora::_ExInclTrms_Action, nullptr},
    {U"ExplanationsCounterArgument", &Quillora::_ExplanationsCounterArgument_Action, nullptr},
    {U"QuestionME", &Quillora::_QuestionME_Action, nullptr},
    {U"ParagraphEE", &Quillora::_ParagraphEE_Action, nullptr},
    {U"PowerE", &Quillora::_PowerE_Action, nullptr},
    {U"SymbolE", &Quillora::_SymbolE_Action, nullptr},
    {U"AbbreviationsE", &Quillora::_AbbreviationsE_Action, nullptr},
    {U"FakeE", nullptr, &Quillora::_FakeE_Action},
    {U"faketransitionalsmenu", nullptr, &Quillora::_faketransitionalsmenu_Action},
    {U"ThisE", &Quillora::_ThisE_Action, nullptr},
    {U"WhichThatE", &Quillora::_WhichThatE_Action, nullptr},
    {U"SentenceStartE", &Quillora::_SentenceStartE_Action, nullptr},
    {U"LonelyE", &Quillora::_LonelyE_Action, nullptr},
    {U"FakeTE", nullptr, &Quillora::_FakeTE_Action},
    {U"PoorlyE", &Quillora::_PoorlyE_Action, nullptr},
    {U"TopicSentE", &Quillora::_TopicSentE_Action, nullptr},
    {U"DoubledTranE", &Quillora::_DoubledTranE_Action, nullptr},
    {U"SentenceLengthE", &Quillora::_SentenceLengthE_Action, nullptr},
    {U"ParagraphLengthE", &Quillora::_ParagraphLengthE_Action, nullptr},
    {U"ExplanationsChoppySentences", &Quillora::_ExplanationsChoppySentences_Action, nullptr},
    {U"nextbtn", &Quillora::_nextbtn_Action, nullptr},
    {U"explanationbox", &Quillora::_explanationbox_Action, nullptr},
    {U"Explsynthesis", &Quillora::_Explsynthesis_Action, nullptr},
    {U"Untitled", &Quillora::_Untitled_Action, nullptr},
    {U"FinalReportDraft", &Quillora::_FinalReportDraft_Action, nullptr},
    {U"AnalyzeFinalReportDraft", &Quillora::_AnalyzeFinalReportDraft_Action, nullptr},
    {U"ExplanationsPronounCohesion", &Quillora::_ExplanationsPronounCohesion_Action, nullptr},
    {U"ExercisesMenu", &Quillora::_ExercisesMenu_Action, nullptr},
    {U"PracticeIndevelopment", &Quillora::_PracticeIndevelopment_Action, nullptr},
    {U"HelpIndevelopment", &Quillora::_HelpIndevelopment_Action, nullptr},
};

// File > Quit ends the application by closing the main window, whose close
// handler stops the worker threads and quits; with no main window open it
// quits at once.
bool QuitByClosingMainWindow() {
  Window1* w = Window1::Existing();
  if (w && !w->IsClosed())
    w->Close();
  else
    fw::Quit(0);
  return true;
}

}  // namespace

int _Main() {
  try {
    _EarlyStartup();
    // The framework is ready once the Qt application exists.
    _LateStartup();
  } catch (const std::exception& e) {
    fw::ReportException(e);
    return 1;
  } catch (...) {
    fw::ReportUnknownException();
    return 1;
  }
  return QApplication::exec();
}

void _EarlyStartup() {
  // High-resolution displays are supported by Qt 6 itself.
  _InitFileTypes();
  _NewAppInstance();
  _ApplicationAddMenuHandlers();
  fw::AddAppMenuHandler(U"FileQuit", fw::MenuHandler(QuitByClosingMainWindow));
}

void _InitFileTypes() { texttypes::_Initialize(); }

void _NewAppInstance() {
  auto* app = new Quillora;  // kept until the process ends
  app->MajorVersion = 1;
  app->MinorVersion = 0;
  app->BugVersion = 1;
  app->StageCode = 0;
  app->NonReleaseVersion = 43;
  app->ShortVersion = QStringLiteral("22.1");
  app->LongVersion.clear();
  app->PackageInfo.clear();
  app->MenuBar = MainMenuBar::Instance();
  fw::SetAppMenuBar(app->MenuBar);
  RegisterApplicationObject(app);
}

void _ApplicationAddMenuHandlers() {
  for (const Binding& b : kBindings) {
    Quillora* receiver = App();  // raises when there is no application object
    if (b.indexed) {
      auto method = b.indexed;
      fw::AddAppMenuHandler(b.name, fw::IndexedMenuHandler([receiver, method](int64_t index) {
                              return (receiver->*method)(index);
                            }));
    } else {
      auto method = b.plain;
      fw::AddAppMenuHandler(b.name, fw::MenuHandler([receiver, method] { return (receiver->*method)(); }));
    }
  }
}

void _LateStartup() { _MakeDefaultView(); }

void _MakeDefaultView() {
  Window1* w = Window1::Instance();
  // The main window installs the shared menu bar as it lays itself out; a
  // window built without it still gets the same bar.
  if (!w->GetMenuBar()) w->SetMenuBar(MainMenuBar::Instance());
  w->Show();
}

}  // namespace startup
