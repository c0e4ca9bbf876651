// What spell checking costs the main window, with checking on and off side
// by side. Each measurement runs in a fresh child process (this program
// started again with --child), the application started offscreen on the
// virtual clock; with checking on, the dictionary is loaded before anything
// is timed, as it is by the time a writer pastes. The children run in pairs,
// off then on, back to back, three pairs each (five for the paragraphs); the
// medians are printed, and for a key also the fastest child's median: Qt's
// own cost of a key in a long paragraph comes in two modes, about a third
// apart, from one child to the next, whether anything is checked or not.
//
// Figures are CPU time of the GUI thread (everything there runs on it,
// without waiting) unless said otherwise. "Checking" is the wall time spent
// in the spell checking itself (checking words, moving and drawing
// underlines), as the checking counts it.
//
//   essay     a long essay pasted, and opened (File > Open), into the empty
//             input area: time until the area has been painted with it (the
//             event loop turned until then); the median of 11 trials. "all
//             checked" adds the time until the last slice of checking ended.
//             Then 400 keys typed in the middle of the essay (letters and
//             blanks of ordinary words), each key event with the turn of the
//             event loop after it: the median and the 90th percentile. Then
//             as many keys of an input method in the middle, the same words:
//             each word composed letter by letter ("w", "wo", "wor"), its
//             last letter committing it, the blank after it a key press;
//             each event with the turn of the event loop after it.
//   paragraph one paragraph of N words (a generated essay with its line ends
//             made blanks, one word in about fifty misspelled), pasted; then
//             keys typed in its middle as above: 400 keys, 100 from 20,000
//             words on, 40 from 100,000 (Qt itself takes long for a key
//             there); then as many input-method keys. The checking per key:
//             median and longest.
//   open      File > Open of many large files (20 x 1 M characters by
//             default), then the event loop until checking has ended (and at
//             least 2 s): the longest gap between two turns of the event
//             loop after the Open returned, and the memory added from right
//             before the Open (peak, and retained once freed memory went back
//             to the system).
//   one       a paste and an Open of one paragraph of 1 M characters.
// For every measurement: the most checking within one turn of the event loop
// (a paste, an Open or a key handled outside the loop counts as one turn).
//
//   bench_spelling [essay file] [files] [characters per file]
//     default: ../shared/corpus/13-long-psych-disorders-chapter.txt 20 1000000
//
// The instructions of the keys alone, under callgrind (only the keys are
// counted; the window's thread is thread 1):
//   valgrind --tool=callgrind --instr-atstart=no --separate-threads=yes
//     bench_spelling --child instructions off|on WORDS KEYS typed|im
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTextEdit>
#include <QTimer>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "app/quillora.h"
#include "core/window1.h"
#include "core/wordlists.h"
#include "essay_gen.h"
#include "measures.h"
#include "framework/dialogs.h"
#include "framework/scheduler.h"
#include "framework/spell_dictionary.h"
#include "framework/spelling.h"

namespace {

using bench::Clock;
using bench::Ms;
using bench::ThreadCpuMs;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<size_t>(q * double(v.size())))];
}

double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// The checking done since the last call, in ms; the most of it in one call
// is the most checking within one turn of the event loop.
class Turns {
 public:
  double Mark() {
    const int64_t now = fw::testing::SpellingBusyNs();
    const double ms = double(now - last_) / 1e6;
    last_ = now;
    most = std::max(most, ms);
    return ms;
  }
  double most = 0;

 private:
  int64_t last_ = fw::testing::SpellingBusyNs();
};

// Times the first paint of a watched widget, in CPU time.
class TimedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* e) override {
    if (receiver == watched && e->type() == QEvent::Paint && paintedAt < 0) {
      const bool r = QApplication::notify(receiver, e);
      paintedAt = ThreadCpuMs();
      return r;
    }
    return QApplication::notify(receiver, e);
  }
  QObject* watched = nullptr;  // a widget whose first paint is timed
  double paintedAt = -1;       // CPU time when it ended
};

