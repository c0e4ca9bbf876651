// Controls, windows, menus, dialogs and files, on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "framework/canvas.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/errors.h"
#include "framework/files.h"
#include "framework/menus.h"
#include "framework/scheduler.h"
#include "framework/window.h"
#include "test_support.h"

using fw::Text;

namespace {

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::testing::ClearMessages();
    fw::testing::ClearPopUps();
    fw::testing::ClearOpenFileDialogs();
    fw::testing::ClearAppMenuHandlers();
    fw::SetAppMenuBar(nullptr);
    win = std::make_unique<fw::Window>();
    win->SetSize(1258, 620);
  }
  void TearDown() override {
    win.reset();
    fw::testing::ClearAppMenuHandlers();
    fw::testing::ClearMessages();
  }
  std::unique_ptr<fw::Window> win;
};

TEST_F(ControlsTest, TextAreaTextRoundTripsExactly) {
  fw::TextArea a(win->content());
  const Text samples[] = {
      U"",
      U"one line",
      U"two\nlines\n",
      U"\n\n\nblank lines\n\n",
      U8("tab\there, no\u00A0break, ‘curly’ “quotes” … and 𝒜𝒝 beyond the first plane"),
      U8("mixed é\nÄ𝒜\n"),
  };
  for (const Text& t : samples) {
    SCOPED_TRACE(fw::ToUtf8(t));
    a.SetText(t);
    EXPECT_EQ(a.GetText(), t);
  }
  a.SetText(U"start");
  a.AppendText(U8(" 𝒜 end\n"));
  EXPECT_EQ(a.GetText(), U8("start 𝒜 end\n"));
}

TEST_F(ControlsTest, TypedLineSeparatorReadsAsTheLineEndOfPastedText) {
  // Shift+Enter puts a line separator inside the block instead of a new
  // block; the area hands it on as the line end that the same text pasted
  // gives.
  fw::TextArea typed(win->content());
  QTest::keyClicks(typed.edit(), "One");
  QTest::keyClick(typed.edit(), Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(typed.edit(), "two three");
  ASSERT_TRUE(typed.edit()->document()->toRawText().contains(QChar(QChar::LineSeparator)));
  fw::TextArea pasted(win->content());
  QGuiApplication::clipboard()->setText("One\ntwo three");
  pasted.edit()->paste();
  EXPECT_EQ(pasted.GetText(), U"One\ntwo three");
  EXPECT_EQ(typed.GetText(), pasted.GetText());

  // A line separator set by code reads the same; positions after it still
  // count characters, one for the separator.
  typed.SetText(U8("𝒜\u2028𝒜 bold"));
  EXPECT_EQ(typed.GetText(), U8("𝒜\n𝒜 bold"));
  typed.SetBold(4, 4, true);
  EXPECT_FALSE(typed.IsBold(3));
  EXPECT_TRUE(typed.IsBold(4));
  EXPECT_TRUE(typed.IsBold(7));
}

TEST_F(ControlsTest, StyledRangesReadBackAtCharacterPositions) {
  fw::TextArea a(win->content());
  // Characters beyond the first plane take two UTF-16 units in Qt; positions
  // here count characters.
  a.SetText(U8("𝒜𝒜 Title 𝒜 plain\nword"));
  a.SetStyle(3, 5, true, 0x409BFC, 16);  // "Title"
  a.SetBold(11, 5, true);                // "plain"
  struct Case {
    int64_t pos;
    bool bold;
    uint32_t color;
    int size;
  };
  const int defSize = a.PointSizeAt(0);
  const uint32_t black = a.ColorAt(0);
  const Case cases[] = {
      {0, false, black, defSize},      {2, false, black, defSize},     {3, true, 0x409BFC, 16},
      {7, true, 0x409BFC, 16},         {8, false, black, defSize},     {9, false, black, defSize},
      {10, false, black, defSize},     {11, true, black, defSize},     {15, true, black, defSize},
      {16, false, black, defSize},     {17, false, black, defSize},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.pos);
    EXPECT_EQ(a.IsBold(c.pos), c.bold);
    EXPECT_EQ(a.ColorAt(c.pos), c.color);
    EXPECT_EQ(a.PointSizeAt(c.pos), c.size);
  }
  // Positions outside the text, empty and overlong ranges do no harm.
  EXPECT_FALSE(a.IsBold(-1));
  EXPECT_FALSE(a.IsBold(1000));
  a.SetBold(17, 1000, true);  // "word", cut at the end
  EXPECT_TRUE(a.IsBold(20));
  a.SetBold(5, 0, true);
  a.SetBold(-4, 2, true);
  EXPECT_EQ(a.GetText(), U8("𝒜𝒜 Title 𝒜 plain\nword"));
  // The area's own bold attribute covers all of it.
  a.SetFontBold(false);
  for (int64_t p : {3, 11, 17}) EXPECT_FALSE(a.IsBold(p));

  // A line end inside a styled range is styled like the rest of it.
  fw::TextArea b(win->content());
  b.SetText(U"ab\ncd");
  b.SetStyle(1, 3, true, 0x00AA00, 20);  // "b\nc"
  EXPECT_TRUE(b.IsBold(2));
  EXPECT_EQ(b.ColorAt(2), 0x00AA00u);
  EXPECT_EQ(b.PointSizeAt(2), 20);
  EXPECT_FALSE(b.IsBold(0));
  EXPECT_FALSE(b.IsBold(4));
}

