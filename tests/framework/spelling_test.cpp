// Spell checking in a text area: which words are underlined, when, and that
// the underline never becomes part of the text, its formats or a copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>
#include <vector>

#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/spell_dictionary.h"
#include "framework/spelling.h"
#include "framework/window.h"
#include "test_support.h"

using fw::Text;

namespace {

// The underlined stretches of the area's text, in order.
std::vector<Text> Underlined(const fw::TextArea& a) {
  std::vector<Text> out;
  const QTextDocument* d = a.edit()->document();
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
    for (const auto& [start, length] : fw::SpellingUnderlines(b)) out.push_back(fw::FromQ(b.text().mid(start, length)));
  return out;
}

// Where the area shows red (the underlines), in its viewport's coordinates;
// an empty rectangle when nowhere.
QRect RedOnScreen(const fw::TextArea& a) {
  QTextEdit* e = a.edit();
  const QImage image = e->grab().toImage();
  QRect red;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 110 && c.blue() < 110) red |= QRect(x, y, 1, 1);
    }
  return red.translated(-e->viewport()->mapTo(e, QPoint(0, 0)));
}

// The stretch of text from start to end (UTF-16) as shown: its left and right
// edges and the bottom of its line, in the viewport's coordinates.
QRect Shown(const fw::TextArea& a, int start, int end) {
  QTextCursor c(a.edit()->document());
  c.setPosition(start);
  const QRect from = a.edit()->cursorRect(c);
  c.setPosition(end);
  const QRect to = a.edit()->cursorRect(c);
  return QRect(QPoint(from.left(), from.top()), QPoint(to.right(), from.bottom()));
}

class SpellingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::testing::ClearMessages();
    win = std::make_unique<fw::Window>();
    win->SetSize(800, 600);
    area = std::make_unique<fw::TextArea>(win->content());
    area->SetGeometry(10, 10, 700, 500);
    area->SetSpellChecking(true);
    fw::testing::FinishSpellChecking();  // the system's dictionary in use
    ASSERT_TRUE(fw::spelling::DictionaryReady()) << "hunspell-en-us is not installed";
  }
  void TearDown() override {
    area.reset();
    win.reset();
  }
  // Sets the text as the program does and lets the checking end.
  std::vector<Text> Check(const Text& t) {
    area->SetText(t);
    fw::testing::FinishSpellChecking();
    return Underlined(*area);
  }
  std::unique_ptr<fw::Window> win;
  std::unique_ptr<fw::TextArea> area;
};

TEST_F(SpellingTest, WhichWordsAreUnderlined) {
  struct Case {
    Text text;
    std::vector<Text> underlined;
  };
  const Case cases[] = {
      {U"I recieve letters.", {U"recieve"}},
      {U"I receive letters.", {}},
      {U"It isn't here.", {}},
      {U8("It isn’t here."), {}},
      {U8("It isnt’ here."), {U"isnt"}},
      {U8("The students’ essays and the students' essays."), {}},
      {U"A wel-known well-known view.", {U"wel-known"}},
      {U"Covid-19 in the 1990s, in 42 cases.", {}},
      {U"See https://exmple.org/teh-wrds or smiht@exmple.com or www.exmple.com/wrds.", {}},
      {U"Studies (e.g. Smith et al., 2020) agree, i.e. often.", {}},
      {U"Recieve it. Receive it.", {U"Recieve"}},
      {U"RECIEVE the APA and NGO rules.", {}},
      {U8("Quillora shows Quillora’s pages."), {}},
      {U8("Слово and سلام stay."), {}},
      {U"Two lines: teh\nand wrds.", {U"teh", U"wrds"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fw::ToUtf8(c.text));
    EXPECT_EQ(Check(c.text), c.underlined);
  }
}

TEST_F(SpellingTest, TheTextItsFormatsHistoryAndChangeEventStayAsTheyAre) {
  area->SetUndoableSets(true);
  area->SetText(U"Title\nA recieve and teh bold word.");
  area->SetStyle(0, 5, true, 0x409BFC, 16);
  area->SetBold(8, 7, true);
  area->SetColor(20, 3, 0xFF0000);
  QTextDocument* d = area->edit()->document();
  const QString html = d->toHtml();
  const int undoSteps = d->availableUndoSteps();
  const Text text = area->GetText();
  int changes = 0;
  area->TextChange = [&] { ++changes; };
  area->SetSpellChecking(false);
  area->SetSpellChecking(true);
  fw::testing::FinishSpellChecking();
  EXPECT_EQ(Underlined(*area), (std::vector<Text>{U"recieve", U"teh"}));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(area->GetText(), text);
  EXPECT_EQ(d->toHtml().toStdString(), html.toStdString());  // every character format as it was
  EXPECT_EQ(d->availableUndoSteps(), undoSteps);
  EXPECT_TRUE(area->IsBold(8));
  EXPECT_FALSE(area->IsBold(16));
  EXPECT_EQ(area->ColorAt(20), 0xFF0000u);
  EXPECT_EQ(area->PointSizeAt(0), 16);

  // Copying takes the text and its own formats only, in plain and rich text.
  area->edit()->selectAll();
  area->edit()->copy();
  const QMimeData* m = QApplication::clipboard()->mimeData();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->text(), QString("Title\nA recieve and teh bold word."));
  ASSERT_TRUE(m->hasHtml());
  EXPECT_FALSE(m->html().contains("underline", Qt::CaseInsensitive)) << m->html().toStdString();
  EXPECT_TRUE(m->html().contains("font-weight:700")) << m->html().toStdString();

  // Switched off, the underlines go.
  area->SetSpellChecking(false);
  EXPECT_TRUE(Underlined(*area).empty());
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(d->toHtml().toStdString(), html.toStdString());
}