Turns* turns = nullptr;  // the child's

void Turn() {
  QCoreApplication::processEvents();
  if (turns) turns->Mark();
}

// Turns the event loop until the area's viewport has been painted; the CPU
// time when that paint ended.
double UntilShown(QTextEdit* e) {
  auto* app = static_cast<TimedApplication*>(qApp);
  app->watched = e->viewport();
  app->paintedAt = -1;
  for (int i = 0; i < 100 && app->paintedAt < 0; ++i) Turn();
  if (app->paintedAt < 0) {
    e->viewport()->repaint();  // nothing asked for a paint: one now
  }
  app->watched = nullptr;
  return app->paintedAt;
}

void UntilChecked() {
  while (!fw::testing::SpellCheckingIdle()) Turn();
}

Window1* StartApplication(bool checking) {
  fw::testing::UseVirtualClock();
  wordlists::SetResourcesFolderForTests(QUILLORA_INSTALLED_RESOURCES);
  CreateApplicationObject();
  Window1* w = Window1::Instance();
  if (checking) {
    fw::spelling::WaitForDictionary();
    UntilChecked();
  }
  // The window's areas as the program sets them up, checking switched off
  // where it is measured off.
  if (!checking)
    for (fw::TextArea* a : {w->inputtext, w->outputtext, w->alltheoutputs, w->rejectedoutput, w->ProcessingText})
      a->SetSpellChecking(false);
  w->inputtext->edit()->setFocus();
  return w;
}

// Puts the caret at the start of the middle paragraph of the area's text
// (at its middle, when it is one paragraph), shown, checking ended.
void CaretInTheMiddle(QTextEdit* e) {
  QTextCursor c(e->document());
  c.setPosition(e->document()->characterCount() / 2);
  if (e->document()->blockCount() > 1) {
    c.movePosition(QTextCursor::StartOfBlock);
  } else {
    c.movePosition(QTextCursor::StartOfWord);
  }
  e->setTextCursor(c);
  e->ensureCursorVisible();
  Turn();
  UntilChecked();
}

const char kTyped[] = "the writer types ordinary words and a mistaek or two ";

void PressKey(QTextEdit* e, char ch) {
  const int key = ch == ' ' ? Qt::Key_Space : Qt::Key_A + (ch - 'a');
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(ch)));
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(ch)));
  QApplication::sendEvent(e, &press);
  QApplication::sendEvent(e, &release);
}

