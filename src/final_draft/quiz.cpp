#include "final_draft/quiz.h"

#include <QPushButton>
#include <QWidget>

#include "framework/dialogs.h"
#include "framework/errors.h"

AnswerButton::AnswerButton(QWidget* parent) : fw::Control(new QWidget(parent)) {
  Layout();
  CreateControls();
}

AnswerButton::~AnswerButton() {
  if (quizButton_) QObject::disconnect(quizButton_->button(), nullptr, nullptr, nullptr);
}

void AnswerButton::Layout() {
  // 120 x 36 at the top left corner of its parent; transparent, so the
  // parent's background shows around the button; it takes no focus itself.
  widget()->setGeometry(0, 0, 120, 36);
  widget()->setAttribute(Qt::WA_TranslucentBackground, true);
  widget()->setAutoFillBackground(false);
  widget()->setFocusPolicy(Qt::NoFocus);
  widget()->setEnabled(true);
  widget()->setVisible(true);
}

void AnswerButton::CreateControls() { _CreateControls0(); }

void AnswerButton::_CreateControls0() {
  quizButton_ = std::make_unique<fw::PushButton>(widget());
  fw::PushButton* b = QuizButton();
  b->SetCaption(U"Button");
  // Placed in the container's own coordinates.
  b->widget()->setGeometry(0, 7, 120, 20);
  b->SetEnabled(true);
  b->SetVisible(true);
  b->SetDefault(false);
  b->Action = [this] { QuizButton_Action(); };
}

fw::PushButton* AnswerButton::QuizButton() const {
  if (!quizButton_) throw fw::NilObjectException();
  return quizButton_.get();
}

void AnswerButton::SetButtonCaption(const fw::Text& caption) { QuizButton()->SetCaption(caption); }

void AnswerButton::QuizButton_Action() { fw::MsgBox(CorrectAnswer ? U"Correct!" : U"Wrong!"); }
