// Text preparation: turns the writer's text into the prepared text that every
// analyzer reads. Line ends are unified, control characters and the Latin-1
// range become blanks, blanks are collapsed, paragraphs are separated by one
// empty line, and periods that do not end a sentence are protected by marks
// so that sentences can be split at ". ".
//
// Each step is one left-to-right pass over the text. Steps whose repetitions
// have a one-pass equivalent (blanking, collapsing runs of blanks or line
// ends) are done in one pass; the abbreviation and initial passes stay
// ordered passes because their order shows in the result.
#include <QChar>

#include <unordered_set>

#include "core/window1.h"
#include "framework/errors.h"
#include "framework/scheduler.h"

namespace {

using fw::Text;

// Characters between two yields in the blanking pass.
constexpr size_t kYieldEvery = 1 << 14;

// The 51 abbreviations whose period does not end a sentence, in the order in
// which they are protected.
const Text kAbbreviations =
    U"approx. appt. apt. Inc. A.S.A.P. B.Y.O.B. dept. D.I.Y. est. E.T.A. min. misc. Mr. Mrs. "
    U"no. R.S.V.P. tel. temp. vet. vs. Ave. Blvd. Dr. Ln. Rd. St. B.A. B.S. M.A. M.Sc. D.C. "
    U"P.A. M.D. V.P. C.M.O. C.F.O. C.E.O. I.Q. A.M. P.M. A.D. B.C. B.C.E. e.g. i.e. n.b. P.S. "
    U"U.S. U.S.A. U.S.S.R. fig.";

bool Blanked(char32_t c) {
  return (c >= 1 && c <= 8) || c == 11 || c == 12 || (c >= 14 && c <= 31) ||
         (c >= 127 && c <= 255);
}

// Code points 1-8, 11, 12, 14-31 and 127-255 become blanks.
void BlankControls(Text& t) {
  for (size_t i = 0; i < t.size(); ++i) {
    if (Blanked(t[i])) t[i] = U' ';
    if (i % kYieldEvery == kYieldEvery - 1) fw::Yield();
  }
  fw::Yield();
}

// Every run of blanks becomes one blank.
void CollapseBlanks(Text& t) {
  size_t out = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == U' ' && out > 0 && t[out - 1] == U' ') continue;
    t[out++] = t[i];
  }
  t.resize(out);
}

// Every run of line ends (one or more) becomes exactly two line ends.
Text DoubleLineEnds(const Text& t, const Text& eol) {
  Text out;
  out.reserve(t.size() + t.size() / 8);
  size_t i = 0;
  const size_t m = eol.size();
  while (i < t.size()) {
    if (t.compare(i, m, eol) == 0) {
      while (i < t.size() && t.compare(i, m, eol) == 0) i += m;
      out += eol;
      out += eol;
    } else {
      out += t[i++];
    }
  }
  return out;
}

bool WordChar(char32_t c) {
  return c <= 0xFFFF ? QChar(static_cast<char16_t>(c)).isLetterOrNumber()
                     : QChar::isLetterOrNumber(c);
}

// "et. al" becomes "et..| al", keeping the writer's letters, but only where
// "et" begins a word: "budget. Also" or "market. All" are sentence ends.
Text ProtectEtAl(const Text& s) {
  const Text find = U"et. al";
  Text out;
  out.reserve(s.size() + 16);
  int64_t last = 1;
  int64_t pos = fw::InStr(1, s, find);
  while (pos != 0) {
    const bool wordStart = pos == 1 || !WordChar(s[static_cast<size_t>(pos - 2)]);
    if (wordStart) {
      out.append(s, static_cast<size_t>(last - 1), static_cast<size_t>(pos - last));
      const size_t p = static_cast<size_t>(pos - 1);
      out += s[p];
      out += s[p + 1];
      out += U"..| ";
      out += s[p + 4];
      out += s[p + 5];
      last = pos + fw::Len(find);
      pos = fw::InStr(last, s, find);
    } else {
      pos = fw::InStr(pos + 1, s, find);
    }
  }
  out.append(s, static_cast<size_t>(last - 1), Text::npos);
  return out;
}

// The words between blanks that end with a period and are no longer than the
// longest listed abbreviation, letter case folded. The abbreviation and
// initial passes only insert ".|" before a blank, which never makes a new
// word of that kind, so a pass whose word is not in this set finds nothing
// and can be left out: on a long text this saves a hundred scans of it.
std::unordered_set<Text> ShortWordsEndingInPeriod(const Text& t) {
  constexpr size_t kLongest = 8;  // "A.S.A.P.", "B.Y.O.B.", "U.S.S.R."
  std::unordered_set<Text> words;
  size_t start = 0;
  while (start <= t.size()) {
    size_t end = t.find(U' ', start);
    if (end == Text::npos) end = t.size();
    const size_t n = end - start;
    if (n >= 2 && n <= kLongest && t[end - 1] == U'.') {
      Text w;
      for (size_t i = start; i < end; ++i) w += fw::Fold(t[i]);
      words.insert(std::move(w));
    }
    start = end + 1;
  }
  return words;
}

