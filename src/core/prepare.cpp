// Text preparation: turns the writer's text into the prepared text that every
// analyzer reads. Line ends are unified, control characters, the no-break
// space and a tab between two words become blanks, soft hyphens are removed,
// blanks are collapsed, paragraphs are separated by one empty line, and
// periods that do not end a sentence are protected by marks so that
// sentences can be split at ". ".
//
// The preparation runs on the main thread when a run is launched, so it must
// take well under a frame on a long essay. The steps up to the blank after a
// period before a line end are one pass over the writer's text. The
// replace-all steps after it stay ordered passes, because their order shows
// in the result; each scans the text only for its two rarest characters and
// copies it only when it finds something, and a pass is left out when the
// text cannot hold what it looks for.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/window1.h"
#include "framework/errors.h"
#include "framework/scheduler.h"

namespace {

using fw::Text;

// Characters between two yields in the first pass.
constexpr size_t kYieldEvery = 1 << 14;

// The 51 abbreviations whose period does not end a sentence, in the order in
// which they are protected.
const Text kAbbreviations =
    U"approx. appt. apt. Inc. A.S.A.P. B.Y.O.B. dept. D.I.Y. est. E.T.A. min. misc. Mr. Mrs. "
    U"no. R.S.V.P. tel. temp. vet. vs. Ave. Blvd. Dr. Ln. Rd. St. B.A. B.S. M.A. M.Sc. D.C. "
    U"P.A. M.D. V.P. C.M.O. C.F.O. C.E.O. I.Q. A.M. P.M. A.D. B.C. B.C.E. e.g. i.e. n.b. P.S. "
    U"U.S. U.S.A. U.S.S.R. fig.";

constexpr char32_t kSoftHyphen = U'\u00AD';

bool Blanked(char32_t c) {
  return (c >= 1 && c <= 8) || c == 11 || c == 12 || (c >= 14 && c <= 31) ||
         (c >= 127 && c <= 160);
}

// Whether a run of tabs after the written character `before` may keep two
// words apart: `before` is no blank, tab or line end. The leading blank
// stands before a tab at the start of the text.
bool SeparatesWords(char32_t before) {
  return before != U' ' && before != U'\t' && before != U'\r' && before != U'\n';
}

// Whether the run of tabs (and soft hyphens) that begins at in[i] is followed
// by a character that is no blank, no blanked character and no line end.
bool JoinsWords(const Text& in, size_t i) {
  size_t next = i + 1;
  while (next < in.size() && (in[next] == U'\t' || in[next] == kSoftHyphen)) ++next;
  if (next == in.size()) return false;
  const char32_t c = in[next];
  return c != U' ' && !Blanked(c) && c != U'\r' && c != U'\n';
}

Text Folded(std::u32string_view s) {
  Text out;
  out.reserve(s.size());
  for (char32_t c : s) out += fw::Fold(c);
  return out;
}

// Which of the words that the abbreviation and initial passes look for (a
// listed abbreviation or a letter with a period, between blanks, letter case
// folded) the text holds. Those passes only insert ".|" before a blank, which
// never makes a new word of that kind, so a pass whose word the text does not
// hold finds nothing and is left out: on a long text this saves a hundred
// scans of it.
class PeriodWords {
 public:
  PeriodWords() : found_(Sought().size(), false) {}

  // Notes the word t[start, end).
  void Note(const Text& t, size_t start, size_t end) {
    constexpr size_t kLongest = 8;  // "A.S.A.P.", "B.Y.O.B.", "U.S.S.R."
    const size_t n = end - start;
    if (n < 2 || n > kLongest || t[end - 1] != U'.') return;
    char32_t folded[kLongest];
    for (size_t i = 0; i < n; ++i) folded[i] = fw::Fold(t[start + i]);
    const size_t k = Index(std::u32string_view(folded, n));
    if (k != kNone) found_[k] = true;
  }

