// What spell checking costs the main window, with checking on and off side
// by side. Each measurement runs in a fresh child process (this program
// started again with --child), the application started offscreen on the
// virtual clock; with checking on, the dictionary is loaded before anything
// is timed, as it is by the time a writer pastes. The essay's children run
// three times each way, the ways in turn, and the medians are printed: the
// machine may be shared.
//
// The essay's figures are CPU time of the GUI thread (everything there runs
// on it, without waiting), the open's figures wall time.
//
//   shown     a long essay pasted, and opened (File > Open), into the empty
//             input area: time until the area has been painted with it (the
//             event loop turned until then); the median of 11 trials. "all
//             checked" adds the time until the last slice of checking ended.
//   typing    one key typed in the middle of the essay (letters and blanks
//             of ordinary words), the key event and the turn of the event
//             loop after it: the median and the 90th percentile of 400 keys.
//   open      File > Open of many large files (20 x 1 M characters by
//             default), then the event loop until checking has ended (and at
//             least 2 s): the longest gap between two turns of the event
//             loop after the Open returned, the longest event of checking,
//             and the memory added from right before the Open (peak, and
//             retained once freed memory went back to the system).
//
//   bench_spelling [essay file] [files] [characters per file]
//     default: ../shared/corpus/13-long-psych-disorders-chapter.txt 20 1000000
#include <QApplication>
#include <QClipboard>
#include <QFile>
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

// Times the events of checking: those of the timers of the spelling
// support, found by their owner's name.
class TimedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* e) override {
    if (receiver == watched && e->type() == QEvent::Paint && paintedAt < 0) {
      const bool r = QApplication::notify(receiver, e);
      paintedAt = ThreadCpuMs();
      return r;
    }
    // A slice of checking (its timer's event) or the painting of the
    // underlines (a paint event of the widget that draws them).
    const bool checking = !inChecking_ && receiver &&
                          ((receiver->parent() && receiver->parent()->objectName() == QLatin1String("fwSpellCheck")) ||
                           (e->type() == QEvent::Paint && receiver->objectName() == QLatin1String("fwSpellingUnderlines")));
    if (!checking) return QApplication::notify(receiver, e);
    inChecking_ = true;
    const Clock::time_point t0 = Clock::now();
    const bool r = QApplication::notify(receiver, e);
    const double ms = Ms(Clock::now() - t0);
    inChecking_ = false;
    longestCheckMs = std::max(longestCheckMs, ms);
    checkingMs += ms;
    return r;
  }
  double longestCheckMs = 0;
  double checkingMs = 0;  // all the time spent checking and drawing underlines
  QObject* watched = nullptr;  // a widget whose first paint is timed
  double paintedAt = -1;       // CPU time when it ended

 private:
  bool inChecking_ = false;
};

void Turn() { QCoreApplication::processEvents(); }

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
  while (!fw::testing::SpellCheckingIdle()) QCoreApplication::processEvents();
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

// shown + typing: prints "paste-shown paste-all open-shown open-all key-median key-p90".
int EssayChild(bool checking, const QString& essayPath) {
  Window1* w = StartApplication(checking);
  QTextEdit* e = w->inputtext->edit();
  QFile f(essayPath);
  if (!f.open(QIODevice::ReadOnly)) return 1;
  const QString essay = QString::fromUtf8(f.readAll());
  const int trials = 11;
  std::vector<double> pasteShown, pasteAll, openShown, openAll;
  for (int i = 0; i < trials; ++i) {
    w->inputtext->SetText(U"");
    UntilChecked();
    QApplication::clipboard()->setText(essay);
    double t0 = ThreadCpuMs();
    e->paste();
    pasteShown.push_back(UntilShown(e) - t0);
    UntilChecked();
    pasteAll.push_back(ThreadCpuMs() - t0);

    w->inputtext->SetText(U"");
    UntilChecked();
    fw::testing::QueueOpenFileResult({essayPath});
    t0 = ThreadCpuMs();
    w->OpenMyFile->Push();
    openShown.push_back(UntilShown(e) - t0);
    UntilChecked();
    openAll.push_back(ThreadCpuMs() - t0);
  }

  // Typing in the middle: the caret at the start of the middle paragraph.
  QTextCursor c(e->document());
  c.setPosition(e->document()->characterCount() / 2);
  c.movePosition(QTextCursor::StartOfBlock);
  e->setTextCursor(c);
  e->ensureCursorVisible();
  Turn();
  const char* typed = "the writer types ordinary words and a mistaek or two ";
  std::vector<double> keys;
  for (int i = 0; i < 400; ++i) {
    const char ch = typed[i % std::strlen(typed)];
    const double t0 = ThreadCpuMs();
    const int key = ch == ' ' ? Qt::Key_Space : Qt::Key_A + (ch - 'a');
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(ch)));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(ch)));
    QApplication::sendEvent(e, &press);
    QApplication::sendEvent(e, &release);
    Turn();
    keys.push_back(ThreadCpuMs() - t0);
  }
  std::printf("%f %f %f %f %f %f\n", Median(pasteShown), Median(pasteAll), Median(openShown), Median(openAll),
              Median(keys), Quantile(keys, 0.9));
  std::fflush(stdout);
  std::_Exit(0);
}

