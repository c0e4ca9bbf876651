// Text preparation: each case's expected text is worked out from the
// preparation steps by hand.
#include "core_fixture.h"
#include "framework/errors.h"

namespace {

// Checks Window1::cleanthetext, which reads the input area and returns the prepared text. A table
// of named input and expected pairs drives a parameterized test on the CoreTest fixture, so every
// row starts from the state that SetUp resets. Further tests check the thecleaneduptext field,
// that preparation leaves both the input area and Window1::workingtext as they were, the exception
// raised when the input area pointer is null, and a list of fifty-one abbreviations. In every
// expected text shown, the prepared text opens with one blank, and protected periods carry a ".|"
// or "._|" mark after them.
struct PrepCase {
  const char* name;
  fw::Text input;
  fw::Text expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints only the case name in
// failure messages, instead of dumping the struct's bytes.
void PrintTo(const PrepCase& c, std::ostream* os) { *os << c.name; }

// Combining CoreTest with the parameter interface gives each table row its own SetUp, so no row
// sees text or results left by another row.
class PrepareTable : public CoreTest, public ::testing::WithParamInterface<PrepCase> {};

// Only the return value is compared here; the cleaned-up text field is checked separately further
// down.
TEST_P(PrepareTable, PreparedText) {
  const PrepCase& c = GetParam();
  w->inputtext->SetText(c.input);
  EXPECT_EQ(w->cleanthetext(), c.expected);
}

// Expected outputs are traced from the rules the rows name. For example, "One\nTwo" becomes "
// One\n\nTwo": a blank goes in front and the single line end is doubled. "One.\nTwo." becomes "
// One. \n\nTwo. ", with a blank after each period, both before the line end and at the end of the
// text. In "One. \t Two. \t Three" only the first period's blank-tab-blank run shrinks to one
// blank; the second leaves two blanks.
const PrepCase kCases[] = {
    // Line ends and blanks.
    {"EmptyInput", U"", U" "},
    {"OneLineEndBecomesTwo", U"One\nTwo", U" One\n\nTwo"},
    {"FourLineEndsBecomeTwo", U"One\n\n\n\nTwo", U" One\n\nTwo"},
    {"CarriageReturnsUnified", U"One\r\nTwo\rThree", U" One\n\nTwo\n\nThree"},
    {"PeriodBeforeLineEndGetsBlank", U"One.\nTwo.", U" One. \n\nTwo. "},
    {"TextEndingWithPeriodGetsBlank", U"Done.", U" Done. "},
    {"LeadingLineEnd", U"\nText", U" \n\nText"},
    {"BlankOnlyLineStaysParagraph", U"One\n   \nTwo", U" One\n\n \n\nTwo"},
    {"TabOnlyLineLeavesFourLineEnds", U"One\n\t\nTwo", U" One\n\n\n\nTwo"},
    {"PeriodTabLineEndGetsNoBlank", U"End.\t\nNext", U" End.\n\nNext"},
    {"CarriageReturnLineFeedRunAfterPeriod", U"One.\r\n\r\nTwo", U" One. \n\nTwo"},
    {"BlankedCharacterBetweenLineEndsIsBlankParagraph", U"a\n\u0001\nb", U" a\n\n \n\nb"},
    {"PeriodBlankedCharacterLineEndGetsNoSecondBlank", U"ab.\u0001\nc", U" ab. \n\nc"},
    {"BlankBeforeLineEndKept", U"a \nb", U" a \n\nb"},
    {"NulKeptAndSeparatesLineEnds", fw::Text(U"x\n") + U'\0' + U"\ny", fw::Text(U" x\n\n") + U'\0' + U"\n\ny"},
    {"RunsOfBlanksCollapse", U"big    red  dog", U" big red dog"},
    {"TabBetweenBlanksLeavesTwoBlanks", U"big \t dog", U" big  dog"},
    {"OnlyFirstPeriodTwoBlanksReduced", U"One. \t Two. \t Three", U" One. Two.  Three"},
    // A run of tabs between two words keeps them apart as one blank, for
    // every later step; indentation and tabs beside blanks or line ends go.
    {"TabBetweenWordsIsBlank", U"One\ttwo three.", U" One two three. "},
    {"RunOfTabsBetweenWordsIsOneBlank", U"One\t\t\ttwo", U" One two"},
    {"TabsAndSoftHyphensBetweenWordsAreOneBlank", U"one\t\u00AD\ttwo\u00AD\tthree",
     U" one two three"},
    {"TabAfterAbbreviationProtected", U"Ask Dr.\tSmith", U" Ask Dr..| Smith"},
    {"TabsAfterInitialsProtected", U"J.\tK.\tRowling", U" J..| K..| Rowling"},
    {"TabBeforeEtAlProtected", U"Smith\tet al. found", U" Smith et al..| found"},
    {"TabAfterQuoteEnd", U"said \"no.\"\tThen", U" said \"no._|\". Then"},
    {"TabAfterPeriodEndsSentence", U"One.\tTwo", U" One. Two"},
    {"IndentingTabsRemoved", U"\tOne\n\t\tTwo", U" One\n\nTwo"},
    {"TabBeforeLineEndRemoved", U"One\t\nTwo", U" One\n\nTwo"},
    {"TabBesideOneBlankRemoved", U"big\t dog \tran", U" big dog ran"},
    {"TabBesideBlankAfterAbbreviationRemoved", U"Ask Dr.\t Smith", U" Ask Dr. Smith"},
    {"TabBesideNoBreakSpaceAfterAbbreviationRemoved", U"Ask Dr.\t\u00A0Smith", U" Ask Dr. Smith"},
    {"TabAfterNoBreakSpaceRemoved", U"ten\u00A0\tmiles", U" ten miles"},
    {"TabAndSoftHyphenBeforeLineEndRemoved", U"One\t\u00AD\nTwo", U" One\n\nTwo"},
    {"TabAtTextEndRemoved", U"end\t", U" end"},
    // The line separator (Shift+Enter) is read from the text area as a line end.
    {"LineSeparatorIsLineEnd", U"One\u2028two", U" One\n\ntwo"},
    {"LineSeparatorAfterPeriodGetsBlank", U"End.\u2028\u2028Next", U" End. \n\nNext"},
    // Blanking.
    {"AccentedLetterKept", U"caf\u00E9 au lait", U" caf\u00E9 au lait"},
    {"AccentedLetterBeforePeriod", U"caf\u00E9.", U" caf\u00E9. "},
    {"AccentedNamesKept", U"Latan\u00E9, M\u00FCller, Garc\u00EDa and the na\u00EFve",
     U" Latan\u00E9, M\u00FCller, Garc\u00EDa and the na\u00EFve"},
    {"CapitalAccentedLetterKept", U"\u00C9mile \u00D6zil", U" \u00C9mile \u00D6zil"},
    {"Latin1SignsKept", U"\u00ABoui\u00BB \u00A9 20\u00B0 \u00A1s\u00ED! \u00BF\u00FF",
     U" \u00ABoui\u00BB \u00A9 20\u00B0 \u00A1s\u00ED! \u00BF\u00FF"},
    {"NoBreakSpaceIsBlank", U"ten\u00A0miles", U" ten miles"},
    {"NoBreakSpaceNextToBlankCollapses", U"ten \u00A0 miles", U" ten miles"},
    {"ControlCharactersAndDelete", U"x\u0001y\u007Fz\u0080w", U" x y z w"},
    {"C1ControlCharactersBlanked", U"a\u0085b\u009Dc\u009Fd", U" a b c d"},
    // The soft hyphen is removed as if it had never been typed.
    {"SoftHyphenInsideWordRemoved", U"co\u00ADoperate", U" cooperate"},
    {"SoftHyphenBetweenBlanksLeavesOneBlank", U"co \u00AD operate", U" co operate"},
    {"SoftHyphenAtLineEnd", U"co\u00AD\noperate", U" co\n\noperate"},
    {"PeriodSoftHyphenLineEndGetsBlank", U"End.\u00AD\nNext", U" End. \n\nNext"},
    {"SoftHyphenOnlyLineLeavesNoParagraph", U"One\n\u00AD\nTwo", U" One\n\nTwo"},
    {"SoftHyphenInAbbreviation", U"Ask Dr\u00AD. Smith", U" Ask Dr..| Smith"},
    // Only the letters A to Z make initials: an accented one ends a sentence.
    {"AccentedSingleLetterIsNoInitial", U"by \u00C9. Zola", U" by \u00C9. Zola"},
    {"AboveLatin1Untouched", U"\u0100\u0153", U" \u0100\u0153"},
    // Abbreviations.
    {"AbbreviationProtected", U"Ask Dr. Smith.", U" Ask Dr..| Smith. "},
    {"AbbreviationKeepsCapitals", U"Call DR. Who", U" Call DR..| Who"},
    {"AbbreviationAtTextEnd", U"Ask the Dr.", U" Ask the Dr..| "},
    {"DottedAbbreviation", U"In the U.S.A. today", U" In the U.S.A..| today"},
    {"TwoEqualAbbreviationsProtectOnlyFirst", U"vs. vs. end", U" vs..| vs. end"},
    {"TwoDifferentAbbreviationsBothProtected", U"Mr. Dr. Who", U" Mr..| Dr..| Who"},
    {"AbbreviationStartingFirstParagraph", U"Dr. Who", U" Dr..| Who"},
    {"AbbreviationStartingLaterParagraphNotProtected", U"Hi\nDr. Who", U" Hi\n\nDr. Who"},
    // Initials.
    {"Initials", U"J. K. Rowling", U" J..| K..| Rowling"},
    {"ThreeEqualInitials", U"A. A. A. end", U" A..| A..| A..| end"},
    {"ThreeEqualSmallInitialsStaySmall", U"b. B. b. end", U" b..| B..| b..| end"},
    {"SmallLetterListItem", U"see item b. Next", U" see item b..| Next"},
    {"InitialAtTextEnd", U"Signed J.", U" Signed J..| "},
    {"InitialBeforeLineEnd", U"by J.\nSmith", U" by J..| \n\nSmith"},
    {"KelvinSignInitialMatchesK", U"\u212A. Smith", U" \u212A..| Smith"},
    {"InitialAfterAbbreviationUsesItsBlank", U"Dr. J. Smith", U" Dr..| J..| Smith"},
    {"AbbreviationBeforeLineEnd", U"Ask the Dr.\nNext", U" Ask the Dr..| \n\nNext"},
    {"AbbreviationAfterQuoteEnd", U"said \"no.\" Mr. Brown", U" said \"no._|\". Mr..| Brown"},
    // Quote ends and doubled periods.
    {"DoubleQuoteEnd", U"He said \"no.\" Then", U" He said \"no._|\". Then"},
    {"SingleQuoteEnd", U"It is 'odd.' Then", U" It is 'odd._|'. Then"},
    {"SingleQuoteWithoutBlankDoubled", U"It is 'odd.'", U" It is 'odd..'"},
    {"RightDoubleQuoteDoubled", U"He said \u201Cno.\u201D Then", U" He said \u201Cno..\u201D Then"},
    {"ParenthesisDoubled", U"(see above.) Next", U" (see above..) Next"},
    {"RotatedQuoteBecomesRightQuoteUndoubled", U"no.\u2275 Then", U" no.\u201D Then"},
    // No-date.
    {"NoDate", U"Cited (n.d.) here", U" Cited (n/d/.) here"},
    {"NoDateKeepsCapitals", U"Cited (N.D.) here", U" Cited (N/D/.) here"},
    // et al. forms.
    {"EtAl", U"Smith et al. found", U" Smith et al..| found"},
    {"EtPeriodAlPeriodProtectedTwice", U"Smith et. al. found", U" Smith et..| al..| found"},
    {"EtPeriodAlWithoutPeriod", U"Smith et. al found", U" Smith et..| al found"},
    {"EtPeriodAlAfterParenthesis", U"(et. al 2001)", U" (et..| al 2001)"},
    {"EtPeriodAlKeepsCapitals", U"Smith ET. AL found", U" Smith ET..| AL found"},
    {"LoneAl", U"Jones al. found", U" Jones al..| found"},
    {"SentenceEndInBudgetNotProtected", U"The budget. Also we", U" The budget. Also we"},
    {"SentenceEndInMarketNotProtected", U"The market. All of it", U" The market. All of it"},
    {"SentenceEndInStreetNotProtected", U"A street. Alice came", U" A street. Alice came"},
    // Citation abbreviations and ellipsis.
    {"Ellipsis", U"Wait... then", U" Wait....| then"},
    {"ForExampleInParentheses", U"(e.g. this)", U" (e.g..| this)"},
    {"ForExampleKeepsCapitals", U"(E.G. this)", U" (E.G..| this)"},
    {"ThatIsInParentheses", U"(i.e. this)", U" (i.e..| this)"},
    {"PageInParentheses", U"(p. 4)", U" (p..| 4)"},
    {"PagesInParentheses", U"(pg. 4)", U" (pg..| 4)"},
    {"Paragraph", U"see para. 3", U" see para..| 3"},
    // Mis-decoded remains.
    {"EuroZeroWidthNonJoinerRemoved", U"a\u20AC\u200Cb", U" ab"},
    {"EuroOeRemovedTwice", U"x\u20AC\u20AC\u0153\u0153y", U" xy"},
    {"TradeMarkRemoved", U"x\u2122y", U" xy"},
    {"ArabicQuestionMarkBetweenBlanks", U"why \u061F now", U" why  now"},
};

// The generator names each instance after its row. GoogleTest requires these names to be unique
// and made only of letters, digits and underscores, so any new row in kCases must follow that
// rule.
INSTANTIATE_TEST_SUITE_P(Cases, PrepareTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The field holds the returned text minus its final character: " One. \n\nTwo. " is returned and "
// One. \n\nTwo." is stored, so only the last blank is dropped.
TEST_F(CoreTest, CleanedUpTextIsTextBeforeFinalBlank) {
  w->inputtext->SetText(U"One.\nTwo.");
  EXPECT_EQ(w->cleanthetext(), U" One. \n\nTwo. ");
  EXPECT_EQ(w->thecleaneduptext, U" One. \n\nTwo.");
}

// Preparing twice gives equal results, which shows that preparation reads the input area without
// writing back to it. The check on Window1::workingtext, a class-level member, shows that no
// prepared text is left behind there.
TEST_F(CoreTest, PreparationReadsInputAndLeavesIt) {
  w->inputtext->SetText(U"Ask Dr. Smith.");
  const fw::Text first = w->cleanthetext();
  EXPECT_EQ(w->cleanthetext(), first);
  EXPECT_EQ(w->inputtext->GetText(), U"Ask Dr. Smith.");
  EXPECT_TRUE(Window1::workingtext.empty());
}

// With a null input area, cleanthetext must throw fw::NilObjectException, and thecleaneduptext
// must still hold "before". The pointer is put back straight after the throw check, so the shared
// window is whole again before the remaining check runs.
TEST_F(CoreTest, MissingInputAreaRaisesAndKeepsCleanedUpText) {
  w->thecleaneduptext = U"before";
  fw::TextArea* saved = w->inputtext;
  w->inputtext = nullptr;
  EXPECT_THROW(w->cleanthetext(), fw::NilObjectException);
  w->inputtext = saved;
  EXPECT_EQ(w->thecleaneduptext, U"before");
}

// Each abbreviation is set between "x " and " y". The prepared text keeps the abbreviation as
// written and adds a second period and a bar after it: "Mr." gives " x Mr..| y", and "U.S.S.R."
// gives " x U.S.S.R..| y".
TEST_F(CoreTest, AllFiftyOneAbbreviationsProtected) {
  const char* list[] = {"approx.", "appt.", "apt.",   "Inc.",   "A.S.A.P.", "B.Y.O.B.", "dept.",
                        "D.I.Y.",  "est.",  "E.T.A.", "min.",   "misc.",    "Mr.",      "Mrs.",
                        "no.",     "R.S.V.P.", "tel.", "temp.", "vet.",     "vs.",      "Ave.",
                        "Blvd.",   "Dr.",   "Ln.",    "Rd.",    "St.",      "B.A.",     "B.S.",
                        "M.A.",    "M.Sc.", "D.C.",   "P.A.",   "M.D.",     "V.P.",     "C.M.O.",
                        "C.F.O.",  "C.E.O.", "I.Q.",  "A.M.",   "P.M.",     "A.D.",     "B.C.",
                        "B.C.E.",  "e.g.",  "i.e.",   "n.b.",   "P.S.",     "U.S.",     "U.S.A.",
                        "U.S.S.R.", "fig."};
  // std::size on this built-in array gives its element count, so a row added to or dropped from
  // the list stops the test before it can pass under a wrong name.
  ASSERT_EQ(std::size(list), 51u);
  for (const char* a : list) {
    const fw::Text abbr = fw::FromUtf8(a);
    w->inputtext->SetText(U"x " + abbr + U" y");
    // Streaming the raw abbreviation into the failure message shows which entry failed, since the
    // loop runs all fifty-one entries in one test.
    EXPECT_EQ(w->cleanthetext(), U" x " + abbr + U".| y") << a;
  }
}

}  // namespace
