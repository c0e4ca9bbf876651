// Ready for quizzes in the review window: a quiz question and a button that
// stands for one answer. Nothing creates them yet.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/controls.h"
#include "framework/text.h"

class QWidget;

// One quiz question with its answers.
class Problem {
 public:
  // Kind of question, held as a plain 64-bit value.
  enum class ProblemType : int64_t {};

  fw::Text Question;
  ProblemType Type = ProblemType{0};
  bool TrueFalseCorrectAnswer = false;
  int64_t MultipleChoiceCorrectAnswer = 0;
  std::vector<fw::Text> MultipleChoices;
};

// A container with one push button; a press tells the writer whether the
// answer the button stands for is right.
class AnswerButton : public fw::Control {
 public:
  explicit AnswerButton(QWidget* parent);
  ~AnswerButton() override;

  // Sets the caption of the button (it cannot be read back here).
  void SetButtonCaption(const fw::Text& caption);
  // Whether this button stands for the right answer.
  bool CorrectAnswer = false;

  fw::PushButton* QuizButton() const;
  void QuizButton_Action();

 private:
  void Layout();
  void CreateControls();
  void _CreateControls0();

  std::unique_ptr<fw::PushButton> quizButton_;
};
