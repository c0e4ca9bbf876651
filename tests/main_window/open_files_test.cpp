// Opening text files into the input area.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "framework/files.h"
#include "main_window_fixture.h"
#include "pipe_support.h"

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
  EXPECT_EQ(w->inputtext->edit()->textCursor().position(), 0);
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
  // The writer's caret, wherever it stood, goes to the start of the text.
  QTextEdit* e = w->inputtext->edit();
  QTextCursor typing = e->textCursor();
  typing.movePosition(QTextCursor::End);
  e->setTextCursor(typing);
  fw::testing::QueueOpenFileResult({FixturePath("main_window/quotes-1256.txt")});
  w->OpenMyFile->Push();
  EXPECT_EQ(w->inputtext->GetText(), U"My essay.\n" + k1256Text);
  EXPECT_EQ(e->textCursor().position(), 0);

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

// Writes the bytes to a file of that name in the folder; returns its path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const std::string& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return QString();
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return path;
}

// The bytes of a literal, NULs included.
template <size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

// What a word processor's document, a PDF and an image begin with.
const std::string kDocxBytes = Bytes("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00") +
                               "[Content_Types].xml\xAD\x92\xCBN\xC3\x30";
// Its first NUL lies far from the start, inside a compressed stream.
const std::string kPdfBytes = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Length 5000 >>\nstream\n" +
                              std::string(4000, 'x') + Bytes("\x9C\x00\x7F") +
                              "\nendstream\nendobj\n%%EOF\n";
const std::string kPngBytes =
    Bytes("\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR\x00\x00\x01\x00\x00\x00\x01\x00\x08\x06");

// What a chosen path is: a file holding the bytes, or a path that is no
// regular file: a named pipe another program waits to write the bytes to,
// one that no program writes to, a device, a socket, or a file holding the
// bytes that another program replaces by a named pipe just as the Open looks
// at it.
enum class Kind { File, NamedPipe, LonelyPipe, Device, Socket, FileBecomingPipe };

