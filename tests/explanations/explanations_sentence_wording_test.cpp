// Explanations of sentence-level and wording issues: for every command its
// window title, the shape of its teaching text (the line ends after every
// line), the exact headings, keys, labels and rows, every character's bold
// state, and whether the window is shown.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "app/quillora.h"
#include "explanations/explanation.h"
#include "explanations/explanation_window.h"
#include "framework/dialogs.h"
#include "test_support.h"

namespace {

// A text split into its lines; each line with the number of line ends that
// follow it (the last line may have none) and its offset in the text.
struct Line {
  // The line's characters without any of its line ends.
  fw::Text text;
  // How many '\n' follow the line before the next line starts. A run of blank lines is counted
  // here rather than kept as empty lines, so "ab\n\ncd" gives "ab" with 2 ends.
  int ends = 0;
  // Offset, in fw::Text elements, of the line's first character in the whole text. Bold ranges use
  // it to find where a line begins.
  int64_t start = 0;
};

// Splits only on '\n', so a '\r' would stay inside a line's text. "ab\n\ncd" yields {"ab", 2, 0}
// and {"cd", 0, 4}, and an empty text yields no lines at all.
std::vector<Line> Lines(const fw::Text& t) {
  std::vector<Line> lines;
  size_t i = 0;
  // Each pass takes one line's characters and then swallows every '\n' that follows, so the next
  // pass always begins on a non-'\n' character or at the end.
  while (i < t.size()) {
    Line l;
    l.start = static_cast<int64_t>(i);
    while (i < t.size() && t[i] != U'\n') l.text += t[i++];
    while (i < t.size() && t[i] == U'\n') {
      ++l.ends;
      ++i;
    }
    lines.push_back(l);
  }
  return lines;
}

// The bold state of the character at a 0-based offset. A line end is a block
// separator of the document; its format is the character format of the block
// that follows it.
bool BoldAt(fw::TextArea* area, const fw::Text& text, int64_t pos) {
  // Turns the element offset into a QTextDocument position, which counts UTF-16 units. A character
  // above 0xFFFF takes two, so for "a😀b" the offset 2 becomes position 3.
  int utf16 = 0;
  for (int64_t i = 0; i < pos; ++i) utf16 += text[static_cast<size_t>(i)] > 0xFFFF ? 2 : 1;
  // A line end has no character format of its own in the document, so its state is read from the
  // block that starts after it, as the comment above describes.
  if (text[static_cast<size_t>(pos)] == U'\n') {
    // The separator sits at position utf16, so utf16 + 1 is the first position of the following
    // block.
    const QTextBlock next = area->edit()->document()->findBlock(utf16 + 1);
    return next.charFormat().fontWeight() >= QFont::Bold;
  }
  // An ordinary character is read through the area itself, which takes the element offset rather
  // than the UTF-16 position.
  return area->IsBold(pos);
}

// Counts non-overlapping matches, letter case counted, and resumes the search just past each
// match. "WHICH and WHICH" gives 2 for "WHICH", and "aaa" gives 1 for "aa".
int64_t CountExact(const fw::Text& s, const fw::Text& find) {
  int64_t n = 0;
  for (size_t p = s.find(find); p != fw::Text::npos; p = s.find(find, p + find.size())) ++n;
  return n;
}

// One rule per kind, applied by the switch in ExpectWindowHolds. NotSuffix and NotContains pass
// when the text is absent. Count compares against Piece::count.
enum class Kind { Whole, Prefix, Suffix, NotSuffix, Contains, NotContains, Count };

// What one line (1-based; 0: the whole text) must hold.
struct Piece {
  // 1-based index into the result of Lines, or 0 to test the whole text including its line ends.
  int line;
  Kind kind;
  fw::Text text;
  int count = 0;  // for Kind::Count: exact occurrences, letter case counted
};

// A bold range: it starts at the start of the given line (1-based) and covers
// exactly the characters of text (a line end written "\n").
struct Bold {
  // 1-based line whose start offset begins the range.
  int line;
  // Must match the text at that start exactly. It may run past the line's end when it contains
  // "\n", as "A lot:\n" does.
  fw::Text text;
};

// One explanation command with everything the window must hold after it runs. ExpectWindowHolds
// checks all of it.
struct Case {
  const char* name;
  // Runs the command on the fixture's object. Every test expects it to return true.
  std::function<bool(Quillora&)> run;
  fw::Text title;
  // Compared with the ends of each line from Lines. Its length therefore also fixes the number of
  // lines.
  std::vector<int> ends;  // line ends after each line, in order
  std::vector<Piece> pieces;
  std::vector<Bold> bold;
  // Whether the command makes an already open but hidden window visible. Only the inclusive-terms
  // case leaves it hidden.
  bool shows;
};

// Joins the parts in the given order, so a fixed intro can be followed by the generated entry
// ends.
std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Entries of a key line (+ 1) and advice lines (+ 1, the last + 2).
std::vector<int> Entries(std::initializer_list<int> adviceCounts) {
  std::vector<int> ends;
  for (int n : adviceCounts) {
    ends.push_back(1);
    for (int i = 1; i < n; ++i) ends.push_back(1);
    ends.push_back(2);
  }
  return ends;
}

const fw::Text kLabel = U"Inclusive Language Table: Original terms and Inclusive terms";

const std::vector<fw::Text> kInclusiveRows = {
    U"Manpower   -->  Workforce",
    U"Mankind   -->  People, human beings, humanity",
    U"Freshman   -->  First-year student",
    U"Man-made, manmade   -->  Machine-made, synthetic, artificial",
    U"Layman, laymen   -->  Layperson",
    U"The common man   -->  The average person",
    U"Salesman, salesmen   -->  Salesperson/ Sales representative",
    U"Weatherman, weathermen   -->  Weather reporter/ forecaster",
    U"Chairman, chairmen   -->  Chair, chairperson, coordinator, head",
    U"Businessman, businessmen   -->  Businessperson",
    U"Mailman, mailmen   -->  Mail carrier, letter carrier, postal worker",
    U"Spokesman, spokesmen   -->  Spokesperson",
    U"Policeman, policewoman, policemen, policewomen   -->  Police officer",
    U"Stewardess, stewardesses   -->  Flight attendant",
    U"Actress, actresses   -->  Actor",
    U"Congressman, congresswoman   -->  Legislator, congressional representative",
    U"Office girls   -->  Office Staff",
    U"Transgendered   -->  Transgender person",
    U"S/he, he or she, she or he   -->  Use \"they\" and pluralize preceding noun",
    U"Maiden name   -->  Family name",
    U"Foreigners   -->  Immigrant, visitors, travelers",
    U"Addict   -->  Someone struggling with addiction",
    U"Substance abuse   -->  Substance use disorder, people living with substance use disorder",
    U"Alcoholic   -->  Someone with alcoholism, someone with an alcohol problem",
    U"Recovering drug addict   -->  In recovery",
    U"Drug lord   -->  Person who was arrested for selling drugs",
    U"The elderly   -->  Older adults",
    U"Disabled person, handicapped, cripple   -->  Person with a disability",
    U"Wheelchair-bound   -->  Person who uses a wheelchair",
    U"Sex-change, sex-change operation   -->  Sex reassignment (SRS) or gender affirming surgery",
    U"Diabetic   -->  Person with diabetes",
    U"Mentally ill   -->  Person with DSM diagnosis",
    U"Bipolar person   -->  Someone with bipolar disorder",
    U"Down's syndrome person   -->  Person with Down syndrome",
    U"Inner city   -->  Urban areas, Under-resourced",
    U"Distressed neighborhood   -->  Neighborhoods with access to fewer opportunities",
    U"Homeless people, the homeless   -->  People experiencing homelessness",
    U"Retarded   -->  Mentally disabled",
};

std::vector<Piece> InclusivePieces() {
  std::vector<Piece> p = {{1, Kind::Whole, U"INCLUSIVE TERMS"},
                          {5, Kind::Whole, kLabel},
                          {2, Kind::NotContains, kLabel},
                          {3, Kind::NotContains, kLabel},
                          {4, Kind::NotContains, kLabel}};
  for (size_t i = 0; i < kInclusiveRows.size(); ++i)
    p.push_back({static_cast<int>(6 + i), Kind::Whole, kInclusiveRows[i]});
  return p;
}

// Builds a new vector on each call. Other tests index into it, so the order of the cases matters.
std::vector<Case> Cases() {
  // Index 4 must stay FakeFriends and index 5 FakeTransitionals. The replacement, index and
  // key-list tests read them by position.
  return {
      {"SentenceLength",
       [](Quillora& q) { return q._SentenceLengthE_Action(); },
       U"Sentence Length",
       {2, 2, 1, 1, 2, 2, 0},
       {{1, Kind::Whole, U"“SENTENCE LENGTH” "},
        {4, Kind::Prefix, U"Too long: "},
        {5, Kind::Prefix, U"Too short: "},
        {5, Kind::Contains, U"‘choppy’"},
        {6, Kind::Contains, U"‘and,’ ‘but,’ ‘because,’ ‘that,’ and ‘which’"},
        {6, Kind::NotSuffix, U"."},
        {7, Kind::Contains, U"and/or"},
        {7, Kind::Suffix, U"."}},
       {{1, U"“SENTENCE LENGTH” "}},
       true},
      {"OverlyComplexSentences",
       [](Quillora& q) { return q._PoorlyE_Action(); },
       U"Overly-Complex Sentences",
       {2, 1, 1, 2, 2, 2, 1, 2, 2, 2, 2, 3, 3, 2, 2, 4},
       {{1, Kind::Whole, U"“OVERLY-COMPLEX SENTENCES”"},
        {6, Kind::Contains, U"(‘and,’ ‘but,’ ‘because,’ ‘that,’ and ‘which’)"},
        {9, Kind::Contains, U"‘joining’"},
        {10, Kind::Prefix, U"1/ "},
        {10, Kind::Count, U"WHICH", 3},
        {11, Kind::Prefix, U"2/ "},
        {11, Kind::Count, U"BECAUSE", 2},
        {11, Kind::Count, U"WHICH", 1},
        {11, Kind::Count, U"THAT", 2},
        {12, Kind::Prefix, U"3/ "},
        {12, Kind::Count, U"AND", 4},
        {14, Kind::Prefix, U"1/ "},
        {14, Kind::Count, U"WHICH", 0},
        {15, Kind::Prefix, U"2/ "},
        {15, Kind::Count, U"BECAUSE", 0},
        {16, Kind::Prefix, U"3/ "},
        {16, Kind::Contains, U"In addition"},
        {16, Kind::Count, U"AND", 0}},
       {{1, U"“OVERLY-COMPLEX SENTENCES”"}},
       true},
      {"SentenceStarters",
       [](Quillora& q) { return q._SentenceStartE_Action(); },
       U"Sentence Starter Issues",
       {2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
       {{1, Kind::Whole, U"“SENTENCE STARTER ISSUES”"},
        {2, Kind::Contains, U"‘Sentence Starter Issue’"},
        {3, Kind::Contains, U"‘and,’ ‘but’"},
        {3, Kind::Contains, U"‘because,’ ‘although’"},
        {5, Kind::Contains, U"‘well,’"},
        {7, Kind::Prefix, U"Also: "},
        {7, Kind::Contains, U"'also'"},
        {7, Kind::Contains, U"(e.g., \""},
        {7, Kind::Contains, U"…\")"},
        {8, Kind::Prefix, U"And: "},
        {8, Kind::Contains, U"'and'"},
        {8, Kind::Contains, U"(e.g., \""},
        {9, Kind::Prefix, U"Because: "},
        {10, Kind::Prefix, U"But:  "},
        {11, Kind::Prefix, U"Or: "},
        {12, Kind::Prefix, U"Nor:  "},
        {12, Kind::Contains, U"neither"},
        {13, Kind::Prefix, U"So:   "},
        {14, Kind::Prefix, U"Yet: "},
        {15, Kind::Prefix, U"Well: "},
        {15, Kind::NotContains, U"e.g."}},
       {{1, U"“SENTENCE STARTER ISSUES”"}},
       true},
      {"ChoppySentences",
       [](Quillora& q) { return q._ExplanationsChoppySentences_Action(); },
       U"Choppy Sentences",
       {2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2},
       {{1, Kind::Whole, U"“CHOPPY SENTENCES”"},
        {6, Kind::Prefix, U"1/ "},
        {6, Kind::Contains, U"e.g., "},
        {6, Kind::Contains, U"In addition"},
        {6, Kind::Contains, U"However"},
        {6, Kind::Contains, U"For example"},
        {6, Kind::Suffix, U"?"},
        {7, Kind::Prefix, U"2/ "},
        {8, Kind::Prefix, U"3/ "},
        {9, Kind::Prefix, U"4/ "},
        {10, Kind::Prefix, U"5/ "}},
       {{1, U"“CHOPPY SENTENCES”"}},
       true},
      {"FakeFriends",
       [](Quillora& q) { return q._FakeE_Action(1); },
       U"Fake Friends",
       Concat({{2, 1, 1, 2, 2},
               Entries({1, 2, 4, 1, 1, 2, 6, 4, 4, 1, 4, 1, 3, 1, 1, 1, 2, 3, 2, 2})}),
       {{1, Kind::Whole, U"“FAKE FRIENDS”"},   {4, Kind::Contains, U"‘fake friends’"},
        {6, Kind::Whole, U"A lot:"},           {8, Kind::Whole, U"Believe: "},
        {11, Kind::Whole, U"Different: "},     {16, Kind::Whole, U"Different than: "},
        {18, Kind::Whole, U"Disprove: "},      {19, Kind::Whole, U"See ‘prove’"},
        {20, Kind::Whole, U"Done: "},          {23, Kind::Whole, U"Due to: "},
        {30, Kind::Whole, U"Huge: "},          {35, Kind::Whole, U"Mentions: "},
        {36, Kind::Contains, U"says"},         {40, Kind::Whole, U"Opinion: "},
        {42, Kind::Whole, U"Prove:"},          {47, Kind::Whole, U"Says:"},
        {48, Kind::Whole, U"See ‘mentions’"},  {49, Kind::Whole, U"Several: "},
        {53, Kind::Whole, U"Showcases:"},      {54, Kind::Whole, U"See ‘mentions’"},
        {55, Kind::Whole, U"States:"},         {56, Kind::Whole, U"See ‘mentions’"},
        {57, Kind::Whole, U"Talks about:"},    {58, Kind::Whole, U"See ‘mentions’"},
        {59, Kind::Whole, U"Think:"},          {62, Kind::Whole, U"Utilize: "},
        {66, Kind::Whole, U"Very:"},           {69, Kind::Whole, U"You: "}},
       {{1, U"“FAKE FRIENDS”"},
        {6, U"A lot:\n"},
        {8, U"Believe: "},
        {20, U"Done: "},
        {23, U"Due to: "},
        {30, U"Huge: "},
        {42, U"Prove:\n"},
        {47, U"Says:"},
        {49, U"Several: "},
        {57, U"Talks about:\n"},
        {62, U"Utilize: "},
        {66, U"Very:\n"},
        {69, U"You: "}},
       true},
      {"FakeTransitionals",
       [](Quillora& q) { return q._FakeTE_Action(0); },
       U"Fake Transitionals",
       Concat({{2, 1, 1, 2, 1, 2}, Entries({3, 5, 2, 2, 5, 1, 3, 1, 2})}),
       {{1, Kind::Whole, U"“FAKE TRANSITIONALS”"},
        {7, Kind::Whole, U"Hence:"},
        {11, Kind::Whole, U"Moreover: "},
        {17, Kind::Whole, U"Also:"},
        {20, Kind::Whole, U"For, And, Nor, But, Or, Yet, So: "},
        {23, Kind::Whole, U"On the contrary: "},
        {29, Kind::Whole, U"Firstly, Secondly, Thirdly etc.: "},
        {31, Kind::Whole,
         U"To begin with, In summary, In sum, To summarize, In conclusion, To conclude: "},
        {35, Kind::Whole,
         U"Especially, Including, Thereby, Besides, Beyond, Compared to, Otherwise, Together "
         U"with, Particularly, Coupled with:"},
        {37, Kind::Whole, U"So then, By the way, In a nutshell: "}},
       {{1, U"“FAKE TRANSITIONALS”"}},
       true},
      {"InclusiveTerms",
       [](Quillora& q) { return q._ExInclTrms_Action(); },
       U"Inclusive Terms",
       Concat({{2, 3, 3, 3, 2}, std::vector<int>(38, 1)}),
       InclusivePieces(),
       {{1, U"INCLUSIVE TERMS\n"}, {5, kLabel + U"\n"}},
       false},
      {"ThatAndCommaWhich",
       [](Quillora& q) { return q._WhichThatE_Action(); },
       U"USING ‘THAT’ AND ‘COMMA-WHICH’",
       {2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 2, 1, 1, 2, 1, 2, 2, 2, 2, 2,
        1, 1, 2, 1, 2, 1, 2, 1, 2, 2, 2, 1, 2, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2},
       {{1, Kind::Whole, U"“USING ‘THAT’ AND ‘COMMA-WHICH’”"},
        {0, Kind::NotContains, U"\""},
        {0, Kind::NotContains, U"'"},
        {2, Kind::Suffix, U" "},
        {4, Kind::Whole, U"Use of ‘That’"},
        {5, Kind::Prefix, U"Restrictive Clause: "},
        {6, Kind::Whole, U"Use of ‘Comma-which’"},
        {7, Kind::Prefix, U"Non-Restrictive Clause: "},
        {8, Kind::Prefix, U"Parenthetical Clause: "},
        {9, Kind::Whole, U"Restrictive Clause: ‘That’"},
        {11, Kind::Prefix, U"“"},
        {12, Kind::Contains, U"…"},
        {15, Kind::Prefix, U"1/ "},
        {16, Kind::Prefix, U"2/ "},
        {17, Kind::Prefix, U"3/ "},
        {18, Kind::Whole, U"Non-Restrictive Clause: ‘Comma Which’"},
        {19, Kind::Suffix, U" "},
        {21, Kind::Prefix, U"“"},
        {23, Kind::Suffix, U" "},
        {24, Kind::Prefix, U"1/ "},
        {25, Kind::Prefix, U"2/ "},
        {26, Kind::Prefix, U"3/ "},
        {27, Kind::Whole, U"The Importance of the Distinction "},
        {29, Kind::Prefix, U"A1/ "},
        {30, Kind::Prefix, U"A2/ "},
        {31, Kind::Prefix, U"B1/ "},
        {32, Kind::Prefix, U"B2/ "},
        {35, Kind::Whole, U"Further Considerations"},
        {37, Kind::Prefix, U"1/ "},
        {38, Kind::Prefix, U"2/ "},
        {40, Kind::Prefix, U"1/ "},
        {41, Kind::Prefix, U"2/ "},
        {42, Kind::Prefix, U"3/ "},
        {42, Kind::Contains, U"?)"},
        {44, Kind::Prefix, U"1/ "},
        {45, Kind::Prefix, U"2/ "},
        {46, Kind::Prefix, U"3/ "}},
       {{1, U"“USING ‘THAT’ AND ‘COMMA-WHICH’”"},
        {4, U"Use of ‘That’\n"},
        {6, U"Use of ‘Comma-which’\n"},
        {9, U"Restrictive Clause: ‘That’\n"},
        {18, U"Non-Restrictive Clause: ‘Comma Which’\n"},
        {27, U"The Importance of the Distinction "},
        {35, U"Further Considerations\n"}},
       true},
      {"UnclearThis",
       [](Quillora& q) { return q._ThisE_Action(); },
       U"This",
       {2, 1, 1, 2, 2, 1, 2, 1, 2, 1, 2, 2, 2, 1, 1, 1, 1, 1, 1, 2, 1, 2},
       {{1, Kind::Whole, U"“UNCLEAR THIS”"},
        {0, Kind::NotContains, U"\""},
        {0, Kind::NotContains, U"'"},
        {6, Kind::Prefix, U"1/ “This "},
        {7, Kind::Prefix, U"2/ “This *"},
        {7, Kind::Suffix, U"” "},
        {8, Kind::Prefix, U"3/ “This "},
        {8, Kind::Suffix, U"”"},
        {9, Kind::Prefix, U"4/ “This *"},
        {9, Kind::Suffix, U"” "},
        {10, Kind::Prefix, U"5/ “This "},
        {11, Kind::Prefix, U"6/ “This *"},
        {11, Kind::Suffix, U"”"},
        {13, Kind::Whole, U"Further Information"},
        {14, Kind::Suffix, U" "},
        {15, Kind::Suffix, U" "},
        {16, Kind::Suffix, U" "},
        {16, Kind::Contains, U"‘"},
        {16, Kind::NotContains, U"*"},
        {17, Kind::Suffix, U" "},
        {18, Kind::Suffix, U" "},
        {19, Kind::Prefix, U"a/ "},
        {19, Kind::Suffix, U" "},
        {20, Kind::Prefix, U"b/ "},
        {20, Kind::NotSuffix, U" "},
        {21, Kind::Suffix, U" "},
        {22, Kind::NotSuffix, U" "}},
       {{1, U"“UNCLEAR THIS”\n"}, {13, U"Further Information\n"}},
       true},
      {"Contractions",
       [](Quillora& q) { return q._AbbreviationsE_Action(); },
       U"Contractions",
       {2, 2, 2, 2},
       {{1, Kind::Whole, U"“CONTRACTIONS”"},
        {2, Kind::Contains, U"‘I’m’"},
        {2, Kind::Contains, U"‘she’ll’"},
        {2, Kind::Contains, U"‘don’t’"},
        {2, Kind::Contains, U"‘mustn’t’"},
        {2, Kind::Suffix, U"’ "},
        {3, Kind::NotSuffix, U"."},
        {4, Kind::NotSuffix, U"."}},
       {{1, U"“CONTRACTIONS”"}},
       true},
      {"MayVsMightHave",
       [](Quillora& q) { return q._MayVsMightE_Action(); },
       U"May vs Might Have",
       {2, 3, 1, 1, 3, 7},
       {{1, Kind::Whole, U"“MAY VS MIGHT HAVE” "},
        {2, Kind::Suffix, U". "},
        {3, Kind::Contains, U" may "},
        {3, Kind::Suffix, U"”"},
        {4, Kind::Contains, U" might have "},
        {4, Kind::Suffix, U"”"},
        {5, Kind::Contains, U" might "},
        {5, Kind::Suffix, U"”"}},
       {{1, U"“MAY VS MIGHT HAVE”"}},
       true},
      {"Numbers",
       [](Quillora& q) { return q._NumberExpl_Action(); },
       U"Numbers Issues",
       {2, 1, 1, 1, 1, 1, 1, 1},
       {{1, Kind::Whole, U"“NUMBERS ISSUES”"},
        {3, Kind::Contains, U"1, 2, 3"},
        {4, Kind::Contains, U"one, two, three"},
        {4, Kind::Contains, U"…"},
        {5, Kind::Contains, U"(10, 11, 12)"},
        {8, Kind::Contains, U"five percent"},
        {8, Kind::Contains, U"two dollars"}},
       {{1, U"“NUMBERS ISSUES”"}},
       true},
      {"PronounCohesion",
       [](Quillora& q) { return q._ExplanationsPronounCohesion_Action(); },
       U"Pronoun Cohesion",
       {2, 1, 1, 1, 1, 3, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3,
        1, 2, 3, 3, 1, 2, 3, 2, 3, 1},
       {{1, Kind::Whole, U"“PRONOUN COHESION”"},
        {5, Kind::Suffix, U". "},
        {7, Kind::Contains, U"\"Version A\""},
        {7, Kind::Contains, U"\"Version B\""},
        {8, Kind::Whole, U"Example 1"},
        {9, Kind::Prefix, U"A/ "},
        {9, Kind::Contains, U"It is important to"},
        {10, Kind::Prefix, U"B/ "},
        {11, Kind::Whole, U"Example 2"},
        {12, Kind::Prefix, U"A/ "},
        {12, Kind::Contains, U"It is similarly difficult to"},
        {13, Kind::Prefix, U"B/ "},
        {14, Kind::Whole, U"Example 3"},
        {15, Kind::Prefix, U"A/ "},
        {15, Kind::Contains, U"to analyze them"},
        {16, Kind::Prefix, U"B/ "},
        {16, Kind::Contains, U"an analysis of the frequencies"},
        {17, Kind::Whole, U"Example 4"},
        {18, Kind::Prefix, U"A/ "},
        {18, Kind::Contains, U"that challenge them"},
        {19, Kind::Prefix, U"B/ "},
        {19, Kind::Contains, U"many challenges to such cases"},
        {20, Kind::Whole, U"Example 5"},
        {21, Kind::Prefix, U"A/ "},
        {21, Kind::Contains, U"deter them"},
        {22, Kind::Prefix, U"B/ "},
        {22, Kind::Contains, U"act as a deterrent"},
        {23, Kind::Contains, U"Example 6"},
        {24, Kind::Whole, U"Example 6"},
        {25, Kind::Prefix, U"A/ "},
        {25, Kind::Contains, U"That is, they"},
        {26, Kind::Prefix, U"B/ "},
        {28, Kind::Contains, U"\"the study\", \"the author\", \"the writer\""}},
       {{1, U"“PRONOUN COHESION”"}},
       true},
  };
}

class SentenceWordingExplanationsTest : public ::testing::Test {
 protected:
  // Closes any window left from an earlier test, so each test starts with none open. The 1440×900
  // screen puts a new window at left 1107 and top 69: 1107.69 and 69.23, cut rather than rounded.
  void SetUp() override {
    if (ExplanationWindow* w = ExplanationWindow::Existing()) w->Close();
    fw::testing::SetScreenSize(1440, 900);
  }
  // A new object for each test. Every command and explanations::Run act through it.
  Quillora q;
};

// Everything a command leaves in the explanation window, checked against the
// case: title, line ends, exact pieces, each character's bold state.
void ExpectWindowHolds(const Case& c) {
  // Returns the open window or creates one. A new one is placed from the screen size.
  ExplanationWindow* w = ExplanationWindow::Instance();
  EXPECT_EQ(w->Title(), c.title);
  fw::TextArea* area = w->TextArea1();
  const fw::Text text = area->GetText();
  const std::vector<Line> lines = Lines(text);

  // Compares the whole list of counts before the size assertion, so a failure prints both lists in
  // full rather than stopping at the first difference.
  std::vector<int> ends;
  for (const Line& l : lines) ends.push_back(l.ends);
  EXPECT_EQ(ends, c.ends) << "line ends after each line";
  // Stops the check here if the counts differ, before any piece or bold range indexes into the
  // lines.
  ASSERT_EQ(lines.size(), c.ends.size());
  // No line may start with a blank. Trailing blanks are allowed and are checked by Suffix pieces.
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_NE(lines[i].text.front(), U' ') << "line " << i + 1 << " begins with a blank";

  for (const Piece& p : c.pieces) {
    ASSERT_LE(p.line, static_cast<int>(lines.size()));
    const fw::Text& l = p.line == 0 ? text : lines[static_cast<size_t>(p.line - 1)].text;
    const fw::Text& t = p.text;
    const std::string where = "line " + std::to_string(p.line) + ": " + fw::ToUtf8(t);
    switch (p.kind) {
      case Kind::Whole: EXPECT_EQ(l, t) << where; break;
      case Kind::Prefix:
        // Combined with the next check, a prefix fixes the exact blanks after a key. "But:  "
        // passes only when two blanks are followed by a non-blank character.
        EXPECT_EQ(l.substr(0, t.size()), t) << where;
        // A row key or label keeps exactly its own blanks.
        EXPECT_TRUE(l.size() > t.size() && l[t.size()] != U' ') << where;
        break;
      case Kind::Suffix:
        // Fatal, because substr below would otherwise start before the line.
        ASSERT_GE(l.size(), t.size()) << where;
        EXPECT_EQ(l.substr(l.size() - t.size()), t) << where;
        break;
      case Kind::NotSuffix:
        // Passes when the line is shorter than the text, since it then cannot end with it.
        EXPECT_FALSE(l.size() >= t.size() && l.substr(l.size() - t.size()) == t) << where;
        break;
      case Kind::Contains: EXPECT_NE(l.find(t), fw::Text::npos) << where; break;
      case Kind::NotContains: EXPECT_EQ(l.find(t), fw::Text::npos) << where; break;
      case Kind::Count: EXPECT_EQ(CountExact(l, t), p.count) << where; break;
    }
  }

  // One flag per text element, all plain until a Bold range marks it. Anything no range covers,
  // line ends included, must come out plain.
  std::vector<bool> expected(text.size(), false);
  for (const Bold& b : c.bold) {
    ASSERT_LE(b.line, static_cast<int>(lines.size()));
    // Offset of the range's line start. The assertion below makes sure the range's text really
    // lies there before any flag is set.
    const int64_t start = lines[static_cast<size_t>(b.line - 1)].start;
    ASSERT_EQ(text.substr(static_cast<size_t>(start), b.text.size()), b.text)
        << "bold range at line " << b.line;
    // Marks every element of the range, including a trailing '\n' when the range has one.
    for (size_t i = 0; i < b.text.size(); ++i) expected[static_cast<size_t>(start) + i] = true;
  }
  // Every character, reported as ranges of offsets whose bold state is wrong.
  std::string wrong;
  // Walks every element once. Each run of consecutive mismatches is reported as one half-open
  // range [i, j) with the state expected at its first element.
  for (size_t i = 0; i < text.size();) {
    if (BoldAt(area, text, static_cast<int64_t>(i)) == expected[i]) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < text.size() && BoldAt(area, text, static_cast<int64_t>(j)) != expected[j]) ++j;
    // For example, plain elements 3 to 5 that should be bold give " [3,6) should be bold: "
    // followed by those characters.
    wrong += " [" + std::to_string(i) + "," + std::to_string(j) + ") should be " +
             (expected[i] ? "bold" : "plain") + ": \"" + fw::ToUtf8(text.substr(i, j - i)) + "\"";
    i = j;
  }
  // Comparing the report with "" prints every wrong range in one failure message.
  EXPECT_EQ(wrong, "");
}

TEST_F(SentenceWordingExplanationsTest, EachCommandFillsTitlesBoldsAndShows) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // The window open but hidden: only the show step makes it visible.
    ExplanationWindow* w = ExplanationWindow::Instance();
    // Hiding first means the visibility checked after the command comes only from the command's
    // own show step.
    w->Hide();
    EXPECT_TRUE(c.run(q));
    // The command reuses the open window rather than creating another.
    EXPECT_EQ(ExplanationWindow::Instance(), w);
    // Only the inclusive-terms case expects false here, leaving the window hidden.
    EXPECT_EQ(w->Visible(), c.shows);
    ExpectWindowHolds(c);
  }
}

