#include "framework/spelling_words.h"

#include <QChar>
#include <QString>

namespace fw::spelling {

namespace {

// Longer runs of characters (a surrogate pair is one) are no words.
constexpr int kLongestWord = 100;

// The code point at i and its length in UTF-16 units.
char32_t At(QStringView s, int i, int* units) {
  const QChar c = s.at(i);
  if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
    *units = 2;
    return QChar::surrogateToUcs4(c, s.at(i + 1));
  }
  *units = 1;
  return c.unicode();
}

bool IsWordChar(char32_t c) { return QChar::isLetterOrNumber(c) || QChar::isMark(c); }

bool IsApostrophe(char32_t c) { return c == U'\'' || c == U'\u2019' || c == U'\u02BC'; }
bool IsHyphen(char32_t c) { return c == U'-' || c == U'\u2010' || c == U'\u2011'; }

bool IsProgramName(QStringView word) {
  if (word.size() > 2 && word.at(word.size() - 1) == u's' && IsApostrophe(word.at(word.size() - 2).unicode()))
    word.chop(2);  // the possessive
  return word.compare(u"Quillora", Qt::CaseInsensitive) == 0;
}

// Whether the full stop at `stop` ends a sentence whose next one starts
// right after it, with no blank: at least two letters or digits since the
// last join before it, and a capital followed by a small letter after it.
// "recieve.The" and "2020.Then" are two words; "U.S.", "Ph.D.", "e.g." and
// "data.csv" stay one.
bool EndsSentence(QStringView s, int runStart, int stop) {
  if (stop - runStart < 2) return false;
  int units = 1;
  const int n = static_cast<int>(s.size());
  if (stop + 1 >= n || !QChar::isUpper(At(s, stop + 1, &units))) return false;
  const int next = stop + 1 + units;
  return next < n && QChar::isLower(At(s, next, &units));
}

}  // namespace

bool JoinsWords(QChar c) { return IsApostrophe(c.unicode()) || IsHyphen(c.unicode()); }

bool IsAddress(QStringView chunk) {
  if (chunk.contains(u"://") || chunk.contains(u'@')) return true;
  while (!chunk.isEmpty() && !chunk.front().isLetterOrNumber()) chunk = chunk.mid(1);
  return chunk.startsWith(u"www.", Qt::CaseInsensitive);
}

std::string ForDictionary(QStringView word) {
  QString w = word.toString();
  for (QChar& c : w) {
    if (IsApostrophe(c.unicode())) c = u'\'';
    else if (IsHyphen(c.unicode())) c = u'-';
  }
  return w.toStdString();
}

bool LeftAlone(const Word& w, QStringView text) {
  if (w.characters > kLongestWord || w.number || w.stop || !w.latin) return true;
  if (!w.lower && w.letters > 1) return true;  // an acronym
  return IsProgramName(text);
}

void ForWords(QStringView s, const std::function<bool(const Word&)>& fn) {
  const int n = static_cast<int>(s.size());
  int j = 0;
  while (j < n) {
    int units = 1;
    char32_t c = At(s, j, &units);
    if (!IsWordChar(c)) {
      j += units;
      continue;
    }
    Word w;
    w.start = j;
    for (;;) {
      // Word characters...
      const int runStart = j;
      while (j < n) {
        c = At(s, j, &units);
        if (!IsWordChar(c)) break;
        if (QChar::isNumber(c)) {
          w.number = true;
        } else if (QChar::isLetter(c)) {
          ++w.letters;
          if (QChar::script(c) == QChar::Script_Latin) w.latin = true;
          if (QChar::isLower(c)) w.lower = true;
        }
        j += units;
        ++w.characters;
      }
      // ...and one joining mark between two of them.
      if (j + 1 >= n) break;
      c = s.at(j).unicode();
      if (!IsApostrophe(c) && !IsHyphen(c) && c != U'.') break;
      int after = 1;
      if (!IsWordChar(At(s, j + 1, &after))) break;
      if (c == U'.') {
        if (EndsSentence(s, runStart, j)) break;
        w.stop = true;
      }
      ++j;
      ++w.characters;
    }
    w.end = j;
    if (!fn(w)) return;
  }
}


}  // namespace fw::spelling
