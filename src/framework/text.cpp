/*
 * Text helpers for a program's string type Text of UTF-32 code points: conversion from and to
 * UTF-8 and Qt strings, 1-based substring and search functions, replacing, splitting, trimming,
 * case-insensitive comparison and number parsing. The plain functions compare by folded case
 * through FindCI, while their B variants compare code points exactly through FindB. Finder speeds
 * up a case-insensitive search by choosing the two rarest characters of the searched text and
 * testing them first, sixteen starting positions at a time where SSE2 is available. Numbers are
 * parsed without the process locale, with overflow saturated and invalid input becoming 0.
 */
#include "framework/text.h"

#include <QChar>
#include <QString>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fw {

const Text EndOfLine = U"\n";

char32_t FoldNonAscii(char32_t c) { return QChar::toCaseFolded(c); }

bool IsLetterOrDigitNonAscii(char32_t c) { return QChar::isLetterOrNumber(c); }

namespace {

// Decodes UTF-8 into out. Each invalid byte becomes U+FFFD, or, when strict,
// ends the decoding with false.
bool Utf8Decode(std::string_view in, Text& out, bool strict) {
  // Reserving the input's byte count is enough, since each byte yields at most one code point.
  out.reserve(out.size() + in.size());
  const auto* p = reinterpret_cast<const unsigned char*>(in.data());
  size_t n = in.size(), i = 0;
  while (i < n) {
    unsigned char c = p[i];
    if (c < 0x80) { out += char32_t(c); ++i; continue; }
    int len = 0;
    char32_t cp = 0, min = 0;
    // The lead byte gives the sequence's length, its payload bits and the least code point it may
    // encode, so an overlong form such as C0 80 for U+0000 falls below min and is rejected.
    if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; min = 0x10000; }
    bool ok = len > 0 && i + len <= n;
    for (int k = 1; ok && k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // A bad sequence advances one byte only, so the bytes after it are decoded again. Example: C3
    // followed by '(' gives U+FFFD and then '('.
    if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      if (strict) return false;
      out += char32_t(0xFFFD); ++i; continue;
    }
    out += cp;
    i += len;
  }
  return true;
}

}  // namespace

Text FromUtf8(std::string_view in) {
  Text out;
  Utf8Decode(in, out, /*strict=*/false);
  return out;
}

bool TryFromUtf8(std::string_view utf8, Text& out) {
  out.clear();
  return Utf8Decode(utf8, out, /*strict=*/true);
}

std::string ToUtf8(const Text& t) {
  std::string out;
  out.reserve(t.size());
  for (char32_t c : t) {
    // Code points above U+10FFFF and lone surrogates cannot be encoded in valid UTF-8 and are
    // written as U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) out += char(c);
    else if (c < 0x800) { out += char(0xC0 | (c >> 6)); out += char(0x80 | (c & 0x3F)); }
    else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12)); out += char(0x80 | ((c >> 6) & 0x3F)); out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18)); out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F)); out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

QString ToQ(const Text& t) {
  return QString::fromUcs4(t.data(), static_cast<qsizetype>(t.size()));
}

Text FromQ(const QString& q) {
  // Written by index: never more characters than UTF-16 units.
  const qsizetype n = q.size();
  Text out(static_cast<size_t>(n), U'\0');
  const QChar* in = q.constData();
  size_t o = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = in[i];
    if (!c.isSurrogate()) {
      out[o++] = char32_t(c.unicode());
    } else if (c.isHighSurrogate() && i + 1 < n && in[i + 1].isLowSurrogate()) {
      out[o++] = char32_t(QChar::surrogateToUcs4(c, in[i + 1]));
      ++i;
    } else {
      out[o++] = char32_t(0xFFFD);
    }
  }
  // Surrogate pairs made fewer code points than units; the unused tail is cut off.
  out.resize(o);
  return out;
}

Text Left(const Text& s, int64_t n) {
  if (n <= 0) return Text();
  // n beyond the length gives the whole text.
  return s.substr(0, static_cast<size_t>(std::min<int64_t>(n, Len(s))));
}

Text Right(const Text& s, int64_t n) {
  if (n <= 0) return Text();
  if (n >= Len(s)) return s;
  return s.substr(s.size() - static_cast<size_t>(n));
}

Text Mid(const Text& s, int64_t start, int64_t len) {
  // Start is 1-based and clamped to 1; past the end the result is empty, and a negative length
  // takes the rest, while substr shortens a length that overruns.
  if (start < 1) start = 1;
  if (start > Len(s)) return Text();
  size_t from = static_cast<size_t>(start - 1);
  if (len < 0) return s.substr(from);
  return s.substr(from, static_cast<size_t>(len));
}