// The replace-all passes of the preparation, in place: matches are found
// left to right without overlap, as by fw::ReplaceAll; with keepCase each
// match is replaced as fw::ReplaceAllKeepCase replaces it. A pass that finds
// nothing costs one scan; one that finds something writes into a buffer kept
// between calls and swaps it in, so that a long text is not copied into
// fresh memory pass after pass.
void ReplaceAllIn(Text& t, const Text& find, const Text& with, bool keepCase = false) {
  int64_t pos = fw::InStr(t, find);
  if (pos == 0) return;
  static Text buffer;
  Text& out = buffer;
  out.clear();
  const int64_t n = fw::Len(find);
  int64_t last = 1;
  while (pos != 0) {
    out.append(t, static_cast<size_t>(last - 1), static_cast<size_t>(pos - last));
    if (keepCase)
      out += fw::ReplaceAllKeepCase(t.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(n)),
                                    find, with);
    else
      out += with;
    last = pos + n;
    pos = fw::InStr(last, t, find);
  }
  out.append(t, static_cast<size_t>(last - 1), Text::npos);
  t.swap(out);
}
void ReplaceAllKeepCaseIn(Text& t, const Text& find, const Text& with) {
  ReplaceAllIn(t, find, with, true);
}

Text Folded(const Text& s) {
  Text out;
  for (char32_t c : s) out += fw::Fold(c);
  return out;
}

}  // namespace

Text Window1::cleanthetext() {
  if (!inputtext) throw fw::NilObjectException();
  const Text& eol = fw::EndOfLine;

  // Line ends unified; control characters and Latin-1 become blanks.
  Text t = fw::ReplaceLineEndings(inputtext->GetText(), eol);
  BlankControls(t);

  // One leading blank, then no two blanks in a row.
  t.insert(t.begin(), U' ');
  CollapseBlanks(t);
  fw::Yield();

  // Paragraphs separated by exactly one empty line.
  t = DoubleLineEnds(t, eol);
  fw::Yield();

  // A period before a line end is followed by a blank.
  ReplaceAllIn(t, U"." + eol, U". " + eol);
  thecleaneduptext = t;
  if (!t.empty() && t.back() == U'.') t += U" ";

  const std::unordered_set<Text> periodWords = ShortWordsEndingInPeriod(t);
  fw::Yield();
  auto occurs = [&periodWords](const Text& word) { return periodWords.count(Folded(word)) > 0; };

  // Listed abbreviations between blanks, in list order.
  for (const Text& abbr : fw::Split(kAbbreviations, U" ")) {
    if (occurs(abbr)) ReplaceAllKeepCaseIn(t, U" " + abbr + U" ", U" " + abbr + U".| ");
    fw::Yield();
  }

  // Quote ends: the sentence end moves behind the closing quote.
  ReplaceAllIn(t, U".\" ", U"._|\". ");
  ReplaceAllIn(t, U".' ", U"._|'. ");

  // Single-letter initials: the capital series, then the small series,
  // which catches an initial whose blank the match before it consumed.
  for (char32_t c = U'A'; c <= U'Z'; ++c) {
    const Text letter(1, c);
    if (occurs(letter + U"."))
      ReplaceAllKeepCaseIn(t, U" " + letter + U". ", U" " + letter + U"..| ");
    fw::Yield();
  }
  for (char32_t c = U'a'; c <= U'z'; ++c) {
    const Text letter(1, c);
    if (occurs(letter + U"."))
      ReplaceAllKeepCaseIn(t, U" " + letter + U". ", U" " + letter + U"..| ");
    fw::Yield();
  }

  // A period before a closing quotation mark or parenthesis is doubled.
  ReplaceAllIn(t, U8(".\u201D"), U8("..\u201D"));
  ReplaceAllIn(t, U".'", U"..'");
  ReplaceAllIn(t, U".)", U"..)");

  ReplaceAllIn(t, U"\t", U"");

  ReplaceAllKeepCaseIn(t, U" et. al.", U" et. al..|");
  ReplaceAllKeepCaseIn(t, U" et al.", U" et al..|");
  ReplaceAllKeepCaseIn(t, U" al. ", U" al..| ");

  ReplaceAllIn(t, Text(1, U'\u2275'), Text(1, U'\u201D'));

  // Remains of mis-decoded quotation marks.
  ReplaceAllIn(t, Text{U'\u20AC', U'\u200C'}, U"");
  ReplaceAllIn(t, Text{U'\u20AC', U'\u0153'}, U"");
  ReplaceAllIn(t, Text{U'\u20AC', U'\u0153'}, U"");
  ReplaceAllIn(t, Text(1, U'\u2122'), U"");

  // Citation abbreviations, ellipses and the no-date citation.
  ReplaceAllKeepCaseIn(t, U"(e.g. ", U"(e.g..| ");
  ReplaceAllKeepCaseIn(t, U"(i.e. ", U"(i.e..| ");
  ReplaceAllKeepCaseIn(t, U"... ", U"....| ");
  ReplaceAllKeepCaseIn(t, U"(p. ", U"(p..| ");
  ReplaceAllKeepCaseIn(t, U"(pg. ", U"(pg..| ");
  ReplaceAllKeepCaseIn(t, U"para. ", U"para..| ");
  ReplaceAllKeepCaseIn(t, U"(n.d.", U"(n/d/");
  t = ProtectEtAl(t);

  ReplaceAllIn(t, Text(1, U'\u061F'), U"");

  // Only the first period followed by two blanks is reduced.
  t = fw::Replace(t, U".  ", U". ");
  return t;
}