  bool Occurs(const Text& word) const {
    const size_t k = Index(Folded(word));
    return k == kNone || found_[k];
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // The abbreviations and "a." to "z.", folded and sorted.
  static const std::vector<Text>& Sought() {
    static const std::vector<Text> words = [] {
      std::vector<Text> w;
      for (const Text& a : fw::Split(kAbbreviations, U" ")) w.push_back(Folded(a));
      for (char32_t c = U'a'; c <= U'z'; ++c) w.push_back(Text{c, U'.'});
      std::sort(w.begin(), w.end());
      w.erase(std::unique(w.begin(), w.end()), w.end());
      return w;
    }();
    return words;
  }

  static size_t Index(std::u32string_view folded) {
    const std::vector<Text>& words = Sought();
    const auto it = std::lower_bound(words.begin(), words.end(), folded,
                                     [](const Text& a, std::u32string_view b) { return a < b; });
    return it != words.end() && *it == folded ? static_cast<size_t>(it - words.begin()) : kNone;
  }

  std::vector<bool> found_;
};

// Which characters the text may hold: ASCII characters one by one, all
// others together. A search for a text with an ASCII character that is no
// letter finds only that very character, and one with a character outside
// ASCII (folded) finds only characters outside ASCII; so a replace-all whose
// searched text holds a character that the text cannot hold finds nothing
// and is left out.
class Present {
 public:
  void Note(char32_t c) {
    if (c < 128)
      ascii_[c >> 6] |= uint64_t{1} << (c & 63);
    else
      other_ = true;
  }
  void Note(const Text& s) {
    for (char32_t c : s) Note(c);
  }
  bool MayFind(const Text& find) const {
    for (char32_t c : find) {
      const char32_t f = fw::Fold(c);
      if (f >= 128 ? !other_ : !(f >= U'a' && f <= U'z') && !(ascii_[f >> 6] >> (f & 63) & 1))
        return false;
    }
    return true;
  }

 private:
  uint64_t ascii_[2] = {0, 0};
  bool other_ = false;
};

// The first steps in one pass over the writer's text: every line ending
// unified, control characters (1-8, 11, 12, 14-31, 127-159) and the no-break
// space blanked, soft hyphens removed, one leading blank, no two blanks in a
// row, every run of line ends two line ends long, and a blank between a
// period and the line ends after it. A line ending is a carriage return, a
// line feed or both, and consecutive line endings make one run however they
// are written, so the runs are found in the writer's text directly. The words
// between blanks are noted as they end, and the characters written.
//
// A run of tabs between two characters that are neither blanks (nor blanked)
// nor line ends keeps two words apart: it is written as one blank, so that
// "Dr.<tab>Smith" reads as "Dr. Smith" to every later step. Every other tab
// (indentation, a tab beside a blank or a line end) is written as it is and
// removed with the other tabs later. Soft hyphens, which leave no trace, are
// looked through on both sides.
Text Unified(const Text& in, const Text& eol, PeriodWords& words, Present& present) {
  // Written by index into a text kept longer than what it holds: one input
  // character writes at most a blank and two line ends.
  const size_t most = 1 + 2 * eol.size();
  Text t(in.size() + in.size() / 8 + most + 1, U'\0');
  size_t o = 0;
  t[o++] = U' ';
  present.Note(U' ');
  present.Note(eol);
  size_t wordStart = 1;
  bool inLineEnds = false;
  for (size_t i = 0; i < in.size(); ++i) {
    if (i % kYieldEvery == kYieldEvery - 1) fw::Yield();
    if (o + most > t.size()) t.resize(2 * t.size());
    const char32_t c = in[i];
    // The soft hyphen, an invisible break hint copied in from web pages and
    // PDFs, leaves no trace: "co", a soft hyphen and "operate" make the word
    // "cooperate", and blanks or line ends on both sides of one join.
    if (c == kSoftHyphen) continue;
    if (c == U'\r' || c == U'\n') {
      if (inLineEnds) continue;
      inLineEnds = true;
      if (t[o - 1] == U'.') {
        words.Note(t, wordStart, o);
        t[o++] = U' ';
        wordStart = o;
      }
      for (int k = 0; k < 2; ++k)
        for (char32_t e : eol) t[o++] = e;
    } else if (c == U'\t' && SeparatesWords(t[o - 1]) && JoinsWords(in, i)) {
      inLineEnds = false;
      words.Note(t, wordStart, o);
      t[o++] = U' ';
      wordStart = o;
      while (i + 1 < in.size() && (in[i + 1] == U'\t' || in[i + 1] == kSoftHyphen)) ++i;
    } else if (c == U' ' || Blanked(c)) {
      inLineEnds = false;
      if (t[o - 1] == U' ') continue;
      words.Note(t, wordStart, o);
      t[o++] = U' ';
      wordStart = o;
    } else {
      inLineEnds = false;
      present.Note(c);
      t[o++] = c;
    }
  }
  t.resize(o);
  words.Note(t, wordStart, o);
  fw::Yield();
  return t;
}

// The replace-all passes of the preparation, in place: matches are found left
// to right without overlap, as by fw::ReplaceAll; with keepCase each match is
// written as fw::ReplaceAllKeepCase writes it. A pass that finds nothing
// costs one scan, or none when the text cannot hold its searched text; one
// that finds something moves the text between the matches within the text
// itself (from the back when the replacement is longer), so that a long text
// is neither copied nor held twice.
class Rewriter {
 public:
  Rewriter(Text& t, Present& present) : t_(t), present_(present) {}