namespace {

// 0-based index of the first match at or after from, or npos.
size_t FindCI(const Text& s, const Text& f, size_t from) {
  const size_t n = s.size(), m = f.size();
  // n < m is tested before n - m, which would wrap around for an unsigned size.
  if (m == 0 || n < m || from > n - m) return Text::npos;
  const char32_t f0 = Fold(f[0]);
  for (size_t i = from; i + m <= n; ++i) {
    if (Fold(s[i]) != f0) continue;
    size_t k = 1;
    while (k < m && Fold(s[i + k]) == Fold(f[k])) ++k;
    if (k == m) return i;
  }
  return Text::npos;
}

size_t FindB(const Text& s, const Text& f, size_t from) {
  if (f.empty() || from > s.size()) return Text::npos;
  return s.find(f, from);
}

// Turns a 1-based start into an index; 1, 0 and negative all start at the beginning.
size_t StartIndex(int64_t start) { return start <= 1 ? 0 : static_cast<size_t>(start - 1); }

template <typename FindFn>
Text ReplaceAllWith(const Text& s, const Text& find, const Text& with, FindFn findFn) {
  // An empty find string would match everywhere, so it returns the text unchanged.
  if (find.empty() || s.empty()) return s;
  size_t pos = findFn(s, find, 0);
  if (pos == Text::npos) return s;
  Text out;
  out.reserve(s.size() + (with.size() > find.size() ? 64 : 0));
  size_t last = 0;
  while (pos != Text::npos) {
    out.append(s, last, pos - last);
    out += with;
    // Matches do not overlap: the search resumes after the replaced text. Example: "aaa" with find
    // "aa" replaces only the first two characters.
    last = pos + find.size();
    pos = findFn(s, find, last);
  }
  out.append(s, last, Text::npos);
  return out;
}

template <typename FindFn>
std::vector<Text> SplitWith(const Text& s, const Text& sep, FindFn findFn) {
  std::vector<Text> out;
  // An empty text gives no pieces at all, while a text without the separator gives one piece.
  if (s.empty()) return out;
  if (sep.empty()) { out.push_back(s); return out; }
  size_t last = 0;
  size_t pos = findFn(s, sep, 0);
  while (pos != Text::npos) {
    out.emplace_back(s, last, pos - last);
    last = pos + sep.size();
    pos = findFn(s, sep, last);
  }
  // The piece after the last separator is always added, so a trailing separator gives an empty
  // last piece. Example: "a,,b," split on "," gives "a", "", "b", "".
  out.emplace_back(s, last, Text::npos);
  return out;
}

}  // namespace

int64_t InStr(const Text& s, const Text& find) { return InStr(1, s, find); }
int64_t InStr(int64_t start, const Text& s, const Text& find) {
  size_t p = FindCI(s, find, StartIndex(start));
  // Results are 1-based, with 0 for no match; a start past the last possible match finds nothing.
  return p == Text::npos ? 0 : static_cast<int64_t>(p) + 1;
}
int64_t InStrB(const Text& s, const Text& find) { return InStrB(1, s, find); }
int64_t InStrB(int64_t start, const Text& s, const Text& find) {
  size_t p = FindB(s, find, StartIndex(start));
  return p == Text::npos ? 0 : static_cast<int64_t>(p) + 1;
}

Text Replace(const Text& s, const Text& find, const Text& with) {
  // Only the first match is replaced.
  size_t p = FindCI(s, find, 0);
  if (p == Text::npos) return s;
  Text out = s;
  out.replace(p, find.size(), with);
  return out;
}

Text ReplaceB(const Text& s, const Text& find, const Text& with) {
  size_t p = FindB(s, find, 0);
  if (p == Text::npos) return s;
  Text out = s;
  out.replace(p, find.size(), with);
  return out;
}

Text ReplaceAll(const Text& s, const Text& find, const Text& with) {
  return ReplaceAllWith(s, find, with, FindCI);
}

Text ReplaceAllB(const Text& s, const Text& find, const Text& with) {
  return ReplaceAllWith(s, find, with, FindB);
}

