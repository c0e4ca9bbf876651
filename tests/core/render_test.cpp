// Result-page rendering: marks read back, fragments repaired, caret spans
// shown bold, blue and large, the output area laid over the input area.
#include "core_fixture.h"

namespace {

// Checks how the result page is shown. goresults reads marks back out of the output area's text in
// place and lays the output area over the input area. Bolding removes caret marks and gives the
// text between paired carets a bold, blue, larger style. Three name-printing parameter tables on
// the CoreTest fixture drive read-back and bolding; single tests cover layout, bolding twice, and
// both steps run in order. kBlack and kBlue are the hex colour values ColorAt must return for
// plain text and for span text, which are also expected at point sizes 12 and 16.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kBlue = 0x409BFC;

// page is the output area's text before the call, and shown is the text expected after it.
struct ShownCase {
  const char* name;
  fw::Text page;
  fw::Text shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ReadBackTable : public CoreTest, public ::testing::WithParamInterface<ShownCase> {};

// goresults works on the output area itself, so the text is set first and read back from the same
// area.
TEST_P(ReadBackTable, ShownText) {
  w->outputtext->SetText(GetParam().page);
  w->goresults();
  EXPECT_EQ(w->outputtext->GetText(), GetParam().shown);
}

// Example: "see para..| 3" becomes "see para.  3". The doubled period turns back into one, and the
// bar becomes a blank beside the one already there, giving two. In "He said \"no._|\".\nNext", the
// "_|" goes and the period after the quote becomes a blank. The last five rows show characters
// that must stay when they are not part of the removed sequences.
const ShownCase kReadBack[] = {
    {"DoubleQuoteEnd", U"1. He said \"no._|\".\nNext", U"1. He said \"no.\" \nNext"},
    {"SingleQuoteEnd", U"It is 'odd._|'.\n", U"It is 'odd.' \n"},
    {"CurlySingleQuoteEnd", U"It is \u2018odd._|\u2019.\n", U"It is \u2018odd.\u2019 \n"},
    {"ParagraphKeepsBlankAfterBar", U"see para..| 3", U"see para.  3"},
    {"ParagraphInCapitals", U"see PARA..| 3", U"see para.  3"},
    {"NoDate", U"(Smith, (n/d/.)", U"(Smith, (n.d.)"},
    {"NoDateOneParenthesis", U"cited (n/d/ here", U"cited (n.d. here"},
    {"EtPeriodAl", U"Smith et..| al..| found", U"Smith et. al. found"},
    {"EtAl", U"Smith et al..| found", U"Smith et al. found"},
    {"AlBeforeComma", U"Jones al..|, 2001", U"Jones al., 2001"},
    {"ForExample", U"(e.g..| this)", U"(e.g. this)"},
    {"Ellipsis", U"Wait....| then", U"Wait... then"},
    {"Initials", U"J..| K..| Rowling", U"J. K. Rowling"},
    {"DoubledRightDoubleQuote", U"no..\u201D x", U"no.\u201D x"},
    {"DoubledStraightQuote", U"no..' x", U"no.' x"},
    {"DoubledCurlyQuote", U"no..\u2019 x", U"no.\u2019 x"},
    {"DoubledParenthesis", U"(x..) y", U"(x.) y"},
    {"MisDecodedApostrophe", U"it\u00E2\u20AC\u2122s", U"it's"},
    {"MisDecodedOpeningSingleQuote", U"\u00E2\u20AC\u02DCx", U"'x"},
    {"MisDecodedOpeningDoubleQuoteRemoved", U"\u00E2\u20AC\u0153yes", U"yes"},
    {"BareMisDecodedTraceRemoved", U"no\u00E2\u20AC end", U"no end"},
    {"ArabicQuestionMarkRemoved", U"a\u061Fb", U"ab"},
    // Letters and signs of the writer's own stay.
    {"AccentedLettersKept", U"ch\u00E2teau, c\u0153ur, Latan\u00E9", U"ch\u00E2teau, c\u0153ur, Latan\u00E9"},
    {"EuroSignKept", U"\u20AC500 and 500\u20AC", U"\u20AC500 and 500\u20AC"},
    {"TradeMarkAndSmallTildeKept", U"Brand\u2122 \u02DCx", U"Brand\u2122 \u02DCx"},
    {"LoneCircumflexAndEuroApartKept", U"\u00E2 \u20AC", U"\u00E2 \u20AC"},
    {"NoMarks", U"Plain text.\n", U"Plain text.\n"},
};

// As for the preparation table, every row name must be a unique identifier made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReadBackTable, ::testing::ValuesIn(kReadBack),
                         [](const auto& info) { return std::string(info.param.name); });

// The output area must take the input area's left, top, width and height, and be shown while the
// input area is hidden. The second call checks that the result does not depend on the areas'
// visibility before the call. At the end the input area is made visible again, as it was when the
// test began.
TEST_F(CoreTest, GoresultsLaysOutputOverInput) {
  w->inputtext->SetGeometry(11, 22, 333, 244);
  w->inputtext->SetVisible(true);
  w->outputtext->SetGeometry(500, 600, 50, 60);
  w->outputtext->SetVisible(false);
  w->goresults();
  EXPECT_EQ(w->outputtext->Left(), 11);
  EXPECT_EQ(w->outputtext->Top(), 22);
  EXPECT_EQ(w->outputtext->Width(), 333);
  EXPECT_EQ(w->outputtext->Height(), 244);
  EXPECT_TRUE(w->outputtext->Visible());
  EXPECT_FALSE(w->inputtext->Visible());
  // Whatever their state before.
  w->goresults();
  EXPECT_TRUE(w->outputtext->Visible());
  EXPECT_FALSE(w->inputtext->Visible());
  w->inputtext->SetVisible(true);
}

// Bolding: the text shown and which characters are highlighted ('b') or
// plain ('.'), one mark per character of the shown text.
struct BoldCase {
  const char* name;
  fw::Text page;
  fw::Text shown;
  // Holds one character per character of shown: 'b' for span styling and '.' for plain.
  const char* styles;
};

void PrintTo(const BoldCase& c, std::ostream* os) { *os << c.name; }

class BoldingTable : public CoreTest, public ::testing::WithParamInterface<BoldCase> {};

// Each position is checked three ways: bold flag, colour, and point size, 16 in a span and 12
// outside. The size assertion comes first because the loop reads the styles string by indexes into
// shown.
TEST_P(BoldingTable, SpansStyled) {
  const BoldCase& c = GetParam();
  w->outputtext->SetText(c.page);
  w->Bolding();
  ASSERT_EQ(w->outputtext->GetText(), c.shown);
  const std::string styles = c.styles;
  ASSERT_EQ(styles.size(), c.shown.size());
  for (size_t i = 0; i < styles.size(); ++i) {
    const bool span = styles[i] == 'b';
    const auto pos = static_cast<int64_t>(i);
    EXPECT_EQ(w->outputtext->IsBold(pos), span) << "at " << i;
    EXPECT_EQ(w->outputtext->ColorAt(pos), span ? kBlue : kBlack) << "at " << i;
    EXPECT_EQ(w->outputtext->PointSizeAt(pos), span ? 16 : 12) << "at " << i;
  }
}

// Carets pair up in order, first with second and third with fourth, and all of them are removed. A
// lone caret leaves nothing styled: "a^b^c^d" bolds only b. In "^^a^b^" the carets at 0 and 1 form
// an empty pair and those at 3 and 5 wrap b, giving ".b". In OutsideBasicPlane the emoji counts as
// one position.
const BoldCase kBolding[] = {
    {"NoCaret", U"plain text", U"plain text", ".........."},
    {"OneCaret", U"ab^cd", U"abcd", "...."},
    {"TitleAtStart", U"^Quillora: Sentence Length^\n\n1. x.",
     U"Quillora: Sentence Length\n\n1. x.", "bbbbbbbbbbbbbbbbbbbbbbbbb......."},
    {"ThreeCarets", U"a^b^c^d", U"abcd", ".b.."},
    {"FourCarets", U"^ab^ x ^cd^", U"ab x cd", "bb...bb"},
    {"AdjacentCarets", U"^^a^b^", U"ab", ".b"},
    {"HighlightedWords", U"^T^\n1. the ^very^ end", U"T\n1. the very end", "b........bbbb...."},
    {"OutsideBasicPlane", U"\u00E9^\U0001F600x^y", U"\u00E9\U0001F600xy", ".bb."},
};

INSTANTIATE_TEST_SUITE_P(Cases, BoldingTable, ::testing::ValuesIn(kBolding),
                         [](const auto& info) { return std::string(info.param.name); });

// With no carets left after the first call, the second call must clear the earlier styling,
// leaving all ten characters of "Title text" non-bold at size 12.
TEST_F(CoreTest, BoldingTwiceLeavesAllPlain) {
  w->outputtext->SetText(U"^Title^ text");
  w->Bolding();
  ASSERT_TRUE(w->outputtext->IsBold(0));
  w->Bolding();
  EXPECT_EQ(w->outputtext->GetText(), U"Title text");
  for (int64_t i = 0; i < 10; ++i) {
    EXPECT_FALSE(w->outputtext->IsBold(i)) << i;
    EXPECT_EQ(w->outputtext->PointSizeAt(i), 12) << i;
  }
}

// The title "Quillora: Sentence Length" has 25 characters, so position 24 is its final h, which
// must be bold, and 25 is the line end, which must be plain. Position 30 is the s of "Ask", which
// must be black. Read-back runs first, so "Dr..|" is shown as "Dr." and "now._|\"." as "now.\" ".
TEST_F(CoreTest, PageShownWithTitleAndMarksReadBack) {
  w->outputtext->SetText(U"^Quillora: Sentence Length^\n1. Ask Dr..| Smith \"now._|\".\n");
  w->goresults();
  w->Bolding();
  const fw::Text shown = U"Quillora: Sentence Length\n1. Ask Dr. Smith \"now.\" \n";
  EXPECT_EQ(w->outputtext->GetText(), shown);
  EXPECT_TRUE(w->outputtext->IsBold(24));
  EXPECT_FALSE(w->outputtext->IsBold(25));
  EXPECT_EQ(w->outputtext->ColorAt(30), kBlack);
}

}  // namespace
