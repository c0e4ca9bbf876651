// The dialog that sets the custom number of sentences.
#include <QLineEdit>
#include <QPushButton>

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
                      // Beyond the integer's range the value saturates.
                      EntryCase{"TooLarge", U"1e30", true, INT64_MAX},
                      EntryCase{"TooSmall", U"-1e30", true, INT64_MIN},
                      // Infinity and not-a-number are no values.
                      EntryCase{"Infinity", U"inf", false, 7},
                      EntryCase{"NotANumber", U"nan", false, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SentenceDialogTest, NewDialogStartsAtThreeAgain) {
  SentenceWindow* d = SentenceWindow::Instance();
  d->NumberField()->SetText(U"5");
  d->Button1()->Push();
  ASSERT_EQ(Window1::customNoSent, 5);

  SentenceWindow* again = SentenceWindow::Instance();
  EXPECT_TRUE(again->Visible());
  EXPECT_EQ(again->NumberField()->GetText(), U"3");
  EXPECT_EQ(Window1::customNoSent, 5);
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