// Text the program puts into an area takes the area's default look, never
// the style where the writer's caret stands or that of the text before it;
// styles set afterwards stay the program's own.
TEST_F(ControlsTest, TextSetByTheProgramStartsFromTheDefaultLook) {
  struct Case {
    const char* name;
    bool undoableSets;
    std::function<void(fw::TextArea&)> put;
    int64_t from;  // the first character put in; the rest of the text follows
    Text expected;
  };
  const Case cases[] = {
      {"Set", false, [](fw::TextArea& a) { a.SetText(U"fresh text"); }, 0, U"fresh text"},
      {"Append", false, [](fw::TextArea& a) { a.AppendText(U" more"); }, 17, U"Title plain Title more"},
      {"UndoableSet", true, [](fw::TextArea& a) { a.SetText(U"fresh text"); }, 0, U"fresh text"},
      // Emptied, the area takes typing in its default look.
      {"SetEmptyThenTyping", false,
       [](fw::TextArea& a) {
         a.SetText(U"");
         a.edit()->textCursor().insertText("typed");
       },
       0, U"typed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fw::TextArea a(win->content());
    a.SetUndoableSets(c.undoableSets);
    const uint32_t black = a.ColorAt(0);
    const int defSize = a.PointSizeAt(0);
    // A page with its title in front, as results show it.
    a.SetText(U"Title plain Title");
    a.SetStyle(0, 5, true, 0x409BFC, 24);
    a.SetStyle(12, 5, true, 0x409BFC, 24);
    // The writer clicks into the first title.
    QTextCursor caret(a.edit()->document());
    caret.setPosition(2);
    a.edit()->setTextCursor(caret);

    c.put(a);
    ASSERT_EQ(a.GetText(), c.expected);
    for (int64_t p = c.from; p < fw::Len(c.expected); ++p) {
      SCOPED_TRACE(p);
      EXPECT_FALSE(a.IsBold(p));
      EXPECT_EQ(a.ColorAt(p), black);
      EXPECT_EQ(a.PointSizeAt(p), defSize);
    }
    if (c.from > 0) {
      // What was there keeps its look.
      EXPECT_TRUE(a.IsBold(1));
      EXPECT_EQ(a.PointSizeAt(16), 24);
      EXPECT_FALSE(a.IsBold(6));
    }
    // Styles set afterwards are shown as set.
    a.SetStyle(c.from, 2, true, 0x00AA00, 20);
    EXPECT_TRUE(a.IsBold(c.from + 1));
    EXPECT_EQ(a.ColorAt(c.from + 1), 0x00AA00u);
    EXPECT_EQ(a.PointSizeAt(c.from + 1), 20);
    EXPECT_FALSE(a.IsBold(c.from + 2));
  }
}

// A selection is painted only while its area has the keyboard focus; it
// stays selected meanwhile and is painted as before when the focus is back.
TEST_F(ControlsTest, SelectionIsHiddenWhileTheAreaLacksTheFocus) {
  // A steady caret, so that pictures taken at different times compare.
  struct SteadyCaret {
    int before = QApplication::cursorFlashTime();
    SteadyCaret() { QApplication::setCursorFlashTime(0); }
    ~SteadyCaret() { QApplication::setCursorFlashTime(before); }
  } steady;
  fw::TextArea a(win->content()), twin(win->content()), other(win->content());
  a.SetGeometry(10, 10, 300, 100);
  twin.SetGeometry(10, 120, 300, 100);  // the same text, never selected nor focused
  other.SetGeometry(10, 230, 300, 100);
  a.SetText(U"select me, but not me");
  twin.SetText(a.GetText());
  win->Show();
  win->qwindow()->activateWindow();
  QTextCursor c(a.edit()->document());
  c.setPosition(0);
  c.setPosition(9, QTextCursor::KeepAnchor);
  a.edit()->setTextCursor(c);
  a.SetFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(a.edit()->hasFocus());
  auto picture = [](const fw::TextArea& area) { return area.edit()->viewport()->grab().toImage(); };
  const QImage shown = picture(a);
  const QImage plain = picture(twin);
  EXPECT_NE(shown, plain);

  fw::Window second;
  second.SetSize(300, 200);
  struct Step {
    const char* name;
    std::function<void()> focusElsewhere;
  };
  const Step steps[] = {
      {"another control", [&] { other.SetFocus(); }},
      {"another window", [&] {
         second.Show();
         second.qwindow()->activateWindow();
       }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.focusElsewhere();
    QCoreApplication::processEvents();
    ASSERT_FALSE(a.edit()->hasFocus());
    EXPECT_EQ(picture(a), plain);
    EXPECT_EQ(a.edit()->textCursor().selectedText(), "select me");
    win->qwindow()->activateWindow();
    a.SetFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(a.edit()->hasFocus());
    EXPECT_EQ(picture(a), shown);
  }
}

TEST_F(ControlsTest, TextChangeRunsOnTextChangesOnly) {
  fw::TextArea a(win->content());
  int changes = 0;
  a.TextChange = [&] { ++changes; };
  a.SetText(U"hello");
  EXPECT_GE(changes, 1);
  const int afterSet = changes;
  a.SetStyle(0, 5, true, 0xFF0000, 14);
  a.SetFontBold(false);
  EXPECT_EQ(changes, afterSet);
  a.AppendText(U"!");
  EXPECT_GT(changes, afterSet);
  // The writer typing counts as well.
  const int beforeTyping = changes;
  a.edit()->textCursor().insertText("x");
  EXPECT_GT(changes, beforeTyping);
}

TEST_F(ControlsTest, FontsReadOnlyAndScrollPosition) {
  fw::TextArea a(win->content());
  a.SetGeometry(10, 10, 200, 60);
  a.SetFontName(U"Consolas");
  a.SetFontSize(12);
  EXPECT_EQ(a.FontName(), U"Consolas");
  EXPECT_EQ(a.FontSize(), 12);
  a.SetReadOnly(true);
  EXPECT_TRUE(a.ReadOnly());
  Text many;
  for (int i = 0; i < 200; ++i) many += U"line " + fw::Str(i) + U"\n";
  a.SetText(many);
  win->Show();
  QCoreApplication::processEvents();
  // Whether the end of the text is in view.
  auto endInView = [&] {
    QTextCursor end(a.edit()->document());
    end.movePosition(QTextCursor::End);
    return a.edit()->viewport()->rect().contains(a.edit()->cursorRect(end));
  };
  ASSERT_FALSE(endInView());
  a.SetScrollPosition(50);
  EXPECT_EQ(a.ScrollPosition(), 50);
  EXPECT_FALSE(endInView());
  a.SetScrollPosition(-1);  // the end of the content in view
  EXPECT_GT(a.ScrollPosition(), 190);
  EXPECT_TRUE(endInView());
  a.SetScrollPosition(0);
  EXPECT_EQ(a.ScrollPosition(), 0);

  // Straight after the text is replaced, before the event loop has run: a
  // long text is laid out in steps, and the end must still come into view.
  Text longer;
  for (int i = 0; i < 5000; ++i) longer += U"a longer line of text, number " + fw::Str(i) + U"\n";
  a.SetText(longer);
  a.SetScrollPosition(-1);
  EXPECT_TRUE(endInView());
  EXPECT_GT(a.ScrollPosition(), 4990);
}

// Tab stops belong to the text shown: appending and styling keep them,
// setting a new text brings Qt's default back. Widths follow the font each
// stretch is shown in.
TEST_F(ControlsTest, TabStopsLastForTheTextShown) {
  fw::TextArea a(win->content());
  a.SetGeometry(10, 10, 600, 200);
  win->Show();
  QCoreApplication::processEvents();
  const double qtDefault = a.TabStopDistance();
  EXPECT_EQ(qtDefault, QTextEdit().tabStopDistance());
  // Where the character at a 0-based position begins, as laid out.
  auto xAt = [&](int pos) {
    QTextCursor c(a.edit()->document());
    c.setPosition(pos);
    return a.edit()->cursorRect(c).left();
  };

  a.SetText(U"a\tb\nlonger label\tc");
  a.SetTabStopDistance(150);
  a.AppendText(U"\nx\ty");
  a.SetBold(0, 1, true);
  EXPECT_EQ(a.TabStopDistance(), 150);
  EXPECT_EQ(xAt(2), xAt(17));  // b and c in one column
  EXPECT_EQ(xAt(2), xAt(21));  // and the appended y
  EXPECT_GT(xAt(2), xAt(0) + 140);

  a.SetText(U"a\tb");
  EXPECT_EQ(a.TabStopDistance(), qtDefault);

  a.SetText(U"wide wide");
  const double plain = a.TextWidth(0, 4);
  EXPECT_GT(plain, 0);
  EXPECT_DOUBLE_EQ(a.TextWidth(5, 4), plain);
  a.SetPointSize(5, 4, a.FontSize() * 3);
  EXPECT_GT(a.TextWidth(5, 4), 2 * plain);
  EXPECT_EQ(a.TextWidth(0, 0), 0);
}

TEST_F(ControlsTest, GeometryIsInWindowCoordinatesInsideContainers) {
  fw::TabPanel tabs(win->content(), {U"Original Text", U"Results"});
  tabs.SetGeometry(46, 75, 1167, 525);
  fw::TextArea onPage(tabs.Page(0));
  onPage.SetGeometry(46, 105, 1165, 495);
  fw::GroupBox box(win->content());
  box.SetGeometry(32, 51, 664, 142);
  fw::RadioButton inBox(box.content());
  inBox.SetGeometry(42, 87, 653, 20);
  fw::TextArea outside(win->content());
  outside.SetGeometry(48, -101, 210, 53);

  struct Case {
    const char* name;
    fw::Control* c;
    int l, t, w, h;
  };
  const Case cases[] = {
      {"tab panel", &tabs, 46, 75, 1167, 525},
      {"area on a page", &onPage, 46, 105, 1165, 495},
      {"group box", &box, 32, 51, 664, 142},
      {"radio in the box", &inBox, 42, 87, 653, 20},
      {"area above the window", &outside, 48, -101, 210, 53},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.c->Left(), c.l);
    EXPECT_EQ(c.c->Top(), c.t);
    EXPECT_EQ(c.c->Width(), c.w);
    EXPECT_EQ(c.c->Height(), c.h);
  }
  // Copying one rectangle to another control, as the output area takes the
  // input area's place.
  outside.SetLeft(onPage.Left());
  outside.SetTop(onPage.Top());
  outside.SetHeight(onPage.Height());
  outside.SetWidth(onPage.Width());
  EXPECT_EQ(outside.Left(), 46);
  EXPECT_EQ(outside.Top(), 105);
  EXPECT_EQ(outside.Width(), 1165);
  EXPECT_EQ(outside.Height(), 495);
  // Visibility is the control's own flag.
  box.SetVisible(false);
  EXPECT_TRUE(inBox.Visible());
  EXPECT_FALSE(box.Visible());
}

TEST_F(ControlsTest, TabPanelChangeRunsForCodeAndClicks) {
  fw::TabPanel tabs(win->content(), {U"Original Text", U"Results"});
  std::vector<int> seen;
  tabs.Change = [&] { seen.push_back(tabs.Value()); };
  EXPECT_EQ(tabs.Value(), 0);
  EXPECT_EQ(tabs.Caption(1), U"Results");
  tabs.SetValue(1);
  tabs.SetValue(1);  // no change, no event
  tabs.SetValue(5);  // outside the pages: nothing
  tabs.SetValue(-1);
  tabs.SetValue(0);
  EXPECT_EQ(seen, (std::vector<int>{1, 0}));
  EXPECT_FALSE(tabs.Page(1)->isVisible() && !tabs.Page(1)->isHidden());
  EXPECT_EQ(tabs.Page(2), nullptr);

  // A quiet selection shows its page and raises nothing; the next change
  // raises Change again.
  tabs.SetValueQuietly(1);
  EXPECT_EQ(tabs.Value(), 1);
  EXPECT_FALSE(tabs.Page(1)->isHidden());
  EXPECT_TRUE(tabs.Page(0)->isHidden());
  tabs.SetValueQuietly(5);
  EXPECT_EQ(tabs.Value(), 1);
  tabs.SetValue(0);
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 0}));
}

