// Opening text files into the input area.
#include <QDir>

#include "main_window_fixture.h"

namespace {

using fw::Text;

// The Windows-1256 file's 0x91/0x92 and 0x93/0x94 pairs come in straight.
const Text k1256Text = U"He said 'hello' and \"bye\".";
// The UTF-8 file read as Windows-1256: the curly single quotation marks come
// back curly; the curly double ones stay three characters each (U+00E2
// U+20AC U+0153 and U+00E2 U+20AC U+200C); the em dash is U+00E2 U+20AC and a
// straightened U+201D; "é" (C3 A9) is U+0623 U+00A9.
const Text kUtf8Text = U"A \u2018word\u2019 and \u00E2\u20AC\u0153quote\u00E2\u20AC\u200C "
                       U"\u00E2\u20AC\" caf\u0623\u00A9";

TEST_F(MainWindowTest, OpeningTwoFilesAppendsEachAfterALineEnd) {
  fw::testing::QueueOpenFileResult(
      {FixturePath("main_window/quotes-1256.txt"), FixturePath("main_window/quotes-utf8.txt")});
  w->OpenMyFile->Push();
  EXPECT_EQ(w->inputtext->GetText(), U"\n" + k1256Text + U"\n" + kUtf8Text);
  EXPECT_FALSE(w->Canvas2->Visible());
  EXPECT_TRUE(fw::testing::Messages().empty());
  EXPECT_EQ(Window1::workingtext, U"");

  ASSERT_EQ(fw::testing::OpenFileDialogsShown().size(), 1u);
  const fw::OpenFileDialog& d = fw::testing::OpenFileDialogsShown()[0];
  EXPECT_EQ(d.Title, U"Select Files");
  EXPECT_EQ(d.ActionButtonCaption, U"Select Files");
  EXPECT_EQ(d.CancelButtonCaption, U"Cancel");
  EXPECT_EQ(d.PromptText, U"Select one or more files");
  EXPECT_EQ(d.SuggestedFileName, U"");
  EXPECT_EQ(d.InitialFolder, fw::DocumentsFolder());
  EXPECT_TRUE(d.AllowMultipleSelections);
}

TEST_F(MainWindowTest, OpeningAddsToTheTextThere) {
  w->inputtext->SetText(U"My essay.");
  fw::testing::QueueOpenFileResult({FixturePath("main_window/quotes-1256.txt")});
  w->OpenMyFile->Push();
  EXPECT_EQ(w->inputtext->GetText(), U"My essay.\n" + k1256Text);

  // An empty file adds one line end; a position without a file is skipped.
  fw::testing::QueueOpenFileResult({QString(), FixturePath("main_window/empty.txt")});
  w->OpenMyFile->Push();
  EXPECT_EQ(w->inputtext->GetText(), U"My essay.\n" + k1256Text + U"\n");
}

TEST_F(MainWindowTest, CancellingChangesNothing) {
  w->OpenMyFile->Push();  // nothing queued: the writer cancels
  EXPECT_EQ(w->inputtext->GetText(), U"");
  EXPECT_TRUE(w->Canvas2->Visible());
  EXPECT_TRUE(fw::testing::Messages().empty());
  EXPECT_EQ(fw::testing::OpenFileDialogsShown().size(), 1u);
}

TEST_F(MainWindowTest, UnreadableFileIsNamedAndLosesNothing) {
  struct Case {
    const char* name;
    QString path;
  } cases[] = {
      {"missing", FixturePath("main_window/no-such-file.txt")},
      {"folder", FixturePath("main_window")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fw::testing::ClearMessages();
    w->inputtext->SetText(U"Kept.");
    fw::testing::QueueOpenFileResult({FixturePath("main_window/quotes-1256.txt"), c.path,
                                      FixturePath("main_window/quotes-utf8.txt")});
    w->OpenMyFile->Push();
    // The file before it stays appended; the one after it is not read.
    EXPECT_EQ(w->inputtext->GetText(), U"Kept.\n" + k1256Text);
    ASSERT_EQ(fw::testing::Messages().size(), 1u);
    EXPECT_NE(fw::InStrB(fw::testing::Messages()[0], fw::FromQ(c.path)), 0);
  }
}

}  // namespace
