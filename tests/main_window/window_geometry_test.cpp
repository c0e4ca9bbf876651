// The tab panel, its tab bar and the areas in it while the writer resizes
// the window: the panel and the areas grow and shrink with the window, every
// line of the area shown can be scrolled into view, and nothing covers the
// tabs, whatever the order of the resizes and whichever tab is showing.
#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>
#include <string>
#include <vector>

#include "main_window_fixture.h"

namespace {

using fw::Text;

// One thing that happens to the window: the writer resizes its content area
// to a x b or selects tab a, or a run ends and shows its results.
struct Step {
  enum Kind { Size, Tab, RunEnds } kind;
  int a, b;
};
Step Resize(int width, int height) { return {Step::Size, width, height}; }
Step Select(int tab) { return {Step::Tab, tab, 0}; }
Step RunEnds() { return {Step::RunEnds, 0, 0}; }

struct GeometryCase {
  const char* name;
  std::vector<Step> steps;
};
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

const GeometryCase kGeometryCases[] = {
    {"DesignSize", {}},
    {"Taller", {Resize(1258, 900)}},
    {"TallerAndWider", {Resize(1400, 900)}},
    {"LargeScreen", {Resize(1600, 1000)}},
    {"SmallerThanDesign", {Resize(1000, 500)}},
    {"GrowThenShrinkBack", {Resize(1600, 1000), Resize(1258, 620)}},
    {"GrowShrinkBelowGrow", {Resize(1440, 900), Resize(900, 400), Resize(1300, 700)}},
    {"TinyThenBack", {Resize(64, 64), Resize(1258, 620)}},
    {"TinyThenLarge", {Resize(64, 64), Resize(1600, 1000)}},
    // The results are laid over the input area while the window is large,
    // then the window shrinks.
    {"ResultsShownLargeThenShrunk", {Resize(1400, 900), Select(1), Resize(1258, 620)}},
    {"ResultsShownLargeThenSmall", {Resize(1400, 900), Select(1), Resize(900, 400)}},
    {"ResultsShownSmallThenGrown", {Resize(900, 400), Select(1), Select(0), Resize(1600, 1000)}},
    {"ResultsShownTinyThenGrown", {Resize(64, 64), Select(1), Resize(1440, 900)}},
    {"RunEndsLargeThenShrunk", {Resize(1600, 1000), RunEnds(), Resize(1258, 620)}},
    {"RunEndsSmallThenGrown", {Resize(1000, 500), RunEnds(), Resize(1440, 900)}},
    {"BackAndForth",
     {Select(1), Resize(1500, 950), Select(0), Resize(1100, 600), Select(1), Resize(1258, 620)}},
};

// The text of an essay long enough to need scrolling at every size.
Text LongText(const Text& word) {
  Text t;
  for (int i = 1; i <= 150; ++i) t += word + U" line " + fw::Str(i) + U" of the essay.\n";
  return t + U"The very last line.";
}

// The widget lies wholly inside each of its parents up to the window's
// content area: nothing of it is cut off.
::testing::AssertionResult Unclipped(QWidget* w, QWidget* content) {
  QRect r = w->rect();
  for (QWidget* c = w; c != content; c = c->parentWidget()) {
    r.translate(c->pos());
    QWidget* p = c->parentWidget();
    if (!p->rect().contains(r))
      return ::testing::AssertionFailure()
             << w->objectName().toStdString() << " cut off by " << p->objectName().toStdString();
  }
  return ::testing::AssertionSuccess();
}

struct Rect {
  int left, top, width, height;
  bool operator==(const Rect&) const = default;
};
void PrintTo(const Rect& r, std::ostream* os) {
  *os << r.left << "," << r.top << " " << r.width << "x" << r.height;
}
Rect RectOf(const fw::Control* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

class WindowGeometry : public MainWindowTest,
                       public ::testing::WithParamInterface<std::tuple<GeometryCase, int>> {
 protected:
  void Do(const Step& s) {
    if (s.kind == Step::Size) w->SetSize(s.a, s.b);
    if (s.kind == Step::Tab) w->TabPanel1->SetValue(s.a);
    if (s.kind == Step::RunEnds) w->goresults();
    QCoreApplication::processEvents();
  }

  // Ctrl+End in the area shown, as the writer presses it: the caret and the
  // last line lie inside the area's visible part.
  void ExpectEndInView(fw::TextArea* area) {
    QTextEdit* e = area->edit();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(e, &key);
    EXPECT_TRUE(e->textCursor().atEnd());
    const QRect caret = e->cursorRect();
    EXPECT_TRUE(e->viewport()->rect().contains(caret))
        << "caret at " << caret.y() << ".." << caret.bottom() << " in a viewport of height "
        << e->viewport()->height();
    EXPECT_TRUE(Unclipped(e->viewport(), w->content()));
  }
};

TEST_P(WindowGeometry, PanelAndAreasFollowTheWindowAndLeaveTheTabsFree) {
  const auto& [c, finalTab] = GetParam();
  w->inputtext->SetText(LongText(U"Input"));
  w->outputtext->SetText(LongText(U"Output"));
  bool resultsShown = false;
  int width = 1258, height = 620;
  for (const Step& s : c.steps) {
    Do(s);
    if (s.kind == Step::Size) {
      width = s.a;
      height = s.b;
    }
    if ((s.kind == Step::Tab && s.a == 1) || s.kind == Step::RunEnds) resultsShown = true;
  }
  Do(Select(finalTab));
  resultsShown = resultsShown || finalTab == 1;
  ASSERT_EQ(w->content()->width(), width);
  ASSERT_EQ(w->content()->height(), height);

  // The panel keeps its distances to all four edges of the window, and the
  // areas theirs: the design's margins at every size.
  EXPECT_EQ(RectOf(w->TabPanel1), (Rect{46, 75, width - 91, height - 95}));
  const Rect area{46, 105, width - 93, height - 125};
  EXPECT_EQ(RectOf(w->inputtext), area);
  EXPECT_EQ(RectOf(w->Canvas2), area);
  // The controls above the panel keep their design places.
  EXPECT_EQ(RectOf(w->Canvas1), (Rect{48, 29, 307, 34}));
  EXPECT_EQ(RectOf(w->PreviousBtn), (Rect{943, 50, 80, 20}));
  EXPECT_EQ(RectOf(w->marker), (Rect{1048, 51, 84, 19}));
  EXPECT_EQ(RectOf(w->NextButton), (Rect{1135, 51, 80, 20}));
  EXPECT_EQ(RectOf(w->ProcessingText), (Rect{459, 52, 340, 22}));
  // Once laid over the input area, the output area stays in its place,
  // shown or hidden.
  if (resultsShown) {
    EXPECT_EQ(RectOf(w->outputtext), area);
  }

  // The area that stands in the input area's place is on the screen.
  fw::TextArea* shown = w->outputtext->Visible() ? w->outputtext : w->inputtext;
  EXPECT_TRUE(shown->widget()->isVisible());

  // Each tab takes a click at its middle: nothing lies over the tab bar.
  QTabBar* bar = w->TabPanel1->tabBar();
  for (int tab = 0; tab < bar->count(); ++tab) {
    const QPoint middle = bar->mapTo(w->content(), bar->tabRect(tab).center());
    if (!w->content()->rect().contains(middle)) continue;  // the window is too small to show it
    EXPECT_EQ(w->content()->childAt(middle), bar) << "tab " << tab;
  }
  // The area shown starts below the tab bar.
  EXPECT_GE(shown->Top(), bar->mapTo(w->content(), QPoint(0, bar->height())).y());

  if (area.width > 100 && area.height > 100) {
    EXPECT_TRUE(Unclipped(shown->widget(), w->content()));
    ExpectEndInView(shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowGeometry,
                         ::testing::Combine(::testing::ValuesIn(kGeometryCases),
                                            ::testing::Values(0, 1)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == 0 ? "_OriginalText" : "_Results");
                         });

}  // namespace
