// The word rules of the spell checking (framework/spelling.h): what the
// words of a stretch of text without blanks are, and which of them are left
// alone whatever the dictionary says.
#pragma once

#include <QStringView>

#include <functional>
#include <string>

namespace fw::spelling {

// What one run of joined word characters holds.
struct Word {
  int start = 0, end = 0;  // UTF-16 positions in the stretch
  bool number = false, stop = false, latin = false, lower = false;
  int letters = 0;
  int characters = 0;  // its characters, joining marks included: a surrogate pair is one
};

// Whether a stretch of text without blanks is a web or mail address: none
// of its words is checked.
bool IsAddress(QStringView chunk);
// Whether a character is an apostrophe or hyphen, which joins the letters
// on either side of it into one word ("don't", "well-known").
bool JoinsWords(QChar c);
// Whether the word (its text given) is left alone whatever the dictionary
// says.
bool LeftAlone(const Word& w, QStringView text);
// The word as the dictionary spells it: straight apostrophes, plain hyphens.
std::string ForDictionary(QStringView word);
// Calls fn(word) for every word of a stretch without blanks, in order, until
// it returns false.
void ForWords(QStringView s, const std::function<bool(const Word&)>& fn);

}  // namespace fw::spelling
