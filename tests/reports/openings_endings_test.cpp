#include "reports_fixture.h"

namespace {

using fw::Text;

const Text kOpeningsHeading =
    U"Paragraph Openings:\n\n"
    U"The sentences below are ALL the FIRST sentences of your paragraphs.\n"
    U"Please check through them and ask yourself the following question,\n"
    U"'Do they SOUND like the opening sentences of a paragraph?'\n"
    U"Remember that 'opening sentences' are usually (but not always) 'Topic Sentences.'\n"
    U"As such, their job is usually (but not always) simply introducing the topic of the paragraph.\n"
    U"There MAY be an issue If the sentences 'explain' something or 'list' ideas or have a 'quotation.'\n"
    U"If you see a problem, you MAY want to consider modifying them.\n";
const Text kEndingsHeading =
    U"Paragraph Endings:\n\n"
    U"The sentences below are ALL the final sentences of your paragraphs.\n"
    U"Please check through them and ask yourself, 'Do they SOUND like the ending of a paragraph?'\n"
    U"If they do not, you MAY want to consider modifying them.\n";
const Text kPairsHeading =
    U"Paragraph Beginnings and Endings:\n\n"
    U"The sentence pairs below are ALL the 'first and final sentences' of your paragraphs.\n"
    U"Please check through them and ask yourself, 'Do the sentences SOUND like they come from the "
    U"same paragraph?'\n"
    U"That is, does the first sentence 'introduce an topic' and does the last sentence 'draw a "
    U"conclusion' on that topic?\n"
    U"NOT all paragraphs have to be in this form of 'introducing' and 'concluding.'\n"
    U"YOU are the writer, so YOU have to decide if this beginning and ending will convey your "
    U"intentions to your readers.\n"
    U"If you think there's a problem, you MAY want to consider modifying them.\n";

const Text kNothing =
    U"No 'Beginnings' identified.No 'Endings' identified.No 'Starts and Endings' identified.";

struct OpeningsCase {
  const char* name;
  Text input;
  bool explanations;
  Text expected;
};

class OpeningsEndingsReport : public ReportsTest,
                              public ::testing::WithParamInterface<OpeningsCase> {};

TEST_P(OpeningsEndingsReport, WritesTheReport) {
  const OpeningsCase& c = GetParam();
  Window1::Explanationboolean = c.explanations;
  w->inputtext->SetText(c.input);
  w->PushButton7->Push();
  EXPECT_EQ(w->outputtext->GetText(), c.expected);
  EXPECT_TRUE(w->outputtext->Visible());
  EXPECT_FALSE(w->inputtext->Visible());
  // At most one empty line between any two lines.
  EXPECT_EQ(fw::InStrB(w->outputtext->GetText(), U"\n\n\n"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningsEndingsReport,
    ::testing::Values(
        OpeningsCase{"EmptyInput", U"", true, kNothing},
        // One sentence, and two sentences whose second ends with a question
        // mark, give fewer than three pieces.
        OpeningsCase{"TooFewPieces", U"Only one sentence here.\nAlpha beta gamma. Is it eta?", true,
                     kNothing},
        OpeningsCase{"OneParagraphWithHeadings",
                     U"Alpha beta gamma. Delta epsilon zeta. Eta theta iota.", true,
                     kOpeningsHeading + U"\n Alpha beta gamma. \n\n" + kEndingsHeading +
                         U"\nEta theta iota. \n\n" + kPairsHeading +
                         U"\n Alpha beta gamma. \n\nEta theta iota. \n\n"},
        // A first sentence of five characters (the second paragraph has no
        // leading blank) is no opening but still heads
        // its pair; a paragraph of one sentence contributes nothing.
        OpeningsCase{"ShortOpeningStillPaired",
                     U"First sentence here. Middle one is here. Last sentence now.\n"
                     U"Short. Tiny one. Ending sentence here.\n"
                     U"Only one sentence here.",
                     false,
                     U"\n\n First sentence here. \n\n"
                     U"Last sentence now. \n\nEnding sentence here. \n\n"
                     U" First sentence here. \n\nLast sentence now. \n\n"
                     U"Short. \n\nEnding sentence here. \n\n"},
        // Only the openings are missing (" Shor" is five characters with its
        // leading blank): the no-entry text runs straight into the next heading.
        OpeningsCase{"NoOpenings", U"Shor. Tiny one. Ending sentence here.", true,
                     U"No 'Beginnings' identified." + kEndingsHeading +
                         U"\nEnding sentence here. \n\n" + kPairsHeading +
                         U"\n Shor. \n\nEnding sentence here. \n\n"},
        // Only the endings are missing: an empty line after the last opening,
        // then both no-entry texts on one line, with no line end after them.
        OpeningsCase{"NoEndings", U"Long first sentence. Hi.", true,
                     kOpeningsHeading + U"\n Long first sentence. \n\n"
                                        U"No 'Endings' identified.No 'Starts and Endings' identified."},
        // A last sentence ending in a question mark: the one before it is
        // the ending.
        OpeningsCase{"QuestionAtTheEnd", U"Alpha beta gamma. Delta epsilon zeta. Is it eta?", false,
                     U"\n\n Alpha beta gamma. \n\nDelta epsilon zeta. \n\n"
                     U" Alpha beta gamma. \n\nDelta epsilon zeta. \n\n"},
        // Two periods before a blank show as one; a protected period does
        // not split its sentence and reads back as ". ".
        OpeningsCase{"PeriodsAndMarks",
                     U"Alpha beta gamma.. Delta epsilon zeta. Eta theta iota.\n"
                     U"Then Dr. Smith wrote this. Then more text. And the end.",
                     false,
                     U"\n\n Alpha beta gamma. \n\nThen Dr. Smith wrote this. \n\n"
                     U"Eta theta iota. \n\nAnd the end. \n\n"
                     U" Alpha beta gamma. \n\nEta theta iota. \n\n"
                     U"Then Dr. Smith wrote this. \n\nAnd the end. \n\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportsTest, OpeningsReportLeavesTheRunStateAlone) {
  Window1::workingtext = U" prepared by a run";
  w->results = {U"^Quillora: Page^\n\n1. x", U"^Quillora: Other^\n\n1. y"};
  w->resultsIndex = 1;
  w->inputtext->SetText(U"Alpha beta gamma. Delta epsilon zeta. Eta theta iota.");
  w->PushButton7->Push();
  EXPECT_EQ(Window1::workingtext, U" prepared by a run");
  EXPECT_EQ(w->results.size(), 2u);
  EXPECT_EQ(w->resultsIndex, 1);
  // The report stands in the essay's place, under "Results".
  EXPECT_EQ(w->TabPanel1->Value(), 1);
}

}  // namespace
