// The dialog that sets the custom number of sentences.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTextEdit>

#include "framework/spelling.h"
#include "main_window/sentence_window.h"
#include "main_window_fixture.h"

namespace {

using fw::Text;

class SentenceDialogTest : public MainWindowTest {
 protected:
  void TearDown() override {
    if (SentenceWindow* d = SentenceWindow::Existing()) d->Close();
    MainWindowTest::TearDown();
  }
};

TEST_F(SentenceDialogTest, OpensWithItsDesign) {
  SentenceWindow* d = SentenceWindow::Instance();
  EXPECT_EQ(d->Title(), U"Enter Number of Sentences");
  EXPECT_TRUE(d->Visible());
  EXPECT_EQ(d->Width(), 528);
  EXPECT_EQ(d->Height(), 78);
  EXPECT_EQ(d->NumberField()->GetText(), U"3");
  EXPECT_EQ(d->NumberField()->Left(), 224);
  EXPECT_EQ(d->NumberField()->Top(), 11);
  EXPECT_EQ(d->NumberField()->Width(), 80);
  EXPECT_EQ(d->NumberField()->Height(), 22);
  EXPECT_EQ(d->Button1()->Caption(), U"OK");
  EXPECT_EQ(d->Button1()->Left(), 224);
  EXPECT_EQ(d->Button1()->Top(), 38);
  EXPECT_EQ(d->Button1()->Width(), 80);
  EXPECT_EQ(d->Button1()->Height(), 20);
  EXPECT_TRUE(d->Button1()->button()->isDefault());
  // The number field is a one-line field and nothing in the dialog checks
  // spelling: it has no text area.
  EXPECT_NE(qobject_cast<QLineEdit*>(d->NumberField()->widget()), nullptr);
  EXPECT_TRUE(d->content()->findChildren<QTextEdit*>().isEmpty());
  // One dialog at a time.
  EXPECT_EQ(SentenceWindow::Instance(), d);
}

struct EntryCase {
  const char* name;
  Text entry;
  bool valid;
  int64_t stored;  // customNoSent afterwards
};

class SentenceEntry : public SentenceDialogTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SentenceEntry, StoresANumberOrAsksForOne) {
  const EntryCase& c = GetParam();
  Window1::customNoSent = 7;
  SentenceWindow* d = SentenceWindow::Instance();
  d->NumberField()->SetText(c.entry);
  d->Button1()->Push();
  EXPECT_EQ(Window1::customNoSent, c.stored);
  ASSERT_EQ(fw::testing::Messages().size(), 1u);
  EXPECT_EQ(fw::testing::Messages()[0],
            c.valid ? U"The value of the variable is now: " + fw::Str(c.stored)
                    : Text(U"Please enter a valid value."));
  // Closed either way.
  EXPECT_EQ(SentenceWindow::Existing(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SentenceEntry,
    ::testing::Values(EntryCase{"Five", U"5", true, 5},
                      EntryCase{"TruncatedNotRounded", U"2.9", true, 2},
                      EntryCase{"Zero", U"0", true, 0},
                      EntryCase{"NegativeKept", U"-4", true, -4},
                      EntryCase{"NegativeFractionTowardZero", U"-2.9", true, -2},
                      EntryCase{"Empty", U"", false, 7},
                      EntryCase{"Letters", U"abc", false, 7},
                      // The field has no length limit: the last digit counts.
                      EntryCase{"LongerThan32767Characters", Text(40000, U'0') + U"5", true, 5},
                      // Beyond the integer's range the value saturates.
                      EntryCase{"TooLarge", U"1e30", true, INT64_MAX},
                      EntryCase{"TooSmall", U"-1e30", true, INT64_MIN},
                      // Infinity and not-a-number are no values.
                      EntryCase{"Infinity", U"inf", false, 7},
                      EntryCase{"NotANumber", U"nan", false, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys as the writer types them: to the widget that has the keyboard focus
// in the dialog.
void Type(SentenceWindow* d, Qt::Key key, const QString& text = QString()) {
  QWidget* target = d->qwindow()->focusWidget();
  ASSERT_NE(target, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

TEST_F(SentenceDialogTest, OpensReadyForTheNumber) {
  SentenceWindow* d = SentenceWindow::Instance();
  QCoreApplication::processEvents();
  QLineEdit* field = d->NumberField()->lineEdit();
  EXPECT_EQ(d->qwindow()->focusWidget(), field);
  EXPECT_EQ(field->selectedText(), "3");
  // The tab order stays: OK first, the field second.
  EXPECT_EQ(d->Button1()->widget()->nextInFocusChain(), field);
}

struct TypedCase {
  const char* name;
  std::vector<std::pair<Qt::Key, QString>> keys;  // typed right after the dialog opened
  int64_t stored;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class SentenceTyping : public SentenceDialogTest,
                       public ::testing::WithParamInterface<TypedCase> {};

// Typing at once replaces the "3", and Enter confirms it once.
TEST_P(SentenceTyping, TypedNumberReplacesTheThree) {
  const TypedCase& c = GetParam();
  SentenceWindow* d = SentenceWindow::Instance();
  QCoreApplication::processEvents();
  for (const auto& [key, text] : c.keys) Type(d, key, text);
  Type(d, Qt::Key_Return, "\r");
  EXPECT_EQ(Window1::customNoSent, c.stored);
  EXPECT_EQ(fw::testing::Messages(),
            std::vector<Text>{U"The value of the variable is now: " + fw::Str(c.stored)});
  EXPECT_EQ(SentenceWindow::Existing(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SentenceTyping,
    ::testing::Values(TypedCase{"OneDigit", {{Qt::Key_5, "5"}}, 5},
                      TypedCase{"TwoDigits", {{Qt::Key_1, "1"}, {Qt::Key_2, "2"}}, 12},
                      TypedCase{"EnterAlone", {}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A writer who set a number and opens Settings again sees that number, and
// OK alone keeps it; after a clear the dialog shows 3 again.
TEST_F(SentenceDialogTest, ReopenedDialogShowsTheNumberInForce) {
  SentenceWindow* d = SentenceWindow::Instance();
  d->NumberField()->SetText(U"6");
  d->Button1()->Push();
  ASSERT_EQ(Window1::customNoSent, 6);

  SentenceWindow* again = SentenceWindow::Instance();
  EXPECT_TRUE(again->Visible());
  EXPECT_EQ(again->NumberField()->GetText(), U"6");
  again->Button1()->Push();
  EXPECT_EQ(Window1::customNoSent, 6);
  ASSERT_EQ(fw::testing::Messages().size(), 2u);  // one for each OK
  EXPECT_EQ(fw::testing::Messages().back(), U"The value of the variable is now: 6");

  w->_cleartextbtn_Action();  // Options > Clear the Text
  ASSERT_EQ(Window1::customNoSent, 3);
  EXPECT_EQ(SentenceWindow::Instance()->NumberField()->GetText(), U"3");
}

TEST_F(SentenceDialogTest, ClosedWithoutOkStoresNothing) {
  SentenceWindow* d = SentenceWindow::Instance();
  d->NumberField()->SetText(U"9");
  d->Close();
  EXPECT_EQ(Window1::customNoSent, 3);
  EXPECT_EQ(SentenceWindow::Existing(), nullptr);
  EXPECT_TRUE(fw::testing::Messages().empty());
}

}  // namespace
