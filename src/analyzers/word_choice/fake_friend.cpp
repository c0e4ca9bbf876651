// Fake friends: informal or overused words and phrases, reported sentence by
// sentence under the paragraph that holds them, with advice on each word.
#include <iterator>
#include <vector>

#include "analyzers/word_choice/word_choice_util.h"
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

using fw::Text;
using word_choice::Eols;

const Text kTitle = U"^Quillora: Fake Friends Issues^";
const Text kLabel = U"Quillora: Fake Friends Issues";

// Phrases in which a listed word is used soundly, joined so that the word is
// not found there. The joins are made in this check's own copy of the
// prepared text: the checks after it read the text as prepared.
struct Join {
  const char32_t* phrase;
  const char32_t* joined;
};
const Join kJoins[] = {
    {U" is due to ", U" is_ due_ to_ "},         {U" are due to ", U" are_ due_ to_ "},
    {U" was due to ", U" was_ due_ to_ "},       {U" been due to ", U" been_ due_ to_ "},
    {U" were due to ", U" were_ due_ to_ "},     {U" prove to be ", U" prove_ to_ be_ "},
    {U" proves to be ", U" proves_ to_ be_ "},   {U" proved to be ", U" proved_ to_ be_ "},
    {U" proven to be ", U" proven_ to_ be_ "},   {U" united states ", U" _united_states_ "},
};

// Entries are sought only between blanks, so "prove" does not find "proves"; each form is listed
// on its own. "different" and "different than" are both listed, so " different than " gives two
// issues in the same sentence.
const Text kPhraseList =
    U"a lot,I believe,in my opinion,I think,done,due to,different,different than,huge,prove,proves,"
    U"proved,proving,proven,mention,mentioned,mentions,disprove,disproves,disproved,disproven,says,"
    U"showcase,showcases,showcased,stated,states,talk about,talks about,utilize,utilizes,utilizing,"
    U"you,hence,proper,properly";
// BaseForm tries these in order, and a later suffix can only overwrite the base when it matches
// too. For "ed" and "ing" the two- or three-letter ending never equals "s", so only the "s" pass
// can take the else branch.
const Text kSuffixList = U"s,ed,ing";