std::vector<int> KeepCaseAlignment(const Text& find, const Text& with) {
  std::vector<int> from(with.size(), -1);
  // Each entry of the result is the index in find whose matched character replaces with's
  // character, or -1 to keep with's own.
  if (with.size() == find.size()) {
    // Same length: characters line up position by position.
    for (size_t k = 0; k < with.size(); ++k)
      if (Fold(with[k]) == Fold(find[k])) from[k] = static_cast<int>(k);
    return from;
  }
  size_t k = 0;  // next character of find (and of the match) to line up
  for (size_t j = 0; j < with.size(); ++j)
    if (k < find.size() && Fold(with[j]) == Fold(find[k])) from[j] = static_cast<int>(k++);
  return from;
}

Text ReplaceAllKeepCase(const Text& s, const Text& find, const Text& with) {
  if (find.empty() || s.empty()) return s;
  size_t pos = FindCI(s, find, 0);
  if (pos == Text::npos) return s;
  const std::vector<int> from = KeepCaseAlignment(find, with);
  Text out;
  out.reserve(s.size() + 64);
  size_t last = 0;
  while (pos != Text::npos) {
    out.append(s, last, pos - last);
    for (size_t j = 0; j < with.size(); ++j)
      out += from[j] < 0 ? with[j] : s[pos + static_cast<size_t>(from[j])];
    last = pos + find.size();
    pos = FindCI(s, find, last);
  }
  out.append(s, last, Text::npos);
  return out;
}

namespace {

// How rare a character of a searched text is in a writer's text, by its
// folded form: punctuation and digits, the period, characters outside
// ASCII, one letter, the blank.
int Rarity(char32_t folded) {
  // Lower is rarer: 0 for digits and punctuation other than the full stop, 1 for the full stop, 2
  // for non-ASCII, 3 for letters, 4 for the blank.
  if (folded >= 128) return 2;
  if (folded >= U'a' && folded <= U'z') return 3;
  if (folded == U' ') return 4;
  return folded == U'.' ? 1 : 0;
}

Finder::Kind KindOf(char32_t folded) {
  Finder::Kind k;
  k.lower = k.upper = folded;
  if (folded >= U'a' && folded <= U'z') {
    // Both ASCII cases, and the few characters outside ASCII that fold to
    // an ASCII letter (the Kelvin sign, the long s).
    k.upper = folded - 32;
    // Non-ASCII characters stay candidates here; the full compare in MatchesAt decides whether
    // they fold to the letter.
    k.nonAscii = true;
  } else if (folded >= 128) {
    k.nonAscii = true;  // ASCII folds to ASCII only
  }
  return k;
}

#if defined(__SSE2__)
// A kind of character in four lanes: a character is of the kind when, with
// the case bit of an ASCII letter set, it equals the folded character, or
// (with nonAscii) when it has a bit above the seventh set.
class KindLanes {
 public:
  explicit KindLanes(const Finder::Kind& k)
      : folded_(_mm_set1_epi32(static_cast<int>(k.lower))),
        caseBit_(_mm_set1_epi32(k.upper != k.lower ? 0x20 : 0)),
        aboveAscii_(_mm_set1_epi32(k.nonAscii ? ~0x7F : 0)) {}

  // Bit k set where p[k] (k < 16) is of the kind.
  unsigned Hits16(const char32_t* p) const {
    // A matching lane is all ones (-1) and the others 0; signed saturating packs keep -1 and 0,
    // narrowing sixteen 32-bit lanes to sixteen bytes whose top bits movemask collects.
    const __m128i low = _mm_packs_epi32(Lanes(p), Lanes(p + 4));
    const __m128i high = _mm_packs_epi32(Lanes(p + 8), Lanes(p + 12));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
  }

 private:
  // All ones in the lanes of the kind. Without nonAscii, aboveAscii_ is
  // zero and adds nothing.
  __m128i Lanes(const char32_t* p) const {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i same = _mm_cmpeq_epi32(_mm_or_si128(v, caseBit_), folded_);
    // ascii is true where no bit outside aboveAscii_'s mask is set; a lane with such a bit counts
    // as a hit only when nonAscii set the mask.
    const __m128i ascii = _mm_cmpeq_epi32(_mm_and_si128(v, aboveAscii_), _mm_setzero_si128());
    return _mm_or_si128(same, _mm_andnot_si128(ascii, _mm_cmpeq_epi32(v, v)));
  }

  __m128i folded_, caseBit_, aboveAscii_;
};
#endif

}  // namespace

