// The quiz record and the answer button.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "final_draft/final_draft_window.h"
#include "final_draft/quiz.h"
#include "framework/dialogs.h"
#include "test_support.h"

namespace {

// Checks the quiz record, the answer button and the review window's quiz fields against fixed
// values. Each answer-button case builds a fresh button on one shared parent, clears the recorded
// messages, pushes the button and expects exactly one message, whose text follows CorrectAnswer.
// The design case pins the button's size, caption and inner geometry. The last case expects the
// review window's quiz containers and counters to start empty.
TEST(Quiz, NewProblemIsEmpty) {
  const Problem p;
  EXPECT_EQ(p.Question, fw::Text());
  EXPECT_EQ(static_cast<int64_t>(p.Type), 0);
  EXPECT_FALSE(p.TrueFalseCorrectAnswer);
  EXPECT_EQ(p.MultipleChoiceCorrectAnswer, 0);
  EXPECT_TRUE(p.MultipleChoices.empty());
}

TEST(Quiz, ProblemTypeKeepsAny64BitValue) {
  Problem p;
  // The value has bits set both at the top and at the bottom of 64 bits, so a type narrower than
  // that would read back differently.
  p.Type = Problem::ProblemType{INT64_C(0x7000000000000001)};
  EXPECT_EQ(static_cast<int64_t>(p.Type), INT64_C(0x7000000000000001));
}

TEST(Quiz, AnswerButtonSaysWhetherItsAnswerIsRight) {
  QWidget parent;
  struct Case {
    bool set, correct;
    fw::Text message;
  } cases[] = {
      {false, false, U"Wrong!"},  // never set
      {true, false, U"Wrong!"},
      {true, true, U"Correct!"},
  };
  for (const Case& c : cases) {
    AnswerButton b(&parent);
    // The first case leaves CorrectAnswer as constructed, and the Wrong! message shows that it
    // starts false.
    if (c.set) b.CorrectAnswer = c.correct;
    // Cleared per case, so the size check counts only this push's message.
    fw::testing::ClearMessages();
    b.QuizButton()->Push();
    ASSERT_EQ(fw::testing::Messages().size(), 1u);
    EXPECT_EQ(fw::testing::LastMessage(), c.message);
  }
}

TEST(Quiz, AnswerButtonDesign) {
  QWidget parent;
  AnswerButton b(&parent);
  EXPECT_EQ(b.Width(), 120);
  EXPECT_EQ(b.Height(), 36);
  EXPECT_EQ(b.QuizButton()->Caption(), fw::Text(U"Button"));
  EXPECT_EQ(b.QuizButton()->widget()->geometry(), QRect(0, 7, 120, 20));
  b.SetButtonCaption(U"True");
  EXPECT_EQ(b.QuizButton()->Caption(), fw::Text(U"True"));
}

TEST(Quiz, ReviewWindowHoldsNoQuiz) {
  FinalDraftWindow* w = FinalDraftWindow::Instance();
  EXPECT_TRUE(w->Problems.empty());
  EXPECT_EQ(w->CurrentProblemIndex, 0);
  EXPECT_EQ(w->ButtonCount, 0);
  EXPECT_TRUE(w->QuizButtons.empty());
}

}  // namespace
