// Texts a writer can paste or open that stress the whole analysis: each goes
// through a full run chosen from the menu, in virtual time, and the run must
// end with the first page or the no-findings notice shown, no error message,
// and the input area exactly as it was.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "../../bench/essay_gen.h"
#include "app/quillora.h"
#include "commands/run_control.h"
#include "core/window1.h"
#include "core/wordlists.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/menus.h"
#include "framework/scheduler.h"
#include "main_window_test_support.h"
#include "test_support.h"

namespace {

using fw::Text;

// Shown in the output area by a full run that found nothing.
const Text kNoFindingsNotice =
    U"Quillora could not detect any writing issues with the submitted text.\n\n"
    U"Please be aware that Quillora has a limited number of algorithms, and the fact that no "
    U"writing issues were found does not guarantee that the submitted text is of high quality or "
    U"even error free.\n\n"
    U"As such, you are strongly advised to\n\n"
    U"1/ Proofread your text yourself\n"
    U"2/ Have someone else read your text\n"
    U"3/ Use additional software to further check your text\n\n"
    U"If you do find any additional writing issues, please let us know. We like feedback too!\n";

// The message box after a run that produced pages.
const Text kUsageMessage =
    U"Use the Previous and Next buttons to see all identified writing issues.\n\n\n"
    U"Please note that everyone's text document is likely to use special keys for characters "
    U"such as apostrophes and quotation marks.\n\n"
    U"Quillora does its best to predict these variations; however, if the output sometimes "
    U"reveals a string of very strange characters then it's simply because your system and "
    U"Quillora are not quite 100% aligned.\n\n"
    U"For the most part, we have found these issues do not affect processing; however, please "
    U"email us specifics if there's an issue that you feel needs our attention. \n";

// Virtual time a full run may take: its nineteen pauses plus the time its
// analyzers count while they compute on the longest texts below.
constexpr int64_t kRunLimitMs = 4LL * 3600 * 1000;

Text Repeat(const Text& piece, size_t times) {
  Text t;
  t.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) t += piece;
  return t;
}

// About 2 MB of text without a single blank.
Text TwoMegabytesWithoutBlank() {
  const Text piece = U"Word.another,word;more-words(and)so.on";
  return Repeat(piece, 2 * 1024 * 1024 / piece.size() + 1);
}

class HostileInputsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = FreshMainWindow();
    wordlists::SetResourcesFolderForTests(QString(QUILLORA_SOURCE_DIR) + "/Resources");
    wordlists::ResetForTests();
    fw::testing::ClearMessages();
  }

  void TearDown() override {
    commands::StopEveryWorker(*w);
    for (fw::Timer* t : {&w->Timer1, &w->Timer2, &w->Timer3, &w->Timer4})
      t->SetMode(fw::Timer::Mode::Off);
  }

  // A full run from the menu on what the input area holds now; checks how
  // it ended.
  void FullRunEndsCleanly() {
    const Text before = w->inputtext->GetText();
    fw::testing::ClearMessages();
    ASSERT_TRUE(fw::ChooseMenuItem(U"ProcessAllIssues"));
    ASSERT_TRUE(fw::testing::RunUntil([&] { return !w->Timer1.Enabled(); }, kRunLimitMs))
        << "the run did not end; status: " << fw::ToUtf8(w->ProcessingText->GetText());
    EXPECT_EQ(fw::testing::RunningThreadCount(), 0);
    EXPECT_FALSE(w->ProcessingText->Visible());

    const Text out = w->outputtext->GetText();
    if (w->results.empty()) {
      EXPECT_EQ(out, kNoFindingsNotice);
      EXPECT_TRUE(fw::testing::Messages().empty());
      EXPECT_EQ(w->marker->GetText(), U"");
    } else {
      // The first page, its title (between the first two carets) in bold.
      const Text& page = w->results[0];
      ASSERT_EQ(fw::Left(page, 1), U"^");
      const int64_t close = fw::InStrB(2, page, U"^");
      ASSERT_GT(close, 2);
      const Text title = fw::Mid(page, 2, close - 2);
      EXPECT_EQ(fw::Left(out, fw::Len(title)), title);
      EXPECT_TRUE(w->outputtext->IsBold(0));
      EXPECT_FALSE(fw::Contains(out, U"^"));
      EXPECT_EQ(w->marker->GetText(),
                U"1  of  " + fw::Str(static_cast<int64_t>(w->results.size())));
      ASSERT_EQ(fw::testing::Messages().size(), 1u);
      EXPECT_EQ(fw::testing::Messages()[0], kUsageMessage);
    }
    EXPECT_TRUE(w->inputtext->GetText() == before) << "the input area was changed";
  }

  Window1* w = nullptr;
};

struct PastedCase {
  const char* name;
  std::function<Text()> text;
};