// Hidden runs when code hides the area or the page it lies on, while the
// window stays on the screen; not for an area already hidden, nor when the
// window itself goes.
TEST_F(ControlsTest, TextAreaHiddenRunsWhenCodeOrItsPageHidesIt) {
  fw::TabPanel tabs(win->content(), {U"Original Text", U"Results"});
  fw::TextArea onPage(tabs.Page(0));
  fw::TextArea beside(win->content());
  std::vector<const fw::TextArea*> seen;
  for (fw::TextArea* a : {&onPage, &beside}) a->Hidden = [&seen, a] { seen.push_back(a); };
  win->Show();

  const struct {
    const char* name;
    std::function<void()> act;
    std::vector<const fw::TextArea*> hidden;
  } kCases[] = {
      {"hidden by code", [&] { beside.SetVisible(false); }, {&beside}},
      {"hidden again", [&] { beside.SetVisible(false); }, {}},
      {"shown again", [&] { beside.SetVisible(true); }, {}},
      {"its page hidden by a change of tab", [&] { tabs.SetValue(1); }, {&onPage}},
      {"its page shown again", [&] { tabs.SetValue(0); }, {}},
      // Last: the window stays hidden, so that it goes without events once
      // the areas are gone.
      {"its window hidden", [&] { win->Hide(); }, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    c.act();
    EXPECT_EQ(seen, c.hidden);
  }
}

// The part of a text area that the window shows: a window smaller than the
// area cuts it. The keyboard's menu asks whether the caret's line lies in
// that part, and where the part begins.
TEST_F(ControlsTest, TextAreaVisiblePartIsCutByASmallerWindow) {
  win->SetSize(400, 300);
  win->Show();
  Text text;
  for (int i = 0; i < 200; ++i) text += U"Line " + fw::Str(static_cast<int64_t>(i)) + U"\n";
  const struct {
    const char* name;
    QRect area;  // in the window's content area of 400 x 300
    bool caretBelowTheWindow;  // else on the first line
    bool inView;
    bool cutAtTopLeft;  // the visible part begins at the window's top left
  } kCases[] = {
      {"inside the window", {10, 10, 300, 200}, false, true, false},
      {"past the window's bottom, caret on the first line", {10, 10, 300, 600}, false, true, false},
      {"past the window's bottom, caret below it", {10, 10, 300, 600}, true, false, false},
      {"past the window's top left, caret on the first line", {-100, -100, 300, 300}, false, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    fw::TextArea a(win->content());
    a.SetText(text);
    a.SetGeometry(c.area.x(), c.area.y(), c.area.width(), c.area.height());
    a.SetVisible(true);
    QCoreApplication::processEvents();
    QTextEdit* e = a.edit();
    QTextCursor caret(e->document());
    if (c.caretBelowTheWindow) {
      // The first line that lies in the area but below the window's bottom.
      for (int line = 0; line < 200; ++line) {
        caret.setPosition(e->document()->findBlockByNumber(line).position());
        e->setTextCursor(caret);
        if (e->viewport()->mapTo(win->content(), e->cursorRect().topLeft()).y() > 300) break;
      }
    }
    e->setTextCursor(caret);
    ASSERT_TRUE(e->viewport()->rect().contains(e->cursorRect()));

    EXPECT_EQ(a.CaretInView(), c.inView);
    int x = 0, y = 0;
    a.VisibleTopLeftOnScreen(&x, &y);
    const QPoint expected = c.cutAtTopLeft ? win->content()->mapToGlobal(QPoint(0, 0))
                                           : e->viewport()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(QPoint(x, y), expected);
    delete e;  // the area goes before its wrapper
  }
}

TEST_F(ControlsTest, PushButtonPushRunsItsActionAndReportsExceptions) {
  fw::PushButton b(win->content());
  b.SetCaption(U"Next");
  b.SetGeometry(1135, 51, 80, 20);
  b.SetVisible(false);
  int presses = 0;
  b.Action = [&] { ++presses; };
  b.Push();  // hidden buttons still work as internal commands
  EXPECT_EQ(presses, 1);
  b.SetEnabled(false);
  b.Push();  // like a click on a disabled button
  EXPECT_EQ(presses, 1);
  b.SetEnabled(true);
  b.Action = [] { throw fw::OutOfBoundsException(); };
  b.Push();
  EXPECT_EQ(fw::testing::Messages(), std::vector<Text>{U"An index is out of bounds."});
  b.Action = [&] { ++presses; };
  b.Push();  // the program goes on
  EXPECT_EQ(presses, 2);
}

TEST_F(ControlsTest, RadioButtonsCheckBoxLabel) {
  fw::GroupBox box(win->content());
  fw::RadioButton r1(box.content()), r2(box.content());
  std::vector<int> actions;
  r1.Action = [&] { actions.push_back(1); };
  r2.Action = [&] { actions.push_back(2); };
  r1.SetValue(true);
  r2.radio()->click();  // the writer selects the second
  EXPECT_FALSE(r1.Value());
  EXPECT_TRUE(r2.Value());
  r2.SetValue(false);  // code can clear them all
  EXPECT_FALSE(r1.Value());
  EXPECT_FALSE(r2.Value());
  EXPECT_EQ(actions, (std::vector<int>{1, 2}));

  fw::CheckBox cb(win->content());
  cb.SetCaption(U"Auto");
  cb.SetValue(true);
  EXPECT_TRUE(cb.Value());
  EXPECT_EQ(cb.Caption(), U"Auto");

  fw::Label l(win->content());
  l.SetText(U"1  of  3");
  l.SetAlignment(fw::Alignment::Center);
  l.SetBold(true);
  l.SetFontSize(16);
  l.SetTextColor(0x409BFC);
  EXPECT_EQ(l.GetText(), U"1  of  3");
  EXPECT_EQ(l.GetAlignment(), fw::Alignment::Center);
  EXPECT_TRUE(l.Bold());
  EXPECT_EQ(l.FontSize(), 16);
  EXPECT_EQ(l.TextColor(), 0x409BFCu);

  fw::TextField f(win->content());
  int changes = 0;
  f.TextChange = [&] { ++changes; };
  f.SetText(U"3");
  EXPECT_EQ(f.GetText(), U"3");
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, CanvasRecordsWhatItDraws) {
  fw::Canvas c(win->content());
  c.SetGeometry(46, 105, 1165, 495);
  c.Paint = [&](fw::Graphics& g) {
    const double w = c.Width(), h = c.Height();
    g.SetDrawingColor(0xF7F7F7);
    g.FillRoundRectangle(0, 0, w, h, 15, 15);
    g.SetDrawingColor(0xFF0000);
    g.SetPenWidth(0.75);
    g.DrawRectangle(0, 0, w, h);
    g.SetFontName(U"Consolas");
    g.SetFontSize(25);
    g.DrawText(U"Paste Text Here", w / 2 - 130, h / 2);
  };
  const auto ops = c.Record();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].kind, "FillRoundRect");
  EXPECT_EQ(ops[0].color, 0xF7F7F7u);
  EXPECT_EQ(ops[0].arcW, 15);
  EXPECT_EQ(ops[1].kind, "Rect");
  EXPECT_EQ(ops[1].penWidth, 0.75);
  EXPECT_EQ(ops[2].kind, "Text");
  EXPECT_EQ(ops[2].text, U"Paste Text Here");
  EXPECT_DOUBLE_EQ(ops[2].x, 452.5);
  EXPECT_DOUBLE_EQ(ops[2].y, 247.5);
  EXPECT_EQ(ops[2].color, 0xFF0000u);
  EXPECT_EQ(ops[2].fontName, U"Consolas");
  EXPECT_EQ(ops[2].fontSize, 25);
  // A paint that throws is reported, not fatal.
  c.Paint = [](fw::Graphics&) { throw fw::NilObjectException(); };
  c.Record();
  EXPECT_EQ(fw::testing::LastMessage(), U"A missing object was used.");
}

