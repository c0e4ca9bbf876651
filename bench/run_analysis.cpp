// run-analysis: runs one of the application's analysis runs on a text file,
// without a window on screen and without waiting out its pauses, and prints
// what the run leaves in the shared analysis state.
//
//   run-analysis --run full|singlepage|frequency|group:paragraph|group:sentence|
//                group:wording|group:reference|group:textual|final|
//                single:<AnalyzerMethodName>
//                [--custom-no-sent N] [--no-explanations] [--resources DIR] [--json] FILE
//
// The program starts up as the application does (application object, menu
// bar, main window on Qt's offscreen platform), puts the file's text into the
// input area and chooses the run's menu item by name, so the same command,
// launcher, thread body and analyzer order run as in the application. The
// scheduler runs on its virtual clock until the run has ended.
//
// End of a run: every run ends at a tick of its own polling timer (Timer1 for
// the full, single-page and frequency runs, Timer2 for the final report,
// Timer3 for a single check, Timer4 for a group run), the tick after which
// that timer is disabled or its mode is off. The program wraps that timer's
// action and keeps the state as the ending tick found it, before the tick
// shows the result; so the group-end signal and a single check's output,
// which the ending tick empties, are printed as the run left them.
//
// Exit status: 0 after a run that ended; 1 when the file cannot be read, the
// program cannot start or the run does not end within an hour of virtual
// time; 2 for a bad command line.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/quillora.h"
#include "app/startup.h"
#include "core/window1.h"
#include "core/wordlists.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/menus.h"
#include "framework/scheduler.h"
#include "framework/text.h"