// Advice on the listed words, each line beginning with the word it explains.
const char32_t* const kTeachingLines[] = {
    U"A lot: Typically does not appear in a formal text. Use words such as 'many' instead.",
    U"Believe: 'People' may well 'believe' many things, but 'Researchers' collect evidence so it isn't really a question of 'believing.' If you are refering to research then choose words such as 'argue,' 'suggest,' 'highlight,' 'find,' 'discuss,' 'point out,' 'show,' or 'posit.'",
    U"I believe: 'People' may well 'believe' many things, but 'Researchers' collect evidence so it isn't really a question of 'believing.' If you are refering to research then choose words such as 'argue,' 'suggest,' 'highlight,' 'find,' 'discuss,' 'point out,' 'show,' or 'posit.'",
    U"Done: This is just a rather dull word. What exactly was 'done'? For example, 'Experiments are conducted' not merely 'done.' ",
    U"Due to: In modern English, 'due to' means 'caused by' or 'because of.' However, many instructors hold that 'due to' can only mean 'caused by.' In either case, 'due to' is an over-used phrase in student writing, and it can frustrate instructors. If you mean 'caused by' then just write 'caused by.' If you mean 'because of' then just write 'because of.' If 'due to' is preceded by 'am/is/are/was/were/been' then it is correct, but it is still a phrase that many instructors just don't like.",
    U"Huge: A much over-used word by student writers. 'Huge' is vague and overly dramatic. Better to avoid it.",
    U"Several: An often confused word by student writers. 'Several' means 'about seven.' It is similar in meaning to 'a few' but it is always far less than 'many.' ",
    U"Prove: 'Researchers' collect evidence, and 'evidence' tends to 'suggest,' not 'prove.' In an argument paper, your task is NOT to 'prove' but to 'persuade.' Better to not use this.",
    U"Says, Talks about: If you are refering to another research paper then try to avoid these words. That is, authors 'WRITE,' they don't 'talk about' and they don't 'SAY.' The word 'state' is often a problem because it becomes overused. Instead, use words such as 'write,' 'argue,' 'suggest,' 'find,' 'highlight,' 'discuss,' 'point out,' 'show,' or 'posit.'",
    U"Utilize: This is a much over-used word, and it can drive some instructors crazy. Most of the time, 'use' is a better choice of words. We use 'utilize' when we are using something in an unexpected or highly original way. For example, you might 'utilize' discarded plastic bottles to make a boat!",
    U"Hence: This is a rather old word. It should not occur often.",
    U"You: This word is not used in formal writing. Typically, use 'we' instead.",
    U"Different: Student-writers very commonly misuse this word. In a sentence such as ‘There are many different uses for this system,’ we do not need to include the word ‘different.’ That is, the sentence reads better as ‘There are many uses for this system.’ Similarly, student-writers often use ‘different’ when they mean ‘various’ or ‘many.’ For example, rather than write ‘Scholars have provided different interpretations of this law,’ we can consider ‘Scholars have provided various interpretations of this law,’ or ‘Scholars have provided many interpretations of this law.’",
    U"Different than: Most people say ‘different than,’ but in formal writing, we usually prefer ‘different from.’",
    U"Mentions: If you are referring to another research paper then try to avoid words like ‘mentions,’ ‘says,’ ‘talks about,’ or ‘showcases.’ Authors 'write,' they do not 'talk about' and they do not 'say' Words like 'states,' ‘mentions,’ and ‘showcases’ are often a problem because they become overused. Instead, use words such as 'writes,' 'argues,' 'suggests,' 'finds,' 'highlights,' 'discusses,' 'point outs,' 'shows,' or 'posits'",
    U"Opinion: Avoid expressions like ‘in my opinion.’ Writers need to present evidence and make arguments. If the writer has evidence then it is not merely an ‘opinion.’",
    U"Very: Probably an overused word. Not everything needs to be “very,” and there are many other words available if necessary",
    U"Proper: A word often used in speech but not so much in formal writing. Often, the word \"appropriate(ly)\" can be used.",
    U"Properly: A word often used in speech but not so much in formal writing. Often, the word \"appropriate(ly)\" can be used.",
};
// This index must follow the array order: a line inserted before it shifts the advice given for
// "says".
constexpr size_t kSaysLine = 8;  // "Says, Talks about: "

// The form under which the teaching lines explain an entry: "proves",
// "proved" and "proving" give "prove". At most one suffix applies.
Text BaseForm(const Text& entry, const std::vector<Text>& suffixes) {
  if (entry == U"says") return entry;
  Text base = entry;
  const int64_t len = fw::Len(entry);
  for (const Text& suffix : suffixes) {
    const int64_t n = fw::Len(suffix);
    const Text ending = fw::Right(entry, n);
    if ((suffix == U"ing" && ending == U"ing") || (suffix == U"ed" && ending == U"ed")) {
      // The suffix is cut and an "e" put back: "proving" gives "prov" + "e" = "prove", and
      // "stated" gives "state".
      base = fw::Trim(fw::Left(entry, len - n)) + U"e";
    } else if (ending == U"s") {
      base = fw::Trim(fw::Left(entry, len - 1));
    }
    fw::Yield();
  }
  return base;
}

}  // namespace