Finder::Finder(Text find) : find_(std::move(find)) {
  folded_.reserve(find_.size());
  for (char32_t c : find_) folded_ += Fold(c);
  if (folded_.empty()) return;
  const size_t m = folded_.size();
  // The first is the rarest character, the earliest among equals.
  for (size_t k = 1; k < m; ++k)
    if (Rarity(folded_[k]) < Rarity(folded_[first_])) first_ = k;
  // The second: the rarest of the others, the nearest among equals.
  auto distance = [this](size_t k) { return k > first_ ? k - first_ : first_ - k; };
  // The second starts at another index than the first when the text has two or more characters;
  // with one, both are index 0.
  second_ = first_ == 0 && m > 1 ? 1 : 0;
  for (size_t k = 0; k < m; ++k) {
    if (k == first_ || k == second_) continue;
    const int r = Rarity(folded_[k]), best = Rarity(folded_[second_]);
    // Example: "the." has rarities 3, 3, 3, 1, so the full stop is the first; among the equal
    // letters 'e' is nearest to it and becomes the second.
    if (r < best || (r == best && distance(k) < distance(second_))) second_ = k;
  }
  firstKind_ = KindOf(folded_[first_]);
  secondKind_ = KindOf(folded_[second_]);
}

bool Finder::MatchesAt(const char32_t* p) const {
  for (size_t k = 0; k < folded_.size(); ++k)
    if (Fold(p[k]) != folded_[k]) return false;
  return true;
}

size_t Finder::Find(const Text& s, size_t from) const {
  const size_t n = s.size(), m = find_.size();
  // An empty find never matches, and a start past the last possible match start finds nothing.
  if (m == 0 || n < m || from > n - m) return Text::npos;
  const char32_t* const p = s.data();
  const size_t end = n - m + 1;  // a match starts below end
  size_t i = from;
#if defined(__SSE2__)
  // Sixteen starts at a time: a mask of those where both characters looked
  // for may stand, each then compared in full.
  const KindLanes first(firstKind_), second(secondKind_);
  // Reads stay inside the text: the last read is at most end - 1 + first_ (or second_), which is
  // below n because both indexes are below m.
  for (; i + 16 <= end; i += 16) {
    unsigned mask = first.Hits16(p + i + first_);
    if (mask == 0) continue;
    // Only starts where the first character fits are tested for the second; each remaining bit,
    // lowest first, is compared in full, so the earliest match is returned.
    for (mask &= second.Hits16(p + i + second_); mask != 0; mask &= mask - 1) {
      const size_t at = i + static_cast<size_t>(__builtin_ctz(mask));
      if (MatchesAt(p + at)) return at;
    }
  }
#endif
  // The starts the sixteen-wide loop left over, or all of them without SSE2.
  for (; i < end; ++i)
    if (firstKind_.Has(p[i + first_]) && secondKind_.Has(p[i + second_]) && MatchesAt(p + i))
      return i;
  return Text::npos;
}

int64_t Count(const Text& s, const Text& find) {
  int64_t n = 0;
  size_t pos = FindCI(s, find, 0);
  while (pos != Text::npos) {
    ++n;
    // Counting resumes after each match, so matches do not overlap; an empty find counts 0.
    pos = FindCI(s, find, pos + find.size());
  }
  return n;
}

std::vector<Text> Split(const Text& s, const Text& sep) { return SplitWith(s, sep, FindCI); }
std::vector<Text> SplitB(const Text& s, const Text& sep) { return SplitWith(s, sep, FindB); }

Text LTrim(const Text& s) {
  size_t i = 0;
  while (i < s.size() && s[i] == U' ') ++i;
  return s.substr(i);
}

Text RTrim(const Text& s) {
  size_t n = s.size();
  while (n > 0 && s[n - 1] == U' ') --n;
  return s.substr(0, n);
}

Text Trim(const Text& s) { return LTrim(RTrim(s)); }