// open: prints "gap-ms check-event-ms checking-ms peak-kb retained-kb
// checking-in-one-gap-ms".
int OpenChild(TimedApplication& app, bool checking, int files, int64_t chars) {
  Window1* w = StartApplication(checking);
  QTemporaryDir dir;
  std::vector<QString> paths;
  for (int i = 0; i < files; ++i) {
    const std::string text = bench::EssayFileText(chars, 1000u + static_cast<uint32_t>(i));
    const QString path = dir.filePath(QString("essay-%1.txt").arg(i));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
      return 1;
    paths.push_back(path);
  }
  fw::testing::QueueOpenFileResult(paths);
  for (int i = 0; i < 20; ++i) Turn();
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const long base = bench::StatusKb("VmRSS");
  w->OpenMyFile->Push();

  double longestGap = 0, longestWithChecking = 0;
  Clock::time_point last = Clock::now();
  const Clock::time_point opened = last;
  double doneMs = 0;  // when checking had ended
  QTimer probe;
  probe.setInterval(0);
  probe.setTimerType(Qt::PreciseTimer);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    const Clock::time_point now = Clock::now();
    const double gap = Ms(now - last);
    longestGap = std::max(longestGap, gap);
    // A gap in which checking ran: how much of it was checking.
    if (app.checkingMs > 0) longestWithChecking = std::max(longestWithChecking, app.checkingMs);
    app.checkingMs = 0;
    last = now;
    if (doneMs == 0 && fw::testing::SpellCheckingIdle()) doneMs = Ms(now - opened);
    if (doneMs > 0 && Ms(now - opened) > std::max(2000.0, doneMs)) app.quit();
  });
  probe.start();
  app.exec();
  const long peak = bench::StatusKb("VmHWM");
  malloc_trim(0);
  const long retained = bench::StatusKb("VmRSS");
  std::printf("%f %f %f %ld %ld %f\n", longestGap, app.longestCheckMs, doneMs, peak - base, retained - base,
              longestWithChecking);
  std::fflush(stdout);
  std::_Exit(0);
}

QByteArray RunChild(const char* self, const QStringList& args) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QString::fromLocal8Bit(self), QStringList{"--child"} + args);
  if (!child.waitForFinished(30 * 60 * 1000) || child.exitCode() != 0) {
    std::fprintf(stderr, "bench_spelling: the child %s failed\n", args.join(' ').toLocal8Bit().constData());
    std::exit(1);
  }
  return child.readAllStandardOutput();
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc > 3 && std::strcmp(argv[1], "--child") == 0) {
    TimedApplication app(argc, argv);
    const bool on = std::strcmp(argv[3], "on") == 0;
    if (std::strcmp(argv[2], "essay") == 0) return EssayChild(on, QString::fromLocal8Bit(argv[4]));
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

  // The essay's figures: the two ways taken in turn, three times each, on a
  // shared machine; the median of the three.
  double e[2][6] = {}, o[2][6] = {};
  std::vector<double> runs[2][6];
  for (int round = 0; round < 3; ++round) {
    for (int on = 0; on < 2; ++on) {
      const QByteArray out = RunChild(argv[0], {"essay", on ? "on" : "off", essay});
      double v[6] = {};
      std::sscanf(out.constData(), "%lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
      for (int i = 0; i < 6; ++i) runs[on][i].push_back(v[i]);
    }
  }
  for (int on = 0; on < 2; ++on)
    for (int i = 0; i < 6; ++i) e[on][i] = Median(runs[on][i]);
  for (int on = 0; on < 2; ++on) {
    const QByteArray big = RunChild(argv[0], {"open", on ? "on" : "off", files, chars});
    std::sscanf(big.constData(), "%lf %lf %lf %lf %lf %lf", &o[on][0], &o[on][1], &o[on][2], &o[on][3], &o[on][4],
                &o[on][5]);
  }
  auto pct = [](double off, double on) { return off > 0 ? 100.0 * (on - off) / off : 0.0; };
  std::printf("essay %s\n", essay.toLocal8Bit().constData());
  std::printf("                                 off          on     change\n");
  const char* names[] = {"paste: shown (ms)", "paste: all checked (ms)", "open: shown (ms)",
                         "open: all checked (ms)", "key: median (ms)", "key: 90th percentile (ms)"};
  for (int i = 0; i < 6; ++i)
    std::printf("  %-26s %9.2f   %9.2f   %+7.1f %%\n", names[i], e[0][i], e[1][i], pct(e[0][i], e[1][i]));
  std::printf("  key: median added             %+.3f ms\n", e[1][4] - e[0][4]);
  std::printf("open of %s files x %s characters\n", files.toLocal8Bit().constData(), chars.toLocal8Bit().constData());
  std::printf("  longest event-loop gap after the Open (ms)  %9.2f   %9.2f\n", o[0][0], o[1][0]);
  std::printf("  longest event of checking (ms)              %9s   %9.2f\n", "-", o[1][1]);
  std::printf("  most checking within one gap (ms)           %9s   %9.2f\n", "-", o[1][5]);
  std::printf("  checking done after (ms)                    %9s   %9.0f\n", "-", o[1][2]);
  std::printf("  peak added (MiB)                            %9.1f   %9.1f   %+7.1f %%\n", o[0][3] / 1024,
              o[1][3] / 1024, pct(o[0][3], o[1][3]));
  std::printf("  retained added (MiB)                        %9.1f   %9.1f   %+7.1f %%\n", o[0][4] / 1024,
              o[1][4] / 1024, pct(o[0][4], o[1][4]));
  return 0;
}