// Works on its own copy of the prepared text with the joins applied, empties every paragraph that
// holds no listed entry between blanks, and then builds one block per paragraph that has at least
// one issue: the paragraph itself, then a numbered issue for each listed entry found in each long
// enough piece, each followed by its advice. The joins are undone on the finished output.
void Window1::FakeFriend() {
  SetDisplayName(U"Fake Friends");
  FillWorkingText();
  Text text = workingtext;
  // The joins must come before the paragraph split and filter, or the sound uses would be found.
  for (const Join& j : kJoins) text = word_choice::ReplaceAllKeepLetters(text, j.phrase, j.joined);

  const std::vector<Text> phrases = fw::Split(kPhraseList, U",");
  const std::vector<Text> suffixes = fw::Split(kSuffixList, U",");
  const std::vector<Text> teaching(std::begin(kTeachingLines), std::end(kTeachingLines));
  std::vector<Text> paragraphs = textmodel::Paragraphs(text);

  // A paragraph without any listed word anywhere is left out.
  for (Text& paragraph : paragraphs) {
    bool found = false;
    for (const Text& phrase : phrases) {
      // One hit anywhere keeps the paragraph. Emptied paragraphs give fewer than two pieces and
      // are skipped below.
      if (fw::InStr(paragraph, U" " + phrase + U" ") > 0) found = true;
      fw::Yield();
    }
    if (!found) paragraph.clear();
    fw::Yield();
  }

  int64_t hits = 0, issueNumber = 0;
  Text issues, output;
  for (const Text& paragraph : paragraphs) {
    std::vector<Text> pieces = textmodel::Pieces(paragraph);
    // Fewer than two pieces means the paragraph was emptied or has no sentence end. No block is
    // built for it.
    if (pieces.size() < 2) {  // no sentence end: no block
      issues.clear();
      fw::Yield();
      continue;
    }
    for (Text& piece : pieces) {
      if (textmodel::LongEnough(piece)) {
        for (const Text& phrase : phrases) {
          const Text sought = U" " + phrase + U" ";
          // There is no break, so each listed entry found in the piece is its own issue. The piece
          // keeps the cut and the mark from earlier entries when later ones are sought.
          if (fw::InStr(piece, sought) > 0) {
            // hits runs over the whole text for the frequency row. issueNumber restarts at each
            // paragraph, so issues are numbered from 1 within each block.
            ++hits;
            ++issueNumber;
            piece = textmodel::WithoutFinalPeriod(piece);
            piece = word_choice::MarkFirst(piece, sought);
            issues += fw::EndOfLine;
            issues += U"Issue " + fw::Str(issueNumber) + U": ";
            issues += fw::EndOfLine;
            // The carets enclose the entry together with its two blanks.
            issues += U"^" + sought + U"^" + U": " + piece + U". ";
            issues += Eols(2);
            // The "says" advice is added whatever Explanationboolean holds. The loop below adds
            // advice only when it is set.
            if (phrase == U"says") {
              issues += teaching[kSaysLine];
              issues += Eols(2);
            }
            // The key is the base form plus a colon and blank, such as "prove: " for "proves".
            // Every teaching line that holds the key is appended, not just the first.
            const Text key = BaseForm(phrase, suffixes) + U": ";
            for (const Text& line : teaching) {
              if (fw::InStr(line, key) > 0 && Explanationboolean) {
                issues += line;
                issues += Eols(2);
              }
              fw::Yield();
            }
          }
          fw::Yield();
        }
      }
      fw::Yield();
    }
    // A paragraph is quoted only above an issue of its own: a listed word
    // that opens a sentence lets the paragraph through the filter above but
    // is no hit.
    if (issueNumber > 0)
      output += Eols(2) + U"The Paragraph" + Eols(2) + paragraph + fw::EndOfLine + issues + fw::EndOfLine;
    // Both are reset so the next paragraph's block starts numbering at 1 with no carried-over
    // issues.
    issueNumber = 0;
    issues.clear();
    fw::Yield();
  }

  output = fw::ReplaceAll(output, U"\t", U"");
  output = textmodel::UndoProtected(output);
  // The joins are reversed on the output, so the quoted paragraphs and sentences show the original
  // phrasing.
  for (const Join& j : kJoins) output = word_choice::ReplaceAllKeepLetters(output, j.joined, j.phrase);
  word_choice::ShortenLineEndRuns(output);

  Findings f;
  f.found = !output.empty();
  // No separator is added after the title: the output itself opens with two line ends when it is
  // not empty.
  f.page = kTitle + output + fw::EndOfLine;
  f.block = f.page;
  // The row counts issues, so one sentence with two listed entries counts twice.
  f.rows = textmodel::FrequencyRow(kLabel, hits);
  f.single = Eols(5) + output;
  ReportFindings(f);
}