// A small menu bar shaped like the program's.
std::shared_ptr<fw::MenuBar> SampleBar() {
  auto bar = std::make_shared<fw::MenuBar>();
  auto add = [&](const Text& parent, const Text& name, const Text& caption, const Text& shortcut = Text(),
                 int64_t index = fw::MenuItem::kNoIndex) {
    auto item = std::make_shared<fw::MenuItem>(name, caption, shortcut, index);
    fw::MenuItem* p = parent.empty() ? bar.get() : bar->FindItem(parent);
    return p->AddMenu(item);
  };
  add(U"", U"FileMenu", U"&File");
  add(U"FileMenu", U"OpenFile", U"Open File/Files");
  add(U"FileMenu", U"FileQuit", U"&Quit", U"Cmd+Q")->IsQuit = true;
  add(U"", U"EditMenu", U"&Edit");
  add(U"EditMenu", U"EditUndo", U"&Undo", U"Cmd+Z");
  add(U"EditMenu", U"EditSeparator1", U"-");
  add(U"EditMenu", U"EditSelectAll", U"Select &All", U"Cmd+A");
  add(U"", U"analyzemenu", U"Analyze");
  add(U"analyzemenu", U"AnalyzeWordingIssues", U"Wording Issues");
  add(U"AnalyzeWordingIssues", U"faketransitionalsmenu", U"Fake Transitionals", U"", 1);
  add(U"", U"Optionsmenu", U"Options");
  add(U"Optionsmenu", U"cleartextbtn", U"Clear the Text", U"Cmd+d");
  add(U"Optionsmenu", U"explanationbox", U"Explanation Window", U"Cmd+l");
  add(U"Optionsmenu", U"nextbtn", U"Next", U"Cmd+N");
  add(U"Optionsmenu", U"CustomNoSentenceMenu", U"Settings", U"Cmd+L");
  return bar;
}

