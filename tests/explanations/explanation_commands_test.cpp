// Every explanation command of this set: title, text shape, exact pieces,
// bold ranges character by character, whether the window moves and shows.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include <functional>
#include <string>
#include <vector>

#include "app/quillora.h"
#include "explanations/explanation.h"
#include "explanations/explanation_window.h"
#include "framework/dialogs.h"
#include "framework/errors.h"
#include "test_support.h"

namespace {

using fw::Text;

// A text cut into its lines, each with the number of line ends after it.
struct Line {
  Text text;
  // Number of consecutive line ends after the text; it is 0 only for a final line that has no line
  // end after it.
  int ends;
};

// Splits the text at each run of line ends. Example: "A\n\nB\n" gives {"A", 2} and {"B", 1}, with
// no empty line after the last line end. A text that starts with a line end gives a first line
// with empty text, which CheckWindow rejects.
std::vector<Line> Lines(const Text& t) {
  std::vector<Line> out;
  size_t i = 0;
  while (i < t.size()) {
    size_t j = t.find(U'\n', i);
    if (j == Text::npos) {
      out.push_back({t.substr(i), 0});
      break;
    }
    Line l{t.substr(i, j - i), 0};
    // Counts the whole run, so "\n\n\n\n" after a line is recorded as 4 line ends and not as empty
    // lines.
    while (j < t.size() && t[j] == U'\n') {
      ++l.ends;
      ++j;
    }
    out.push_back(l);
    i = j;
  }
  return out;
}

// 0-based offset of the start of line k.
int64_t LineStart(const std::vector<Line>& lines, size_t k) {
  int64_t pos = 0;
  // Sums each earlier line's length and its line ends. A k past the end is capped at the number of
  // lines and gives the total length.
  for (size_t i = 0; i < k && i < lines.size(); ++i) pos += fw::Len(lines[i].text) + lines[i].ends;
  return pos;
}

// The bold state of every character of the area, line ends included. A line
// end's format is the one the next block starts with.
std::vector<bool> BoldMap(const fw::TextArea* area) {
  // Each block boundary in a QTextDocument stands for one line end in the area's text but lies
  // outside every fragment. One entry is therefore pushed per boundary, taken from the following
  // block's character format, so the map lines up with the text's indexes.
  std::vector<bool> bold;
  const QTextDocument* doc = area->edit()->document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    if (b != doc->begin()) bold.push_back(b.charFormat().fontWeight() >= QFont::Bold);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // Any weight at or above QFont::Bold counts, so heavier weights read as bold as well.
      const bool isBold = f.charFormat().fontWeight() >= QFont::Bold;
      for (QChar c : f.text()) {
        // A surrogate would take two QChars for one character and shift every later index, so the
        // map could not be compared with the expected one position by position.
        EXPECT_FALSE(c.isSurrogate());  // the texts hold no characters beyond 16 bits
        bold.push_back(isBold);
      }
    }
  }
  return bold;
}

// An expected bold range: from the start of a line (or from the line end
// just before it, offset -1) over a length in characters.
struct Bold {
  size_t line;
  // Added to the line's start offset; -1 moves the range back onto the last line end before the
  // line.
  int offset;
  // Counted in characters; a range may run past the line's text onto its line ends.
  int64_t length;
};

enum class Moves { Yes, No };

// The command's bool result must be true in every test that runs it.
struct Case {
  const char* name;
  std::function<bool(Quillora&)> command;
  Text title;
  // Its length must equal the number of lines, so it also fixes the line count.
  std::vector<int> ends;                         // line ends after each line, in order
  std::vector<std::pair<size_t, Text>> exact;    // lines given exactly
  std::vector<std::pair<size_t, Text>> starts;   // lines that open with a given text
  std::vector<Bold> bold;
  Moves moves;
};

// n lines, the last followed by `last` line ends, the others by one.
std::vector<int> Par(int n, int last = 2) {
  std::vector<int> v(static_cast<size_t>(n), 1);
  v.back() = last;
  return v;
}
// Joins the parts in order: Cat({{2}, Par(3)}) gives {2, 1, 1, 2}.
std::vector<int> Cat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}
std::vector<int> Rep(int n, int ends) { return std::vector<int>(static_cast<size_t>(n), ends); }

// One ellipsis character, not three periods; each counter-argument phrase line must end with it.
const Text kEllipsis = U"…";

