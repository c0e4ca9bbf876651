// The status line during every run of the Analyze menu: each text it shows
// is readable whole on its one line, with no wrapping and no scroll bar.
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <set>

#include "app/main_menu_bar.h"
#include "commands_fixture.h"

namespace {

// The names of the commands under a menu item, submenus walked through.
void Commands(const fw::MenuItem* item, std::vector<Text>* out) {
  for (int i = 0; i < item->Count(); ++i) {
    const fw::MenuItem* c = item->Item(i);
    if (c->IsSeparator()) continue;
    if (c->Count() > 0) {
      Commands(c, out);
    } else {
      out->push_back(c->Name);
    }
  }
}

// The status line's text fits it: one line, as wide and as high as the line
// allows, and no scroll bar.
::testing::AssertionResult Fits(fw::TextArea* status) {
  QTextEdit* e = status->edit();
  QTextDocument* d = e->document();
  d->documentLayout();  // lays the text out
  const QTextLayout* layout = d->firstBlock().layout();
  const QSizeF size = d->size();
  if (d->blockCount() != 1 || !layout || layout->lineCount() != 1)
    return ::testing::AssertionFailure() << "more than one line";
  const qreal width = layout->lineAt(0).naturalTextWidth() + 2 * d->documentMargin();
  if (width > e->viewport()->width())
    return ::testing::AssertionFailure()
           << "text " << width << " wide in " << e->viewport()->width();
  if (size.height() > e->viewport()->height())
    return ::testing::AssertionFailure()
           << "text " << size.height() << " high in " << e->viewport()->height();
  if (e->verticalScrollBar()->isVisibleTo(e) || e->horizontalScrollBar()->isVisibleTo(e))
    return ::testing::AssertionFailure() << "a scroll bar shows";
  return ::testing::AssertionSuccess();
}

TEST_F(CommandsTest, EveryStatusTextFitsTheStatusLine) {
  std::vector<Text> commands;
  const fw::MenuItem* analyze = MainMenuBar::Instance()->FindItem(U"analyzemenu");
  ASSERT_NE(analyze, nullptr);
  Commands(analyze, &commands);
  ASSERT_GT(commands.size(), 25u);
  // Every analyzer finds something in the essay, so the runs go their full
  // length.
  const Text essay = SmallEssay() + U"\n\nThis shows that which we don't know (Smith, 2020).";
  std::set<Text> seen;
  for (const Text& command : commands) {
    SCOPED_TRACE(fw::ToUtf8(command));
    Paste(essay);
    // The final report's command is the application's, which answers false.
    if (command == U"AnalyzeFinalReportDraft" && !fw::HasAppMenuHandler(command)) {
      CreateApplicationObject()->_AnalyzeFinalReportDraft_Action();
    } else {
      Choose(command);
    }
    // Watch the status line until the run has ended.
    for (int64_t waited = 0; waited < 120000; waited += 100) {
      if (w->ProcessingText->Visible() && !Status().empty() && seen.insert(Status()).second) {
        EXPECT_TRUE(Fits(w->ProcessingText)) << fw::ToUtf8(Status());
      }
      fw::testing::Advance(100);
      const bool timing = w->Timer1.Enabled() || w->Timer4.Enabled() ||
                          w->Timer3.GetMode() != fw::Timer::Mode::Off ||
                          w->Timer2.GetMode() != fw::Timer::Mode::Off;
      if (!timing && fw::testing::RunningThreadCount() == 0) break;
    }
    commands::StopEveryWorker(*w);
  }
  // The longest display name was among them.
  EXPECT_EQ(seen.count(U"Processing Problematic Reference Positioning Please Wait..."), 1u);
  EXPECT_GT(seen.size(), 20u);
}

}  // namespace