TEST_F(ControlsTest, MenuModelLookUpAndClone) {
  auto bar = SampleBar();
  EXPECT_EQ(bar->Count(), 4);
  EXPECT_EQ(bar->Item(0)->Name, U"FileMenu");
  EXPECT_EQ(bar->Item(9), nullptr);
  EXPECT_NE(bar->Child(U"EditMenu"), nullptr);
  EXPECT_EQ(bar->Child(U"editmenu"), nullptr);  // names are exact
  EXPECT_EQ(bar->Child(U"EditUndo"), nullptr);  // not a direct child
  EXPECT_EQ(bar->FindItem(U"faketransitionalsmenu")->Index, 1);
  EXPECT_TRUE(bar->FindItem(U"EditSeparator1")->IsSeparator());
  auto copy = bar->Child(U"EditMenu")->Clone();
  EXPECT_EQ(copy->Count(), 3);
  EXPECT_EQ(copy->Item(2)->Caption, U"Select &All");
  EXPECT_NE(copy->Item(0), bar->Child(U"EditMenu")->Item(0));
}

TEST_F(ControlsTest, ShortcutsMapCmdToCtrlAndCapitalTwinsTakeShift) {
  auto bar = SampleBar();
  struct Case {
    Text shortcut;
    const char* keys;
  };
  const Case cases[] = {
      {U"Cmd+Q", "Ctrl+Q"},        {U"Cmd+d", "Ctrl+D"}, {U"Cmd+l", "Ctrl+L"},
      {U"Cmd+L", "Ctrl+Shift+L"},  // "Cmd+l" exists too
      {U"Cmd+N", "Ctrl+N"},        // no "Cmd+n" in the bar
      {U"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.shortcut));
    EXPECT_EQ(fw::KeySequenceText(*bar, c.shortcut), QString(c.keys));
  }
  win->SetMenuBar(bar);
  QMenuBar* qb = win->qmenuBar();
  ASSERT_NE(qb, nullptr);
  auto* settings = qb->findChild<QAction*>("CustomNoSentenceMenu");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->shortcut().toString(), "Ctrl+Shift+L");
  EXPECT_EQ(settings->text(), "Settings");
  EXPECT_EQ(win->Height(), 620);  // the menu bar does not eat the content area
}