// Types `count` keys of ordinary words in the middle of the area's text.
// Returns each key's CPU time; `checking` gets each key's checking. Under
// callgrind, only the keys are counted.
std::vector<double> TypeInTheMiddle(QTextEdit* e, int count, std::vector<double>* checking) {
  CaretInTheMiddle(e);
  std::vector<double> keys;
  Turns perKey;
  CALLGRIND_START_INSTRUMENTATION;
  for (int i = 0; i < count; ++i) {
    const double t0 = ThreadCpuMs();
    perKey.Mark();
    PressKey(e, kTyped[i % (sizeof kTyped - 1)]);
    Turn();
    keys.push_back(ThreadCpuMs() - t0);
    checking->push_back(perKey.Mark());
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  return keys;
}

// The same words written with an input method, as many of its keys as
// TypeInTheMiddle types: each word composed letter by letter ("w", "wo",
// "wor"), its last letter committing it, the blank after it a key press.
std::vector<double> ComposeInTheMiddle(QTextEdit* e, int count, std::vector<double>* checking) {
  CaretInTheMiddle(e);
  const int n = sizeof kTyped - 1;
  std::vector<double> keys;
  Turns perKey;
  QString word;
  CALLGRIND_START_INSTRUMENTATION;
  for (int i = 0; i < count; ++i) {
    const char ch = kTyped[i % n];
    const double t0 = ThreadCpuMs();
    perKey.Mark();
    if (ch == ' ') {
      PressKey(e, ch);
    } else {
      word += QChar(ch);
      if (kTyped[(i + 1) % n] != ' ') {
        QInputMethodEvent composing(word, {});
        QApplication::sendEvent(e, &composing);
      } else {
        QInputMethodEvent commit;
        commit.setCommitString(word);
        QApplication::sendEvent(e, &commit);
        word.clear();
      }
    }
    Turn();
    keys.push_back(ThreadCpuMs() - t0);
    checking->push_back(perKey.Mark());
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  return keys;
}

// Pastes the text into the emptied area, as a writer does.
void Paste(QTextEdit* e, const QString& text) {
  QApplication::clipboard()->setText(text);
  turns->Mark();
  e->paste();
  turns->Mark();
}

// Opens the files with File > Open into the emptied area.
void Open(Window1* w, const std::vector<QString>& paths) {
  fw::testing::QueueOpenFileResult(paths);
  turns->Mark();
  w->OpenMyFile->Push();
  turns->Mark();
}

void Empty(Window1* w) {
  w->inputtext->SetText(U"");
  UntilChecked();
}

// essay: prints "paste-shown paste-all open-shown open-all key-median key-p90
// key-checking-median most-in-one-turn im-median im-p90 im-checking-median
// im-checking-longest" (im: an input method's keys).
int EssayChild(bool checking, const QString& essayPath) {
  Window1* w = StartApplication(checking);
  QTextEdit* e = w->inputtext->edit();
  QFile f(essayPath);
  if (!f.open(QIODevice::ReadOnly)) return 1;
  const QString essay = QString::fromUtf8(f.readAll());
  Turns t;
  turns = &t;
  const int trials = 11;
  std::vector<double> pasteShown, pasteAll, openShown, openAll;
  for (int i = 0; i < trials; ++i) {
    Empty(w);
    double t0 = ThreadCpuMs();
    Paste(e, essay);
    pasteShown.push_back(UntilShown(e) - t0);
    UntilChecked();
    pasteAll.push_back(ThreadCpuMs() - t0);

    Empty(w);
    t0 = ThreadCpuMs();
    Open(w, {essayPath});
    openShown.push_back(UntilShown(e) - t0);
    UntilChecked();
    openAll.push_back(ThreadCpuMs() - t0);
  }
  std::vector<double> checkingPerKey;
  const std::vector<double> keys = TypeInTheMiddle(e, 400, &checkingPerKey);
  std::vector<double> checkingPerIm;
  const std::vector<double> im = ComposeInTheMiddle(e, 400, &checkingPerIm);
  std::printf("%f %f %f %f %f %f %f %f %f %f %f %f\n", Median(pasteShown), Median(pasteAll), Median(openShown),
              Median(openAll), Median(keys), Quantile(keys, 0.9), Median(checkingPerKey), t.most, Median(im),
              Quantile(im, 0.9), Median(checkingPerIm), Max(checkingPerIm));
  std::fflush(stdout);
  std::_Exit(0);
}

// One paragraph of about `words` words, one in about fifty misspelled.
QString OneParagraph(int64_t words) {
  QString text = fw::ToQ(bench::GenerateEssay(words));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  text.replace(QLatin1String("evidence"), QLatin1String("evidnce"));
  return text.trimmed();
}

// The application started and one paragraph of `words` words pasted into
// its input area, shown and checked; `t` counts the turns from the paste.
QTextEdit* PastedParagraph(bool checking, int64_t words, Turns* t) {
  Window1* w = StartApplication(checking);
  QTextEdit* e = w->inputtext->edit();
  *t = Turns();
  turns = t;
  Paste(e, OneParagraph(words));
  UntilShown(e);
  UntilChecked();
  return e;
}

// paragraph: prints "key-median key-p90 key-checking-median
// key-checking-longest most-in-one-turn im-median im-p90 im-checking-median
// im-checking-longest".
int ParagraphChild(bool checking, int64_t words) {
  Turns t;
  QTextEdit* e = PastedParagraph(checking, words, &t);
  const int count = words >= 100000 ? 40 : words >= 20000 ? 100 : 400;
  std::vector<double> checkingPerKey, checkingPerIm;
  const std::vector<double> keys = TypeInTheMiddle(e, count, &checkingPerKey);
  const std::vector<double> im = ComposeInTheMiddle(e, count, &checkingPerIm);
  std::printf("%f %f %f %f %f %f %f %f %f\n", Median(keys), Quantile(keys, 0.9), Median(checkingPerKey),
              Max(checkingPerKey), t.most, Median(im), Quantile(im, 0.9), Median(checkingPerIm), Max(checkingPerIm));
  std::fflush(stdout);
  std::_Exit(0);
}

// instructions: the paragraph child's `count` keys, typed or of an input
// method, alone; for callgrind, which counts only the keys. Prints nothing.
int InstructionsChild(bool checking, int64_t words, int count, bool inputMethod) {
  Turns t;
  QTextEdit* e = PastedParagraph(checking, words, &t);
  std::vector<double> checkingPerKey;
  if (inputMethod) {
    ComposeInTheMiddle(e, count, &checkingPerKey);
  } else {
    TypeInTheMiddle(e, count, &checkingPerKey);
  }
  std::fflush(stdout);
  std::_Exit(0);
}

std::vector<QString> WriteFiles(const QTemporaryDir& dir, int files, int64_t chars, bool oneParagraph) {
  std::vector<QString> paths;
  for (int i = 0; i < files; ++i) {
    std::string text = bench::EssayFileText(chars, 1000u + static_cast<uint32_t>(i));
    if (oneParagraph) std::replace(text.begin(), text.end(), '\n', ' ');
    const QString path = dir.filePath(QString("essay-%1.txt").arg(i));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
      std::_Exit(1);
    paths.push_back(path);
  }
  return paths;
}

// Turns Qt's own event loop until checking has ended and at least 2 s have
// passed; returns the longest gap between two turns, in wall ms, and sets
// `doneMs` to when checking had ended.
double LoopAfter(TimedApplication& app, double* doneMs) {
  double longestGap = 0;
  Clock::time_point last = Clock::now();
  const Clock::time_point from = last;
  *doneMs = 0;
  QTimer probe;
  probe.setInterval(0);
  probe.setTimerType(Qt::PreciseTimer);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    const Clock::time_point now = Clock::now();
    longestGap = std::max(longestGap, Ms(now - last));
    turns->Mark();
    last = now;
    if (*doneMs == 0 && fw::testing::SpellCheckingIdle()) *doneMs = Ms(now - from);
    if (*doneMs > 0 && Ms(now - from) > std::max(2000.0, *doneMs)) app.quit();
  });
  probe.start();
  app.exec();
  return longestGap;
}