// A socket at a path, listening, as a program that serves through one would
// leave it.
class SocketAtPath {
 public:
  explicit SocketAtPath(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (fd_ < 0 || static_cast<size_t>(native.size()) >= sizeof address.sun_path) return;
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
             ::listen(fd_, 1) == 0;
  }
  ~SocketAtPath() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

// Each kind of file a writer brings, chosen with a text file after it into a
// text already there: text of every encoding is appended, quotation marks
// straightened and repaired either way; a file that is not text, and a path
// that is no regular file, leaves the input area as it was, is named in one
// message saying how to bring the essay in, and the file after it is still
// read.
TEST_F(MainWindowTest, OpenedFileIsReadByWhatItHolds) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<Text> want;  // none: not a text file
    Kind kind = Kind::File;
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
      // UTF-16 by its mark, which goes; its quotation marks like any other.
      {"UTF-16 little-endian",
       Bytes("\xFF\xFE\x1C\x20H\x00i\x00\x1D\x20 \x00\x19\x20s\x00\n\x00\xE9\x00"),
       U"\"Hi\" 's\n\u00E9"},
      {"UTF-16 big-endian",
       Bytes("\xFE\xFF\x20\x18\x00H\x00i\x20\x19\x00\n\x06\x27"), U"'Hi'\n\u0627"},
      {"word-processor document", kDocxBytes, std::nullopt},
      {"PDF", kPdfBytes, std::nullopt},
      {"image", kPngBytes, std::nullopt},
      {"NUL bytes behind a UTF-8 mark", Bytes("\xEF\xBB\xBFgood\x00"), std::nullopt},
      // UTF-16 by its mark even with no NUL byte: text without ASCII, and the
      // empty file a text editor saves as "Unicode".
      {"UTF-16 Arabic", Bytes("\xFF\xFE\x27\x06\x44\x06\x39\x06\x31\x06\x28\x06\x4A\x06\x29\x06"),
       U"\u0627\u0644\u0639\u0631\u0628\u064A\u0629"},
      {"UTF-16 CJK", Bytes("\xFE\xFF\x4E\x2D\x65\x87\x30\x02"), U"\u4E2D\u6587\u3002"},
      {"empty Unicode file", Bytes("\xFF\xFE"), U""},
      // A PDF and a rich-text document may hold no NUL at all.
      {"PDF without a NUL", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n%%EOF\n", std::nullopt},
      {"rich-text document", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times;}}\\f0 My essay.\\par}",
       std::nullopt},
      // No regular file: a pipe would be read until its writer ends, a
      // device without end. A program waiting to write to the pipe is not
      // let go into a pipe that nobody reads.
      {"named pipe", "Text that comes through a pipe.", std::nullopt, Kind::NamedPipe},
      // A plain open of a pipe without a writer waits for one for ever.
      {"lonely pipe", "", std::nullopt, Kind::LonelyPipe},
      {"null", "", std::nullopt, Kind::Device},
      // A socket is no file to read either.
      {"socket", "", std::nullopt, Kind::Socket},
      // A file when the Open is chosen, a pipe no program writes to when it
      // is looked at: what was looked at is what counts.
      {"file becoming a pipe", "Text of the file that was there.", std::nullopt,
       Kind::FileBecomingPipe},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString path;
    std::optional<PipeWriterProgram> writer;
    std::optional<StandInWriter> standIn;
    std::optional<SocketAtPath> socket;
    switch (c.kind) {
      case Kind::File:
      case Kind::FileBecomingPipe:
        path = WriteFile(dir, QString::fromUtf8(c.name) + ".chosen", c.bytes);
        break;
      case Kind::NamedPipe:
      case Kind::LonelyPipe:
        path = dir.filePath(QString::fromUtf8(c.name) + ".chosen");
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (c.kind == Kind::NamedPipe) {
          writer.emplace(path, c.bytes);
          ASSERT_TRUE(writer->Started());
        }
        break;
      case Kind::Device:
        path = "/dev/" + QString::fromUtf8(c.name);
        break;
      case Kind::Socket:
        path = dir.filePath("socket");
        socket.emplace(path);
        ASSERT_TRUE(socket->Bound());
        break;
    }
    ASSERT_FALSE(path.isEmpty());
    if (c.kind == Kind::LonelyPipe || c.kind == Kind::FileBecomingPipe) standIn.emplace(path);
    if (c.kind == Kind::FileBecomingPipe) {
      fw::testing::SetBeforeFileOpen([&path](const QString& opened) {
        if (opened != path) return;
        QFile::remove(path);
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
      });
    }
    fw::testing::ClearMessages();
    w->inputtext->SetText(U"My essay.");
    fw::testing::QueueOpenFileResult({path, FixturePath("main_window/quotes-utf8.txt")});
    w->OpenMyFile->Push();
    fw::testing::SetBeforeFileOpen(nullptr);
    if (standIn) {
      EXPECT_FALSE(standIn->Finish()) << "the Open waited for a writer of the pipe";
    }
    if (writer) {
      // The pipe was not even opened: its writer waits on, and its bytes
      // still reach the reader it waits for.
      EXPECT_TRUE(writer->StillWaiting()) << "the Open let the pipe's writer go";
      EXPECT_EQ(writer->ReadAll(), c.bytes);
      EXPECT_TRUE(writer->EndedWell());
    }
    EXPECT_EQ(w->inputtext->GetText(),
              U"My essay." + (c.want ? U"\n" + *c.want : Text()) + U"\n" + kUtf8Text);
    if (c.want) {
      EXPECT_TRUE(fw::testing::Messages().empty());
    } else {
      EXPECT_EQ(fw::testing::Messages().size(), 1u);
      if (fw::testing::Messages().empty()) continue;
      EXPECT_EQ(fw::testing::Messages()[0],
                U"\"" + fw::FromQ(QFileInfo(path).fileName()) +
                    U"\" is not a plain text file, so Quillora cannot read it. Save it as "
                    U"plain text (.txt) from your word processor, or copy its text and paste it "
                    U"here.");
    }
  }
}