namespace {

using fw::Text;

constexpr const char* kUsage =
    "usage: run-analysis --run full|singlepage|frequency|group:paragraph|group:sentence|"
    "group:wording|group:reference|group:textual|final|single:<AnalyzerMethodName> "
    "[--custom-no-sent N] [--no-explanations] [--resources DIR] [--json] FILE";

// Virtual time a run may take before the program gives up on it.
constexpr int64_t kMaxRunMs = 3600000;

enum class EndTimer { Timer1, Timer2, Timer3, Timer4 };

// A run: the menu item that starts it and the timer that ends it.
struct Run {
  Text menuItem;
  EndTimer timer;
};

struct NamedRun {
  const char* name;
  const char32_t* menuItem;
  EndTimer timer;
};

const NamedRun kRuns[] = {
    {"full", U"ProcessAllIssues", EndTimer::Timer1},
    {"singlepage", U"AnalyzeProcessEverythingsinglepage", EndTimer::Timer1},
    {"frequency", U"AnalyzeQuilloraFrequenciesQF", EndTimer::Timer1},
    {"group:paragraph", U"CheckAllParagraphAnalyze", EndTimer::Timer4},
    {"group:sentence", U"CheckAllSentenceAnalyze", EndTimer::Timer4},
    {"group:wording", U"CheckAllWordAnalyze", EndTimer::Timer4},
    {"group:reference", U"CheckAllReferenceAnalyze", EndTimer::Timer4},
    {"group:textual", U"CheckAllTextualAnalyze", EndTimer::Timer4},
    {"final", U"AnalyzeFinalReportDraft", EndTimer::Timer2},
};

// The analyzers a menu item runs alone, by method name.
struct SingleCheck {
  const char* method;
  const char32_t* menuItem;
};

const SingleCheck kSingleChecks[] = {
    {"ParagraphLength", U"AnalyzeParagraphLength"},
    {"DoubleTransitionals", U"AnalyzeDoubledTransitionals"},
    {"LonelyTransitionals", U"AnalyzeLonelyTransitionals"},
    {"TopicSentence", U"AnalyzeShoterLongerViolation"},
    {"ChoppySentences", U"AnalyzeChoppySentences"},
    {"PoorlyStructured", U"Poorly"},
    {"SentenceLength", U"AnalyzeSentenceLength"},
    {"SentenceStarter", U"AnalyzeSentenceStartingIsuues"},
    {"Contractions", U"AnalyzeAbbreviations"},
    {"FakeFriend", U"AnalyzeFakeFriends"},
    {"FakeTransitionals", U"faketransitionalsmenu"},
    {"InclusiveTerms", U"InclusiveTermsAnalyze"},
    {"MayVsMightHave", U"AnalyzeMayvsMightHave"},
    {"NumbersIssue", U"AnalyzeNumberIsuues"},
    {"WhichVsThat", U"AnalyzeWhichvsThat"},
    {"ThisIssue", U"AnalyzeUnclearThisIssue"},
    {"PronounCohesion", U"AnalyzeWordingIssuesPronounCohesion"},
    {"ReferenceCoordination", U"ReferenceCoordinationAnalyze"},
    {"ReferencingIssues1", U"AnalyzeReferencingIssues1"},
    {"ReferencingIssues2", U"AnalyzeReferencingIssues2"},
    {"SymbolsIssues", U"AnalyzeSymbolIssues"},
    {"CounterArgument", U"AnalyzeCounterArgument"},
    {"ParagraphEndings", U"ParagrahEndings"},
    {"Synthesis", U"SynthesisMenu"},
};

struct Options {
  Run run;
  std::optional<int64_t> customNoSent;
  bool explanations = true;
  std::optional<std::string> resources;
  bool json = false;
  std::string file;
};

// A command-line or run failure: one line for stderr and the exit status.
struct Failure {
  std::string message;
  int status;
};

std::string RunNames() {
  std::string names;
  for (const NamedRun& r : kRuns) {
    if (!names.empty()) names += ", ";
    names += r.name;
  }
  return names + ", single:<AnalyzerMethodName>";
}

std::string MethodNames() {
  std::string names;
  for (const SingleCheck& c : kSingleChecks) {
    if (!names.empty()) names += ", ";
    names += c.method;
  }
  return names;
}

std::optional<Run> FindRun(const std::string& name, std::string* error) {
  for (const NamedRun& r : kRuns)
    if (name == r.name) return Run{r.menuItem, r.timer};
  const std::string_view prefix = "single:";
  if (name.compare(0, prefix.size(), prefix) == 0) {
    const std::string method = name.substr(prefix.size());
    for (const SingleCheck& c : kSingleChecks)
      if (method == c.method) return Run{c.menuItem, EndTimer::Timer3};
    *error = "unknown analyzer '" + method + "' for a single check (one of: " + MethodNames() + ")";
    return std::nullopt;
  }
  *error = "unknown run '" + name + "' (one of: " + RunNames() + ")";
  return std::nullopt;
}

// A whole decimal number, optionally signed, that fits in 64 bits.
std::optional<int64_t> ParseInteger(const std::string& s) {
  if (s.empty()) return std::nullopt;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) return std::nullopt;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno == ERANGE || end != s.c_str() + s.size()) return std::nullopt;
  return static_cast<int64_t>(v);
}

// Reads the command line; a failure names the first fault.
Options ParseArgs(const std::vector<std::string>& args) {
  Options o;
  std::optional<std::string> runName;
  std::vector<std::string> files;
  auto valueOf = [&](size_t& i) -> std::string {
    if (i + 1 >= args.size()) throw Failure{"option " + args[i] + " needs a value", 2};
    return args[++i];
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--run") {
      runName = valueOf(i);
    } else if (a == "--custom-no-sent") {
      const std::string v = valueOf(i);
      o.customNoSent = ParseInteger(v);
      if (!o.customNoSent) throw Failure{"--custom-no-sent needs a whole number, not '" + v + "'", 2};
    } else if (a == "--no-explanations") {
      o.explanations = false;
    } else if (a == "--resources") {
      o.resources = valueOf(i);
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "-h" || a == "--help") {
      throw Failure{kUsage, 2};
    } else if (a.size() > 1 && a[0] == '-') {
      throw Failure{"unknown option '" + a + "'", 2};
    } else {
      files.push_back(a);
    }
  }
  if (!runName) throw Failure{"--run is required", 2};
  if (files.size() != 1)
    throw Failure{files.empty() ? "no FILE given" : "more than one FILE given", 2};
  std::string error;
  const std::optional<Run> run = FindRun(*runName, &error);
  if (!run) throw Failure{error, 2};
  o.run = *run;
  o.file = files.front();
  return o;
}