  // Whether anything was found. A match that `accept` (if given) refuses is
  // left as it is, and the search goes on from its next character.
  bool ReplaceAll(const Text& find, const Text& with, bool keepCase = false,
                  bool (*accept)(const Text& t, size_t pos) = nullptr) {
    if (!present_.MayFind(find)) return false;
    const fw::Finder finder(find);
    matches_.clear();
    for (size_t pos = finder.Find(t_); pos != Text::npos;) {
      if (accept && !accept(t_, pos)) {
        pos = finder.Find(t_, pos + 1);
        continue;
      }
      matches_.push_back(pos);
      pos = finder.Find(t_, pos + find.size());
    }
    if (matches_.empty()) return false;
    std::vector<int> from = keepCase ? fw::KeepCaseAlignment(find, with) : std::vector<int>(with.size(), -1);
    if (with.size() <= find.size())
      Shorten(find.size(), with, from);
    else
      Lengthen(find.size(), with, from);
    present_.Note(with);
    return true;
  }
  bool ReplaceAllKeepCase(const Text& find, const Text& with) { return ReplaceAll(find, with, true); }

  // "et. al" becomes "et..| al", keeping the writer's letters, but only where
  // "et" begins a word: "budget. Also" or "market. All" are sentence ends.
  void ProtectEtAl() {
    ReplaceAll(U"et. al", U"et..| al", true, [](const Text& t, size_t pos) {
      return pos == 0 || !fw::IsLetterOrDigit(t[pos - 1]);
    });
  }

 private:
  // The replacement of the match of length m at pos, written at out: the
  // characters of `with`, or of the match where `from` says so. The match is
  // read before anything is written, since out may overlap it.
  void WriteReplacement(size_t pos, size_t m, const Text& with, const std::vector<int>& from,
                        size_t out) {
    match_.assign(t_, pos, m);
    for (size_t j = 0; j < with.size(); ++j)
      t_[out + j] = from[j] < 0 ? with[j] : match_[static_cast<size_t>(from[j])];
  }

  // Replacements no longer than the match: front to back, the text between
  // the matches moved toward the front.
  void Shorten(size_t m, const Text& with, const std::vector<int>& from) {
    size_t out = matches_.front();
    for (size_t k = 0; k < matches_.size(); ++k) {
      const size_t pos = matches_[k];
      WriteReplacement(pos, m, with, from, out);
      out += with.size();
      const size_t next = k + 1 < matches_.size() ? matches_[k + 1] : t_.size();
      Text::traits_type::move(&t_[0] + out, t_.data() + pos + m, next - pos - m);
      out += next - pos - m;
    }
    t_.resize(out);
  }

  // Longer replacements: the text grows at the end, then back to front the
  // text after each match moves toward the back by what the replacements up
  // to that match added.
  void Lengthen(size_t m, const Text& with, const std::vector<int>& from) {
    const size_t grow = with.size() - m;
    size_t end = t_.size();  // end of the text not yet moved
    t_.resize(end + matches_.size() * grow);
    for (size_t k = matches_.size(); k-- > 0;) {
      const size_t pos = matches_[k];
      Text::traits_type::move(&t_[0] + pos + m + (k + 1) * grow, t_.data() + pos + m, end - pos - m);
      WriteReplacement(pos, m, with, from, pos + k * grow);
      end = pos;
    }
  }

