// The run-analysis program: its JSON against the same run done here, in this
// process, through the same menu items; its option handling, its JSON
// encoding and its errors.
#include <gtest/gtest.h>

#ifndef QUILLORA_RUN_ANALYSIS

TEST(RunAnalysisProgram, IsBuiltWithTheBenchmarks) {
  GTEST_SKIP() << "run-analysis is built only with QUILLORA_BENCH";
}

#else

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// What a run leaves in the shared analysis state.
struct RunState {
  std::vector<Text> results;
  Text ProcessEverythingTextResult;
  Text QFResultTxt;
  Text singleMethodOutput;
  Text workingtext;
  Text CheckALLsubmenu;
};

struct ProgramResult {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

ProgramResult RunProgram(const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(QUILLORA_RUN_ANALYSIS), args);
  const bool finished = p.waitForStarted(60000) && p.waitForFinished(600000);
  ProgramResult r;
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  r.exitCode = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return r;
}

Text FromJson(const QJsonValue& v) { return fw::FromQ(v.toString()); }

// The program's JSON object, or nothing when it is not exactly that.
std::optional<RunState> ParseState(const QByteArray& json) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject o = doc.object();
  const char* keys[] = {"results",     "ProcessEverythingTextResult", "QFResultTxt",
                        "singleMethodOutput", "workingtext",          "CheckALLsubmenu"};
  if (o.size() != 6) return std::nullopt;
  for (const char* k : keys)
    if (!o.contains(k)) return std::nullopt;
  if (!o["results"].isArray()) return std::nullopt;
  RunState s;
  for (const QJsonValue& page : o["results"].toArray()) {
    if (!page.isString()) return std::nullopt;
    s.results.push_back(FromJson(page));
  }
  s.ProcessEverythingTextResult = FromJson(o["ProcessEverythingTextResult"]);
  s.QFResultTxt = FromJson(o["QFResultTxt"]);
  s.singleMethodOutput = FromJson(o["singleMethodOutput"]);
  s.workingtext = FromJson(o["workingtext"]);
  s.CheckALLsubmenu = FromJson(o["CheckALLsubmenu"]);
  return s;
}

