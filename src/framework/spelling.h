// Spell checking of a multi-line text area, as a writer's editor does it.
//
// A word the dictionary does not know gets a red wavy spelling underline,
// painted over the area's viewport and never part of its text: the text, its
// bold, size and colour ranges, the undo history, the text-change event, Qt's
// layout of the text and whatever is copied from the area stay as they were.
// The wave runs from the word's left edge to its right edge on every line the
// word covers, in left-to-right and right-to-left paragraphs alike.
//
// What is a word: letters (and digits) joined by an inner apostrophe
// (straight or curly), hyphen or full stop, as in "don't", "well-known",
// "e.g". A full stop with no blank after it that ends a sentence is no join:
// where at least two letters or digits come before it and a capitalised word
// after it ("recieve.The", "2020.Then"), the two sides are two words. Left
// alone: a word with a digit ("COVID-19", "1990s"), with an inner full stop
// (abbreviations, initials and file names: "e.g.", "U.S.", "Ph.D.",
// "data.csv"), in capitals only (acronyms: "APA", "NGO"), written without
// Latin letters, longer than any word, the program's own name, every word
// of a web or mail address, and every word of a stretch without blanks
// longer than 4,096 characters (a table row, encoded data). An apostrophe at
// a word's end (the possessive "students’") is not part of it.
//
// When: a change of up to a few thousand characters is checked at once, and
// only the words it touches: every stretch without blanks that reaches into
// it, whatever the length of its paragraph. A longer change (a paste, an
// opened file, a result page), and everything when the dictionary comes into
// use, is checked in slices of a few milliseconds from the event loop, the
// visible paragraphs first, each slice ending after a word; after a long
// change, once the area has shown it, and only the words at its two ends at
// once. A change of formats only is checked later, where it lies.
//
// The word being written is left alone: after a key or an input method of
// the writer changed the text at the caret, the word the caret stands in or
// at the end of (or right after an apostrophe or hyphen typed after it, as
// in "isn'") shows no underline, whether it had one or not, however it came:
// typed at its end, in front of another word and joined to it, inside it,
// over a selection, in a burst of keys, or composed by an input method. It
// is checked as soon as it is finished: a blank or other mark typed after
// it, Enter, the caret leaving it, or the focus leaving the area. A paste,
// a cut, undo and redo by their keys leave finished words.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QTextBlock;
class QTextEdit;

namespace fw {

// One text area's checking: a child of the area's editor, so it ends with it.
class SpellCheck;

// Starts checking the editor's text; the first area to do so has the
// dictionary loaded in the background.
SpellCheck* StartSpellChecking(QTextEdit* edit);
// Ends the checking and takes its underlines away.
void StopSpellChecking(SpellCheck* check);
// The underlined words of a paragraph: start and length in UTF-16 units.
std::vector<std::pair<int, int>> SpellingUnderlines(const QTextBlock& block);

namespace testing {
// Waits for the dictionary being loaded and checks, at once, everything
// that is still to be checked in every area (tests).
void FinishSpellChecking();
// Whether no area has anything left to check (benchmarks).
bool SpellCheckingIdle();
// How many words have been looked up in the dictionary, in every area.
int64_t SpellingWordsChecked();
// How many characters checking has read from the documents, in every area.
int64_t SpellingCharactersRead();
// Wall time spent checking and drawing underlines so far, in nanoseconds
// (benchmarks).
int64_t SpellingBusyNs();
// The clock, in nanoseconds, that ends a slice of checking; an empty one
// brings the real clock back.
void SetSpellingSliceClock(std::function<int64_t()> now);
}  // namespace testing

}  // namespace fw
