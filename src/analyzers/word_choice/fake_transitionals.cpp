// Fake transitionals: sentences inside a paragraph that open with a listed
// word or phrase followed by a comma, each explained by a teaching line.
#include <vector>

#include "analyzers/word_choice/word_choice_util.h"
#include "core/marked_text.h"
#include "core/window1.h"
#include "core/wordlists.h"
#include "framework/scheduler.h"

namespace {

using fw::Text;
using word_choice::Eols;

const Text kTitle = U"^Quillora: Fake Transitionals^";
const Text kLabel = U"Quillora: Fake Transitionals";
const Text kHeading = U"The following paragraph has a possible 'Transitional Sentence Starter' issue. ";
const Text kEntriesHeading = U"'Sentence Starter' issues from the paragraph above. ";

// The advice looked up for a transitional, in lookup order.
const char32_t* const kTeachingLines[] = {
    U"Also: Not a good transitional to START a sentence, but very good in the middle of a sentence. As such, use it in the right place.",
    U"And: Words like For, And, Nor, But, Or, Yet, So are connectives. Use them to join sentences, NOT to start sentences.",
    U"Do no use phrases such as As well as, As well as that, As well as this, In addition to that, In addition to this. These phrases may be common in high-school but professional writers stay away from them. Instead, transitionals such as Additionally, In addition, and Furthermore should be used. Within the sentence, words such as Further and Also can also be useful.",
    U"Especially, Including, Thereby, Besides, Beyond, Compared to, Otherwise, Together with, Particularly, Coupled with. These words are not often used at the start of a sentence when followed by a comma. Syntactically, they often don't make sense.",
    U"But: Words like For, And, Nor, But, Or, Yet, So are connectives. Use them to join sentences, NOT to start sentences.",
    U"So then, By the way: Very 'chatty,' 'informal,' 'colloquial.' Do not use.",
    U"Firstly, Secondly, Thirdly etc.: Used in British English; however, in American English, use First, Second, Third etc.",
    U"For: Words like For, And, Nor, But, Or, Yet, So are connectives. Use them to join sentences, NOT to start sentences.",
    U"Hence: A somewhat old term. Use it sparingly. Typically does not appear in a text more than once.",
    U"To begin with, In summary, In sum, To summarize, In conclusion, To conclude: Used often in High School, but very uncommon in advanced writing. Typically not needed because the header conveys whether or not the text is beginning or concluding.",
    U"Words such as ‘Last’ and ‘Lastly’ are most often used when the position is of importance. For example, ‘Last’ is the opposite of ‘First’ when discussing a race. However, when we have a list where the order is not of major importance, the word ‘Finally’ is preferred. For example, when writers are going to discuss three issues, they typically use ‘First,’ ‘Second, ‘Finally.’",
    U"Moreover: An often misunderstood word. It is NOT a synonym for 'In addition': instead, its meaning is 'In addition AND more importantly.' Use it carefully. Typically does not appear in a text more than once.",
    U"Nor: Words like For, And, Nor, But, Or, Yet, So are connectives. Use them to join sentences, NOT to start sentences.",
    U"On the contrary: An often misunderstood word. It is NOT a synonym for 'In contrast' or 'By contrast': instead, its meaning is 'In fact, I will now tell you the exact opposite!' Very unusual in writing. Use it carefully. Typically does not appear in a text more than once.",
    U"Or: Words like For, And, Nor, But, Or, Yet, So are connectives. Use them to join sentences, NOT to start sentences.",
    U"So: Words like For, And, Nor, But, Or, Yet, So are connectives. Use them to join sentences, NOT to start sentences.",
    U"Do no use phrases such as To add on to that, To add on to this, or To add on. These phrases may be common in high-school but professional writers stay away from them. Instead, transitionals such as Additionally, In addition, and Furthermore should be used. Within the sentence, words such as Further and Also can also be useful.",
    U"A very uncommon phrase in advanced writing. Consider instead phrases such as ‘That is,’ ‘More specifically,’ ‘For example,’ or ‘For instance.’",
    U"An uncommon phrase in advanced writing. Consider instead phrases such as ‘That is,’ ‘More specifically,’ ‘For example,’ or ‘For instance.’ Discuss the issue with your instructor as certain rare contexts may call for ‘To illustrate.’",
    U"Yet: Words like For, And, Nor, But, Or, Yet, So are connectives. Use them to join sentences, NOT to start sentences.",
};

// ". " + T + ", ": T opening a sentence that follows another one, followed by
// a comma and a blank.
Text OpeningPattern(const Text& t) { return U". " + t + U", "; }

// The paragraph keeps its text when any listed transitional opens one of its
// later sentences; otherwise it is emptied.
void PreFilter(std::vector<Text>& paragraphs, const std::vector<Text>& transitionals) {
  for (Text& paragraph : paragraphs) {
    bool found = false;
    for (const Text& t : transitionals) {
      // An empty entry is no transitional: it never counts as a hit.
      if (!t.empty() && fw::InStr(1, paragraph, OpeningPattern(t)) > 0) found = true;
      fw::Yield();
    }
    if (!found) paragraph.clear();
    fw::Yield();
  }
}

// Paragraphs of three or more pieces, rebuilt from their pieces longer than
// five characters (a final period cut off, ". " after each), each followed
// by three line ends.
Text RebuildParagraphs(const std::vector<Text>& paragraphs) {
  Text rebuilt;
  for (const Text& paragraph : paragraphs) {
    std::vector<Text> pieces = textmodel::Pieces(paragraph);
    if (pieces.size() > 2) {
      Text rebuiltParagraph;
      for (Text& piece : pieces) {
        if (textmodel::LongEnough(piece)) {
          piece = textmodel::WithoutFinalPeriod(piece);
          rebuiltParagraph += piece;
          rebuiltParagraph += U". ";
        }
        fw::Yield();
      }
      rebuilt += rebuiltParagraph;
      rebuilt += Eols(3);
    }
    fw::Yield();
  }
  return rebuilt;
}

// The first teaching line that holds T followed by a colon or by a comma
// (compared byte for byte), or nullptr.
const Text* TeachingLineFor(const Text& t, const std::vector<Text>& lines) {
  const Text colon = t + U":", comma = t + U",";
  for (const Text& line : lines) {
    if (fw::InStrB(1, line, colon) > 0 || fw::InStrB(1, line, comma) > 0) return &line;
    fw::Yield();
  }
  return nullptr;
}

}  // namespace