// The file's text as the program reads it: UTF-8, invalid bytes as U+FFFD.
Text ReadUtf8(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return Text();
  const QByteArray bytes = f.readAll();
  return fw::FromUtf8(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QString Fixture(const char* name) { return FixturePath("run_analysis/") + name; }

// How the in-process run is started and when its state is read.
enum class Ending {
  Timer1,  // full, single-page and frequency runs: read after Timer1's end
  Timer2,  // final report: read after Timer2's end
  Group,   // read when the group-end signal appears, before Timer4 empties it
  Single,  // read when the command returns, before Timer3 empties the output
};

struct RunCase {
  const char* run;       // --run value
  const char32_t* item;  // the menu item the application runs it from
  Ending ending;
  bool pages = true;  // the essay gives the run at least one page
};

class RunAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = FreshMainWindow();
    UseResources(QUILLORA_INSTALLED_RESOURCES);
    fw::testing::ClearMessages();
  }

  void TearDown() override {
    commands::StopEveryWorker(*w);
    for (fw::Timer* t : {&w->Timer1, &w->Timer2, &w->Timer3, &w->Timer4})
      t->SetMode(fw::Timer::Mode::Off);
    Window1::ResetSharedState();
    wordlists::SetResourcesFolderForTests(QUILLORA_INSTALLED_RESOURCES);
    wordlists::ResetForTests();
  }

  static void UseResources(const QString& folder) {
    wordlists::SetResourcesFolderForTests(folder);
    wordlists::ResetForTests();
  }

  RunState Capture() const {
    return RunState{w->results,
                    Window1::ProcessEverythingTextResult,
                    Window1::QFResultTxt,
                    Window1::singleMethodOutput,
                    Window1::workingtext,
                    Window1::CheckALLsubmenu};
  }

  // The run done here: the file's text pasted, the menu item chosen, the
  // virtual clock run until the run's end.
  RunState InProcess(const RunCase& c, const QString& file) {
    const Text text = ReadUtf8(file);
    EXPECT_FALSE(text.empty()) << file.toStdString();
    w->inputtext->SetText(text);
    std::optional<RunState> state;
    switch (c.ending) {
      case Ending::Timer1:
        EXPECT_TRUE(fw::ChooseMenuItem(c.item));
        EXPECT_TRUE(fw::testing::RunUntil([&] { return !w->Timer1.Enabled(); }, 600000));
        state = Capture();
        break;
      case Ending::Timer2:
        App()->_AnalyzeFinalReportDraft_Action();
        EXPECT_TRUE(fw::testing::RunUntil([&] { return !w->Timer2.Enabled(); }, 600000));
        state = Capture();
        break;
      case Ending::Group:
        EXPECT_TRUE(fw::ChooseMenuItem(c.item));
        EXPECT_TRUE(fw::testing::RunUntil(
            [&] { return fw::Eq(Window1::CheckALLsubmenu, U"Last Algorithm"); }, 600000));
        state = Capture();
        EXPECT_TRUE(fw::testing::RunUntil([&] { return !w->Timer4.Enabled(); }, 600000));
        break;
      case Ending::Single:
        EXPECT_TRUE(fw::ChooseMenuItem(c.item));
        state = Capture();
        EXPECT_TRUE(fw::testing::RunUntil(
            [&] { return w->Timer3.GetMode() == fw::Timer::Mode::Off; }, 600000));
        break;
    }
    return *state;
  }

  // Runs the program with --json and returns what it printed, checked to be
  // a clean success.
  RunState ProgramState(const QStringList& args) {
    const ProgramResult r = RunProgram(QStringList{"--json"} + args);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const std::optional<RunState> s = ParseState(r.out);
    EXPECT_TRUE(s.has_value()) << "not the expected JSON object: " << r.out.left(300).toStdString();
    return s.value_or(RunState{});
  }

  static void ExpectSame(const RunState& program, const RunState& here) {
    EXPECT_EQ(program.results, here.results);
    EXPECT_EQ(program.ProcessEverythingTextResult, here.ProcessEverythingTextResult);
    EXPECT_EQ(program.QFResultTxt, here.QFResultTxt);
    EXPECT_EQ(program.singleMethodOutput, here.singleMethodOutput);
    EXPECT_EQ(program.workingtext, here.workingtext);
    EXPECT_EQ(program.CheckALLsubmenu, here.CheckALLsubmenu);
  }

  Window1* w = nullptr;
};

const RunCase kRuns[] = {
    {"full", U"ProcessAllIssues", Ending::Timer1},
    {"singlepage", U"AnalyzeProcessEverythingsinglepage", Ending::Timer1},
    {"frequency", U"AnalyzeQuilloraFrequenciesQF", Ending::Timer1},
    {"group:paragraph", U"CheckAllParagraphAnalyze", Ending::Group},
    {"group:sentence", U"CheckAllSentenceAnalyze", Ending::Group},
    {"group:wording", U"CheckAllWordAnalyze", Ending::Group},
    // The reference checks look only at papers of 1000 words and more.
    {"group:reference", U"CheckAllReferenceAnalyze", Ending::Group, false},
    {"group:textual", U"CheckAllTextualAnalyze", Ending::Group},
    {"final", U"AnalyzeFinalReportDraft", Ending::Timer2},
    {"single:SentenceLength", U"AnalyzeSentenceLength", Ending::Single},
    {"single:FakeTransitionals", U"faketransitionalsmenu", Ending::Single},
    {"single:ParagraphEndings", U"ParagrahEndings", Ending::Single},
    {"single:FakeFriend", U"AnalyzeFakeFriends", Ending::Single},
};