TEST_F(ControlsTest, MenuChoiceByNameReachesTheBoundHandler) {
  auto bar = SampleBar();
  fw::SetAppMenuBar(bar);
  win->SetMenuBar(bar);
  std::vector<std::string> calls;
  win->AddMenuHandler(U"faketransitionalsmenu", [&](int64_t index) {
    calls.push_back("window fake " + std::to_string(index));
    return true;
  });
  fw::AddAppMenuHandler(U"faketransitionalsmenu", [&](int64_t) {
    calls.push_back("app fake");
    return true;
  });
  fw::AddAppMenuHandler(U"nextbtn", [&] {
    calls.push_back("app next");
    return true;
  });
  win->AddMenuHandler(U"cleartextbtn", [&] {
    calls.push_back("window clear");
    return false;  // not handled: the application is asked next
  });
  fw::AddAppMenuHandler(U"cleartextbtn", [&] {
    calls.push_back("app clear");
    return true;
  });

  struct Case {
    Text name;
    bool handled;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {U"faketransitionalsmenu", true, {"window fake 1"}},  // the window is asked first
      {U"nextbtn", true, {"app next"}},
      {U"cleartextbtn", true, {"window clear", "app clear"}},
      {U"analyzemenu", false, {}},  // nobody binds a menu title
      {U"NoSuchItem", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.name));
    calls.clear();
    EXPECT_EQ(fw::ChooseMenuItem(c.name), c.handled);
    EXPECT_EQ(calls, c.calls);
  }
  // A click on the realised Qt item goes the same way.
  calls.clear();
  win->qmenuBar()->findChild<QAction*>("nextbtn")->trigger();
  EXPECT_EQ(calls, std::vector<std::string>{"app next"});
}

TEST_F(ControlsTest, AMenuHandlerThatThrowsEndsInAMessageBox) {
  win->AddMenuHandler(U"OpenFile", []() -> bool { throw fw::IOException("The file \"x.txt\" could not be read."); });
  EXPECT_FALSE(fw::ChooseMenuItem(U"OpenFile"));
  EXPECT_EQ(fw::testing::Messages(), std::vector<Text>{U"The file \"x.txt\" could not be read."});
  int ok = 0;
  win->AddMenuHandler(U"OpenFile", [&] { return ++ok > 0; });
  EXPECT_TRUE(fw::ChooseMenuItem(U"OpenFile"));  // the program goes on
  EXPECT_EQ(ok, 1);
}

TEST_F(ControlsTest, QuitItemAndPopUpCopyOfTheEditMenu) {
  auto bar = SampleBar();
  win->SetMenuBar(bar);
  fw::testing::ClearQuitRequest();
  EXPECT_TRUE(fw::ChooseMenuItem(U"FileQuit"));
  EXPECT_TRUE(fw::testing::QuitRequested());
  fw::testing::ClearQuitRequest();

  fw::TextArea a(win->content());
  a.SetText(U"select me");
  win->Show();
  a.edit()->setFocus();
  QCoreApplication::processEvents();
  auto copy = bar->Child(U"EditMenu")->Clone();
  fw::testing::QueuePopUpChoice(U"EditSelectAll");
  EXPECT_EQ(copy->PopUp(), U"EditSelectAll");
  EXPECT_EQ(fw::testing::PoppedUpMenus(), std::vector<Text>{U"EditMenu"});
  if (a.edit()->hasFocus()) EXPECT_EQ(a.edit()->textCursor().selectedText(), "select me");
  EXPECT_EQ(copy->PopUp(), U"");  // dismissed
}

TEST_F(ControlsTest, WindowTitleSizeShowClose) {
  struct Closing : fw::Window {
    int closes = 0;
    void Event_Close() override { ++closes; }
  };
  Closing w;
  w.SetTitle(U"Quillora V23.3");
  w.SetSize(1258, 620);
  w.Show();
  EXPECT_EQ(w.Title(), U"Quillora V23.3");
  EXPECT_EQ(w.Width(), 1258);
  EXPECT_EQ(w.Height(), 620);
  EXPECT_TRUE(w.Visible());
  w.Close();
  w.Close();
  EXPECT_EQ(w.closes, 1);
  EXPECT_TRUE(w.IsClosed());
}

TEST_F(ControlsTest, DialogSeamsAnswerWithoutADisplay) {
  fw::MsgBox(U"Paste your new text here.");
  EXPECT_EQ(fw::testing::LastMessage(), U"Paste your new text here.");

  fw::OpenFileDialog dlg;
  dlg.Title = U"Select Files";
  dlg.AllowMultipleSelections = true;
  EXPECT_EQ(dlg.InitialFolder, fw::DocumentsFolder());
  EXPECT_TRUE(dlg.ShowModal().empty());  // nothing queued: cancelled
  fw::testing::QueueOpenFileResult({"/tmp/a.txt", "/tmp/b.txt"});
  EXPECT_EQ(dlg.ShowModal(), (std::vector<QString>{"/tmp/a.txt", "/tmp/b.txt"}));
  ASSERT_EQ(fw::testing::OpenFileDialogsShown().size(), 2u);
  EXPECT_EQ(fw::testing::OpenFileDialogsShown()[1].Title, U"Select Files");
  EXPECT_TRUE(fw::testing::OpenFileDialogsShown()[1].AllowMultipleSelections);

  fw::SetClipboardText(U8("final ‘report’"));
  EXPECT_EQ(fw::ClipboardText(), U8("final ‘report’"));

  fw::testing::SetScreenSize(1280, 800);
  EXPECT_EQ(fw::ScreenWidth(), 1280);
  EXPECT_EQ(fw::ScreenHeight(), 800);
  EXPECT_EQ(fw::ScreenWidth() * 10 / 13, 984);  // the truncation the program uses
  fw::testing::SetScreenSize(1440, 900);
}

TEST_F(ControlsTest, AMessageAskedForOnAWorkerIsShownByTheMainLoop) {
  fw::Thread t;
  t.Run = [] { fw::MsgBox(U"from a worker"); };
  t.Start();
  fw::testing::RunUntilIdle();
  EXPECT_EQ(fw::testing::Messages(), std::vector<Text>{U"from a worker"});
}

