#include "reports_fixture.h"

namespace {

using fw::Text;

// The explanation block, typed out from the report's wording.
const Text kExplanation =
    U"Explanation\n\n"
    U"‘Power Words’ are words or phrases that we frequently see in good papers. Not all power words "
    U"need to be in a good paper, but it’s useful to make sure you’ve used some of them.\n\n"
    U"Below, I’ve listed the power words you have used, and some of those you haven’t used. I’ve "
    U"also noted how many times you’ve used each power word.\n\n"
    U"Note that while it is good to use power words, there are two things to be careful about. "
    U"First, you shouldn’t use the same power word too often in your paper, because that can "
    U"become distracting for the readers. Similarly, if you do use the same power word more than "
    U"once, be careful not to place them too close together. Again, that can be distracting for "
    U"the readers.\n\n\n\n";

const Text kAllEightUnused =
    U"Indeed\nMore specifically\nThat is\nAlthough such objections have merit\n"
    U"reasonable\nsuggest\nsuggests\nevidence\n";

struct PowerCase {
  const char* name;
  Text input;
  bool explanations;
  Text expected;
};

class PowerWordsReport : public ReportsTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerWordsReport, WritesTheReport) {
  const PowerCase& c = GetParam();
  Window1::Explanationboolean = c.explanations;
  w->inputtext->SetText(c.input);
  w->power_words->Push();
  EXPECT_EQ(w->outputtext->GetText(), c.expected);
  // Shown in the place of the input area.
  EXPECT_TRUE(w->outputtext->Visible());
  EXPECT_FALSE(w->inputtext->Visible());
  EXPECT_EQ(w->outputtext->Left(), w->inputtext->Left());
  EXPECT_EQ(w->outputtext->Top(), w->inputtext->Top());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerWordsReport,
    ::testing::Values(
        // Paragraph counts: "evidence" twice in the first paragraph counts 1,
        // once more in the third makes 2; "suggests" is not "suggest".
        PowerCase{"CountsParagraphs",
                  U"Indeed the evidence is clear and the evidence holds.\n"
                  U"It suggests more than that.\n"
                  U"The evidence is reasonable but evidence.",
                  false,
                  U"Power Words used in your paper and their frequencies:\n\n"
                  U"Indeed: 1\nreasonable: 1\nsuggests: 1\nevidence: 2\n\n\n"
                  U"Power Words not used in your paper\n\n"
                  U"More specifically\nThat is\nAlthough such objections have merit\nsuggest\n"},
        // A word needs a blank behind it: a comma, a line end or the end of
        // the text stop it; the end of a longer word counts.
        PowerCase{"NeedsBlankBehind",
                  U"Indeed, the unreasonable view. Indeed\nsuggest more evidence",
                  false,
                  U"Power Words used in your paper and their frequencies:\n\n"
                  U"reasonable: 1\nsuggest: 1\n\n\n"
                  U"Power Words not used in your paper\n\n"
                  U"Indeed\nMore specifically\nThat is\nAlthough such objections have merit\n"
                  U"suggests\nevidence\n"},
        // Nothing found, without explanation: a line end comes first.
        PowerCase{"NoneFoundPlain",
                  U"This text has no special words in it at all, none whatsoever here.", false,
                  U"\nPower Words not used in your paper\n\n" + kAllEightUnused},
        // Nothing found, with the explanation block in front.
        PowerCase{"NoneFoundExplained",
                  U"This text has no special words in it at all, none whatsoever here.", true,
                  kExplanation + U"\nPower Words not used in your paper\n\n" + kAllEightUnused},
        // Every word found: the not-used list is empty and the text ends with
        // its heading and two line ends.
        PowerCase{"AllFound",
                  U"Indeed it is. More specifically we see. That is all. Although such objections "
                  U"have merit we go. A reasonable idea.\nWe suggest this and it suggests that. "
                  U"The evidence is here.",
                  true,
                  kExplanation +
                      U"Power Words used in your paper and their frequencies:\n\n"
                      U"Indeed: 1\nMore specifically: 1\nThat is: 1\n"
                      U"Although such objections have merit: 1\nreasonable: 1\nsuggest: 1\n"
                      U"suggests: 1\nevidence: 1\n\n\n"
                      U"Power Words not used in your paper\n\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The prepared text must be longer than 50 characters. The preparation puts
// one blank in front of a single line without periods.
TEST_F(ReportsTest, PowerWordsNeedMoreThanFiftyCharacters) {
  Window1::Explanationboolean = false;
  w->outputtext->SetVisible(false);

  w->inputtext->SetText(Text(49, U'x'));  // prepared: 50 characters
  w->power_words->Push();
  EXPECT_EQ(w->outputtext->GetText(), U"before");
  EXPECT_FALSE(w->outputtext->Visible());
  EXPECT_TRUE(w->inputtext->Visible());

  w->inputtext->SetText(Text(50, U'x'));  // prepared: 51 characters
  w->power_words->Push();
  EXPECT_EQ(w->outputtext->GetText(), U"\nPower Words not used in your paper\n\n" + kAllEightUnused);
}

TEST_F(ReportsTest, PowerWordsOnAnEmptyInputChangeNothing) {
  w->power_words->Push();
  EXPECT_EQ(w->outputtext->GetText(), U"before");
}

TEST_F(ReportsTest, PowerWordsLeaveTheRunStateAlone) {
  Window1::workingtext = U" prepared by a run";
  w->results = {U"^Quillora: Page^\n\n1. x"};
  w->resultsIndex = 0;
  w->marker->SetText(U"1  of  1");
  w->inputtext->SetText(U"The evidence we have is strong and the evidence is clear enough.");
  w->power_words->Push();
  EXPECT_EQ(Window1::workingtext, U" prepared by a run");
  ASSERT_EQ(w->results.size(), 1u);
  EXPECT_EQ(w->marker->GetText(), U"1  of  1");
  // The report stands in the essay's place, under "Results".
  EXPECT_EQ(w->TabPanel1->Value(), 1);
}

}  // namespace