// Built anew on each call, so each test starts from the same cases. Line indexes in exact, starts
// and bold count from 0 in the lines that Lines produces.
std::vector<Case> Cases() {
  std::vector<Case> cases;

  cases.push_back({"missing references",
                   [](Quillora& q) { return q._ExplanationsReferencingIssues1_Action(); },
                   U"Missing References",
                   {2, 1, 1, 1, 2},
                   {{0, U"“MISSING REFERENCES”"}},
                   {{2, U"That is,"}},
                   {{0, 0, 20}},
                   Moves::Yes});

  cases.push_back({"reference positioning",
                   [](Quillora& q) { return q._ExplanationsReferencingIssues2_Action(); },
                   U"Problematic Reference Positioning",
                   {2, 2, 2, 1},
                   {{0, U"“PROBLEMATIC REFERENCE POSITIONING”"}},
                   {},
                   {{0, 0, 35}},
                   Moves::Yes});

  cases.push_back({"synthesis", [](Quillora& q) { return q._Explsynthesis_Action(); },
                   U"Synthesis",
                   {2, 2},
                   // The advice names the number of paragraphs the check asks for.
                   {{0, U"“SYNTHESIS”"},
                    {1, U"Papers of more than 1,000 words usually contain several paragraphs that show "
                        U"synthesis. That is, these paragraphs draw their information from more than one "
                        U"source. Make sure that your paper has at least four such paragraphs. Quillora "
                        U"currently detects X such paragraphs in your paper. Check that your paper has "
                        U"enough synthesis to meet your instructor’s requirements."}},
                   {},
                   {{0, 0, 11}},
                   Moves::Yes});

  cases.push_back(
      {"power words", [](Quillora& q) { return q._PowerE_Action(); },
       U"Power Words",
       {2, 2, 2, 4},
       {{0, U"Explanation"},
        {1, U"‘Power Words’ are words or phrases that we frequently see in good papers. Not all "
            U"power words need to be in a good paper, but it’s useful to make sure you’ve used some "
            U"of them."},
        {2, U"Below, I’ve listed the power words you have used, and some of those you haven’t used. "
            U"I’ve also noted how many times you’ve used each power word."},
        {3, U"Note that while it is good to use power words, there are two things to be careful "
            U"about. First, you shouldn’t use the same power word too often in your paper, because "
            U"that can become distracting for the readers. Similarly, if you do use the same power "
            U"word more than once, be careful not to place them too close together. Again, that can "
            U"be distracting for the readers."}},
       {},
       {},
       Moves::No});

  // The first line differs from the window title and ends with a blank; exact comparison keeps
  // that blank.
  cases.push_back({"question marks", [](Quillora& q) { return q._QuestionME_Action(); },
                   U"Question Mark Issues",
                   {2, 4},
                   {{0, U"Quillora: 'Quotation Mark' Issue "}},
                   {},
                   {},
                   Moves::Yes});

  cases.push_back(
      {"paragraph endings", [](Quillora& q) { return q._ParagraphEE_Action(); },
       U"Paragraph Endings",
       // blocks 1-56
       {2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 1, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2,
        2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 1, 1, 2,
        2, 1, 1, 2},
       {{0, U"“PARAGRAPH ENDING SENTENCES”"},
        {10, U"Paragraph Ending Strategies"},
        {14, U"For example:"},
        {19, U"Examples"},
        {24, U"Examples"},
        {29, U"Examples"},
        {34, U"Examples"},
        {38, U"6) Supplemental"},
        {40, U"7) Recommendation"},
        {42, U"Examples"},
        {46, U"8) Elaboration"},
        {52, U"A writer’s task is to read all the paragraph ending sentence of a paper and judge whether "},
        {53, U"a)    There are a variety of paragraph ending strategies"},
        {54, U"b)    The selected paragraph ending strategy is clear, rather than a mix of strategies"},
        {55, U"c)    The paragraph ending strategy avoids repeating regularly over the course of several "
             U"paragraphs"}},
       {{13, U"1) Concluding: "}, {15, U"a. "}, {16, U"b. "}, {17, U"c. "},
        {18, U"2) Summarizing: "}, {20, U"a. Taken as a whole"}, {21, U"b. In summary"}, {22, U"c. "},
        {23, U"3) Prediction: "}, {25, U"a. "}, {26, U"b. "}, {27, U"c. "},
        {28, U"4) Speculation: "}, {30, U"a. "}, {31, U"b. "}, {32, U"c. "},
        {33, U"5) Supporting: "}, {35, U"a. In addition to"}, {36, U"b. However"}, {37, U"c. "},
        {43, U"a. "}, {44, U"b. "}, {45, U"c. "},
        {49, U"a. "}, {50, U"b. "}, {51, U"c. "}},
       // the heading, then the nine list entries at their own lines
       {{0, 0, 28}, {10, 0, 27}, {18, 0, 15}, {23, 0, 14}, {28, 0, 15}, {33, 0, 14},
        {13, 0, 14}, {38, 0, 15}, {40, 0, 17}, {46, 0, 14}},
       Moves::Yes});

  {
    Case c{"counter arguments",
           [](Quillora& q) { return q._ExplanationsCounterArgument_Action(); },
           U"Counter Arguments",
           Cat({{2}, Par(4), Par(6), Par(5), Par(5), Par(3), Par(3), Par(4), {2}, Rep(21, 1)}),
           {{0, U"“COUNTER ARGUMENTS”"},
            {31, U"Examples of paragraph opening phrases for Counter Arguments"}},
           {},
           {{0, 0, 19}, {31, 0, 59}},
           Moves::No};
    const std::vector<Text> phrases = {
        U"Critics argue ", U"Critics may argue ", U"Many people argue ", U"One problem with ",
        U"Opponents argue that ", U"Other people argue ", U"People argue that ",
        U"People may argue that ", U"Proponents of [counter-argument position] argue ",
        U"Some argue ", U"Some argue against ", U"Some critics argue ", U"Some may argue ",
        U"Some opponents ", U"Some people argue that ", U"Some people may argue that ",
        U"Some people say ", U"Some people say that ", U"On the other hand, ",
        U"Despite ... some argue ", U"Opponents of ... argue "};
    for (size_t i = 0; i < phrases.size(); ++i) c.exact.push_back({32 + i, phrases[i] + kEllipsis});
    cases.push_back(c);
  }

  cases.push_back({"doubled transitionals", [](Quillora& q) { return q._DoubledTranE_Action(); },
                   U"Double Transitionals",
                   {2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 4},
                   {{0, U"“DOUBLED TRANSITIONALS”"}},
                   {},
                   {{0, 0, 23}},
                   Moves::Yes});

  cases.push_back(
      {"symbols", [](Quillora& q) { return q._SymbolE_Action(); },
       U"Symbol Issues",
       {2, 1, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1},
       {{0, U"“SYMBOLS”"},
        {1, U"Semi-Colons:"},
        {7, U"Colons:"},
        {10, U"As a ‘bad’ example > “I want to go to: Paris, Berlin, and London.” "},
        {11, U"As a ‘correct’ example > “I want to go to the following places: Paris, Berlin, and London.” "},
        {12, U"As the ‘best example’ > “I want to go to Paris, Berlin, and London.” "},
        {13, U"Ampersand (&):"},
        {14, U"Use only for in-text citations and for references in the ‘reference section’ of the paper. "},
        {15, U"Percent Sign (%): "}},
       {},
       // each heading with the character after it; "Colons:" with the line end before it
       {{0, 0, 10}, {1, 0, 13}, {7, -1, 8}, {13, 0, 15}, {15, 0, 18}},
       Moves::Yes});

  cases.push_back({"paragraph length", [](Quillora& q) { return q._ParagraphLengthE_Action(); },
                   U"Paragraph Length",
                   Cat({{2}, Par(3), {2}, Par(4), Par(4), Par(5), Par(3), Par(3), Par(5), Par(4),
                        Par(2, 3)}),
                   {{0, U"“PARAGRAPH LENGTH” "}, {4, U"Paragraph Structure"}},
                   {},
                   {{0, 0, 18}, {4, 0, 19}},
                   Moves::Yes});

  {
    Case c{"lonely transitionals", [](Quillora& q) { return q._LonelyE_Action(); },
           U"Lonely Transitionals",
           Cat({Rep(7, 2), Rep(25, 2), {1, 1}}),
           {{0, U"“LONELY TRANSITIONALS”"}},
           {{3, U"“In addition, "}, {5, U"“In addition to the problem of over-crowded beaches, "}},
           {{0, 0, 22}},
           Moves::Yes};
    const std::vector<Text> rows = {
        U"Accordingly: \"Following the procedure described above ...\"",
        U"Additionally: \"In addition to the problem of waste management ... \"",
        U"Also: \"Deforestation is also a problem in Africa ...\"",
        U"As a result: \"As a result of deforestation ...\"",
        U"Besides:  \"In addition to the problem of waste management ... \"",
        U"By contrast:  \"In contrast to the problem of waste management ... \"",
        U"Consequently: \"As a consequence of the problem of deforestation ...\"",
        U"Conversely:   \"In contrast to the problem of waste management ... \"",
        U"Especially:  \"A good example of effective solar energy production can be found in ... \"",
        U"For example: \"An example of effective solar energy production can be found in ... \"",
        U"For instance \"An example of effective solar energy production can be found in ... \"",
        U"Furthermore: \"In addition to the problem of waste management .... \"",
        U"Hence: \"As a result of this deforestation, ... \"",
        U"However:  \"In contrast to the problem of waste management ... \"",
        U"In addition:  \"In addition to the problem of waste management ....\"",
        U"In contrast:  \"In contrast to the problem of waste management ... \"",
        U"In particular:  \"A good example of effective solar energy production can be found in ... \"",
        U"Particularly: \"A good example of effective solar energy production can be found in ... \"",
        U"Likewise: \"Similar to the problem of deforestation, ... \"",
        U"Namely: \"A specific example of the issue of deforestation is ... \"",
        U"Otherwise: \"If this problem with deforestation is not resolved, .... \"",
        U"Similarly: \"Similar to the problem of deforestation, ... \"",
        U"Thereby: \"Through this use of genetic engineering ... \"",
        U"Therefore: \"As a result of this deforestation, ... \"",
        U"Thus: \"As a result of this deforestation, ... \"",
        U"Moreover: More importantly than deforestation, ...",
        U"Second: The first [issue/problem etc.] [is/refers to/concerns etc.] deforestation, ..."};
    for (size_t i = 0; i < rows.size(); ++i) c.exact.push_back({7 + i, rows[i]});
    cases.push_back(c);
  }

  cases.push_back(
      {"topic sentences", [](Quillora& q) { return q._TopicSentE_Action(); },
       U"Topic Sentences",
       Cat({{2}, Par(4), Par(3), Par(4), Par(4), Par(5), {2}, {2}, {2, 2, 2}, Par(3), {2},
            {2, 2, 2, 3}, {2, 2, 2, 3}, {2, 2, 2}}),
       {{0, U"“TOPIC SENTENCE ISSUES”"},
        {26, U"Number of words in Sentence 1 = 23"},
        {27, U"Number of words in Sentence 2 = 7"},
        {28, U"Number of words in Sentence 3 = 30"}},
       {{16, U"1/ Although"}, {17, U"2/ Despite"}, {18, U"3/ While"}, {19, U"4/ By contrast to"},
        {20, U"5/ In addition to"}, {23, U"1. "}, {24, U"2. "}, {25, U"3. "}, {30, U"1/ "},
        {31, U"Sentence 1: "}, {32, U"Sentence 2: "}, {33, U"Sentence 3: "}, {34, U"2/ "},
        {35, U"Sentence 1: "}, {36, U"Sentence 2: Indeed, "}, {37, U"Sentence 3: "}, {38, U"3/ "},
        {39, U"Sentence 1: "}, {40, U"Sentence 2: "}},
       {{0, 0, 23}},
       Moves::Yes});

  return cases;
}