void Window1::FakeTransitionals() {
  const Text list = wordlists::FakeTransitionals();
  FillWorkingText();
  SetDisplayName(U"Fake Transitionals");

  Text teachingText;
  for (const char32_t* line : kTeachingLines) {
    teachingText += line;
    teachingText += fw::EndOfLine;
  }
  const std::vector<Text> transitionals = fw::Split(list, U",");
  std::vector<Text> paragraphs = textmodel::Paragraphs(workingtext);

  PreFilter(paragraphs, transitionals);
  const Text rebuilt = RebuildParagraphs(paragraphs);
  if (!rebuilt.empty()) paragraphs = textmodel::Paragraphs(rebuilt);
  const std::vector<Text> teachingLines = fw::Split(teachingText, fw::EndOfLine);

  int64_t entries = 0;
  bool report = false;
  // Marks never nest: a word already marked is not wrapped again. Only
  // whole words are marked, in the writer's own letters: "so" in "person"
  // stays as it is.
  textmodel::MarkedText issues;
  Text output;
  for (Text& paragraph : paragraphs) {
    if (!paragraph.empty()) {
      for (const Text& t : transitionals) {
        if (t.empty()) {  // an empty entry never counts as a hit
          fw::Yield();
          continue;
        }
        // Once t is marked in every entry before, a later hit of t needs
        // marking in its own entry only.
        bool marked = false;
        const Text pattern = OpeningPattern(t);
        int64_t p = fw::InStr(1, paragraph, pattern);
        fw::Yield();
        while (p > 0) {
          ++entries;
          // The sentence from T up to its closing ". ". Without a later
          // sentence end the rest of the paragraph is quoted.
          const int64_t e = fw::InStr(p + 1, paragraph, U". ");
          const Text sentence = e > 0 ? fw::Mid(paragraph, p + 2, e - p) : fw::Mid(paragraph, p + 2);
          if (const Text* line = TeachingLineFor(t, teachingLines)) {
            const size_t entryStart = issues.size();
            issues.Append(fw::Str(entries) + U". " + sentence + Eols(2) + *line + Eols(4));
            issues.Mark(t, marked ? entryStart : 0, nullptr, /*wholeWords=*/true);
            marked = true;
          }
          p = fw::InStr(p + 1, paragraph, pattern);
          fw::Yield();
        }
        fw::Yield();
      }
      if (!issues.empty()) {
        report = true;
        paragraph = kHeading + Eols(2) + paragraph + Eols(2) + kEntriesHeading + Eols(2) + issues.text() +
                    fw::EndOfLine;
        issues.Clear();
      }
    }
    output += fw::EndOfLine;
    output += paragraph;
    fw::Yield();
  }

  // This check leaves the protected-period marks for the display to read back.
  Findings f;
  f.found = report;
  f.page = kTitle + Eols(2) + output;
  f.block = f.page + Eols(2);
  f.rows = textmodel::FrequencyRow(kLabel, entries);
  f.single = output;
  ReportFindings(f);
}