TEST(Files, Windows1256BytesDecodeToTheirCharacters) {
  struct Case {
    std::string bytes;
    Text want;
  };
  const Case cases[] = {
      {"plain", U"plain"},
      {"\x91word\x92", U"\u2018word\u2019"},
      {"\x93word\x94", U"\u201Cword\u201D"},
      {"\xC3\xA9", U"\u0623\u00A9"},                      // UTF-8 é read as the code page
      {"\xE2\x80\x98", U"\u00E2\u20AC\u06A9"},            // UTF-8 left single quote
      {"\xE2\x80\x99", U"\u00E2\u20AC\u2122"},            // UTF-8 right single quote
      {"\xE2\x80\x9C", U"\u00E2\u20AC\u0153"},            // UTF-8 left double quote
      {"\xE2\x80\x9D", U"\u00E2\u20AC\u200C"},            // UTF-8 right double quote
      {"\xE2\x80\x94", U"\u00E2\u20AC\u201D"},            // UTF-8 em dash
      {"\x98\x81\x8D\x90\xFF", U"\u06A9\u067E\u0686\u06AF\u06D2"},
      {std::string("a\0b", 3), Text(U"a\0b", 3)},
      {"", U""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(fw::DecodeWindows1256(c.bytes), c.want);
  }
  EXPECT_EQ(fw::DecodeWindows1256("\xE2\x80\x98"), U8("â€ک"));
}

// A text file is UTF-8 when its bytes are valid UTF-8 (after a byte-order
// mark, which goes); otherwise every byte is read with Windows-1256.
TEST(Files, TextFileIsReadAsUtf8WhenItIsValidUtf8) {
  struct Case {
    const char* name;
    std::string bytes;
    Text want;
  };
  const Case cases[] = {
      {"ASCII", "Plain \"text\".\r\n", U"Plain \"text\".\r\n"},
      {"empty", "", U""},
      {"UTF-8", "caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x94 \xE2\x80\x98s\xE2\x80\x99",
       U"caf\u00E9 \u201Cq\u201D \u2014 \u2018s\u2019"},
      {"UTF-8 beyond the first plane", "\xF0\x9D\x92\x9C", U"\U0001D49C"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
      {"only a byte-order mark", "\xEF\xBB\xBF", U""},
      {"a mark inside the text stays", "a\xEF\xBB\xBF", U"a\uFEFF"},
      {"Windows-1256", "\x91word\x92 \x93q\x94 \xC7\xE1", U"\u2018word\u2019 \u201Cq\u201D \u0627\u0644"},
      // One byte that breaks UTF-8 makes the whole file Windows-1256.
      {"UTF-8 with one stray byte", "caf\xC3\xA9 \x92", U"caf\u0623\u00A9 \u2019"},
      {"truncated sequence", "caf\xC3", U"caf\u0623"},
      {"overlong form", "\xC0\xAF", U"\u06C1\u00AF"},
      {"surrogate", "\xED\xA0\x80", U"\u064A\u00A0\u20AC"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\u00F4\u06AF\u20AC\u20AC"},
      {"mark before invalid bytes is read too", "\xEF\xBB\xBF\x93", U"\u00EF\u00BB\u061F\u201C"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fw::DecodeTextFile(c.bytes), c.want);
  }
}

// A UTF-16 mark at the start makes the bytes UTF-16, NUL or none; read that
// way, the mark goes and pairs of surrogates join. Other bytes holding a NUL,
// and a PDF's or a rich-text document's start, are no text.
TEST(Files, BytesAreReadByWhatTheyStartWith) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<Text> want;  // none: not text
  };
  const Case cases[] = {
      {"one NUL", "a\0b"s, std::nullopt},
      {"NUL at the start", "\0abc"s, std::nullopt},
      {"NUL far from the start", std::string(100000, 'a') + "\0"s, std::nullopt},
      {"NUL after a UTF-8 mark", "\xEF\xBB\xBF" "a\0"s, std::nullopt},
      {"UTF-16 little-endian", "\xFF\xFE" "a\0\xE9\0\x19\x20"s, U"a\u00E9\u2019"},
      {"UTF-16 big-endian", "\xFE\xFF\0a\0\xE9\x20\x19"s, U"a\u00E9\u2019"},
      {"UTF-16 beyond the first plane", "\xFF\xFE\x35\xD8\x9C\xDC.\0"s, U"\U0001D49C."},
      {"UTF-16 lone surrogates", "\xFE\xFF\xD8\x35\0a\xDC\x9C"s, U"\uFFFDa\uFFFD"},
      {"UTF-16 with an odd last byte", "\xFF\xFE" "a\0b"s, U"a\uFFFD"},
      {"UTF-16 mark inside the text stays", "\xFF\xFE" "a\0\xFF\xFE"s, U"a\uFEFF"},
      // A NUL character is no text: four-byte text, or a binary file that
      // merely begins like a mark.
      {"UTF-32 little-endian", "\xFF\xFE\0\0a\0\0\0"s, std::nullopt},
      {"UTF-16 holding a NUL character", "\xFE\xFF\0a\0\0"s, std::nullopt},
      {"mark in the middle", "a\0\xFF\xFE"s, std::nullopt},
      // UTF-16 text with no ASCII in it holds no NUL byte.
      {"UTF-16 Arabic only", "\xFF\xFE\x27\x06\x44\x06\x39\x06"s, U"\u0627\u0644\u0639"},
      {"UTF-16 CJK only", "\xFE\xFF\x4E\x2D\x65\x87"s, U"\u4E2D\u6587"},
      {"FF FE without a NUL", "\xFF\xFE" "ab"s, U"\u6261"},
      {"only a UTF-16 mark: an empty Unicode file", "\xFF\xFE"s, U""},
      {"only a big-endian mark", "\xFE\xFF"s, U""},
      // A PDF or a rich-text document with no NUL in it is no text either.
      {"PDF", "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n"s, std::nullopt},
      {"rich text", "{\\rtf1\\ansi{\\fonttbl\\f0 Arial;}\\f0 Hello.\\par}"s, std::nullopt},
      {"PDF's start further in", "My notes on %PDF-1.4 files."s, U"My notes on %PDF-1.4 files."},
      {"rich text's start further in", " {\\rtf1}"s, U" {\\rtf1}"},
      {"%PDF without its dash", "%PDF1"s, U"%PDF1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fw::DecodeTextFile(c.bytes), c.want);
  }
}

TEST(Files, ReadRegularFileAndItsErrors) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("essay.txt");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a\x91q\x92\r\nb", 7);
  }
  EXPECT_EQ(fw::ReadRegularFile(path), std::string("a\x91q\x92\r\nb", 7));
  {
    QFile f(dir.filePath("empty.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(fw::ReadRegularFile(dir.filePath("empty.txt")), "");
  // A device is no file: it is not read, not even as an empty one.
  EXPECT_EQ(fw::ReadRegularFile("/dev/null"), std::nullopt);
  for (const QString& bad : {dir.filePath("missing.txt"), dir.path()}) {
    try {
      fw::ReadRegularFile(bad);
      ADD_FAILURE() << "no error for " << bad.toStdString();
    } catch (const fw::IOException& e) {
      EXPECT_EQ(std::string(e.what()), "The file \"" + bad.toStdString() + "\" could not be opened.");
    }
  }
}

TEST(Files, ResourcesFolderIsBesideTheExecutablesFolder) {
  QDir exe(fw::ExecutableFolder());
  EXPECT_EQ(exe.absolutePath(), QCoreApplication::applicationDirPath());
  exe.cdUp();
  EXPECT_EQ(QDir(fw::ResourcesFolder()).absolutePath(), exe.absoluteFilePath("Resources"));
}

}  // namespace

namespace {

TEST_F(ControlsTest, LockedControlsFollowTheEdgesTheyAreLockedTo) {
  struct Case {
    const char* name;
    bool left, top, right, bottom;
    int wantLeft, wantTop, wantWidth, wantHeight;
  };
  // The window grows by 100 x 50 from 1258 x 620; each area starts at
  // 10, 20, 300 x 200.
  const Case cases[] = {
      {"left and top only: stays", true, true, false, false, 10, 20, 300, 200},
      {"all four: grows both ways", true, true, true, true, 10, 20, 400, 250},
      {"left, top, bottom: taller", true, true, false, true, 10, 20, 300, 250},
      {"right and bottom only: moves", false, false, true, true, 110, 70, 300, 200},
  };
  std::vector<std::unique_ptr<fw::TextArea>> areas;
  for (const Case& c : cases) {
    areas.push_back(std::make_unique<fw::TextArea>(win->content()));
    areas.back()->SetGeometry(10, 20, 300, 200);
    areas.back()->SetLocks(c.left, c.top, c.right, c.bottom);
  }
  win->Show();
  win->SetSize(1358, 670);
  QCoreApplication::processEvents();
  for (size_t i = 0; i < areas.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(areas[i]->Left(), cases[i].wantLeft);
    EXPECT_EQ(areas[i]->Top(), cases[i].wantTop);
    EXPECT_EQ(areas[i]->Width(), cases[i].wantWidth);
    EXPECT_EQ(areas[i]->Height(), cases[i].wantHeight);
  }
}

}  // namespace

void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.left() << "," << r.top() << " " << r.width() << "x" << r.height();
}
void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace {

// A locked control's place depends on the window's last size and on where
// the control was last placed, never on the way the window got there: the
// distances to its locked edges come back exactly after any resizes, also
// after the window was too small for the control.
TEST_F(ControlsTest, LockedControlsLandAtOnePlaceWhateverTheResizes) {
  struct Case {
    const char* name;
    std::vector<QSize> sizes;  // the content sizes in turn; the last one counts
    int placeAfter;            // the areas are placed again after this size; -1: never
  };
  const Case cases[] = {
      {"grow", {{1400, 900}}, -1},
      {"shrink", {{900, 400}}, -1},
      {"grow then back", {{1600, 1000}, {1258, 620}}, -1},
      {"too small then back", {{64, 64}, {1258, 620}}, -1},
      {"too small then larger", {{64, 64}, {200, 90}, {1500, 800}}, -1},
      {"placed large, then back", {{1400, 900}, {1258, 620}}, 0},
      {"placed large, then too small, then larger", {{1400, 900}, {64, 64}, {1300, 700}}, 0},
      {"placed while too small, then back", {{64, 64}, {1258, 620}}, 0},
  };
  struct Lock {
    bool left, top, right, bottom;
  };
  const Lock locks[] = {
      {true, true, true, true}, {true, true, false, true}, {false, false, true, true}};
  win->Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    win->SetSize(1258, 620);
    QCoreApplication::processEvents();
    // Each area starts at 10, 20, 300 x 200 with its locks; a reference
    // area copies its place whenever the areas are placed again.
    std::vector<std::unique_ptr<fw::TextArea>> areas, copies;
    for (const Lock& l : locks) {
      areas.push_back(std::make_unique<fw::TextArea>(win->content()));
      areas.back()->SetGeometry(10, 20, 300, 200);
      areas.back()->SetLocks(l.left, l.top, l.right, l.bottom);
      copies.push_back(std::make_unique<fw::TextArea>(win->content()));
      copies.back()->SetGeometry(500, 500, 10, 10);
      copies.back()->SetLocks(l.left, l.top, l.right, l.bottom);
    }
    for (size_t i = 0; i < c.sizes.size(); ++i) {
      win->SetSize(c.sizes[i].width(), c.sizes[i].height());
      QCoreApplication::processEvents();
      if (static_cast<int>(i) != c.placeAfter) continue;
      for (size_t k = 0; k < areas.size(); ++k) {
        copies[k]->SetLeft(areas[k]->Left());
        copies[k]->SetTop(areas[k]->Top());
        copies[k]->SetHeight(areas[k]->Height());
        copies[k]->SetWidth(areas[k]->Width());
      }
    }
    const int dw = c.sizes.back().width() - 1258, dh = c.sizes.back().height() - 620;
    const QRect want[] = {
        {10, 20, 300 + dw, 200 + dh}, {10, 20, 300, 200 + dh}, {10 + dw, 20 + dh, 300, 200}};
    for (size_t k = 0; k < areas.size(); ++k) {
      SCOPED_TRACE(k);
      for (fw::TextArea* a :
           {areas[k].get(), c.placeAfter >= 0 ? copies[k].get() : areas[k].get()}) {
        EXPECT_EQ(QRect(a->Left(), a->Top(), a->Width(), a->Height()), want[k]);
        // Shown with the size it has, or none where it has none.
        EXPECT_EQ(a->widget()->size(), want[k].size().expandedTo(QSize(0, 0)));
      }
    }
  }
}

}  // namespace