// The file's bytes as UTF-8 text, invalid bytes as U+FFFD.
Text ReadFile(const std::string& path) {
  const QString qpath = QString::fromLocal8Bit(path.c_str());
  const QFileInfo info(qpath);
  if (!info.exists()) throw Failure{"cannot read " + path + ": no such file", 1};
  if (!info.isFile()) throw Failure{"cannot read " + path + ": not a file", 1};
  QFile f(qpath);
  if (!f.open(QIODevice::ReadOnly))
    throw Failure{"cannot read " + path + ": " + f.errorString().toStdString(), 1};
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError)
    throw Failure{"cannot read " + path + ": " + f.errorString().toStdString(), 1};
  return fw::FromUtf8(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// The word lists installed with the build: Quillora/Resources in the build
// folder that holds bench/.
QString InstalledResources() {
  const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                         "/../Quillora/Resources");
  if (QFileInfo(beside).isDir()) return beside;
  return QStringLiteral(QUILLORA_INSTALLED_RESOURCES);
}

// What a run leaves in the shared analysis state.
struct RunState {
  std::vector<Text> results;
  Text ProcessEverythingTextResult;
  Text QFResultTxt;
  Text singleMethodOutput;
  Text workingtext;
  Text CheckALLsubmenu;
};

RunState Capture(const Window1& w) {
  return RunState{w.results,
                  Window1::ProcessEverythingTextResult,
                  Window1::QFResultTxt,
                  Window1::singleMethodOutput,
                  Window1::workingtext,
                  Window1::CheckALLsubmenu};
}

fw::Timer& TimerOf(Window1& w, EndTimer t) {
  switch (t) {
    case EndTimer::Timer1: return w.Timer1;
    case EndTimer::Timer2: return w.Timer2;
    case EndTimer::Timer3: return w.Timer3;
    case EndTimer::Timer4: return w.Timer4;
  }
  return w.Timer1;
}

void AppendUtf8(std::string& out, char32_t c) {
  // A code point that UTF-8 cannot carry goes out as the replacement character.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A JSON string: quote, backslash and every control character escaped,
// everything else as UTF-8.
void AppendJsonString(std::string& out, const Text& t) {
  out += '"';
  for (char32_t c : t) {
    switch (c) {
      case U'"': out += "\\\""; break;
      case U'\\': out += "\\\\"; break;
      case U'\b': out += "\\b"; break;
      case U'\f': out += "\\f"; break;
      case U'\n': out += "\\n"; break;
      case U'\r': out += "\\r"; break;
      case U'\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out += buf;
        } else {
          AppendUtf8(out, c);
        }
    }
  }
  out += '"';
}

std::string Json(const RunState& s) {
  std::string out = "{\"results\":[";
  for (size_t i = 0; i < s.results.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, s.results[i]);
  }
  out += ']';
  const std::pair<const char*, const Text*> fields[] = {
      {"ProcessEverythingTextResult", &s.ProcessEverythingTextResult},
      {"QFResultTxt", &s.QFResultTxt},
      {"singleMethodOutput", &s.singleMethodOutput},
      {"workingtext", &s.workingtext},
      {"CheckALLsubmenu", &s.CheckALLsubmenu},
  };
  for (const auto& [key, value] : fields) {
    out += ",\"";
    out += key;
    out += "\":";
    AppendJsonString(out, *value);
  }
  out += "}\n";
  return out;
}

// Plain form: each value as stored under a header line of its own, followed
// by one line end.
std::string Plain(const RunState& s) {
  std::string out;
  const std::string pages = std::to_string(s.results.size());
  for (size_t i = 0; i < s.results.size(); ++i) {
    out += "=== results[" + std::to_string(i + 1) + " of " + pages + "] ===\n";
    out += fw::ToUtf8(s.results[i]) + "\n";
  }
  if (s.results.empty()) out += "=== results: none ===\n";
  const std::pair<const char*, const Text*> fields[] = {
      {"ProcessEverythingTextResult", &s.ProcessEverythingTextResult},
      {"QFResultTxt", &s.QFResultTxt},
      {"singleMethodOutput", &s.singleMethodOutput},
      {"workingtext", &s.workingtext},
      {"CheckALLsubmenu", &s.CheckALLsubmenu},
  };
  for (const auto& [key, value] : fields) {
    out += std::string("=== ") + key + " ===\n";
    out += fw::ToUtf8(*value) + "\n";
  }
  return out;
}