TEST_F(SentenceWordingExplanationsTest, EachCommandOpensANewWindowWhenNoneIsOpen) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Ensures the command itself has to create the window it fills.
    if (ExplanationWindow* w = ExplanationWindow::Existing()) w->Close();
    EXPECT_TRUE(c.run(q));
    ExplanationWindow* w = ExplanationWindow::Existing();
    ASSERT_NE(w, nullptr);
    // A new window is visible from its creation, also for the command that
    // does not show it.
    EXPECT_TRUE(w->Visible());
    // The fixture's 1440×900 screen gives left 1107 and top 69 for a newly created window.
    EXPECT_EQ(w->Left(), 1107);
    EXPECT_EQ(w->Top(), 69);
    ExpectWindowHolds(c);
  }
}

TEST_F(SentenceWordingExplanationsTest, EachCommandReplacesTheWholeEarlierExplanation) {
  // Every command after the one with the most bold ranges, and after itself:
  // its own title, text and bold ranges only, the window back at its place.
  const std::vector<Case> cases = Cases();
  // FakeFriends sets 13 bold ranges, the most of any case. Any bold state carried over from it
  // into another case fails the per-character check.
  const Case& fakeFriends = cases[4];
  // Guards the position: if the cases are reordered, the test stops rather than running the wrong
  // command.
  ASSERT_STREQ(fakeFriends.name, "FakeFriends");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakeFriends.run(q);
    ExplanationWindow* w = ExplanationWindow::Instance();
    // Moves the window away, so the checks below show that each command puts it back at 1107, 69.
    w->SetLeft(5);
    w->SetTop(7);
    c.run(q);
    EXPECT_EQ(w->Left(), 1107);
    EXPECT_EQ(w->Top(), 69);
    ExpectWindowHolds(c);
    // A second run over the command's own text must give the same result. This shows a repeat
    // keeps nothing extra, such as doubled bold ranges.
    c.run(q);
    ExpectWindowHolds(c);
  }
}