// SetUp closes any open explanation window, so each test starts without one. It also sets the
// screen size to 1440 by 900, the size for which CheckWindow expects a moved window at 1107, 69.
// Each test gets its own Quillora object.
class ExplanationCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (ExplanationWindow* w = ExplanationWindow::Existing()) w->Close();
    fw::testing::SetScreenSize(1440, 900);
  }
  Quillora q;
};

// Checks the window after one run of the command.
void CheckWindow(const Case& c, int leftBefore, int topBefore) {
  SCOPED_TRACE(c.name);
  ExplanationWindow* w = ExplanationWindow::Instance();
  EXPECT_EQ(w->Title(), c.title);
  EXPECT_TRUE(w->Visible());
  if (c.moves == Moves::Yes) {
    EXPECT_EQ(w->Left(), 1107);
    EXPECT_EQ(w->Top(), 69);
  } else {
    EXPECT_EQ(w->Left(), leftBefore);
    EXPECT_EQ(w->Top(), topBefore);
  }

  const Text text = w->TextArea1()->GetText();
  const std::vector<Line> lines = Lines(text);
  std::vector<int> ends;
  for (const Line& l : lines) {
    ends.push_back(l.ends);
    // Every line must hold text, so a run of line ends never opens the text and is always counted
    // in ends.
    EXPECT_FALSE(l.text.empty());
  }
  EXPECT_EQ(ends, c.ends);
  for (const auto& [k, t] : c.exact) {
    ASSERT_LT(k, lines.size());
    EXPECT_EQ(lines[k].text, t) << "line " << k;
  }
  for (const auto& [k, t] : c.starts) {
    ASSERT_LT(k, lines.size());
    // Compares only the first Len(t) characters, so the rest of the line is free.
    EXPECT_EQ(fw::Left(lines[k].text, fw::Len(t)), t) << "line " << k;
  }

  // Starts all plain and marks each expected range. Because of the assertions, a range that falls
  // before the text or runs past its end fails the test and does not write outside the vector.
  std::vector<bool> expected(text.size(), false);
  for (const Bold& b : c.bold) {
    const int64_t start = LineStart(lines, b.line) + b.offset;
    for (int64_t i = start; i < start + b.length; ++i) {
      ASSERT_GE(i, 0);
      ASSERT_LT(i, fw::Len(text));
      expected[static_cast<size_t>(i)] = true;
    }
  }
  const std::vector<bool> actual = BoldMap(w->TextArea1());
  // The sizes match only if every character is one QChar and each block boundary stands for
  // exactly one line end, as BoldMap counts them.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(actual[i], expected[i]) << "character " << i << " '" << fw::ToUtf8(text.substr(i, 1))
                                      << "'";
}