// Starts the run through its menu item and runs the virtual clock until its
// end timer has made its ending tick; returns the state that tick found.
RunState RunToEnd(Window1& w, const Run& run) {
  fw::Timer& timer = TimerOf(w, run.timer);
  std::optional<RunState> atEnd;
  const std::function<void()> action = timer.Action;
  timer.Action = [&w, &timer, &atEnd, action] {
    RunState before = Capture(w);
    auto ended = [&timer] {
      return !timer.Enabled() || timer.GetMode() == fw::Timer::Mode::Off;
    };
    try {
      if (action) action();
    } catch (...) {
      if (ended() && !atEnd) atEnd = std::move(before);
      throw;
    }
    if (ended() && !atEnd) atEnd = std::move(before);
  };

  // The final report's command returns false (the application goes on
  // looking for a handler), so its dispatch is judged by its binding.
  bool started;
  if (run.timer == EndTimer::Timer2 && !fw::HasAppMenuHandler(run.menuItem)) {
    // The application object's launcher, where its item is not bound.
    fw::Guarded([] { App()->_AnalyzeFinalReportDraft_Action(); });
    started = true;
  } else {
    started = fw::ChooseMenuItem(run.menuItem) || run.timer == EndTimer::Timer2;
  }
  if (!started) throw Failure{"no handler took the menu item " + fw::ToUtf8(run.menuItem), 1};

  if (!fw::testing::RunUntil([&] { return atEnd.has_value(); }, kMaxRunMs)) {
    std::string why = "the run did not end within " + std::to_string(kMaxRunMs / 1000) +
                      " s of virtual time";
    const Text last = fw::testing::LastMessage();
    if (!last.empty()) why += "; last message shown: " + fw::ToUtf8(fw::ReplaceAll(last, U"\n", U" "));
    throw Failure{why, 1};
  }
  timer.Action = action;
  return *atEnd;
}

void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "run-analysis: Qt: %s\n", msg.toLocal8Bit().constData());
}

int Main(const Options& o, const Text& text) {
  fw::testing::UseVirtualClock();  // message boxes and dialogs answer themselves too

  QString resources = InstalledResources();
  if (o.resources) {
    resources = QString::fromLocal8Bit(o.resources->c_str());
    if (!QFileInfo(resources).isDir())
      throw Failure{"--resources: no such folder: " + *o.resources, 2};
  }
  wordlists::SetResourcesFolderForTests(resources);
  wordlists::ResetForTests();

  // The application's start-up without its event loop.
  startup::_EarlyStartup();
  startup::_LateStartup();
  Window1* w = Window1::Instance();

  if (o.customNoSent) Window1::customNoSent = *o.customNoSent;
  Window1::Explanationboolean = o.explanations;
  w->inputtext->SetText(text);

  const RunState state = RunToEnd(*w, o.run);
  fw::StopAll();

  const std::string out = o.json ? Json(state) : Plain(state);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Checked before Qt starts, so that a bad command line costs nothing.
  Options options;
  try {
    options = ParseArgs(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const Failure& f) {
    std::fprintf(stderr, "run-analysis: %s\n", f.message.c_str());
    return f.status;
  }

  Text text;
  try {
    text = ReadFile(options.file);
  } catch (const Failure& f) {
    std::fprintf(stderr, "run-analysis: %s\n", f.message.c_str());
    return f.status;
  }

  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The offscreen platform's notices (no raise(), no runtime folder) are no
  // concern of a run; stderr keeps Qt's critical messages and our own line.
  qInstallMessageHandler(QuietQtMessages);
  // Qt sees no argument of ours.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);

  int status = 0;
  try {
    status = Main(options, text);
  } catch (const Failure& f) {
    std::fprintf(stderr, "run-analysis: %s\n", f.message.c_str());
    status = f.status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "run-analysis: %s\n", e.what());
    status = 1;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  // The windows and the scheduler live for the whole process, as in the
  // application; leave without tearing them down under Qt.
  std::_Exit(status);
}