TEST_F(SentenceWordingExplanationsTest, TheItemIndexChangesNothing) {
  const std::vector<Case> cases = Cases();
  // Zero, positive, negative and the largest value all give the same window contents.
  const int64_t indexes[] = {0, 1, -1, 7, INT64_MAX};
  for (const int64_t index : indexes) {
    SCOPED_TRACE(index);
    EXPECT_TRUE(q._FakeE_Action(index));
    ExpectWindowHolds(cases[4]);
    EXPECT_TRUE(q._FakeTE_Action(index));
    ExpectWindowHolds(cases[5]);
  }
}

TEST_F(SentenceWordingExplanationsTest, TheInclusiveTermsTableIsExactAndEndsTheText) {
  q._ExInclTrms_Action();
  // The label, one empty line, then each row followed by exactly one '\n'.
  fw::Text table = kLabel + U"\n\n";
  for (const fw::Text& row : kInclusiveRows) table += row + U"\n";
  const fw::Text text = ExplanationWindow::Instance()->TextArea1()->GetText();
  ASSERT_GE(text.size(), table.size());
  // The text must end with the table, so nothing, not even an extra line end, follows the last
  // row.
  EXPECT_EQ(text.substr(text.size() - table.size()), table);
  EXPECT_EQ(kInclusiveRows.size(), 38u);
  EXPECT_EQ(fw::Len(kLabel), 60);
}

