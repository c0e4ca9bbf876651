// Clearing: the input side (text, prepared text, placeholder, back to the
// input page) and the output side (output text, result pages, page marker).
#include "core/window1.h"
#include "framework/canvas.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/errors.h"

namespace {
void Press(fw::PushButton* b) {
  if (!b) throw fw::NilObjectException();
  b->Push();
}
}  // namespace

void Window1::ClearInputText_Action() {
  if (!inputtext || !outputtext || !TabPanel1 || !Canvas2) throw fw::NilObjectException();
  inputtext->SetText(U"");
  workingtext = U"";
  TabPanel1->SetValue(0);
  Canvas2->SetVisible(true);
  outputtext->SetText(U"The analysis of your text will appear here.");
  fw::MsgBox(U"Paste your new text here.");
  // Finds too little text to report on; pressed all the same.
  Press(power_words);
  Press(showinput);
  // Back in the empty input area, where a paste goes and where Undo brings
  // the cleared text back.
  inputtext->SetFocus();
}

void Window1::clearoutputtext_Action() {
  if (!outputtext || !rejectedoutput || !marker) throw fw::NilObjectException();
  outputtext->SetText(U"");
  workingtext = U"";
  rejectedoutput->SetText(U"");
  marker->SetText(U"");
  results.clear();
  resultsIndex = 0;
}
