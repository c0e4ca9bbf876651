// Opening text files into the input area.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "main_window_fixture.h"

namespace {

using fw::Text;

// The Windows-1256 file's 0x91/0x92 and 0x93/0x94 pairs come in straight.
const Text k1256Text = U"He said 'hello' and \"bye\".";
// The UTF-8 file "A ‘word’ and “quote” — café" read as UTF-8: its curly
// quotation marks are straightened like those of a Windows-1256 file; the
// dash and the accent arrive as written.
const Text kUtf8Text = U"A 'word' and \"quote\" \u2014 caf\u00E9";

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

// Each kind of file a writer brings, into an empty input area: valid UTF-8
// (with or without a byte-order mark) as UTF-8, anything else as Windows-1256,
// and the quotation marks straightened and repaired either way.
TEST_F(MainWindowTest, OpenedFileIsDecodedByWhatItHolds) {
  struct Case {
    const char* name;
    std::string bytes;
    Text want;
  };
  const Case cases[] = {
      {"ASCII", "He said 'hi'.\nBye.", U"He said 'hi'.\nBye."},
      {"UTF-8", "\xE2\x80\x9CNa\xC3\xAFve\xE2\x80\x9D \xE2\x80\x93 it\xE2\x80\x99s caf\xC3\xA9.",
       U"\"Na\u00EFve\" \u2013 it's caf\u00E9."},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF\xE2\x80\x98R\xC3\xA9sum\xC3\xA9\xE2\x80\x99",
       U"'R\u00E9sum\u00E9'"},
      // Characters a mis-decoded copy left in a UTF-8 file: the repairs run.
      {"UTF-8 holding a mis-decoded quotation mark", "don\xC3\xA2\xE2\x82\xAC\xE2\x84\xA2t",
       U"don\u2019t"},
      {"Windows-1256", "\x93Quoted\x94 and \x91single\x92 \xC7\xE1\xDA\xD1\xC8\xED\xC9",
       U"\"Quoted\" and 'single' \u0627\u0644\u0639\u0631\u0628\u064A\u0629"},
      // One byte that is not UTF-8 makes the whole file Windows-1256, as
      // before: the UTF-8 accent arrives as two characters of the code page.
      {"invalid UTF-8", "caf\xC3\xA9 \x92ok\x92", U"caf\u0623\u00A9 'ok'"},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromUtf8(c.name) + ".txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
    f.close();
    w->inputtext->SetText(U"");
    fw::testing::QueueOpenFileResult({path});
    w->OpenMyFile->Push();
    EXPECT_EQ(w->inputtext->GetText(), U"\n" + c.want);
  }
  EXPECT_TRUE(fw::testing::Messages().empty());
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