TEST_F(SentenceWordingExplanationsTest, HeadingAndKeyLengthsCountCharacters) {
  // Typographic quotes are one character each: the bold extents of the
  // member table, worked out from the quoted strings.
  struct Length {
    fw::Text text;
    int64_t length;
  };
  // Each curly quote counts as one character. "“FAKE FRIENDS”" is 12 letters and blanks plus 2
  // quotes, giving 14.
  const Length lengths[] = {
      {U"“SENTENCE LENGTH”", 17},         {U"“OVERLY-COMPLEX SENTENCES”", 26},
      {U"“SENTENCE STARTER ISSUES”", 25}, {U"“CHOPPY SENTENCES”", 18},
      {U"“FAKE FRIENDS”", 14},            {U"“FAKE TRANSITIONALS”", 20},
      {U"INCLUSIVE TERMS", 15},           {U"“USING ‘THAT’ AND ‘COMMA-WHICH’”", 32},
      {U"“UNCLEAR THIS”", 14},            {U"“CONTRACTIONS”", 14},
      {U"“MAY VS MIGHT HAVE”", 19},       {U"“NUMBERS ISSUES”", 16},
      {U"“PRONOUN COHESION”", 18},        {U"Use of ‘That’", 13},
      {U"Use of ‘Comma-which’", 20},      {U"Restrictive Clause: ‘That’", 26},
      {U"Non-Restrictive Clause: ‘Comma Which’", 37},
      {U"The Importance of the Distinction", 33},
      {U"Further Considerations", 22},    {U"Further Information", 19},
  };
  // fw::Len is checked to count characters, not UTF-8 bytes.
  for (const Length& l : lengths) EXPECT_EQ(fw::Len(l.text), l.length) << fw::ToUtf8(l.text);
}

