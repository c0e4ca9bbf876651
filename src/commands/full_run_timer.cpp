// Timer1: the polling timer of the full, single-page and frequency-report
// runs. It shows the running analyzer in the status line and, once the last
// analyzer has returned, shows the run's result.
#include <algorithm>

#include "commands/run_control.h"
#include "core/window1.h"
#include "framework/controls.h"

namespace {

// Shown by a full or single-page run that found nothing.
void AppendNoFindingsNotice(fw::TextArea& output) {
  const fw::Text& eol = fw::EndOfLine;
  const fw::Text twoEols = eol + eol;
  const std::pair<const char32_t*, const fw::Text*> rows[] = {
      {U"Quillora could not detect any writing issues with the submitted text.", &twoEols},
      {U"Please be aware that Quillora has a limited number of algorithms, and the fact that no "
       U"writing issues were found does not guarantee that the submitted text is of high quality "
       U"or even error free.",
       &twoEols},
      {U"As such, you are strongly advised to", &twoEols},
      {U"1/ Proofread your text yourself", &eol},
      {U"2/ Have someone else read your text", &eol},
      {U"3/ Use additional software to further check your text", &twoEols},
      {U"If you do find any additional writing issues, please let us know. We like feedback too!",
       &eol},
  };
  for (const auto& [literal, ends] : rows) output.SetText(output.GetText() + literal + *ends);
}

// Room between the widest label of the frequency report and its counts.
constexpr double kCountColumnGap = 16;

// Shows the frequency rows (label, tab, count) as a table: the tab stops are
// set so that every count stands in one column clear of the widest label.
// Only the look changes; the text keeps its tabs.
void AlignCountColumn(fw::TextArea& output) {
  const fw::Text shown = output.GetText();
  const int64_t n = fw::Len(shown);
  double widest = -1;
  int64_t lineStart = 0, tab = -1;  // 0-based; tab: the line's first tab, if any
  for (int64_t i = 0; i <= n; ++i) {
    if (i == n || shown[static_cast<size_t>(i)] == U'\n') {
      if (tab >= 0) widest = std::max(widest, output.TextWidth(lineStart, tab - lineStart));
      lineStart = i + 1;
      tab = -1;
    } else if (tab < 0 && shown[static_cast<size_t>(i)] == U'\t') {
      tab = i;
    }
  }
  if (widest >= 0) output.SetTabStopDistance(widest + kCountColumnGap);
}

}  // namespace

void Window1::Timer1_Action() {
  // The last analyzer's name is stored when it starts, so the run is over
  // only once the run's thread has also finished: then its page, block and
  // row are in place.
  const bool lastAnalyzerShown = fw::Eq(currentAlgortihm, U"Choppy Sentences");
  const bool threadFinished = !ProgressThread.IsRunning() && !QFThread.IsRunning();
  if (!(lastAnalyzerShown && threadFinished)) {
    ProcessingText->SetText(U"");
    ProcessingText->SetText(commands::StatusLine(currentAlgortihm));
    return;
  }

  Timer1.SetEnabled(false);
  currentAlgortihm.clear();
  ProcessingText->SetText(U"");
  ProcessingText->SetVisible(false);

  if (singlePageProcessEB) {
    singlePageProcessEB = false;
    if (!ProcessEverythingTextResult.empty()) {
      outputtext->SetText(ProcessEverythingTextResult);
      goresults();
      Bolding();
    } else {
      AppendNoFindingsNotice(*outputtext);
    }
  } else if (FrequencyBool) {
    FrequencyBool = false;
    outputtext->SetText(QFResultTxt);
    goresults();
    AlignCountColumn(*outputtext);
  } else if (!results.empty()) {
    commands::ShowFirstPage(*this);
  } else {
    AppendNoFindingsNotice(*outputtext);
  }

  Timer1.SetMode(fw::Timer::Mode::Off);
}