// open: prints "gap-ms done-ms peak-kb retained-kb most-in-one-turn".
int OpenChild(TimedApplication& app, bool checking, int files, int64_t chars) {
  Window1* w = StartApplication(checking);
  QTemporaryDir dir;
  const std::vector<QString> paths = WriteFiles(dir, files, chars, false);
  Turns t;
  turns = &t;
  for (int i = 0; i < 20; ++i) Turn();
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const long base = bench::StatusKb("VmRSS");
  Open(w, paths);
  double doneMs = 0;
  const double gap = LoopAfter(app, &doneMs);
  const long peak = bench::StatusKb("VmHWM");
  malloc_trim(0);
  const long retained = bench::StatusKb("VmRSS");
  std::printf("%f %f %ld %ld %f\n", gap, doneMs, peak - base, retained - base, t.most);
  std::fflush(stdout);
  std::_Exit(0);
}

// one: prints "paste-gap paste-done paste-most open-gap open-done open-most".
int OneParagraphChild(TimedApplication& app, bool checking, int64_t chars) {
  Window1* w = StartApplication(checking);
  QTextEdit* e = w->inputtext->edit();
  QTemporaryDir dir;
  const std::vector<QString> paths = WriteFiles(dir, 1, chars, true);
  QFile f(paths.front());
  if (!f.open(QIODevice::ReadOnly)) return 1;
  const QString text = QString::fromUtf8(f.readAll());
  double gap[2], done[2], most[2];
  for (int way = 0; way < 2; ++way) {
    Empty(w);
    Turns t;
    turns = &t;
    if (way == 0) {
      Paste(e, text);
    } else {
      Open(w, paths);
    }
    gap[way] = LoopAfter(app, &done[way]);
    most[way] = t.most;
  }
  std::printf("%f %f %f %f %f %f\n", gap[0], done[0], most[0], gap[1], done[1], most[1]);
  std::fflush(stdout);
  std::_Exit(0);
}

