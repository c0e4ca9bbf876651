// The one explanation routine behind every Explanations command.
//
// A command is data: its window title, the name of its teaching text (a
// file under src/explanations/texts/, compiled into the program), its bold
// spans and the few steps in which it differs from the usual sequence:
//
//   1. place the window (Quillora::WindowPlacementEx: empty the area, bold
//      off, move the window to its standard place);
//   2. set the window's title;
//   3. put the teaching text into TextArea1 (replacing everything, plain);
//   4. for each bold span, in order: read the text back, search the span's
//      text from its start position, and make the range bold from the found
//      position less one over the span's length (or length plus one);
//   5. show the window;
//   6. report the command handled (true).
//
// A command method of Quillora is then one line:
//   bool Quillora::_SymbolE_Action() { return explanations::Run(*this, SymbolsExplanation()); }
#pragma once

#include <QString>
#include <vector>

#include "framework/text.h"

class Quillora;

namespace explanations {

// Where the search for a bold span starts.
enum class SearchFrom {
  First,          // position 1, whatever was found before
  AfterPrevious,  // one past the previous span's found position (1 for the first span;
                  // a span that was not found leaves 0, so the next starts from 1)
  AtPrevious,     // the previous span's found position itself (1 for the first span)
};

struct BoldSpan {
  fw::Text text;                                // searched for; its length is bold
  SearchFrom from = SearchFrom::AfterPrevious;
  bool plusOne = false;                         // the character after the span is bold too
  bool caseSensitive = false;                   // the byte-wise search (InStrB)
  bool yieldAfter = false;                      // give way to the framework after this span
};

// How the window is prepared before the title and text are set.
enum class Prepare {
  PlaceWindow,  // WindowPlacementEx: empty, bold off, move
  ClearOnly,    // empty and bold off, the window stays where it is
  Nothing,      // the new text simply replaces the old one
};

struct Explanation {
  fw::Text title;                  // the window title
  QString textName;                // teaching text: texts/<textName>.txt
  std::vector<BoldSpan> spans;     // bolded in this order
  Prepare prepare = Prepare::PlaceWindow;
  bool clearAgain = false;         // after placing: empty and bold off once more
  bool yieldEachSpan = false;      // give way to the framework after every span
  bool show = true;                // call Show at the end
};

// Runs the command on the explanation window and returns true.
// Framework exceptions (a missing window or control, a missing text) end it
// at the step where they arise.
bool Run(Quillora& app, const Explanation& e);

// Spans from one comma-separated list of section keys, split at ",".
// With yieldAfter the command gives way to the framework after each key.
std::vector<BoldSpan> ListSpans(const fw::Text& list, SearchFrom from, bool plusOne,
                                bool yieldAfter = false);

// The teaching text named name, exactly as stored (UTF-8, "\n" line ends).
// Raises fw::IOException when the program holds no such text.
fw::Text TeachingText(const QString& name);

// Empties TextArea1 and turns its own bold off (the area as a whole).
void ClearArea();

}  // namespace explanations
