// The text areas of the main, explanation and review windows look alike
// whatever the desktop's colours: black text on white, a vertical scroll bar
// always and no horizontal one; the status line is the transparent,
// scroll-less exception.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "explanations/explanation_window.h"
#include "final_draft/final_draft_window.h"
#include "main_window_test_support.h"

namespace {

// A dark desktop theme, light text on dark ground, for as long as it lives.
class DarkTheme {
 public:
  DarkTheme() : before_(QApplication::palette()) {
    QPalette dark;
    const QColor ground(0x2A, 0x2A, 0x2A), light(0xEE, 0xEE, 0xEE);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                                     QPalette::Button})
      dark.setColor(role, ground);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      dark.setColor(role, light);
    QApplication::setPalette(dark);
  }
  ~DarkTheme() { QApplication::setPalette(before_); }

 private:
  QPalette before_;
};

struct AreaCase {
  std::string name;
  fw::TextArea* area;
  bool statusLine;
};

TEST_F(AppTest, EveryWindowsTextAreasAreBlackOnWhiteWithAVerticalScrollBar) {
  DarkTheme theme;
  Window1* w = FreshMainWindow();
  if (ExplanationWindow* old = ExplanationWindow::Existing()) old->Close();
  if (FinalDraftWindow* old = FinalDraftWindow::Existing()) old->Close();
  ExplanationWindow* explanations = ExplanationWindow::Instance();
  FinalDraftWindow* review = FinalDraftWindow::Instance();
  QApplication::processEvents();

  const std::vector<AreaCase> areas = {
      {"inputtext", w->inputtext, false},
      {"outputtext", w->outputtext, false},
      {"alltheoutputs", w->alltheoutputs, false},
      {"rejectedoutput", w->rejectedoutput, false},
      {"ProcessingText", w->ProcessingText, true},
      {"explanation TextArea1", explanations->TextArea1(), false},
      {"review FinalDraftContent", review->FinalDraftContent(), false},
      {"review OtherCommentResponse", review->OtherCommentResponse(), false},
  };
  for (const AreaCase& c : areas) {
    SCOPED_TRACE(c.name);
    QTextEdit* e = c.area->edit();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
      EXPECT_EQ(e->palette().color(g, QPalette::Text), QColor(Qt::black));
      if (!c.statusLine) {
        EXPECT_EQ(e->palette().color(g, QPalette::Base), QColor(Qt::white));
      }
    }
    EXPECT_EQ(c.area->ColorAt(0), 0x000000u);
    if (!c.statusLine) {
      // As drawn: the ground beside and below the text is white.
      const QImage shown = e->viewport()->grab().toImage();
      ASSERT_FALSE(shown.isNull());
      EXPECT_EQ(shown.pixelColor(shown.width() - 2, shown.height() - 2), QColor(Qt::white));
    }
    EXPECT_EQ(e->verticalScrollBarPolicy(), c.statusLine ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(e->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  }
  // The rest of the windows keeps the theme.
  EXPECT_EQ(explanations->qwindow()->palette().color(QPalette::Window), QColor(0x2A, 0x2A, 0x2A));
  review->Close();
  explanations->Close();
}

}  // namespace