std::vector<double> RunChild(const char* self, const QStringList& args) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QString::fromLocal8Bit(self), QStringList{"--child"} + args);
  if (!child.waitForFinished(30 * 60 * 1000) || child.exitCode() != 0) {
    std::fprintf(stderr, "bench_spelling: the child %s failed\n", args.join(' ').toLocal8Bit().constData());
    std::exit(1);
  }
  std::vector<double> out;
  for (const QByteArray& v : child.readAllStandardOutput().simplified().split(' ')) out.push_back(v.toDouble());
  return out;
}

// Runs the child both ways in pairs, off then on, `pairs` times; the median
// of each figure in medians, the least in fastest, [0] off and [1] on.
void Pairs(const char* self, QStringList args, int pairs, std::vector<double> (&medians)[2],
           std::vector<double> (&fastest)[2]) {
  std::vector<std::vector<double>> runs[2];
  for (int i = 0; i < pairs; ++i)
    for (int on = 0; on < 2; ++on) {
      QStringList a = args;
      a.insert(1, on ? "on" : "off");
      runs[on].push_back(RunChild(self, a));
    }
  for (int on = 0; on < 2; ++on) {
    medians[on].assign(runs[on].front().size(), 0);
    fastest[on].assign(runs[on].front().size(), 0);
    for (size_t f = 0; f < medians[on].size(); ++f) {
      std::vector<double> v;
      for (const auto& r : runs[on]) v.push_back(r[f]);
      medians[on][f] = Median(v);
      fastest[on][f] = *std::min_element(v.begin(), v.end());
    }
  }
}

void Row(const char* name, double off, double on) {
  std::printf("  %-44s %9.2f   %9.2f   %+8.2f\n", name, off, on, on - off);
}

