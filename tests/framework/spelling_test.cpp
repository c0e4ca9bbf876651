// Spell checking in a text area: which words are underlined, when, and that
// the underline never becomes part of the text, its formats or a copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QImage>
#include <QMainWindow>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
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

// The underlines as paragraph number, start and length.
using Places = std::vector<std::tuple<int, int, int>>;
Places UnderlinedPlaces(const fw::TextArea& a) {
  Places out;
  const QTextDocument* d = a.edit()->document();
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
    for (const auto& [start, length] : fw::SpellingUnderlines(b)) out.emplace_back(b.blockNumber(), start, length);
  return out;
}

bool IsRed(const QColor& c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
bool IsBlue(const QColor& c) { return c.blue() > 150 && c.red() < 110 && c.green() < 110; }

// Where the area shows pixels of a colour (red: the underlines), in its
// viewport's coordinates, within the band of rows given (all by default);
// an empty rectangle when nowhere.
QRect ColourOnScreen(const fw::TextArea& a, bool (*is)(const QColor&), int top = INT_MIN, int bottom = INT_MAX) {
  QTextEdit* e = a.edit();
  const QImage image = e->grab().toImage();
  const QPoint origin = e->viewport()->mapTo(e, QPoint(0, 0));
  QRect found;
  const int first = std::max<int64_t>(0, int64_t(top) + origin.y());
  const int last = static_cast<int>(std::min<int64_t>(image.height() - 1, int64_t(bottom) + origin.y()));
  for (int y = first; y <= last; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (is(image.pixelColor(x, y))) found |= QRect(x, y, 1, 1);
  return found.translated(-origin);
}

QRect RedOnScreen(const fw::TextArea& a) { return ColourOnScreen(a, IsRed); }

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
      // A full stop with no blank after it between a word and a capitalised
      // one: two words. Abbreviations, decimals, file names stay whole.
      {U"I recieve.The end.", {U"recieve"}},
      {U"It ended in 2020.Teh study ended.Then it grew.", {U"Teh"}},
      {U"The U.S.Army, a Ph.D.Thesis, e.g.Teh, data.csv, example.org, 3.5 cm.", {}},
      {U"I recieve,then wrte.", {U"recieve", U"wrte"}},
      // Runs of letters longer than any word are left alone.
      {Text(100, U'q'), {Text(100, U'q')}},
      {Text(101, U'q'), {}},
      // Letters outside the BMP count one each, not two UTF-16 units.
      {Text(60, U'q') + Text(40, U'\U0001D5BA'), {Text(60, U'q') + Text(40, U'\U0001D5BA')}},
      {Text(61, U'q') + Text(40, U'\U0001D5BA'), {}},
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
  // Mended in place: "rec|ieve", Delete, Right, "i": "receive". The word
  // being mended loses its wave at once and gets none while it is written.
  QTextCursor c = e->textCursor();
  c.setPosition(5);
  e->setTextCursor(c);
  QTest::keyClick(e, Qt::Key_Delete);
  EXPECT_TRUE(Underlined(*area).empty());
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

// Writes a small British and a small American dictionary into the folder,
// without the system's rule that reads a curly apostrophe as a straight one.
void WriteTestDictionaries(const QTemporaryDir& dir) {
  const std::pair<const char*, QByteArray> files[] = {{"en_GB.aff", "SET UTF-8\n"},
                                                      {"en_GB.dic", "3\ncolour\nisn't\nit\n"},
                                                      {"en_US.aff", "SET UTF-8\n"},
                                                      {"en_US.dic", "3\ncolor\nisn't\nit\n"}};
  for (const auto& [name, bytes] : files) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
}

TEST_F(SpellingTest, TheDictionaryIsTheWritersEnglishElseAmericanAndNoneUnderlinesNothing) {
  QTemporaryDir dir;
  WriteTestDictionaries(dir);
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


// One paragraph of about `words` words, one in about twelve misspelled.
Text OneParagraph(int words) {
  const char32_t* pieces[] = {U"the", U"students", U"wrte", U"their", U"essays", U"and", U"a", U"recieve",
                              U"notes", U"on", U"evidnce", U"daily"};
  Text t;
  for (int i = 0; i < words; ++i) {
    if (i > 0) t += U" ";
    t += pieces[(i * 7) % 12];
  }
  return t;
}

// Checks the whole text afresh and tells where that puts the underlines.
Places FreshlyChecked(fw::TextArea& a) {
  a.SetSpellChecking(false);
  a.SetSpellChecking(true);
  fw::testing::FinishSpellChecking();
  return UnderlinedPlaces(a);
}

class SpellingShownTest : public SpellingTest {
 protected:
  void SetUp() override {
    SpellingTest::SetUp();
    win->Show();
    QApplication::setActiveWindow(win->qwindow());
    area->SetFocus();
  }
  void TearDown() override {
    fw::testing::SetSpellingSliceClock({});
    SpellingTest::TearDown();
  }

 public:
  fw::TextArea& Area() const { return *area; }
  QTextEdit* e() const { return area->edit(); }
  void CaretAt(int pos) {
    QTextCursor c = e()->textCursor();
    c.setPosition(pos);
    e()->setTextCursor(c);
  }
  // From the caret to a line's start, where a blank is typed in front of
  // the word there and the caret put before it.
  void BetweenTwoBlanks() {
    QTest::keyClick(e(), Qt::Key_Home);
    QTest::keyClick(e(), Qt::Key_Space);
    QTest::keyClick(e(), Qt::Key_Left);
  }
};

// The event loop turned a few times, as it does between two keys.
void Turns() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// An input method's events: composing text shown at the caret, and text
// committed in its place.
void Compose(QTextEdit* e, const QString& text) {
  QInputMethodEvent ev(text, {});
  QApplication::sendEvent(e, &ev);
}
void Commit(QTextEdit* e, const QString& text) {
  QInputMethodEvent ev;
  ev.setCommitString(text);
  QApplication::sendEvent(e, &ev);
}

// Keys typed one by one, the event loop turning after each.
void Type(QTextEdit* e, const char* keys) {
  for (const char* k = keys; *k; ++k) {
    QTest::keyClicks(e, QString(QChar(*k)));
    Turns();
  }
}

TEST_F(SpellingShownTest, TheWordBeingWrittenHasNoWaveHoweverItIsWritten) {
  // Each way of writing: the text and caret it starts from, its steps
  // (after each, the event loop turns and the underlines are `writing`),
  // and a way of finishing the word, after which they are `finished`.
  struct Way {
    const char* name;
    Text text;
    int caret, anchor;
    std::vector<std::function<void(QTextEdit*)>> steps;
    std::vector<Text> writing;
    std::function<void(QTextEdit*)> finish;
    std::vector<Text> finished;
  };
  auto key = [](Qt::Key k, int times = 1) {
    return [k, times](QTextEdit* e) {
      for (int i = 0; i < times; ++i) QTest::keyClick(e, k);
    };
  };
  auto keys = [](const char* s) { return [s](QTextEdit* e) { QTest::keyClicks(e, s); }; };
  auto compose = [](const char* s) { return [s](QTextEdit* e) { Compose(e, s); }; };
  auto commit = [](const char* s) { return [s](QTextEdit* e) { Commit(e, s); }; };
  const Way ways[] = {
      {"typed in front of a word: \"vrey \" before \"cat\"", U"the cat", 4, 4,
       {keys("v"), keys("r"), keys("e"), keys("y")}, {}, keys(" "), {U"vrey"}},
      {"typed inside a word", U"the cat sat", 5, 5, {keys("z"), keys("z")}, {}, key(Qt::Key_Right, 5),
       {U"czzat"}},
      {"typed over a selected letter", U"the cat sat", 6, 5, {keys("q")}, {}, key(Qt::Key_Home), {U"cqt"}},
      {"a letter of the word being written selected and typed over", U"the te", 6, 6,
       {keys("h"),
        [](QTextEdit* e) {
          QTextCursor c = e->textCursor();
          c.setPosition(6);
          c.setPosition(5, QTextCursor::KeepAnchor);
          e->setTextCursor(c);
        },
        keys("x")},
       {}, key(Qt::Key_Home), {U"txh"}},
      {"a joining mark typed: \"isn't\"", U"it ", 3, 3, {keys("i"), keys("s"), keys("n"), keys("'"), keys("t")}, {},
       keys(" "), {}},
      {"keys in one turn of the event loop: the finished word waved", U"the cat", 7, 7, {keys(" tehx wrds")},
       {U"tehx"}, key(Qt::Key_Home), {U"tehx", U"wrds"}},
      {"an input method composing into a waved word, then committing", U"I saw teh", 9, 9,
       {compose("r"), compose("rr"), commit("r"), compose("s"), commit("s")}, {}, keys(","), {U"tehrs"}},
      {"an input method composing a new word and committing it", U"the cat", 7, 7,
       {keys(" "), compose("w"), compose("wr"), compose("wrd"), commit("wrd")}, {}, keys("."), {U"wrd"}},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Check(way.text);
    QTextCursor c = e()->textCursor();
    c.setPosition(way.anchor);
    c.setPosition(way.caret, QTextCursor::KeepAnchor);
    e()->setTextCursor(c);
    for (size_t i = 0; i < way.steps.size(); ++i) {
      SCOPED_TRACE(i);
      way.steps[i](e());
      Turns();
      EXPECT_EQ(Underlined(*area), way.writing);
    }
    way.finish(e());
    EXPECT_EQ(Underlined(*area), way.finished) << fw::ToUtf8(area->GetText());
  }
}

TEST_F(SpellingShownTest, AWordIsWavedAsSoonAsItIsFinished) {
  // "wrds" written in front of " and more": each way of finishing it.
  auto other = std::make_unique<fw::TextArea>(win->content());
  other->SetGeometry(10, 520, 200, 40);
  other->SetVisible(true);
  struct Finish {
    const char* name;
    std::function<void(SpellingShownTest&)> make;
  };
  const Finish finishes[] = {
      {"a blank typed", [](SpellingShownTest& t) { QTest::keyClick(t.e(), Qt::Key_Space); }},
      {"a punctuation mark typed", [](SpellingShownTest& t) { QTest::keyClicks(t.e(), ";"); }},
      {"Enter", [](SpellingShownTest& t) { QTest::keyClick(t.e(), Qt::Key_Return); }},
      {"the caret moved out by arrow keys", [](SpellingShownTest& t) { QTest::keyClick(t.e(), Qt::Key_Right); }},
      {"Home", [](SpellingShownTest& t) { QTest::keyClick(t.e(), Qt::Key_Home); }},
      {"End", [](SpellingShownTest& t) { QTest::keyClick(t.e(), Qt::Key_End); }},
      {"a click elsewhere in the text",
       [](SpellingShownTest& t) {
         QTextCursor at(t.e()->document());
         at.setPosition(13);
         QTest::mouseClick(t.e()->viewport(), Qt::LeftButton, {}, t.e()->cursorRect(at).center());
       }},
      {"the focus going to another area",
       [&other](SpellingShownTest&) {
         other->SetFocus();
         ASSERT_TRUE(other->edit()->hasFocus());
         Turns();
       }},
  };
  for (const Finish& f : finishes) {
    SCOPED_TRACE(f.name);
    Check(U" and more");
    area->SetFocus();
    CaretAt(0);
    Type(e(), "I wrds");
    ASSERT_TRUE(Underlined(*area).empty());
    ASSERT_EQ(e()->textCursor().position(), 6);
    f.make(*this);
    EXPECT_EQ(Underlined(*area), std::vector<Text>{U"wrds"});
  }
}

TEST_F(SpellingShownTest, UndoAndRedoLeaveTheWavesAFreshCheckGives) {
  Check(U"I saw teh cat");
  CaretAt(9);
  Type(e(), "x");
  ASSERT_TRUE(Underlined(*area).empty()) << "tehx being written";
  QTest::keyClick(e(), Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(area->GetText(), Text(U"I saw teh cat"));
  EXPECT_EQ(UnderlinedPlaces(*area), (Places{{0, 6, 3}}));
  QTest::keyClick(e(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(area->GetText(), Text(U"I saw tehx cat"));
  EXPECT_EQ(UnderlinedPlaces(*area), (Places{{0, 6, 4}}));
  // Cut and paste by their keys: the words they leave are finished.
  QTextCursor c = e()->textCursor();
  c.setPosition(2);
  c.setPosition(6, QTextCursor::KeepAnchor);
  e()->setTextCursor(c);
  QTest::keyClick(e(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(UnderlinedPlaces(*area), (Places{{0, 2, 4}}));
  CaretAt(static_cast<int>(fw::Len(area->GetText())));
  QApplication::clipboard()->setText(" wrds");
  QTest::keyClick(e(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Underlined(*area), (std::vector<Text>{U"tehx", U"wrds"}));
}

TEST_F(SpellingShownTest, KeysInOneTurnInALongParagraphWaveTheFinishedWordsOnly) {
  Check(OneParagraph(20000));
  const int waves = static_cast<int>(Underlined(*area).size());
  // Set again: checked in slices from the event loop, while the keys come.
  area->SetText(OneParagraph(20000));
  CaretAt(static_cast<int>(fw::Len(area->GetText())) / 2);
  BetweenTwoBlanks();
  QTest::keyClicks(e(), "tehx wrds ");
  QTest::keyClicks(e(), "mre");  // all in one turn of the event loop
  for (int i = 0; i < 100 && !fw::testing::SpellCheckingIdle(); ++i) QCoreApplication::processEvents();
  Turns();
  std::vector<Text> written;
  for (const Text& w : Underlined(*area))
    if (w == U"tehx" || w == U"wrds" || w == U"mre") written.push_back(w);
  EXPECT_EQ(written, (std::vector<Text>{U"tehx", U"wrds"}));
  EXPECT_EQ(Underlined(*area).size(), static_cast<size_t>(waves + 2));
}

TEST_F(SpellingShownTest, AnInputMethodInALongParagraphChecksOnlyWhatItWrote) {
  for (const int words : {40, 20000}) {
    SCOPED_TRACE(words);
    Check(OneParagraph(words));
    const size_t waves = Underlined(*area).size();
    CaretAt(static_cast<int>(fw::Len(area->GetText())) / 2);
    BetweenTwoBlanks();
    const int64_t before = fw::testing::SpellingWordsChecked(), read = fw::testing::SpellingCharactersRead();
    const std::function<void()> events[] = {
        [&] { Compose(e(), "t"); },         [&] { Compose(e(), "th"); },    [&] { Commit(e(), "the"); },
        [&] { QTest::keyClick(e(), Qt::Key_Space); }, [&] { Compose(e(), "w"); }, [&] { Commit(e(), "wrds"); },
        [&] { Compose(e(), "o"); },         [&] { Commit(e(), "on"); },
    };
    for (const auto& event : events) {
      event();
      // The other waves stay shown: none goes, none waits to come back.
      EXPECT_EQ(Underlined(*area).size(), waves);
      EXPECT_TRUE(fw::testing::SpellCheckingIdle());
      Turns();
    }
    QTest::keyClick(e(), Qt::Key_Space);
    EXPECT_EQ(Underlined(*area).size(), waves + 1) << "wrdson";
    EXPECT_LE(fw::testing::SpellingWordsChecked() - before, 12);
    EXPECT_LE(fw::testing::SpellingCharactersRead() - read, 8 * 1024);
  }
}

TEST_F(SpellingShownTest, AKeyChecksTheWordsItTouchesWhateverTheLengthOfItsParagraph) {
  std::vector<int64_t> counts;
  for (const int words : {40, 20000}) {
    SCOPED_TRACE(words);
    Check(OneParagraph(words));
    CaretAt(static_cast<int>(fw::Len(area->GetText())) / 2);
    QTest::keyClick(e(), Qt::Key_Home);  // at a line's start, between two words
    const int64_t before = fw::testing::SpellingWordsChecked();
    QTest::keyClicks(e(), "wrds ");
    QTest::keyClick(e(), Qt::Key_Backspace);
    QTest::keyClick(e(), Qt::Key_Space);
    QTest::keyClicks(e(), "x");
    QTest::keyClick(e(), Qt::Key_Backspace);
    fw::testing::FinishSpellChecking();
    counts.push_back(fw::testing::SpellingWordsChecked() - before);
  }
  EXPECT_EQ(counts[0], counts[1]);
  EXPECT_LE(counts[1], 16);
}

TEST_F(SpellingShownTest, EditsInTheMiddleOfAParagraphLeaveEveryUnderlineWhereAFreshCheckPutsIt) {
  // Each edit is made in the middle of a long paragraph (`at`, the start of
  // a word), the caret then moved away (a word being typed is not
  // underlined yet).
  struct Edit {
    const char* name;
    std::function<void(SpellingShownTest&, int middle)> make;
  };
  const Edit edits[] = {
      {"letters typed into a word",
       [](SpellingShownTest& t, int at) {
         t.CaretAt(at + 1);
         QTest::keyClicks(t.e(), "zz");
       }},
      {"a letter typed over a selected one",
       [](SpellingShownTest& t, int at) {
         QTextCursor c = t.e()->textCursor();
         c.setPosition(at + 1);
         c.setPosition(at + 2, QTextCursor::KeepAnchor);
         t.e()->setTextCursor(c);
         QTest::keyClicks(t.e(), "q");
       }},
      {"a stretch made bold",
       [](SpellingShownTest& t, int at) {
         t.Area().SetBold(at - 30, 60, true);
       }},
      {"a blank typed into a word, splitting it",
       [](SpellingShownTest& t, int at) {
         t.CaretAt(at + 2);
         QTest::keyClick(t.e(), Qt::Key_Space);
       }},
      {"a blank deleted, joining two words",
       [](SpellingShownTest& t, int at) {
         t.CaretAt(at);
         QTest::keyClick(t.e(), Qt::Key_Backspace);
       }},
      {"a word turned into a mail address",
       [](SpellingShownTest& t, int at) {
         t.CaretAt(at + 1);
         QTest::keyClicks(t.e(), "@");
       }},
      {"Enter in a word, splitting it and the paragraph",
       [](SpellingShownTest& t, int at) {
         t.CaretAt(at + 1);
         QTest::keyClick(t.e(), Qt::Key_Return);
       }},
      {"two paragraphs joined again",
       [](SpellingShownTest& t, int at) {
         t.CaretAt(at);
         QTest::keyClick(t.e(), Qt::Key_Return);
         QTest::keyClick(t.e(), Qt::Key_Backspace);
       }},
      {"a selection across a paragraph break deleted",
       [](SpellingShownTest& t, int at) {
         t.CaretAt(at);
         QTest::keyClick(t.e(), Qt::Key_Return);
         QTextCursor c = t.e()->textCursor();
         c.setPosition(at - 7);
         c.setPosition(at + 9, QTextCursor::KeepAnchor);
         t.e()->setTextCursor(c);
         QTest::keyClick(t.e(), Qt::Key_Delete);
       }},
      {"lines pasted",
       [](SpellingShownTest& t, int at) {
         t.CaretAt(at + 1);
         QApplication::clipboard()->setText("teh wrds\nand mre\nin three lnes");
         t.e()->paste();
       }},
      {"text of the same length pasted over a selection across a paragraph break",
       [](SpellingShownTest& t, int at) {
         t.CaretAt(at);
         QTest::keyClick(t.e(), Qt::Key_Return);
         // From a misspelled word before the break to past it; the first
         // paragraph ends sooner, before where that word was.
         const int from = static_cast<int>(t.e()->toPlainText().lastIndexOf("wrte", at - 1));
         QTextCursor c = t.e()->textCursor();
         c.setPosition(from - 1);
         c.setPosition(at + 13, QTextCursor::KeepAnchor);
         t.e()->setTextCursor(c);
         QString same = "x\n";
         while (same.size() < at + 13 - (from - 1)) same += "teh wrds mre ";
         QApplication::clipboard()->setText(same.left(at + 13 - (from - 1)));
         t.e()->paste();
       }},
      {"a long text pasted",
       [](SpellingShownTest& t, int at) {
         t.CaretAt(at + 1);
         QApplication::clipboard()->setText(fw::ToQ(OneParagraph(2000)));
         t.e()->paste();
       }},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    Check(OneParagraph(3000));
    // The start of a word near the middle.
    const QString text = fw::ToQ(area->GetText());
    const int middle = static_cast<int>(text.indexOf(u' ', text.size() / 2)) + 1;
    edit.make(*this, middle);
    CaretAt(0);
    fw::testing::FinishSpellChecking();
    const Places now = UnderlinedPlaces(*area);
    EXPECT_GT(now.size(), 200u);
    EXPECT_EQ(now, FreshlyChecked(*area));
  }
}

TEST_F(SpellingShownTest, AStretchWithoutBlanksTooLongForWordsIsPassedOverAndAKeyInItStaysShort) {
  auto stretch = [](int n) {
    Text t;
    for (int i = 0; i < n; ++i) t += U"teh,";
    return t;
  };
  // 400 and 4,000 characters hold words; 4,400 do not.
  EXPECT_EQ(Check(stretch(100)).size(), 100u);
  EXPECT_EQ(Check(stretch(1000)).size(), 1000u);
  EXPECT_EQ(Check(U"wrds " + stretch(1100) + U" teh"), (std::vector<Text>{U"wrds", U"teh"}));

  // Two stretches of 3,000 characters joined into one of 6,000: no word is
  // underlined, as a fresh check finds.
  const Text two = stretch(750) + U" " + stretch(750);
  EXPECT_EQ(Check(two).size(), 1500u);
  CaretAt(3001);
  QTest::keyClick(e(), Qt::Key_Backspace);
  CaretAt(0);
  fw::testing::FinishSpellChecking();
  EXPECT_TRUE(UnderlinedPlaces(*area).empty());
  EXPECT_EQ(UnderlinedPlaces(*area), FreshlyChecked(*area));

  // At the limit: 4,096 characters hold words, 4,097 none, whether set or
  // made by a key at the stretch's end.
  EXPECT_EQ(Check(stretch(1024)).size(), 1024u);
  EXPECT_TRUE(Check(stretch(1024) + U"q").empty());
  Check(stretch(1023) + U"teh");
  EXPECT_EQ(Underlined(*area).size(), 1024u);
  CaretAt(4095);
  QTest::keyClicks(e(), ",");
  EXPECT_EQ(Underlined(*area).size(), 1024u) << "4,096 characters";
  QTest::keyClicks(e(), "q");
  EXPECT_TRUE(Underlined(*area).empty()) << "4,097 characters";

  // A key in the middle of 20,000 and of 100,000 characters without a
  // blank: no word is looked up, and the text is passed over a piece at a
  // time: what is read is bounded by the longest stretch, the same for both.
  std::vector<int64_t> read;
  for (const int n : {5000, 25000}) {
    SCOPED_TRACE(n);
    Check(stretch(n));
    CaretAt(2 * n + 1);
    const int64_t words = fw::testing::SpellingWordsChecked(), chars = fw::testing::SpellingCharactersRead();
    QTest::keyClicks(e(), "ab");
    fw::testing::FinishSpellChecking();
    EXPECT_EQ(fw::testing::SpellingWordsChecked(), words);
    read.push_back(fw::testing::SpellingCharactersRead() - chars);
    EXPECT_TRUE(UnderlinedPlaces(*area).empty());
  }
  EXPECT_EQ(read[0], read[1]);
  EXPECT_LE(read[1], 2 * 6 * 4097);
}

TEST_F(SpellingShownTest, AStyleChangeIsLookedUpOnlyWhereItLies) {
  Check(OneParagraph(20000));
  const Places before = UnderlinedPlaces(*area);
  const int64_t checked = fw::testing::SpellingWordsChecked();
  area->SetBold(static_cast<int64_t>(fw::Len(area->GetText())) / 2 - 30, 60, true);
  fw::testing::FinishSpellChecking();
  EXPECT_LE(fw::testing::SpellingWordsChecked() - checked, 12);
  EXPECT_EQ(UnderlinedPlaces(*area), before);
}

TEST_F(SpellingShownTest, WhatWaitsToBeCheckedMovesWithLaterEdits) {
  Text lines;
  for (int i = 0; i < 100; ++i) lines += U"A line of right words and one wrng one.\n";
  Check(lines);
  // A long text pasted at the end waits for its slices; 2,000 characters
  // above it go before they run.
  CaretAt(static_cast<int>(fw::Len(lines)));
  QApplication::clipboard()->setText(fw::ToQ(lines + lines));
  e()->paste();
  QTextCursor c(e()->document());
  c.setPosition(100);
  c.setPosition(2100, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  fw::testing::FinishSpellChecking();
  EXPECT_EQ(UnderlinedPlaces(*area).size(), 250u);
  EXPECT_EQ(UnderlinedPlaces(*area), FreshlyChecked(*area));
}

TEST_F(SpellingShownTest, ASliceEndsWhenItsTimeIsUpAndTheNextGoesOnFromThere) {
  // Each look at the slice's clock finds a millisecond gone.
  int64_t now = 0;
  fw::testing::SetSpellingSliceClock([&now] { return now += 1'000'000; });
  area->SetText(OneParagraph(3000));
  int64_t checked = fw::testing::SpellingWordsChecked(), most = 0, turns = 0;
  while (!fw::testing::SpellCheckingIdle() && turns < 100000) {
    QCoreApplication::processEvents();
    const int64_t c = fw::testing::SpellingWordsChecked();
    most = std::max(most, c - checked);
    checked = c;
    ++turns;
  }
  EXPECT_TRUE(fw::testing::SpellCheckingIdle());
  EXPECT_LE(most, 8) << "words checked in one turn of the event loop";
  EXPECT_GT(turns, 100);
  fw::testing::SetSpellingSliceClock({});
  EXPECT_EQ(UnderlinedPlaces(*area), FreshlyChecked(*area));
}

TEST_F(SpellingShownTest, ASliceEndingOnAMisspelledWordInAStretchGoesOnAfterIt) {
  // One stretch without blanks of 1,000 misspelled words, and more after
  // it: slices end inside it, on misspelled words, and the next goes on
  // after the last word checked; no word is looked up twice.
  int64_t now = 0;
  fw::testing::SetSpellingSliceClock([&now] { return now += 1'000'000; });
  Text t = U"start ";
  for (int i = 0; i < 1000; ++i) t += U"teh,";
  t += U" and then wrds to end";
  area->SetText(t);  // its two ends checked at once, then all of it in slices
  const int64_t before = fw::testing::SpellingWordsChecked();
  int turns = 0;
  for (; turns < 100000 && !fw::testing::SpellCheckingIdle(); ++turns) QCoreApplication::processEvents();
  EXPECT_GT(turns, 100);
  EXPECT_EQ(fw::testing::SpellingWordsChecked() - before, 1006);
  EXPECT_EQ(Underlined(*area).size(), 1001u);
  fw::testing::SetSpellingSliceClock({});
  EXPECT_EQ(UnderlinedPlaces(*area), FreshlyChecked(*area));
}

TEST_F(SpellingShownTest, TheParagraphsShownAreCheckedFirst) {
  int64_t now = 0;
  fw::testing::SetSpellingSliceClock([&now] { return now += 1'000'000; });
  Text t;
  for (int i = 0; i < 400; ++i) t += U"A line of right words and one wrng one.\n";
  area->SetText(t);
  area->SetScrollPosition(200);
  QTest::qWait(1);  // shown, then the first slices
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const QTextBlock shown = e()->cursorForPosition(QPoint(5, 5)).block();
  ASSERT_GT(shown.blockNumber(), 150);
  EXPECT_EQ(fw::SpellingUnderlines(shown).size(), 1u) << "the paragraph shown at the top";
  EXPECT_TRUE(fw::SpellingUnderlines(e()->document()->findBlockByNumber(20)).empty()) << "a paragraph far above";
  EXPECT_FALSE(fw::testing::SpellCheckingIdle());
}

TEST_F(SpellingShownTest, TheWaveLiesUnderTheWordInEitherDirection) {
  // The misspelled word in blue: the wave must lie under the blue pixels.
  struct Case {
    const char* name;
    Text text;
  };
  const Case cases[] = {
      {"right-to-left paragraph, word at its start", U8("\u200Fteh مرحبا بكم")},
      {"right-to-left paragraph, word in its middle", U8("مرحبا teh بكم")},
      {"right-to-left paragraph, word at its end", U8("مرحبا بكم teh")},
      {"left-to-right paragraph with right-to-left words", U8("the مرحبا teh بكم dog")},
      {"left-to-right paragraph", U8("the cat teh dog")},
  };
  area->SetFontSize(14);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Check(c.text);
    ASSERT_EQ(Underlined(*area), std::vector<Text>{U"teh"});
    const int at = static_cast<int>(fw::ToQ(c.text).indexOf("teh"));
    area->SetColor(at, 3, 0x0000FF);
    const QRect word = ColourOnScreen(*area, IsBlue), wave = RedOnScreen(*area);
    ASSERT_FALSE(word.isEmpty());
    ASSERT_FALSE(wave.isEmpty());
    EXPECT_LE(wave.left(), word.left() + 2);
    EXPECT_GE(wave.right(), word.right() - 2);
    EXPECT_GE(wave.left(), word.left() - 4);
    EXPECT_LE(wave.right(), word.right() + 4);
    EXPECT_GE(wave.top(), word.center().y());
    EXPECT_LE(wave.bottom(), word.bottom() + 6);
  }
}

TEST_F(SpellingShownTest, TheWaveFollowsItsWordWhenTheTextBeforeItOnTheLineChanges) {
  // A plain area, measured by its one font: "cat" made "WWW" in place.
  area->SetFontSize(14);
  Check(U"the cat teh dog");
  const QRect was = RedOnScreen(*area);
  ASSERT_FALSE(was.isEmpty());
  QTextCursor c(e()->document());
  c.setPosition(4);
  c.setPosition(7, QTextCursor::KeepAnchor);
  c.insertText("WWW");
  fw::testing::FinishSpellChecking();
  const QRect wave = RedOnScreen(*area), word = Shown(*area, 8, 11);
  ASSERT_GT(word.left(), was.left() + 4) << "the word moved right";
  EXPECT_GE(wave.left(), word.left() - 1);
  EXPECT_LE(wave.right(), word.right() + 1);
}

TEST_F(SpellingShownTest, WhileAnInputMethodComposesTheWavesAfterItFollowTheirWords) {
  area->SetFontSize(14);
  Check(U"the cat teh dog");
  CaretAt(4);
  Compose(e(), "xxxxx");  // shown before "cat", not part of the text yet
  Turns();
  ASSERT_EQ(Underlined(*area), std::vector<Text>{U"teh"});
  // Where "teh" is laid out now: five characters further on.
  const QTextLayout* l = e()->document()->begin().layout();
  ASSERT_EQ(l->preeditAreaText(), QString("xxxxx"));
  const QTextLine line = l->lineAt(0);
  const qreal x = l->position().x() - e()->horizontalScrollBar()->value();
  const int left = static_cast<int>(x + line.cursorToX(8 + 5)), right = static_cast<int>(x + line.cursorToX(11 + 5));
  const QRect wave = RedOnScreen(*area);
  ASSERT_FALSE(wave.isEmpty());
  EXPECT_GE(wave.left(), left - 2);
  EXPECT_LE(wave.right(), right + 2);
  EXPECT_GE(wave.width(), right - left - 4);
  Commit(e(), "");
}

// What the screen shows of the area's viewport: the window's backing store,
// as last painted (nothing painted anew).
QImage ViewportOnScreen(const fw::TextArea& a) {
  QWidget* top = a.edit()->window();
  const QPixmap shot = top->screen()->grabWindow(top->winId());
  const QPoint at = a.edit()->viewport()->mapTo(top, QPoint(0, 0));
  return shot.toImage().copy(QRect(at, a.edit()->viewport()->size()));
}

TEST_F(SpellingShownTest, AnUnderlineFoundByASliceIsShownOnTheScreen) {
  Text t;
  for (int i = 0; i < 200; ++i) t += U"A line of right words and one wrng one.\n";
  area->SetText(t);  // shown first, then checked in slices
  for (int i = 0; i < 10000 && !fw::testing::SpellCheckingIdle(); ++i) QCoreApplication::processEvents();
  Turns();
  const QImage shown = ViewportOnScreen(*area);
  const QRect word = Shown(*area, 30, 34);  // "wrng" on the first line
  bool red = false;
  for (int y = word.center().y(); y <= word.bottom() + 4 && y < shown.height(); ++y)
    for (int x = word.left(); x <= word.right(); ++x) red = red || IsRed(shown.pixelColor(x, y));
  EXPECT_TRUE(red);
}

TEST_F(SpellingShownTest, AWordBrokenAcrossLinesHasTheWaveOnEach) {
  area->SetFontSize(14);
  area->SetGeometry(10, 10, 160, 300);
  const Text word = U"abcdefghijklmnopqrstuvwxyzabcdefghij";  // wider than a line
  Check(U"the " + word + U" dog");
  ASSERT_EQ(Underlined(*area), std::vector<Text>{word});
  const QTextLayout* l = e()->document()->begin().layout();
  area->SetColor(4, static_cast<int64_t>(fw::Len(word)), 0x0000FF);
  // Its first and last letters.
  const int first = l->lineForTextPosition(5).lineNumber(), last = l->lineForTextPosition(4 + 35).lineNumber();
  ASSERT_GT(last, first) << "the word is broken across lines";
  for (int i = first; i <= last; ++i) {
    SCOPED_TRACE(i);
    const QTextLine line = l->lineAt(i);
    const int top = static_cast<int>(l->position().y() + line.y()) - e()->verticalScrollBar()->value();
    const int bottom = top + static_cast<int>(line.height()) + 2;
    const QRect blue = ColourOnScreen(*area, IsBlue, top, bottom), red = ColourOnScreen(*area, IsRed, top, bottom);
    ASSERT_FALSE(blue.isEmpty());
    ASSERT_FALSE(red.isEmpty());
    EXPECT_LE(red.left(), blue.left() + 2);
    EXPECT_GE(red.right(), blue.right() - 2);
  }
}

TEST_F(SpellingShownTest, NothingIsCheckedForAnAreaBeingDestroyed) {
  QTest::keyClicks(e(), "I wrds");  // "wrds" held back: it is being typed
  ASSERT_TRUE(Underlined(*area).empty());
  ASSERT_TRUE(e()->hasFocus());
  const int64_t before = fw::testing::SpellingWordsChecked();
  area.reset();
  win.reset();  // the area with it, while it has the focus
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(fw::testing::SpellingWordsChecked(), before);
}

// A program of its own, started afresh (the dictionary is loaded once per
// process): its output.
QString Probe(const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QUILLORA_SPELLING_PROBE, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return "failed: " + p.readAllStandardError();
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

TEST(SpellingDictionaryTest, TheWritersLocaleFromTheEnvironmentChoosesTheDictionary) {
  QTemporaryDir dir;
  WriteTestDictionaries(dir);
  struct Case {
    const char* lang;
    const char* known;
  };
  const Case cases[] = {
      {"en_GB.UTF-8", "colour 1 color 0"},
      {"en_US.UTF-8", "colour 0 color 1"},
      {"de_DE.UTF-8", "colour 0 color 1"},  // not English: American English
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"}) env.remove(v);
    env.insert("LANG", c.lang);
    env.insert("DICPATH", dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    EXPECT_EQ(Probe({"locale"}, env).toStdString(), c.known);
  }
}

TEST(SpellingDictionaryTest, TheLoadingThreadIsJoinedBeforeTheApplicationEnds) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  EXPECT_EQ(Probe({"join"}, env).toStdString(), "joined 1");
}

}  // namespace
