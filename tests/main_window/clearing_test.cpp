// Clearing the input side and the output side.
#include "main_window_fixture.h"

namespace {

using fw::Text;

// A window after a run: text, results shown on the Results page, a marker.
void AfterARun(Window1* w) {
  // The input text is set here and a padded copy goes into workingtext on the next line, so the
  // test shows the clear empties both.
  w->inputtext->SetText(U"My essay. It has sentences.");
  Window1::workingtext = U" My essay. It has sentences. ";
  // Two pages with index 1, both paging buttons enabled and a "2  of  2" marker, so any change the
  // input clear made to the output side would show up.
  w->results = {U"^Quillora: First^\n\n1. one", U"^Quillora: Second^\n\n1. two"};
  w->resultsIndex = 1;
  w->PreviousBtn->SetEnabled(true);
  w->NextButton->SetEnabled(true);
  w->marker->SetText(U"2  of  2");
  w->rejectedoutput->SetText(U"rejected");
  // The Results page is selected so that the input clear has to switch back to page 0.
  w->TabPanel1->SetValue(1);
  w->outputtext->SetText(U"Page two");
  // Each shared static gets a value other than its start-up one, so the output-clear test can show
  // that these values survive the clear.
  Window1::customNoSent = 5;
  Window1::QFResultTxt = U"row\t1\n";
  Window1::ProcessEverythingTextResult = U"block";
  w->currentAlgortihm = U"Choppy Sentences";
}

// Clearing the input empties the input and workingtext, returns to page 0, shows the Canvas2
// placeholder, puts the prompt in outputtext and posts one message. The paging state is left as it
// was.
TEST_F(MainWindowTest, ClearingTheInputBringsTheWriterBack) {
  AfterARun(w);
  w->ClearInputText->Push();
  EXPECT_EQ(w->inputtext->GetText(), U"");
  EXPECT_EQ(Window1::workingtext, U"");
  EXPECT_EQ(w->TabPanel1->Value(), 0);
  EXPECT_TRUE(w->Canvas2->Visible());
  EXPECT_EQ(w->outputtext->GetText(), U"The analysis of your text will appear here.");
  // This is an ASSERT so that index 0 on the next line is never read from an empty list.
  ASSERT_EQ(fw::testing::Messages().size(), 1u);
  EXPECT_EQ(fw::testing::Messages()[0], U"Paste your new text here.");
  EXPECT_TRUE(w->inputtext->Visible());
  EXPECT_FALSE(w->outputtext->Visible());
  EXPECT_FALSE(w->rejectedoutput->Visible());
  // The output side is the other button's.
  EXPECT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->resultsIndex, 1);
  EXPECT_EQ(w->marker->GetText(), U"2  of  2");
  EXPECT_EQ(w->rejectedoutput->GetText(), U"rejected");
  EXPECT_TRUE(w->NextButton->Enabled());
  EXPECT_EQ(Window1::customNoSent, 5);
}

// The window is fresh from the fixture, with nothing typed. Hiding Canvas2 first proves the clear
// shows it again even when there is no text to remove.
TEST_F(MainWindowTest, ClearingAnEmptyInputStillRunsEveryStep) {
  w->Canvas2->SetVisible(false);
  w->ClearInputText->Push();
  EXPECT_TRUE(w->Canvas2->Visible());
  EXPECT_EQ(fw::testing::Messages().size(), 1u);
  EXPECT_EQ(w->outputtext->GetText(), U"The analysis of your text will appear here.");
}

TEST_F(MainWindowTest, ClearingTheOutputEmptiesThePages) {
  AfterARun(w);
  // The test starts on page 0 so the later check that the page is still 0 would catch any switch
  // the output clear made.
  w->TabPanel1->SetValue(0);
  w->clearoutputtext->Push();
  EXPECT_EQ(w->outputtext->GetText(), U"");
  // workingtext is emptied by both clear buttons.
  EXPECT_EQ(Window1::workingtext, U"");
  EXPECT_EQ(w->rejectedoutput->GetText(), U"");
  EXPECT_EQ(w->marker->GetText(), U"");
  EXPECT_TRUE(w->results.empty());
  EXPECT_EQ(w->resultsIndex, 0);
  // Nothing else changes.
  EXPECT_EQ(w->inputtext->GetText(), U"My essay. It has sentences.");
  EXPECT_EQ(w->TabPanel1->Value(), 0);
  EXPECT_TRUE(w->inputtext->Visible());
  EXPECT_TRUE(w->PreviousBtn->Enabled());
  EXPECT_EQ(Window1::customNoSent, 5);
  EXPECT_EQ(Window1::QFResultTxt, U"row\t1\n");
  EXPECT_EQ(Window1::ProcessEverythingTextResult, U"block");
  EXPECT_EQ(w->currentAlgortihm, U"Choppy Sentences");
  // Unlike the input clear, the output clear posts no message.
  EXPECT_TRUE(fw::testing::Messages().empty());
}

// The output clear runs second, so it empties the placeholder text the input clear put in
// outputtext. outputtext stays hidden because page 0 is showing.
TEST_F(MainWindowTest, BothClearsInTurnLeaveAnEmptyWindow) {
  AfterARun(w);
  w->ClearInputText->Push();
  w->clearoutputtext->Push();
  EXPECT_EQ(w->inputtext->GetText(), U"");
  EXPECT_TRUE(w->inputtext->Visible());
  EXPECT_TRUE(w->Canvas2->Visible());
  EXPECT_EQ(w->outputtext->GetText(), U"");
  EXPECT_FALSE(w->outputtext->Visible());
  EXPECT_EQ(w->rejectedoutput->GetText(), U"");
  EXPECT_EQ(w->marker->GetText(), U"");
  EXPECT_TRUE(w->results.empty());
  // Selecting Results now shows an empty output area.
  w->TabPanel1->SetValue(1);
  EXPECT_TRUE(w->outputtext->Visible());
  EXPECT_EQ(w->outputtext->GetText(), U"");
}

}  // namespace