void OnOnly(const char* name, double on) { std::printf("  %-44s %9s   %9.2f\n", name, "-", on); }

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc > 3 && std::strcmp(argv[1], "--child") == 0) {
    TimedApplication app(argc, argv);
    const bool on = std::strcmp(argv[3], "on") == 0;
    const std::string what = argv[2];
    if (what == "essay") return EssayChild(on, QString::fromLocal8Bit(argv[4]));
    if (what == "paragraph") return ParagraphChild(on, std::atoll(argv[4]));
    if (what == "instructions" && argc > 6)
      return InstructionsChild(on, std::atoll(argv[4]), std::atoi(argv[5]), std::strcmp(argv[6], "im") == 0);
    if (what == "one") return OneParagraphChild(app, on, std::atoll(argv[4]));
    return OpenChild(app, on, std::atoi(argv[4]), std::atoll(argv[5]));
  }
  QCoreApplication parent(argc, argv);
  const QString essay = argc > 1 ? argv[1] : "../shared/corpus/13-long-psych-disorders-chapter.txt";
  const QString files = argc > 2 ? argv[2] : "20";
  const QString chars = argc > 3 ? argv[3] : "1000000";
  if (!QFile::exists(essay)) {
    std::fprintf(stderr, "bench_spelling: no essay at %s\n", essay.toLocal8Bit().constData());
    return 1;
  }
  if (!QFile::exists("/usr/share/hunspell/en_US.dic"))
    std::fprintf(stderr, "bench_spelling: no en_US dictionary in /usr/share/hunspell; on measures nothing\n");
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  std::printf("%-46s %9s   %9s   %9s\n", "", "off", "on", "on - off");
  std::vector<double> e[2], ef[2];
  Pairs(argv[0], {"essay", essay}, 3, e, ef);
  std::printf("essay %s (CPU ms)\n", essay.toLocal8Bit().constData());
  const char* names[] = {"paste: shown", "paste: all checked", "open: shown", "open: all checked",
                         "key in the middle: median", "key in the middle: 90th percentile"};
  for (int i = 0; i < 6; ++i) Row(names[i], e[0][i], e[1][i]);
  Row("key in the middle: fastest child's median", ef[0][4], ef[1][4]);
  OnOnly("checking per key: median", e[1][6]);
  Row("input-method key: median", e[0][8], e[1][8]);
  Row("input-method key: 90th percentile", e[0][9], e[1][9]);
  Row("input-method key: fastest child's median", ef[0][8], ef[1][8]);
  OnOnly("checking per input-method key: median", e[1][10]);
  OnOnly("checking per input-method key: longest", e[1][11]);
  OnOnly("most checking in one turn", e[1][7]);

  for (const char* words : {"2000", "20000", "100000"}) {
    std::vector<double> p[2], pf[2];
    Pairs(argv[0], {"paragraph", words}, 5, p, pf);
    std::printf("one paragraph of %s words (CPU ms)\n", words);
    Row("key in the middle: median", p[0][0], p[1][0]);
    Row("key in the middle: fastest child's median", pf[0][0], pf[1][0]);
    Row("key in the middle: 90th percentile", p[0][1], p[1][1]);
    OnOnly("checking per key: median", p[1][2]);
    OnOnly("checking per key: longest", p[1][3]);
    Row("input-method key: median", p[0][5], p[1][5]);
    Row("input-method key: fastest child's median", pf[0][5], pf[1][5]);
    Row("input-method key: 90th percentile", p[0][6], p[1][6]);
    OnOnly("checking per input-method key: median", p[1][7]);
    OnOnly("checking per input-method key: longest", p[1][8]);
    OnOnly("most checking in one turn", p[1][4]);
  }

  std::vector<double> o[2], of[2];
  Pairs(argv[0], {"open", files, chars}, 1, o, of);
  std::printf("open of %s files x %s characters (wall ms)\n", files.toLocal8Bit().constData(),
              chars.toLocal8Bit().constData());
  Row("longest event-loop gap after the Open", o[0][0], o[1][0]);
  OnOnly("checking done after", o[1][1]);
  OnOnly("most checking in one turn", o[1][4]);
  Row("peak added (MiB)", o[0][2] / 1024, o[1][2] / 1024);
  Row("retained added (MiB)", o[0][3] / 1024, o[1][3] / 1024);

  std::vector<double> one[2], onef[2];
  Pairs(argv[0], {"one", chars}, 1, one, onef);
  std::printf("one paragraph of %s characters (wall ms)\n", chars.toLocal8Bit().constData());
  Row("paste: longest event-loop gap after it", one[0][0], one[1][0]);
  OnOnly("paste: checking done after", one[1][1]);
  OnOnly("paste: most checking in one turn", one[1][2]);
  Row("open: longest event-loop gap after it", one[0][3], one[1][3]);
  OnOnly("open: checking done after", one[1][4]);
  OnOnly("open: most checking in one turn", one[1][5]);
  return 0;
}