TEST_F(HostileInputsTest, PastedTextsEndInAResultOrTheNotice) {
  const std::vector<PastedCase> cases = {
      {"empty", [] { return Text(); }},
      {"one letter", [] { return Text(U"a"); }},
      {"one period", [] { return Text(U"."); }},
      {"one caret", [] { return Text(U"^"); }},
      {"only blanks", [] { return Text(U"      \t   \t "); }},
      {"only line ends", [] { return Text(U"\n\n\n\r\n\r\r\n\n"); }},
      {"only periods", [] { return Repeat(U".", 500); }},
      {"periods and blanks", [] { return Repeat(U". ", 300) + U"\n\n" + Repeat(U" .", 300); }},
      {"only carets", [] { return Repeat(U"^", 301); }},
      {"only tildes", [] { return Repeat(U"~", 300); }},
      {"carets and tildes", [] { return Repeat(U"^~ ", 200); }},
      {"2 MB without a blank", TwoMegabytesWithoutBlank},
      {"200,000-word essay", [] { return bench::GenerateEssay(200000); }},
      {"NUL characters",
       [] {
         using namespace std::string_literals;
         return U"The study shows. \0\0\0This is it.\0 Then more text follows here. \0\n\n"s +
                Text(20, U'\0') + U"Last.\0"s;
       }},
      {"Arabic", [] {
         return Repeat(U"هذه دراسة مهمة جدا. الطلاب يتعلمون كثيرا؟ لكن النتائج، وفقا للباحثين، غير واضحة. ",
                       40);
       }},
      {"emoji", [] {
         return Repeat(U"Students love 😀 emoji 👍🏽 in essays. The family 👨‍👩‍👧 agrees 🎉. "
                       U"This 🤔 is why 5 😀 may have 💥 been. ",
                       30);
       }},
      {"Arabic, emoji and English paragraphs", [] {
         return Text(U"مرحبا بالعالم 🌍. However, this shows that 12 students don't care. ") +
                U"\n\n" + U"😀😀😀 (Smith, 2019) 👍. References\n\nSmith, J. (2019). كتاب. Press.";
       }},
      {"protected-period marks typed", [] {
         return Repeat(U"Dr..| Smith wrote this..| and..| more..| text. Then..| ..| ..|", 20);
       }},
      {"quote-end marks typed", [] {
         return Repeat(U"He said \"yes._|\" and 'no._|' then._| ._|\". ._|'. It ended. ", 20);
       }},
      {"no-date marks typed", [] {
         return Repeat(U"(n/d/ The study (Smith, n/d/) and (n.d.) (n/d/. (N/D/ ended. ", 20);
       }},
      {"tildes typed", [] {
         return Repeat(U"This~ is ~a text~ with~ \"tildes~\". and~, commas. ~. ", 20);
       }},
      {"carets typed", [] {
         return Repeat(U"^Title^ This is ^bold^ text. An ^unpaired caret. ^^ Then more. ", 20) + U"^";
       }},
      {"every mark together", [] {
         return Repeat(U"..| ._| (n/d/ ~ ^ ...| ._|\". ^~^ (n/d/..| ", 50);
       }},
  };
  for (const PastedCase& c : cases) {
    SCOPED_TRACE(c.name);
    w->inputtext->SetText(c.text());
    FullRunEndsCleanly();
  }
}

// Bytes that are not UTF-8 in a file the writer opens: the file is read as
// Windows-1256 and appended after a line end, and the full run on it ends
// like any other. The same bytes with a NUL among them are not text: the
// file is refused with a message and the input area keeps what it held.
TEST_F(HostileInputsTest, OpenedFileWithInvalidUtf8) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // C3 28: a lead byte without its continuation; E2 82: a cut sequence;
  // FF and FE never occur in UTF-8. The second file ends in a NUL.
  const std::string bytes = "Caf\xC3\x28 \xE2\x82 essay\xFF\xFE. The data shows it.";
  const QString path = QDir(dir.path()).filePath("invalid.txt");
  const QString withNul = QDir(dir.path()).filePath("with-nul.txt");
  for (const auto& [file, content] :
       {std::pair{path, bytes}, std::pair{withNul, bytes + std::string(1, '\0')}}) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content.data(), static_cast<qint64>(content.size()));
  }
  w->inputtext->SetText(U"My text.");
  fw::testing::QueueOpenFileResult({withNul, path});
  ASSERT_TRUE(fw::ChooseMenuItem(U"OpenFile"));
  // Windows-1256: C3 is U+0623, E2 U+00E2, 82 U+201A, FF U+06D2, FE U+200F.
  const Text expected =
      U"My text.\nCaf\u0623( \u00E2\u201A essay\u06D2\u200F. The data shows it.";
  ASSERT_TRUE(w->inputtext->GetText() == expected) << fw::ToUtf8(w->inputtext->GetText());
  ASSERT_EQ(fw::testing::Messages().size(), 1u);
  EXPECT_EQ(fw::InStrB(fw::testing::Messages()[0], U"\"with-nul.txt\" is not a plain text file"), 1);
  FullRunEndsCleanly();
}

}  // namespace
