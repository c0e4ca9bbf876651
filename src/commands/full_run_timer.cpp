// Timer1: the polling timer of the full, single-page and frequency-report
// runs. It shows the running analyzer in the status line and, once the last
// analyzer has returned, shows the run's result.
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
  } else if (!results.empty()) {
    commands::ShowFirstPage(*this);
  } else {
    AppendNoFindingsNotice(*outputtext);
  }

  Timer1.SetMode(fw::Timer::Mode::Off);
}
