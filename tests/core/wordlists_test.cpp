// Word-list loaders: read once, keep the text, and keep the empty text when
// the folder or the file is missing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "core/wordlists.h"
#include "test_support.h"

namespace {

// Pairs the file a loader reads with the loader itself, so each test can write or remove every
// file and then call every loader in one loop.
struct Loader {
  const char* file;
  std::function<fw::Text()> load;
};

// File names are given exactly, spaces and letter case included, since Write and Remove build
// paths from them.
const Loader kLoaders[] = {
    {"CA words.txt", wordlists::CAwords},
    {"this exceptions.txt", wordlists::thisexceptions},
    {"inclusiveTxt.txt", wordlists::inclusiveTxt},
    {"LonelyTransitionals.txt", wordlists::LonelyTransitionals},
    {"FakeTransitionals.txt", wordlists::FakeTransitionals},
};

// Each test gets a new temporary directory with a Resources subfolder for the loaders. Every test
// expects its own first read, which shows that setting the folder makes the loaders read afresh.
// Passing an empty QString in TearDown restores the default folder, as WordListDefault shows.
class WordListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = dir.filePath("Resources");
    ASSERT_TRUE(QDir().mkpath(folder));
    wordlists::SetResourcesFolderForTests(folder);
  }
  void TearDown() override { wordlists::SetResourcesFolderForTests(QString()); }

  // Truncate makes a second write replace the old bytes. The QFile closes when it goes out of
  // scope, so the bytes are on disk before any loader reads them.
  void Write(const char* name, const QByteArray& bytes) {
    QFile f(QDir(folder).filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  void Remove(const char* name) { QFile::remove(QDir(folder).filePath(QString::fromUtf8(name))); }

  QTemporaryDir dir;
  QString folder;
};

// The two non-ASCII bytes must come back as the one accented character in the expected text, and
// the trailing "\r\n" must stay, so the loaders neither strip line ends nor trim.
TEST_F(WordListTest, EachLoaderReadsItsOwnFileAsUtf8) {
  for (const Loader& l : kLoaders) Write(l.file, QByteArray("list of ") + l.file + " na\xC3\xAFve,\r\n");
  for (const Loader& l : kLoaders)
    EXPECT_EQ(l.load(), U"list of " + fw::FromUtf8(l.file) + U" na\u00EFve,\r\n") << l.file;
}

// After the first load, editing or deleting the file does not change what each loader returns.
TEST_F(WordListTest, SecondCallReturnsFirstTextWithoutReadingAgain) {
  for (const Loader& l : kLoaders) Write(l.file, "first");
  for (const Loader& l : kLoaders) ASSERT_EQ(l.load(), U"first") << l.file;
  for (const Loader& l : kLoaders) Write(l.file, "edited");
  for (const Loader& l : kLoaders) EXPECT_EQ(l.load(), U"first") << l.file;
  for (const Loader& l : kLoaders) Remove(l.file);
  for (const Loader& l : kLoaders) EXPECT_EQ(l.load(), U"first") << l.file;
}

// A file missing at the first call stays empty even after it is written, and this does not affect
// a different loader whose file exists.
TEST_F(WordListTest, MissingFileStaysEmptyAfterInstalled) {
  Write("inclusiveTxt.txt", "chairman,");
  EXPECT_EQ(wordlists::CAwords(), U"");
  EXPECT_EQ(wordlists::inclusiveTxt(), U"chairman,");
  Write("CA words.txt", "however\\");
  EXPECT_EQ(wordlists::CAwords(), U"");
}

// An empty file is read once as empty text, and that result is kept too.
TEST_F(WordListTest, EmptyFileGivesEmptyText) {
  Write("FakeTransitionals.txt", "");
  EXPECT_EQ(wordlists::FakeTransitionals(), U"");
  Write("FakeTransitionals.txt", "thus,");
  EXPECT_EQ(wordlists::FakeTransitionals(), U"");
}

// With the folder missing, every loader returns empty for the rest of the run, even after the
// folder and its files are created.
TEST_F(WordListTest, MissingFolderGivesEmptyForEveryLoaderForTheRun) {
  wordlists::SetResourcesFolderForTests(dir.filePath("NoSuchFolder"));
  for (const Loader& l : kLoaders) EXPECT_EQ(l.load(), U"") << l.file;
  ASSERT_TRUE(QDir().mkpath(dir.filePath("NoSuchFolder")));
  for (const Loader& l : kLoaders) {
    QFile f(QDir(dir.filePath("NoSuchFolder")).filePath(QString::fromUtf8(l.file)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("now there");
  }
  for (const Loader& l : kLoaders) EXPECT_EQ(l.load(), U"") << l.file;
}

// A path that names a plain file is treated like a missing folder.
TEST_F(WordListTest, FolderGivenAsFileIsMissingFolder) {
  Write("plain", "x");
  wordlists::SetResourcesFolderForTests(QDir(folder).filePath("plain"));
  EXPECT_EQ(wordlists::thisexceptions(), U"");
}

// With no folder set, the default is the Resources folder inside the parent of the executable's
// directory. cdUp fails at a filesystem root, which the assertion catches.
TEST(WordListDefault, ResourcesBesideTheExecutablesFolder) {
  wordlists::SetResourcesFolderForTests(QString());
  QDir expected(QCoreApplication::applicationDirPath());
  ASSERT_TRUE(expected.cdUp());
  EXPECT_EQ(wordlists::ResourcesFolder(), expected.filePath("Resources"));
}

}  // namespace
