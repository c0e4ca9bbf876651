// Submit: files the response to the page shown, then shows the next page or,
// after the last one, the final report, which also goes to the clipboard.
#include <cstdint>

#include "core/window1.h"
#include "final_draft/final_draft_window.h"
#include "final_draft/review_text.h"
#include "framework/dialogs.h"

namespace {
// Point size of the report's header.
constexpr int kHeaderSize = 16;
// Point size of the page caption.
constexpr int kCaptionSize = 18;
}  // namespace

void FinalDraftWindow::SubmitButton_Action() {
  Window1* w = Window1::Instance();

  // File the response, unless the main window shows no page.
  const fw::Text shown = w->outputtext->GetText();
  if (!fw::Eq(shown, U"No issues identified") && !shown.empty())
    FinalDraftResult += review::FiledBlock(FinalDraftContent()->GetText());

  const int64_t lastIndex = static_cast<int64_t>(w->results.size()) - 1;
  if (lastIndex < 0) {
    // The pages are gone (cleared, or a new run has not yet added any):
    // there is no page to go on to.
    ClearChoice();
    return;
  }
  if (w->resultsIndex == lastIndex)
    BuildFinalReport();
  else
    Advance();
}

void FinalDraftWindow::ClearChoice() {
  RadioButton1()->SetValue(false);
  RadioButton2()->SetValue(false);
  RadioButton3()->SetValue(false);
  RadioButton4()->SetValue(false);
  OtherCommentResponse()->SetVisible(false);
  SubmitButton()->SetEnabled(false);
}

void FinalDraftWindow::BuildFinalReport() {
  ClearChoice();
  GroupBox1()->SetVisible(false);
  Label1()->SetVisible(false);

  fw::TextArea* area = FinalDraftContent();
  area->SetText(review::ReportHeader() + FinalDraftResult);
  // The header runs from the first tilde to the next one; both stand in the
  // header, whatever the filed blocks hold.
  const review::TildeSpan header = review::FindTildeSpan(area->GetText());
  area->SetText(review::TildesToBlanks(area->GetText()));
  if (header.Paired()) {
    // From the character after the opening tilde through the blank that
    // replaced the closing one.
    area->SetBold(header.open, header.Length(), true);
    area->SetPointSize(header.open, header.Length(), kHeaderSize);
  }
  area->SetScrollPosition(0);

  FinalDraftResult.clear();
  fw::SetClipboardText(area->GetText());
  fw::MsgBox(U"Note that the report has already been automatically saved to your clipboard.");
}

void FinalDraftWindow::Advance() {
  Window1* w = Window1::Instance();
  const int64_t pageCount = static_cast<int64_t>(w->results.size());

  // On to the next page; back to the first when there is no next one (a
  // single page, an empty output area, or an index the main window left
  // beyond the pages).
  int64_t next = 0;
  if (pageCount >= 2 && !w->outputtext->GetText().empty()) next = w->resultsIndex + 1;
  if (next < 0 || next >= pageCount) next = 0;
  w->resultsIndex = next;

  w->outputtext->SetText(review::WithoutCarets(w->results[static_cast<size_t>(next)]));
  w->goresults();

  // The page's tilde span, if any, is its title, bold in the main window.
  fw::Text title;
  const review::TildeSpan span = review::FindTildeSpan(w->outputtext->GetText());
  if (span.open > 0) {
    w->outputtext->SetText(review::TildesToBlanks(w->outputtext->GetText()));
    if (span.Paired()) {
      w->outputtext->SetBold(span.open, span.Length(), true);
      title = fw::Mid(w->outputtext->GetText(), span.open, span.Length());
    }
  }

  fw::Label* label = Label1();
  label->SetText(review::LaterPageLabel(title, w->resultsIndex + 1,
                                        static_cast<int64_t>(w->results.size())));
  label->SetFontSize(kCaptionSize);
  label->SetBold(true);
  label->SetAlignment(fw::Alignment::Center);

  FinalDraftContent()->SetText(w->outputtext->GetText());
  ClearChoice();
}