  Text& t_;
  Present& present_;
  std::vector<size_t> matches_;
  Text match_;
};

}  // namespace

Text Window1::cleanthetext() {
  if (!inputtext) throw fw::NilObjectException();
  const Text& eol = fw::EndOfLine;

  // Line ends unified, control characters, the no-break space and a tab
  // between two words blanked, soft hyphens removed (accented letters and
  // the other Latin-1 signs stay), one leading blank, no two blanks in a
  // row, paragraphs separated by exactly one empty line, a period before a
  // line end followed by a blank.
  PeriodWords periodWords;
  Present present;
  Text t = Unified(inputtext->GetText(), eol, periodWords, present);
  thecleaneduptext = t;
  if (!t.empty() && t.back() == U'.') t += U" ";

  Rewriter r(t, present);

  // Listed abbreviations between blanks, in list order.
  for (const Text& abbr : fw::Split(kAbbreviations, U" ")) {
    if (periodWords.Occurs(abbr)) r.ReplaceAllKeepCase(U" " + abbr + U" ", U" " + abbr + U".| ");
    fw::Yield();
  }

  // Quote ends: the sentence end moves behind the closing quote.
  r.ReplaceAll(U".\" ", U"._|\". ");
  r.ReplaceAll(U".' ", U"._|'. ");

  // Single-letter initials: the capital series, then the small series,
  // which catches an initial whose blank the match before it consumed. A
  // letter that the capital series did not find is not there for the small
  // series either: the passes between only insert ".|" after a period.
  bool capitalFound[26] = {};
  for (size_t k = 0; k < 26; ++k) {
    const Text letter(1, U'A' + static_cast<char32_t>(k));
    if (periodWords.Occurs(letter + U"."))
      capitalFound[k] = r.ReplaceAllKeepCase(U" " + letter + U". ", U" " + letter + U"..| ");
    fw::Yield();
  }
  for (size_t k = 0; k < 26; ++k) {
    const Text letter(1, U'a' + static_cast<char32_t>(k));
    if (capitalFound[k]) r.ReplaceAllKeepCase(U" " + letter + U". ", U" " + letter + U"..| ");
    fw::Yield();
  }

  // A period before a closing quotation mark or parenthesis is doubled.
  r.ReplaceAll(U8(".\u201D"), U8("..\u201D"));
  r.ReplaceAll(U".'", U"..'");
  r.ReplaceAll(U".)", U"..)");

  // The tabs left (indentation, tabs beside blanks or line ends) go.
  r.ReplaceAll(U"\t", U"");

  r.ReplaceAllKeepCase(U" et. al.", U" et. al..|");
  r.ReplaceAllKeepCase(U" et al.", U" et al..|");
  r.ReplaceAllKeepCase(U" al. ", U" al..| ");

  r.ReplaceAll(Text(1, U'\u2275'), Text(1, U'\u201D'));

  // Remains of mis-decoded quotation marks.
  r.ReplaceAll(Text{U'\u20AC', U'\u200C'}, U"");
  r.ReplaceAll(Text{U'\u20AC', U'\u0153'}, U"");
  r.ReplaceAll(Text{U'\u20AC', U'\u0153'}, U"");
  r.ReplaceAll(Text(1, U'\u2122'), U"");

  // Citation abbreviations, ellipses and the no-date citation.
  r.ReplaceAllKeepCase(U"(e.g. ", U"(e.g..| ");
  r.ReplaceAllKeepCase(U"(i.e. ", U"(i.e..| ");
  r.ReplaceAllKeepCase(U"... ", U"....| ");
  r.ReplaceAllKeepCase(U"(p. ", U"(p..| ");
  r.ReplaceAllKeepCase(U"(pg. ", U"(pg..| ");
  r.ReplaceAllKeepCase(U"para. ", U"para..| ");
  r.ReplaceAllKeepCase(U"(n.d.", U"(n/d/");
  r.ProtectEtAl();

  r.ReplaceAll(Text(1, U'\u061F'), U"");

  // Only the first period followed by two blanks is reduced.
  const size_t first = fw::Finder(U".  ").Find(t);
  if (first != Text::npos) t.erase(first + 2, 1);
  return t;
}