// What a key list does when the list and the text disagree: a key lands on
// its first occurrence after the previous match, wherever that is, and a key
// that is not found makes the next one be sought from the first character.
struct KeyListCase {
  const char* name;
  fw::Text keys;
  // Ranges that begin at the start of a line, checked by ExpectWindowHolds.
  std::vector<Bold> bold;  // worked out by hand on the fake-friends text
  // A bold range that does not start a line: line, column, text.
  int midLine = 0;
  // Element offset from that line's start. For "Disprove: " a column of 3 skips "Dis".
  int64_t midColumn = 0;
  fw::Text midText;
};

TEST_F(SentenceWordingExplanationsTest, KeyListSearchRules) {
  const KeyListCase cases[] = {
      // "Not in the text" is missing, so "Different" is sought from the start
      // and finds the key line "Different: " (line 11), before "Huge: ".
      {"MissingKeyRestarts", U"Huge:,Not in the text,Different",
       {{1, U"“FAKE FRIENDS”"}, {30, U"Huge: "}, {11, U"Different:"}}},
      // Sought from just after the heading, "Prove:" first occurs inside the
      // key line "Disprove: " (line 18): "prove: " turns bold there, and the
      // key line "Prove:" stays plain.
      {"FirstOccurrenceAfterThePreviousMatch", U"Prove:",
       {{1, U"“FAKE FRIENDS”"}}, 18, 3, U"prove: "},
  };
  for (const KeyListCase& k : cases) {
    SCOPED_TRACE(k.name);
    // A hand-built explanation over the same fake-friends text, with the heading span first and
    // then one span per listed key.
    explanations::Explanation e;
    e.title = U"Fake Friends";
    e.textName = "fake_friends";
    e.spans.push_back({U"“FAKE FRIENDS”", explanations::SearchFrom::First, false, false});
    // The comma-separated keys become spans, each sought after the previous match.
    for (auto& s :
         explanations::ListSpans(k.keys, explanations::SearchFrom::AfterPrevious, true, true))
      e.spans.push_back(s);
    EXPECT_TRUE(explanations::Run(q, e));

    // Reuses the fake-friends title, line ends and pieces. Only the bold ranges change, so the
    // text must match the command's exactly.
    Case c = Cases()[4];
    c.bold = k.bold;
    if (k.midLine == 0) {
      ExpectWindowHolds(c);
      continue;
    }
    // A range inside a line: checked character by character here.
    fw::TextArea* area = ExplanationWindow::Instance()->TextArea1();
    const fw::Text text = area->GetText();
    const std::vector<Line> lines = Lines(text);
    const int64_t start = lines[static_cast<size_t>(k.midLine - 1)].start + k.midColumn;
    ASSERT_EQ(text.substr(static_cast<size_t>(start), k.midText.size()), k.midText);
    for (size_t i = 0; i < text.size(); ++i) {
      // The heading "“FAKE FRIENDS”" takes the first 14 elements, as the length test shows.
      const bool inHeading = i < 14;
      const bool inMid = static_cast<int64_t>(i) >= start &&
                         static_cast<int64_t>(i) < start + fw::Len(k.midText);
      // Everything outside the heading and the mid-line range must be plain, line ends included.
      // So the key line "Prove:" and its line end stay plain as well.
      EXPECT_EQ(BoldAt(area, text, static_cast<int64_t>(i)), inHeading || inMid) << i;
    }
  }
}

}  // namespace