// Before each command, the paragraph-endings text fills the window with its ten bold ranges, and
// the window is moved to 5, 7 and hidden. The command must then show the window and replace both
// its text and its bold state; any leftover bold character fails the character-by-character
// comparison.
TEST_F(ExplanationCommandsTest, EachCommandAfterAnotherWithManyBoldSpans) {
  for (const Case& c : Cases()) {
    // The paragraph-endings text leaves ten bold ranges behind; none of them
    // may survive into the next text.
    q._ParagraphEE_Action();
    ExplanationWindow* w = ExplanationWindow::Instance();
    w->SetLeft(5);
    w->SetTop(7);
    w->Hide();
    EXPECT_TRUE(c.command(q)) << c.name;
    CheckWindow(c, 5, 7);
  }
}

// Running the same command twice must give the same text. Moving the window to 40, 50 between runs
// shows which commands move it: moving commands return it to 1107, 69, and the others leave it at
// 40, 50.
TEST_F(ExplanationCommandsTest, EachCommandTwiceGivesTheSameWindow) {
  for (const Case& c : Cases()) {
    EXPECT_TRUE(c.command(q)) << c.name;
    ExplanationWindow* w = ExplanationWindow::Instance();
    const Text first = w->TextArea1()->GetText();
    w->SetLeft(40);
    w->SetTop(50);
    EXPECT_TRUE(c.command(q)) << c.name;
    EXPECT_EQ(w->TextArea1()->GetText(), first) << c.name;
    CheckWindow(c, 40, 50);
  }
}

