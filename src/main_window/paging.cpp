// Paging through the result pages with Previous and Next, wrapping at both
// ends. With no page there is nothing to show and paging does nothing.
#include "core/window1.h"
#include "framework/controls.h"
#include "framework/errors.h"

namespace {

// Shows the page at resultsIndex: the page as stored, its marks read back,
// the page marker, then its caret spans styled.
void ShowPage(Window1& w) {
  if (!w.outputtext || !w.marker) throw fw::NilObjectException();
  const auto i = static_cast<size_t>(w.resultsIndex);
  w.outputtext->SetText(w.results[i]);
  w.goresults();
  w.marker->SetText(fw::Str(w.resultsIndex + 1) + U"  of  " + fw::Str(static_cast<int64_t>(w.results.size())));
  w.Bolding();
}

}  // namespace

void Window1::NextButton_Action() {
  const int64_t last = static_cast<int64_t>(results.size()) - 1;
  if (last < 0) return;
  if (resultsIndex != last && last >= 1 && resultsIndex >= 0 && resultsIndex < last) {
    resultsIndex += 1;
  } else {
    // From the last page, or from an index outside the pages: the first.
    resultsIndex = 0;
  }
  ShowPage(*this);
}

void Window1::PreviousBtn_Action() {
  const int64_t last = static_cast<int64_t>(results.size()) - 1;
  if (last < 0) return;
  if (resultsIndex > 0 && resultsIndex <= last) {
    resultsIndex -= 1;
  } else {
    // From the first page, or from an index outside the pages: the last.
    resultsIndex = last;
  }
  ShowPage(*this);
}
