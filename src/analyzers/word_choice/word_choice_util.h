// Helpers shared by the word-choice checks.
#pragma once

#include "framework/text.h"

namespace word_choice {

// n platform line ends in a row.
fw::Text Eols(int n);

// Wraps the first match of find (ignoring case) in carets, keeping the
// writer's characters of the match: "The Chairman" with "chairman" gives
// "The ^Chairman^". Unchanged when find is empty or not found.
fw::Text MarkFirst(const fw::Text& s, const fw::Text& find);

// Replaces every match of find (ignoring case) by with, where the letters and
// digits of with are taken, in order, from the letters and digits of the
// match; everything else of with is written as it stands. Used for phrase
// joins whose letters are those of the phrase (" United States " to
// " _United_States_ " and back).
fw::Text ReplaceAllKeepLetters(const fw::Text& s, const fw::Text& find, const fw::Text& with);

// As long as s holds five line ends in a row, every five line ends in a row
// become four; yields after each pass. No run longer than four is left.
void ShortenLineEndRuns(fw::Text& s);

}  // namespace word_choice
