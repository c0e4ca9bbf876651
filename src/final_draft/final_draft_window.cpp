#include "final_draft/final_draft_window.h"

#include <algorithm>

#include <QLabel>
#include <QMainWindow>
#include <QObject>
#include <QWidget>

#include "core/window1.h"
#include "final_draft/review_text.h"
#include "framework/errors.h"

namespace {

FinalDraftWindow* g_window = nullptr;

// Design of the window (points).
constexpr int kWidth = 1056, kHeight = 588;
// The content area, locked to all four edges.
constexpr int kContentLeft = 32, kContentTop = 240, kContentWidth = 1004, kContentHeight = 296;


// What the two text areas add to every text area's own settings (editable,
// Tab moves the focus, lines wrap): spell checking.
void SetUpTextArea(fw::TextArea* a) { a->SetSpellChecking(true); }

template <typename T>
T* Named(const std::unique_ptr<T>& c) {
  if (!c) throw fw::NilObjectException();
  return c.get();
}

}  // namespace

FinalDraftWindow* FinalDraftWindow::Instance() {
  if (g_window && g_window->IsClosed()) {
    delete g_window;  // the destructor forgets it
  }
  if (!g_window) {
    g_window = new FinalDraftWindow;
    g_window->Show();  // visible from its creation
    g_window->Event_Open();
  }
  return g_window;
}

FinalDraftWindow* FinalDraftWindow::Existing() {
  return g_window && !g_window->IsClosed() ? g_window : nullptr;
}

FinalDraftWindow::FinalDraftWindow() {
  Layout();
  CreateControls();
  // Clear in the main window drops the pages under review: the review goes.
  Window1::CloseReview = [] {
    if (FinalDraftWindow* review = Existing()) review->Close();
  };
}

FinalDraftWindow::~FinalDraftWindow() {
  if (g_window == this) g_window = nullptr;
  // The widgets go with the Qt window; their signals must not reach the
  // wrappers once those are gone.
  for (QWidget* w : {finalDraftContent_ ? finalDraftContent_->widget() : nullptr,
                     otherCommentResponse_ ? otherCommentResponse_->widget() : nullptr,
                     radioButton1_ ? radioButton1_->widget() : nullptr,
                     radioButton2_ ? radioButton2_->widget() : nullptr,
                     radioButton3_ ? radioButton3_->widget() : nullptr,
                     radioButton4_ ? radioButton4_->widget() : nullptr,
                     submitButton_ ? submitButton_->widget() : nullptr}) {
    if (w) QObject::disconnect(w, nullptr, nullptr, nullptr);
  }
  for (AnswerButton* b : QuizButtons) delete b;
}

void FinalDraftWindow::Layout() {
  SetSize(kWidth, kHeight);
  qwindow()->setMinimumSize(64, 64);
  qwindow()->setMaximumSize(32000, 32000);
  SetTitle(U"Final Report Evaluation");
  // Designed with the menu bar visible: the application's menus and their
  // shortcuts work from this window too.
  ShowAppMenuBar();
}

void FinalDraftWindow::CreateControls() { _CreateControls0(); }

void FinalDraftWindow::_CreateControls0() {
  // 1. The content area: the page, the response block, the final report.
  finalDraftContent_ = std::make_unique<fw::TextArea>(content());
  fw::TextArea* contentArea = FinalDraftContent();
  contentArea->SetGeometry(kContentLeft, kContentTop, kContentWidth, kContentHeight);
  SetUpTextArea(contentArea);
  contentArea->SetLocks(true, true, true, true);

  // 2. The comment box of the "Other" answer.
  otherCommentResponse_ = std::make_unique<fw::TextArea>(content());
  fw::TextArea* comment = OtherCommentResponse();
  comment->SetGeometry(708, 67, 328, 126);
  SetUpTextArea(comment);
  comment->SetVisible(false);
  comment->SetEnabled(false);

  // 3. The group box with the four answers.
  groupBox1_ = std::make_unique<fw::GroupBox>(content());
  fw::GroupBox* group = GroupBox1();
  group->SetGeometry(32, 51, 664, 142);
  group->SetCaption(U"Feedback");

  // 4.-7. The answers, inside the group box (geometry in window coordinates).
  auto makeRadio = [&](std::unique_ptr<fw::RadioButton>& slot, int top, int width,
                       const fw::Text& caption) {
    slot = std::make_unique<fw::RadioButton>(group->content());
    slot->SetGeometry(42, top, width, 20);
    slot->SetCaption(caption);
    slot->SetValue(false);
  };
  makeRadio(radioButton1_, 87, 653,
            U"This issue doesn't need any changes because I think the identified issues are good as "
            U"they are.");
  makeRadio(radioButton2_, 108, 594,
            U"This issue may need some changes, but I am unsure as to how to make those changes.");
  makeRadio(radioButton3_, 130, 334, U"This issue is not relevant to my paper.");
  makeRadio(radioButton4_, 153, 100, U"Other");

  // 8. The page caption.
  label1_ = std::make_unique<fw::Label>(content());
  fw::Label* label = Label1();
  label->SetGeometry(311, 0, 434, 55);
  label->SetText(U"Name of algorithm to be displayed");
  label->SetAlignment(fw::Alignment::Center);
  label->SetTextColor(0x000000);
  label->label()->setWordWrap(false);
  label->label()->setTextInteractionFlags(Qt::NoTextInteraction);

  // 9. Submit: enabled by a choice of answer.
  submitButton_ = std::make_unique<fw::PushButton>(content());
  fw::PushButton* submit = SubmitButton();
  submit->SetGeometry(488, 548, 80, 20);
  submit->SetCaption(U"Submit");
  submit->SetDefault(false);
  submit->SetEnabled(false);

  // Tab order: comment box, the answers, Submit, content area.
  QWidget::setTabOrder(comment->widget(), RadioButton1()->widget());
  QWidget::setTabOrder(RadioButton1()->widget(), RadioButton2()->widget());
  QWidget::setTabOrder(RadioButton2()->widget(), RadioButton3()->widget());
  QWidget::setTabOrder(RadioButton3()->widget(), RadioButton4()->widget());
  QWidget::setTabOrder(RadioButton4()->widget(), submit->widget());
  QWidget::setTabOrder(submit->widget(), contentArea->widget());

  comment->TextChange = [this] { OtherCommentResponse_TextChange(); };
  RadioButton1()->Action = [this] { RadioButton1_Action(); };
  RadioButton2()->Action = [this] { RadioButton2_Action(); };
  RadioButton3()->Action = [this] { RadioButton3_Action(); };
  RadioButton4()->Action = [this] { RadioButton4_Action(); };
  submit->Action = [this] { SubmitButton_Action(); };
}