// Closing the Qt window must clear Existing(), as asserted; the command must then create a window
// of its own. Passing the new window's own position accepts any spot for commands that do not move
// it.
TEST_F(ExplanationCommandsTest, EachCommandOpensANewWindowWhenNoneIsOpen) {
  for (const Case& c : Cases()) {
    if (ExplanationWindow* w = ExplanationWindow::Existing()) w->qwindow()->close();
    ASSERT_EQ(ExplanationWindow::Existing(), nullptr);
    EXPECT_TRUE(c.command(q)) << c.name;
    ExplanationWindow* w = ExplanationWindow::Existing();
    ASSERT_NE(w, nullptr) << c.name;
    CheckWindow(c, w->Left(), w->Top());
  }
}

// The search rules of the routine, on the symbols text (line 1 is
// "Semi-Colons:", line 7 "Colons:", line 13 "Ampersand (&):"; no other line
// holds "semi-colons:" in any letter case).
TEST_F(ExplanationCommandsTest, SearchRulesOfTheRoutine) {
  using explanations::BoldSpan;
  using explanations::SearchFrom;
  struct RuleCase {
    const char* name;
    std::vector<BoldSpan> spans;
    std::vector<Bold> bold;
  };
  const RuleCase cases[] = {
      // "Colons:" alone first occurs inside "Semi-Colons:", five characters in.
      {"plain search stops inside the longer heading",
       {{U"Colons:", SearchFrom::First, false, false}},
       {{1, 5, 7}}},
      {"from the previous position finds the same match again",
       {{U"Semi-Colons:", SearchFrom::First, false, false},
        {U"Semi-Colons:", SearchFrom::AtPrevious, true, false}},
       {{1, 0, 13}}},
      {"one past the previous position finds no second heading",
       {{U"Semi-Colons:", SearchFrom::First, false, false},
        {U"Semi-Colons:", SearchFrom::AfterPrevious, true, false}},
       {{1, 0, 12}}},
      {"a span that is missing bolds nothing; the next starts from the first character",
       {{U"Ampersand (&):", SearchFrom::First, false, false},
        {U"not in the text", SearchFrom::AfterPrevious, false, false},
        {U"Semi-Colons:", SearchFrom::AfterPrevious, false, false}},
       {{13, 0, 14}, {1, 0, 12}}},
      {"the byte-wise search minds letter case",
       {{U"semi-colons:", SearchFrom::First, false, true},
        {U"Ampersand (&):", SearchFrom::First, false, true}},
       {{13, 0, 14}}},
      {"the ordinary search ignores letter case",
       {{U"semi-colons:", SearchFrom::First, false, false}},
       {{1, 0, 12}}},
  };
  // Each rule runs the symbols teaching text under the title "Rules", so the expected line ends
  // are those of the symbols case. A fresh Explanation holds only the spans of that rule.
  for (const RuleCase& rc : cases) {
    explanations::Explanation e;
    e.title = U"Rules";
    e.textName = "symbols";
    e.spans = rc.spans;
    EXPECT_TRUE(explanations::Run(q, e));
    // CheckWindow never calls the command, so none is needed here. With Moves::Yes the 0, 0
    // position passed in is not used.
    Case c{rc.name, nullptr, U"Rules", {2, 1, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1},
           {}, {}, rc.bold, Moves::Yes};
    CheckWindow(c, 0, 0);
  }
}