// Several files that are not text among text files: the text files are
// appended in their order, and one message names the others, after them.
TEST_F(MainWindowTest, SeveralFilesThatAreNotTextShareOneMessage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString docx = WriteFile(dir, "essay.docx", kDocxBytes);
  const QString pdf = WriteFile(dir, "essay.pdf", kPdfBytes);
  const QString png = WriteFile(dir, "chart.png", kPngBytes);
  const QString utf8 = FixturePath("main_window/quotes-utf8.txt");
  const QString cp1256 = FixturePath("main_window/quotes-1256.txt");

  fw::testing::QueueOpenFileResult({docx, cp1256, pdf, png, utf8});
  w->OpenMyFile->Push();
  EXPECT_EQ(w->inputtext->GetText(), U"\n" + k1256Text + U"\n" + kUtf8Text);
  ASSERT_EQ(fw::testing::Messages().size(), 1u);
  EXPECT_EQ(fw::testing::Messages()[0],
            U"\"essay.docx\", \"essay.pdf\" and \"chart.png\" are not plain text files, so "
            U"Quillora cannot read them. Save each one as plain text (.txt) from your word "
            U"processor, or copy its text and paste it here.");

  // Only files that are not text: the input area and its placeholder stay.
  fw::testing::ClearMessages();
  w->inputtext->SetText(U"");
  w->Canvas2->SetVisible(true);
  fw::testing::QueueOpenFileResult({png, docx});
  w->OpenMyFile->Push();
  EXPECT_EQ(w->inputtext->GetText(), U"");
  EXPECT_TRUE(w->Canvas2->Visible());
  ASSERT_EQ(fw::testing::Messages().size(), 1u);
  EXPECT_EQ(fw::InStrB(fw::testing::Messages()[0], U"\"chart.png\" and \"essay.docx\" are not"), 1);

  // A file that cannot be read still stops the command; the files before it
  // that are not text are named first.
  fw::testing::ClearMessages();
  fw::testing::QueueOpenFileResult({pdf, cp1256, dir.filePath("missing.txt"), utf8});
  w->OpenMyFile->Push();
  EXPECT_EQ(w->inputtext->GetText(), U"\n" + k1256Text);
  ASSERT_EQ(fw::testing::Messages().size(), 2u);
  EXPECT_EQ(fw::InStrB(fw::testing::Messages()[0], U"\"essay.pdf\" is not a plain text file"), 1);
  EXPECT_NE(fw::InStrB(fw::testing::Messages()[1], fw::FromQ(dir.filePath("missing.txt"))), 0);
}

// One Open adds the new text at the end and leaves what is there alone;
// however many files it brings, it is one step of the undo history.
TEST_F(MainWindowTest, OneOpenAppendsAtTheEndAsOneUndoStep) {
  const Text essay = U"My essay.\n\nSecond paragraph.";
  w->inputtext->SetText(essay);
  QTextDocument* doc = w->inputtext->edit()->document();
  const int lengthBefore = doc->characterCount();
  struct Change {
    int at, removed, added;
  };
  std::vector<Change> changes;
  const QMetaObject::Connection watch = QObject::connect(
      doc, &QTextDocument::contentsChange,
      [&](int at, int removed, int added) { changes.push_back({at, removed, added}); });
  int textChanges = 0;
  const QMetaObject::Connection count =
      QObject::connect(w->inputtext->edit(), &QTextEdit::textChanged, [&] { ++textChanges; });

  fw::testing::QueueOpenFileResult({FixturePath("main_window/quotes-1256.txt"),
                                    FixturePath("main_window/quotes-utf8.txt"),
                                    FixturePath("main_window/empty.txt")});
  w->OpenMyFile->Push();
  QObject::disconnect(watch);
  QObject::disconnect(count);

  EXPECT_EQ(w->inputtext->GetText(), essay + U"\n" + k1256Text + U"\n" + kUtf8Text + U"\n");
  // Nothing of the essay was taken out and put back.
  ASSERT_FALSE(changes.empty());
  for (const Change& c : changes) {
    EXPECT_GE(c.at, lengthBefore - 1);
    EXPECT_LE(c.removed, 1);  // at most the document's own last paragraph end
  }
  EXPECT_EQ(textChanges, 1);

  // Opens that bring no text add no step of their own.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  fw::testing::QueueOpenFileResult({dir.filePath("missing.txt")});
  w->OpenMyFile->Push();
  fw::testing::QueueOpenFileResult({WriteFile(dir, "a.pdf", "%PDF-1.4\n")});
  w->OpenMyFile->Push();
  w->OpenMyFile->Push();  // cancelled

  // One undo takes the whole Open back, one redo brings it again.
  const Text opened = w->inputtext->GetText();
  doc->undo();
  EXPECT_EQ(w->inputtext->GetText(), essay);
  doc->redo();
  EXPECT_EQ(w->inputtext->GetText(), opened);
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
