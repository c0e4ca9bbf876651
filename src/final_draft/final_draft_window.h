// The final-report review window: shows one result page at a time, takes the
// writer's response to it, files each response on Submit and, after the last
// page, shows the assembled final report and copies it to the clipboard.
// There is at most one; everyone reaches it through Instance().
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "final_draft/quiz.h"
#include "framework/controls.h"
#include "framework/text.h"
#include "framework/window.h"

class FinalDraftWindow : public fw::Window {
 public:
  // The open review window; when there is none (never opened, or closed by
  // the writer) a new one is created, visible at once.
  static FinalDraftWindow* Instance();
  // The open window without creating one (nullptr when none is open).
  static FinalDraftWindow* Existing();

  ~FinalDraftWindow() override;

  // The final report as it grows: one filed block per press of Submit. One
  // text for the whole program run; it outlives every review window and is
  // emptied when a final-report run starts and once its report has been
  // built.
  static inline fw::Text FinalDraftResult;

  // ---- Controls ----
  fw::TextArea* FinalDraftContent() const;
  fw::TextArea* OtherCommentResponse() const;
  fw::GroupBox* GroupBox1() const;
  fw::RadioButton* RadioButton1() const;
  fw::RadioButton* RadioButton2() const;
  fw::RadioButton* RadioButton3() const;
  fw::RadioButton* RadioButton4() const;
  fw::Label* Label1() const;
  fw::PushButton* SubmitButton() const;

  // ---- Control handlers ----
  void OtherCommentResponse_TextChange();
  void RadioButton1_Action();
  void RadioButton2_Action();
  void RadioButton3_Action();
  void RadioButton4_Action();
  void SubmitButton_Action();

  void Event_Open();
  // Quizzes are not offered yet: both do nothing.
  void CreateUI();
  void LoadQuiz();

  // ---- Quiz state, kept empty ----
  std::vector<Problem> Problems;
  int64_t CurrentProblemIndex = 0;
  int64_t ButtonCount = 0;
  std::vector<AnswerButton*> QuizButtons;

 protected:
  void Event_Close() override;

 private:
  FinalDraftWindow();
  void Layout();
  void CreateControls();
  void _CreateControls0();

  // One of the three fixed answers: clears the two other fixed answers and
  // "Other" (in the given order) and shows the block with its caption.
  void FixedAnswer(fw::RadioButton* chosen, fw::RadioButton* clear1, fw::RadioButton* clear2,
                   fw::RadioButton* clear3);
  // Removes the carets from the main window's page and puts the response
  // block with the given answer into the content area.
  void ShowResponseBlock(const fw::Text& answer);
  // The choice of response cleared for the next page or the report.
  void ClearChoice();
  // Submit on the last page.
  void BuildFinalReport();
  // Submit on any other page.
  void Advance();

  std::unique_ptr<fw::TextArea> finalDraftContent_;
  std::unique_ptr<fw::TextArea> otherCommentResponse_;
  std::unique_ptr<fw::GroupBox> groupBox1_;
  std::unique_ptr<fw::RadioButton> radioButton1_, radioButton2_, radioButton3_, radioButton4_;
  std::unique_ptr<fw::Label> label1_;
  std::unique_ptr<fw::PushButton> submitButton_;
};