// A teaching text the program does not hold ends the command with the
// framework's error after the steps before it: the window is placed and
// titled, but keeps no text.
TEST_F(ExplanationCommandsTest, AMissingTeachingTextEndsTheCommand) {
  // The symbols text is loaded first, so the empty text checked below shows that the old text was
  // removed before the failing load.
  q._SymbolE_Action();
  explanations::Explanation e;
  e.title = U"Nothing";
  e.textName = "no_such_text";
  // A missing teaching text ends Run with fw::IOException rather than a false result, after the
  // title has already been set.
  EXPECT_THROW(explanations::Run(q, e), fw::IOException);
  ExplanationWindow* w = ExplanationWindow::Instance();
  EXPECT_EQ(w->Title(), Text(U"Nothing"));
  EXPECT_EQ(w->TextArea1()->GetText(), Text());
}

// The window is placed by the main screen's size, whatever it is.
TEST_F(ExplanationCommandsTest, PlacingCommandsFollowTheScreenSize) {
  struct Screen {
    int width, height, left, top;
  };
  // The second row has the same 900-pixel height as the size SetUp uses and expects the same top,
  // 69, while left changes with the width.
  const Screen screens[] = {{1920, 1080, 1476, 83}, {1300, 900, 1000, 69}};
  for (const Screen& s : screens) {
    // The size is set before each command, since the command places the window from the screen
    // size at the time it runs.
    fw::testing::SetScreenSize(s.width, s.height);
    q._SymbolE_Action();
    EXPECT_EQ(ExplanationWindow::Instance()->Left(), s.left);
    EXPECT_EQ(ExplanationWindow::Instance()->Top(), s.top);
  }
}

}  // namespace
