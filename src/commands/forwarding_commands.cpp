// Menu commands that start no analysis run: the ones that hand the command
// on to a button or a dialog, the clear command and the placeholders.
#include "commands/run_control.h"
#include "core/window1.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "main_window/sentence_window.h"

namespace {

const fw::Text kNotAvailable = U"Not Available on this version of Quillora";

}  // namespace

bool Window1::_OpenFile_Action() {
  OpenMyFile->Push();
  return true;
}

bool Window1::_previousbtnmenubar_Action() {
  PreviousBtn->Push();
  return true;
}

bool Window1::_CustomNoSentenceMenu_Action() {
  SentenceWindow::Instance()->Show();
  return true;
}

bool Window1::_cleartextbtn_Action() {
  // Nothing of a run in progress may land in the cleared state or show up
  // over it: its thread is stopped, its timer switched off and its status
  // line hidden first.
  commands::StopEveryWorker(*this);
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  Timer3.SetEnabled(false);
  Timer4.SetEnabled(false);
  ProcessingText->SetVisible(false);
  // A review open on pages that are about to go would file answers for
  // pages that no longer exist.
  if (CloseReview) CloseReview();

  commands::StopPaging(*this);
  Window1::Instance()->TabPanel1->SetValue(0);
  workingtext.clear();
  ClearInputText->Push();
  clearoutputtext->Push();
  customNoSent = 3;
  results.clear();
  resultsIndex = 0;
  return true;
}

bool Window1::_AnalyzePowerWords_Action() {
  commands::StopPaging(*this);
  power_words->Push();
  return true;
}

// ---- Placeholders: one message each ----
bool Window1::_AnalyzeBasicModel_Action() {
  fw::MsgBox(kNotAvailable);
  return false;
}
bool Window1::_AnalyzeDropped_Action() {
  fw::MsgBox(kNotAvailable);
  return false;
}
bool Window1::_AnalyzeOneByOne_Action() {
  fw::MsgBox(kNotAvailable);
  return false;
}
bool Window1::_AnalyzeOverview_Action() {
  fw::MsgBox(kNotAvailable);
  return false;
}
bool Window1::_AnalyzePreCheck_Action() {
  fw::MsgBox(kNotAvailable);
  return false;
}
bool Window1::_AnalyzeQuestionMarkIssue_Action() {
  fw::MsgBox(kNotAvailable);
  return false;
}
bool Window1::_ExercisesWordChoice_Action() {
  fw::MsgBox(
      U"Not currently available. We are developing practice material, which will appear here "
      U"on a later version.");
  return true;
}
bool Window1::_ExplanationsExplanations_Action() {
  fw::MsgBox(
      U"Currently, all explanations appear in the output. We are developing this menu item as "
      U"fast as we can.");
  return true;
}
bool Window1::_OptionsOptions_Action() {
  fw::MsgBox(U"Not currently available. We are developing as fast as we can.");
  return true;
}