// Every kind of run, with the installed word lists the program uses by
// default: the program leaves what the same run leaves here.
TEST_F(RunAnalysisTest, EveryRunLeavesWhatTheSameRunLeavesInProcess) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.run);
    SetUp();
    const RunState program = ProgramState({"--run", c.run, Fixture("essay.txt")});
    const RunState here = InProcess(c, Fixture("essay.txt"));
    ExpectSame(program, here);
    // The essay gives every kind of run something to leave; every analyzer
    // of a run writes its frequency row.
    if (c.ending == Ending::Single) {
      EXPECT_FALSE(program.singleMethodOutput.empty());
    } else {
      EXPECT_EQ(!program.results.empty(), c.pages);
      EXPECT_FALSE(program.QFResultTxt.empty());
    }
    // A group run's end signal is printed as the run left it.
    if (c.ending == Ending::Group) {
      EXPECT_EQ(program.CheckALLsubmenu, U"Last Algorithm");
    }
    TearDown();
  }
}

// The sentence count, the teaching lines and the word-list folder reach the
// run: the same settings here give the same state.
TEST_F(RunAnalysisTest, OptionsReachTheRun) {
  const RunState program = ProgramState({"--run", "full", "--custom-no-sent", "2",
                                         "--no-explanations", "--resources",
                                         Fixture("resources"), Fixture("essay.txt")});
  Window1::customNoSent = 2;
  Window1::Explanationboolean = false;
  UseResources(Fixture("resources"));
  const RunState here = InProcess(kRuns[0], Fixture("essay.txt"));
  ExpectSame(program, here);
  // The folder's one lonely transitional opens one paragraph of the essay;
  // the installed list also holds the "However, " of another.
  EXPECT_NE(fw::InStr(program.QFResultTxt, U"Quillora: Lonely Transitionals\t1\n"), 0);
}

TEST_F(RunAnalysisTest, InstalledWordListsAreTheDefault) {
  const RunState program = ProgramState({"--run", "full", Fixture("essay.txt")});
  // "However, " and "Therefore, " open a paragraph each.
  EXPECT_NE(fw::InStr(program.QFResultTxt, U"Quillora: Lonely Transitionals\t2\n"), 0);
}

// A two-sentence paragraph gives three pieces at ". " (the prepared text ends
// the paragraph with ". "), so the contractions check looks at it only when
// the sentence count is below three.
TEST_F(RunAnalysisTest, SentenceCountDecidesWhatASingleCheckExamines) {
  struct Case {
    QStringList options;
    Text expected;
  };
  const Case cases[] = {
      {{}, U"No issues identified."},
      {{"--custom-no-sent", "3"}, U"No issues identified."},
      {{"--custom-no-sent", "2"}, U"1.  We don^’t ^know this.\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    const RunState s = ProgramState(QStringList{"--run", "single:Contractions"} + c.options +
                                    QStringList{Fixture("contraction.txt")});
    EXPECT_EQ(s.singleMethodOutput, c.expected);
    EXPECT_TRUE(s.results.empty());
    EXPECT_EQ(s.CheckALLsubmenu, U"");
  }
}

TEST_F(RunAnalysisTest, NoExplanationsDropsTheTeachingLines) {
  const Text teaching = U"Huge: A much over-used word by student writers.";
  const RunState with = ProgramState({"--run", "single:FakeFriend", Fixture("essay.txt")});
  const RunState without =
      ProgramState({"--run", "single:FakeFriend", "--no-explanations", Fixture("essay.txt")});
  EXPECT_NE(fw::InStr(with.singleMethodOutput, teaching), 0);
  EXPECT_EQ(fw::InStr(without.singleMethodOutput, teaching), 0);
  // The finding itself stays.
  EXPECT_NE(fw::InStr(without.singleMethodOutput, U"^ huge ^"), 0);
}