fw::TextArea* FinalDraftWindow::FinalDraftContent() const { return Named(finalDraftContent_); }
fw::TextArea* FinalDraftWindow::OtherCommentResponse() const { return Named(otherCommentResponse_); }
fw::GroupBox* FinalDraftWindow::GroupBox1() const { return Named(groupBox1_); }
fw::RadioButton* FinalDraftWindow::RadioButton1() const { return Named(radioButton1_); }
fw::RadioButton* FinalDraftWindow::RadioButton2() const { return Named(radioButton2_); }
fw::RadioButton* FinalDraftWindow::RadioButton3() const { return Named(radioButton3_); }
fw::RadioButton* FinalDraftWindow::RadioButton4() const { return Named(radioButton4_); }
fw::Label* FinalDraftWindow::Label1() const { return Named(label1_); }
fw::PushButton* FinalDraftWindow::SubmitButton() const { return Named(submitButton_); }

// ---- Responses ----

void FinalDraftWindow::ShowResponseBlock(const fw::Text& answer) {
  Window1* w = Window1::Instance();
  // The page is written back even when it holds no caret.
  w->outputtext->SetText(review::WithoutCarets(w->outputtext->GetText()));
  FinalDraftContent()->SetText(review::ResponseBlock(w->outputtext->GetText(), answer));
  FinalDraftContent()->SetScrollPosition(-1);
}

void FinalDraftWindow::FixedAnswer(fw::RadioButton* chosen, fw::RadioButton* clear1,
                                   fw::RadioButton* clear2, fw::RadioButton* clear3) {
  SubmitButton()->SetEnabled(true);
  OtherCommentResponse()->SetEnabled(false);
  OtherCommentResponse()->SetVisible(false);
  clear1->SetValue(false);
  clear2->SetValue(false);
  clear3->SetValue(false);
  ShowResponseBlock(chosen->Caption());
}

void FinalDraftWindow::RadioButton1_Action() {
  FixedAnswer(RadioButton1(), RadioButton2(), RadioButton3(), RadioButton4());
}

void FinalDraftWindow::RadioButton2_Action() {
  FixedAnswer(RadioButton2(), RadioButton1(), RadioButton3(), RadioButton4());
}

void FinalDraftWindow::RadioButton3_Action() {
  FixedAnswer(RadioButton3(), RadioButton1(), RadioButton2(), RadioButton4());
}

void FinalDraftWindow::RadioButton4_Action() {
  SubmitButton()->SetEnabled(true);
  OtherCommentResponse()->SetEnabled(true);
  OtherCommentResponse()->SetVisible(true);
  // Raises the comment handler, whose block the empty-answer block below
  // replaces.
  OtherCommentResponse()->SetText(U" ");
  RadioButton1()->SetValue(false);
  RadioButton2()->SetValue(false);
  RadioButton3()->SetValue(false);
  ShowResponseBlock(U"");
}

void FinalDraftWindow::OtherCommentResponse_TextChange() {
  // Only while the review window is the active window: the writer typing.
  if (!RadioButton4()->IsActive()) return;
  const fw::Text comment = OtherCommentResponse()->GetText();
  if (comment.empty()) return;
  ShowResponseBlock(comment);
}

void FinalDraftWindow::Event_Open() {}
void FinalDraftWindow::Event_Close() {}
void FinalDraftWindow::CreateUI() {}
void FinalDraftWindow::LoadQuiz() {}
