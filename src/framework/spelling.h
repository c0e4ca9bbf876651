// Spell checking of a multi-line text area, as a writer's editor does it.
//
// A word the dictionary does not know gets a red wavy spelling underline,
// painted over the area's viewport and never part of its text: the text, its
// bold, size and colour ranges, the undo history, the text-change event, Qt's
// layout of the text and whatever is copied from the area stay as they were.
//
// What is a word: letters (and digits) joined by an inner apostrophe
// (straight or curly), hyphen or full stop, as in "don't", "well-known",
// "e.g". Left alone: a word with a digit ("COVID-19", "1990s"), with an inner
// full stop (abbreviations and initials: "e.g.", "i.e.", "U.S."), in capitals
// only (acronyms: "APA", "NGO"), written without Latin letters, longer than
// any word, the program's own name, and every word of a web or mail address.
// An apostrophe at a word's end (the possessive "students’") is not part of
// it.
//
// When: a change of up to a few thousand characters is checked at once. A
// longer one (a paste, an opened file, a result page), and everything when
// the dictionary comes into use, is checked in slices of a few milliseconds
// from the event loop, the visible paragraphs first; after a long change,
// once the area has shown it. A word the writer is typing (it ends
// at the caret right after a key of the writer changed the text) is not
// underlined until the caret leaves it; a mended word loses its underline at
// once.
#pragma once

#include <utility>
#include <vector>

class QTextBlock;
class QTextEdit;

namespace fw {

// Switches checking on or off for a text area's editor. Switching it on the
// first time starts loading the dictionary in the background.
void SetSpellChecking(QTextEdit* edit, bool on);
bool SpellChecking(const QTextEdit* edit);
// The underlined words of a paragraph: start and length in UTF-16 units.
std::vector<std::pair<int, int>> SpellingUnderlines(const QTextBlock& block);

namespace testing {
// Waits for the dictionary being loaded and checks, at once, everything
// that is still to be checked in every area (tests).
void FinishSpellChecking();
// Whether no area has anything left to check (benchmarks).
bool SpellCheckingIdle();
}  // namespace testing

}  // namespace fw