// One JSON object on one line: control characters escaped, quotes and
// backslashes escaped, everything else as UTF-8; invalid input bytes arrive
// as U+FFFD each.
TEST_F(RunAnalysisTest, JsonEscapesControlsAndKeepsUtf8) {
  const ProgramResult r = RunProgram({"--json", "--run", "full", Fixture("essay.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  ASSERT_TRUE(r.out.endsWith('\n'));
  for (qsizetype i = 0; i + 1 < r.out.size(); ++i)
    ASSERT_GE(static_cast<unsigned char>(r.out[i]), 0x20u) << "raw control byte at " << i;
  const std::string out = r.out.toStdString();
  struct Piece {
    const char* what;
    std::string bytes;
  };
  const Piece pieces[] = {
      {"tab of a frequency row", "Quillora: Paragraph Length\\t1\\n"},
      {"quotes", "The word \\\"vary\\\" is vague"},
      {"backslash", "see a\\\\b."},
      {"omega as UTF-8", "The \xCE\xA9 value"},
      {"two invalid bytes", "The caf\xEF\xBF\xBD\xEF\xBF\xBD results vary"},
      {"first key", "{\"results\":[\"^Quillora: Paragraph Length^\\n\\n"},
  };
  for (const Piece& p : pieces)
    EXPECT_NE(out.find(p.bytes), std::string::npos) << p.what;
}

// Without --json every value is printed as stored under its own header.
TEST_F(RunAnalysisTest, PlainOutputListsEveryValueInOrder) {
  const ProgramResult r = RunProgram({"--run", "group:sentence", Fixture("essay.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const RunState here = InProcess(kRuns[4], Fixture("essay.txt"));
  ASSERT_FALSE(here.results.empty());
  std::string expected;
  for (size_t i = 0; i < here.results.size(); ++i) {
    expected += "=== results[" + std::to_string(i + 1) + " of " +
                std::to_string(here.results.size()) + "] ===\n";
    expected += fw::ToUtf8(here.results[i]) + "\n";
  }
  const std::pair<const char*, const Text*> fields[] = {
      {"ProcessEverythingTextResult", &here.ProcessEverythingTextResult},
      {"QFResultTxt", &here.QFResultTxt},
      {"singleMethodOutput", &here.singleMethodOutput},
      {"workingtext", &here.workingtext},
      {"CheckALLsubmenu", &here.CheckALLsubmenu},
  };
  for (const auto& [key, value] : fields)
    expected += std::string("=== ") + key + " ===\n" + fw::ToUtf8(*value) + "\n";
  EXPECT_EQ(r.out.toStdString(), expected);
}

TEST_F(RunAnalysisTest, ErrorsGiveOneLineAndAFailingStatus) {
  struct Case {
    QStringList args;
    const char* says;
  };
  const QString essay = Fixture("essay.txt");
  const Case cases[] = {
      {{"--run", "everything", essay}, "unknown run 'everything'"},
      {{"--run", "group:punctuation", essay}, "unknown run 'group:punctuation'"},
      {{"--run", "single:Nonsense", essay}, "unknown analyzer 'Nonsense'"},
      // No menu item runs the question-mark check alone.
      {{"--run", "single:QuestionMarkIssues", essay}, "unknown analyzer 'QuestionMarkIssues'"},
      {{"--run", "full", Fixture("no-such-file.txt")}, "no such file"},
      {{"--run", "full", Fixture("resources")}, "not a file"},
      {{"--run", "full", "--custom-no-sent", "three", essay}, "--custom-no-sent needs a whole number"},
      {{"--run", "full", "--custom-no-sent"}, "--custom-no-sent needs a value"},
      {{"--run", "full", "--resources", Fixture("no-such-folder"), essay}, "no such folder"},
      {{"--run", "full", "--verbose", essay}, "unknown option '--verbose'"},
      {{"--run", "full"}, "no FILE given"},
      {{"--run", "full", essay, essay}, "more than one FILE given"},
      {{essay}, "--run is required"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ProgramResult r = RunProgram(c.args);
    EXPECT_GT(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty());
    const std::string err = r.err.toStdString();
    EXPECT_EQ(err.rfind("run-analysis: ", 0), 0u) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

}  // namespace

#endif