TEST_F(SpellingTest, ATypedWordIsUnderlinedOnceTypedAndLosesItWhenMended) {
  win->Show();
  QApplication::setActiveWindow(win->qwindow());
  area->SetFocus();
  ASSERT_TRUE(area->edit()->hasFocus());
  QTextEdit* e = area->edit();
  QTest::keyClicks(e, "I recieve");
  EXPECT_TRUE(Underlined(*area).empty()) << "underlined while being typed";
  QTest::keyClicks(e, " it");
  EXPECT_EQ(Underlined(*area), std::vector<Text>{U"recieve"});
  // Mended in place: "rec|ieve", Delete, Right, "i": "receive".
  QTextCursor c = e->textCursor();
  c.setPosition(5);
  e->setTextCursor(c);
  QTest::keyClick(e, Qt::Key_Delete);
  EXPECT_EQ(Underlined(*area), std::vector<Text>{U"receve"});
  QTest::keyClick(e, Qt::Key_Right);
  QTest::keyClick(e, Qt::Key_I);
  EXPECT_EQ(area->GetText(), Text(U"I receive it"));
  EXPECT_TRUE(Underlined(*area).empty());
  // A word held back while typed is checked once the caret leaves it.
  c.movePosition(QTextCursor::End);
  e->setTextCursor(c);
  QTest::keyClicks(e, " wrds");
  EXPECT_TRUE(Underlined(*area).empty());
  c.setPosition(0);
  e->setTextCursor(c);
  EXPECT_EQ(Underlined(*area), std::vector<Text>{U"wrds"});
}

TEST_F(SpellingTest, TheUnderlineIsDrawnInRedUnderTheWordWhereverTheTextIsScrolled) {
  win->Show();
  area->SetFontSize(14);
  Check(U"the cat teh dog");
  const QRect red = RedOnScreen(*area), word = Shown(*area, 8, 11);
  ASSERT_FALSE(red.isEmpty());
  EXPECT_GE(red.left(), word.left() - 1);
  EXPECT_LE(red.right(), word.right() + 1);
  EXPECT_GE(red.width(), word.width() - 3);
  EXPECT_GE(red.top(), word.center().y());
  EXPECT_LE(red.bottom(), word.bottom() + 4);

  Check(U"the cat the dog");
  EXPECT_TRUE(RedOnScreen(*area).isEmpty());

  // Far down a long text, scrolled into view.
  Text t;
  for (int i = 0; i < 300; ++i) t += U"a line of right words\n";
  const int at = static_cast<int>(fw::Len(t)) + 2;
  t += U"a wrng word\n";
  for (int i = 0; i < 300; ++i) t += U"a line of right words\n";
  Check(t);
  QTextCursor c(area->edit()->document());
  c.setPosition(at);
  area->edit()->setTextCursor(c);
  area->edit()->ensureCursorVisible();
  const QRect far = RedOnScreen(*area), farWord = Shown(*area, at, at + 4);
  ASSERT_FALSE(far.isEmpty());
  EXPECT_GE(far.left(), farWord.left() - 1);
  EXPECT_LE(far.right(), farWord.right() + 1);
  EXPECT_GE(far.top(), farWord.center().y());
  EXPECT_LE(far.bottom(), farWord.bottom() + 4);
}

TEST_F(SpellingTest, ALongTextIsCheckedInSlicesFromTheEventLoopOnlyItsTwoEndsAtOnce) {
  Text t = U"Teh ";
  for (int i = 0; i < 400; ++i) t += U"A line of right words and one wrng one.\n";
  t += U"the end wrds";
  area->SetText(t);
  // The words at the change's two ends at once, the rest from the event loop.
  EXPECT_EQ(Underlined(*area), (std::vector<Text>{U"Teh", U"wrds"}));
  for (int i = 0; i < 10000 && Underlined(*area).size() < 402; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(Underlined(*area).size(), 402u);
}

TEST_F(SpellingTest, TheDictionaryIsTheWritersEnglishElseAmericanAndNoneUnderlinesNothing) {
  QTemporaryDir dir;
  auto write = [&](const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  // Small dictionaries without the system's rule that reads a curly
  // apostrophe as a straight one.
  write("en_GB.aff", "SET UTF-8\n");
  write("en_GB.dic", "3\ncolour\nisn't\nit\n");
  write("en_US.aff", "SET UTF-8\n");
  write("en_US.dic", "3\ncolor\nisn't\nit\n");
  const Text text = U8("colour isn’t color it");
  fw::spelling::ReloadDictionaryForTests(false, {dir.path().toStdString()}, "en_GB");
  EXPECT_EQ(Check(text), std::vector<Text>{U"color"});
  fw::spelling::ReloadDictionaryForTests(false, {dir.path().toStdString()}, "");
  EXPECT_EQ(Check(text), std::vector<Text>{U"colour"});

  // No dictionary: nothing is underlined, nothing is said; the underlines
  // shown before go.
  QTemporaryDir empty;
  fw::spelling::ReloadDictionaryForTests(false, {empty.path().toStdString()});
  fw::testing::FinishSpellChecking();
  EXPECT_FALSE(fw::spelling::DictionaryReady());
  EXPECT_TRUE(Underlined(*area).empty());
  EXPECT_TRUE(Check(U"teh wrds").empty());
  EXPECT_TRUE(fw::testing::Messages().empty());

  fw::spelling::ReloadDictionaryForTests(true);
  EXPECT_EQ(Check(U"teh"), std::vector<Text>{U"teh"});
}

}  // namespace