int Compare(const Text& a, const Text& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    char32_t x = Fold(a[i]), y = Fold(b[i]);
    // Ordered by folded code points; a text that is a prefix of the other comes first.
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// The size check decides unequal lengths before any character is folded.
bool Eq(const Text& a, const Text& b) { return a.size() == b.size() && Compare(a, b) == 0; }

Text Chr(uint32_t code) { return Text(1, char32_t(code)); }
uint32_t Asc(const Text& s) { return s.empty() ? 0 : uint32_t(s[0]); }
Text Str(int64_t n) {
  std::string d = std::to_string(n);
  // to_string gives ASCII digits and a minus sign only, copied one per code point.
  return Text(d.begin(), d.end());
}

namespace {

// Parses a decimal number at the start of s (after blanks); returns the
// number of characters used (0 when there is no number).
size_t ParseNumber(const Text& s, double* value) {
  size_t i = 0;
  while (i < s.size() && s[i] == U' ') ++i;
  size_t begin = i;
  std::string ascii;
  if (i < s.size() && (s[i] == U'+' || s[i] == U'-')) ascii += char(s[i++]);
  size_t digits = 0;
  // Digits of the whole and fractional parts are counted together; without any, as in "." or "-",
  // there is no number and 0 characters are used.
  while (i < s.size() && s[i] >= U'0' && s[i] <= U'9') { ascii += char(s[i++]); ++digits; }
  if (i < s.size() && s[i] == U'.') {
    ascii += '.';
    ++i;
    while (i < s.size() && s[i] >= U'0' && s[i] <= U'9') { ascii += char(s[i++]); ++digits; }
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == U'e' || s[i] == U'E')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == U'+' || s[j] == U'-')) exp += char(s[j++]);
    size_t ed = 0;
    while (j < s.size() && s[j] >= U'0' && s[j] <= U'9') { exp += char(s[j++]); ++ed; }
    // The exponent is taken only with at least one digit: in "1e" the number is "1" and the 'e' is
    // left unused.
    if (ed > 0) { ascii += exp; i = j; }
  }
  // from_chars does not depend on the process's locale (a decimal comma
  // locale must not change what "2.9" means) and takes no leading '+'.
  const char* first = ascii.data();
  const char* last = ascii.data() + ascii.size();
  bool negative = false;
  // The sign is handled here because from_chars rejects a leading '+'.
  if (first != last && (*first == '+' || *first == '-')) {
    negative = *first == '-';
    ++first;
  }
  double v = 0;
  const auto r = std::from_chars(first, last, v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large saturates; too small is zero. The decimal magnitude tells
    // which: the place of the first significant digit plus the exponent.
    const std::string num(first, last);
    const size_t e = num.find_first_of("eE");
    const std::string mant = num.substr(0, e);
    const long long ex = e == std::string::npos ? 0 : std::atoll(num.c_str() + e + 1);
    const size_t dot = std::min(mant.find('.'), mant.size());
    const size_t nz = mant.find_first_of("123456789");
    long long mag = 0;
    // The magnitude is the decimal place of the first significant digit. Example: "5e400" gives 0
    // + 400 > 0, so DBL_MAX; "0.001e-400" gives -3 - 400, so 0.
    if (nz != std::string::npos) mag = nz < dot ? static_cast<long long>(dot - nz) - 1 : -static_cast<long long>(nz - dot);
    v = mag + ex > 0 ? DBL_MAX : 0.0;
  } else if (r.ec != std::errc()) {
    v = 0;
  }
  if (std::isinf(v)) v = DBL_MAX;
  if (std::isnan(v)) v = 0;
  *value = negative ? -v : v;
  (void)begin;
  // The count includes leading blanks, so a caller can check what follows the number.
  return i;
}

}  // namespace

bool IsNumeric(const Text& s) {
  double v = 0;
  size_t used = ParseNumber(s, &v);
  if (used == 0) return false;
  while (used < s.size() && s[used] == U' ') ++used;
  return used == s.size();
}

double Val(const Text& s) {
  double v = 0;
  // Text with no number at its start gives 0; a number followed by other text gives the number.
  return ParseNumber(s, &v) ? v : 0.0;
}

int64_t ToInt64(double v) {
  if (std::isnan(v)) return 0;
  // Values at or beyond the range of int64_t take its nearest limit; values within it are cut
  // toward zero.
  if (v >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (v <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

Text ToASCII(const Text& s) {
  Text out = s;
  for (char32_t& c : out)
    if (c > 127) c = U'?';
  return out;
}

Text ReplaceLineEndings(const Text& s, const Text& eol) {
  Text out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c == U'\r') {
      out += eol;
      // A CR followed by LF is one line ending, so "\r\n" gives one eol, not two; lone CR and LF
      // are each one.
      if (i + 1 < s.size() && s[i + 1] == U'\n') ++i;
    } else if (c == U'\n') {
      out += eol;
    } else {
      out += c;
    }
  }
  return out;
}

Text Lower(const Text& s) {
  Text out = s;
  // QChar maps each code point to one code point, so the length stays the same.
  for (char32_t& c : out) c = QChar::toLower(c);
  return out;
}

Text Upper(const Text& s) {
  Text out = s;
  for (char32_t& c : out) c = QChar::toUpper(c);
  return out;
}

}  // namespace fw
