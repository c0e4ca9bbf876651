// The application object: receiver of the application-level menu commands
// (explanations, Options > Next and Explanation Window, the final report,
// the Practice and Help placeholders). Reached through App().
#pragma once

#include <cstdint>
#include <memory>

#include <QString>

class MainMenuBar;

class Quillora {
 public:
  Quillora();

  // ---- Application-level menu handlers, in binding order (true = handled) ----
  bool _ExplanationsReferencingIssues2_Action();
  bool _ExplanationsReferencingIssues1_Action();
  bool _NumberExpl_Action();
  bool _MayVsMightE_Action();
  bool _ExInclTrms_Action();
  bool _ExplanationsCounterArgument_Action();
  bool _QuestionME_Action();
  bool _ParagraphEE_Action();
  bool _PowerE_Action();
  bool _SymbolE_Action();
  bool _AbbreviationsE_Action();
  bool _FakeE_Action(int64_t index);
  bool _faketransitionalsmenu_Action(int64_t index);
  bool _ThisE_Action();
  bool _WhichThatE_Action();
  bool _SentenceStartE_Action();
  bool _LonelyE_Action();
  bool _FakeTE_Action(int64_t index);
  bool _PoorlyE_Action();
  bool _TopicSentE_Action();
  bool _DoubledTranE_Action();
  bool _SentenceLengthE_Action();
  bool _ParagraphLengthE_Action();
  bool _ExplanationsChoppySentences_Action();
  bool _nextbtn_Action();
  bool _explanationbox_Action();
  bool _Explsynthesis_Action();
  bool _Untitled_Action();
  bool _FinalReportDraft_Action();
  bool _AnalyzeFinalReportDraft_Action();
  bool _ExplanationsPronounCohesion_Action();
  bool _ExercisesMenu_Action();
  bool _PracticeIndevelopment_Action();
  bool _HelpIndevelopment_Action();

  // Empties the explanation window's text area, turns its bold off and moves
  // the window beside the main window's results.
  void WindowPlacementEx();

  // Pauses the calling thread.
  void SleepCurrentThread(int64_t ms);
  // The running program's executable.
  QString ExecutableFile() const;

  // Version data, stored once at start-up.
  int MajorVersion = 0, MinorVersion = 0, BugVersion = 0, StageCode = 0, NonReleaseVersion = 0;
  QString ShortVersion, LongVersion, PackageInfo;

  // The application's menu bar, installed at start-up.
  std::shared_ptr<MainMenuBar> MenuBar;
};

// The registered application object; raises fw::NilObjectException when
// there is none.
Quillora* App();
// Registers the application object; from then on App() returns it.
void RegisterApplicationObject(Quillora* app);
// Creates and registers an application object when none is registered
// (tests); returns the registered one.
Quillora* CreateApplicationObject();
