// Text facilities of the framework layer.
//
// A character is one Unicode code point: program text is std::u32string.
// Positions are 1-based; a search answers 0 when nothing is found.
// Search, replace, split and comparison ignore letter case (simple one-to-one
// case folding per code point, so lengths never change) unless the byte-wise
// variant (suffix B) is used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QString;

namespace fw {

using Text = std::u32string;

// Simple case folding of one code point. ASCII, nearly all of a writer's
// text, is folded inline; other characters through Qt's table.
char32_t FoldNonAscii(char32_t c);
inline char32_t Fold(char32_t c) {
  if (c < 128) return (c >= U'A' && c <= U'Z') ? c + 32 : c;
  return FoldNonAscii(c);
}

// Whether a character is a letter or a digit of any script (Unicode's letter
// and number categories), the test of whether a match stands inside a longer
// word. ASCII inline, other characters through Qt's table.
bool IsLetterOrDigitNonAscii(char32_t c);
inline bool IsLetterOrDigit(char32_t c) {
  if (c < 128)
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
  return IsLetterOrDigitNonAscii(c);
}

// The platform line end.
extern const Text EndOfLine;

// Conversions at the edges (controls, files, clipboard, tests).
Text FromUtf8(std::string_view utf8);  // invalid bytes become U+FFFD
// Decodes bytes that are valid UTF-8 (no stray, overlong or surrogate forms);
// false when they are not.
bool TryFromUtf8(std::string_view utf8, Text& out);
std::string ToUtf8(const Text& t);
QString ToQ(const Text& t);
Text FromQ(const QString& q);

inline int64_t Len(const Text& s) { return static_cast<int64_t>(s.size()); }
Text Left(const Text& s, int64_t n);
Text Right(const Text& s, int64_t n);
// Characters from 1-based position start; len < 0 means to the end.
Text Mid(const Text& s, int64_t start, int64_t len = -1);

// Position (1-based) of the first match at or after start (0 or 1 = from the
// first character), or 0. An empty searched text or empty find gives 0.
int64_t InStr(const Text& s, const Text& find);
int64_t InStr(int64_t start, const Text& s, const Text& find);
int64_t InStrB(const Text& s, const Text& find);
int64_t InStrB(int64_t start, const Text& s, const Text& find);
inline bool Contains(const Text& s, const Text& find) { return InStr(s, find) != 0; }

// Replace the first match only.
Text Replace(const Text& s, const Text& find, const Text& with);
Text ReplaceB(const Text& s, const Text& find, const Text& with);
// Replace every match, left to right, without overlap, never rescanning what
// was written. An empty find leaves the text unchanged.
Text ReplaceAll(const Text& s, const Text& find, const Text& with);
Text ReplaceAllB(const Text& s, const Text& find, const Text& with);
// Like ReplaceAll, but the characters of each match stay as the writer typed
// them: every character of `with` that lines up (in order, ignoring case)
// with the next character of `find` is taken from the match instead. When
// `find` and `with` have the same length they line up position by position.
Text ReplaceAllKeepCase(const Text& s, const Text& find, const Text& with);
// How ReplaceAllKeepCase lines `with` up with `find`: for each character of
// `with`, the index of the character of `find` (and so of the match) that is
// written in its place, or -1 where the character of `with` is written itself.
std::vector<int> KeepCaseAlignment(const Text& find, const Text& with);

// A search for one text ignoring case that finds exactly what InStr finds,
// made for searching long texts: it looks for the two rarest characters of
// the searched text at their distance apart and compares the rest only where
// both stand. Only ASCII folds to ASCII other than letters, so looking for an
// ASCII character that is no letter needs no folding at all.
class Finder {
 public:
  explicit Finder(Text find);
  // 0-based index of the first match at or after from, or Text::npos.
  size_t Find(const Text& s, size_t from = 0) const;

  // The characters that fold to one given character: lower, upper, and with
  // nonAscii any character outside ASCII (a superset that is cheap to test).
  struct Kind {
    char32_t lower = 0, upper = 0;
    bool nonAscii = false;
    bool Has(char32_t c) const { return c == lower || c == upper || (nonAscii && c >= 128); }
  };

 private:
  // Whether the searched text, folded, starts at p.
  bool MatchesAt(const char32_t* p) const;

  Text find_;
  Text folded_;  // find_ folded
  // The two characters looked for (the same one in a text of one character).
  size_t first_ = 0, second_ = 0;
  Kind firstKind_, secondKind_;
};

// Number of non-overlapping matches.
int64_t Count(const Text& s, const Text& find);

// Split at every separator, keeping empty pieces; an empty text gives none.
std::vector<Text> Split(const Text& s, const Text& sep);
std::vector<Text> SplitB(const Text& s, const Text& sep);

// Remove blanks (U+0020) at both ends / at the start / at the end.
Text Trim(const Text& s);
Text LTrim(const Text& s);
Text RTrim(const Text& s);

// Comparison ignoring case; byte-wise equality is operator==.
bool Eq(const Text& a, const Text& b);
int Compare(const Text& a, const Text& b);  // <0, 0, >0, ignoring case

Text Chr(uint32_t code);
uint32_t Asc(const Text& s);  // code of the first character, 0 for empty
Text Str(int64_t n);           // decimal text

// Whether the text is a number (after trimming blanks); infinity and NaN
// are not numbers.
bool IsNumeric(const Text& s);
// Leading numeric value of the text (0 when none); saturates at +-DBL_MAX.
double Val(const Text& s);
// Truncate toward zero, saturating at the 64-bit integer range.
int64_t ToInt64(double v);

// Every character outside ASCII becomes '?'.
Text ToASCII(const Text& s);
// Every line ending (CR LF, CR, LF) becomes eol.
Text ReplaceLineEndings(const Text& s, const Text& eol);

Text Lower(const Text& s);
Text Upper(const Text& s);

}  // namespace fw

// Convenience: U8("…") builds a Text from a UTF-8 literal.
inline fw::Text U8(std::string_view s) { return fw::FromUtf8(s); }
