// The longest time the program runs without returning to the event loop
// during a full run on a generated 20k-word essay: what a writer feels as a
// frozen window. The real clock and Qt's own event loop run the program as
// in the application; a zero-interval probe timer fires on every turn of the
// event loop, and the gaps between its firings are the stretches the loop
// was away (the menu command with its text preparation, every worker slice,
// every timer action, the first page shown at the end). The measure starts
// once the main window has been painted for the first time: that first
// frame belongs to the start-up, and is printed on its own line.
//
//   bench_stall [words]     default 20000
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/quillora.h"
#include "core/window1.h"
#include "core/wordlists.h"
#include "essay_gen.h"
#include "measures.h"
#include "framework/dialogs.h"
#include "framework/menus.h"
#include "framework/scheduler.h"

namespace {

using bench::Clock;
using bench::Ms;
using bench::ThreadCpuMs;

// Times every event Qt delivers, so that a long gap can be told apart by
// what the event loop was doing: a timer (the scheduler's driver runs the
// worker slices and the program's timers from one), a paint, a layout.
class TimedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* e) override {
    if (e->type() == QEvent::Paint && mainWindow && receiver && receiver->isWidgetType() &&
        static_cast<QWidget*>(receiver)->window() == mainWindow)
      paintingMain_ = true;
    if (depth_++ > 0) {
      const bool r = QApplication::notify(receiver, e);
      --depth_;
      return r;
    }
    const Clock::time_point t0 = Clock::now();
    const int type = e->type();
    const char* cls = receiver ? receiver->metaObject()->className() : "?";
    const bool r = QApplication::notify(receiver, e);
    --depth_;
    const double ms = Ms(Clock::now() - t0);
    if (paintingMain_ && firstFrameMs < 0) {
      firstFrameMs = ms;  // the event in which the main window was drawn first
      if (firstPainted) firstPainted();
    }
    if (measuring && ms > longestEventMs) {
      longestEventMs = ms;
      longestEvent = std::string(cls) + " event " + std::to_string(type);
    }
    return r;
  }
  double longestEventMs = 0;
  std::string longestEvent;
  bool measuring = false;  // events are timed from the run's start on
  QWidget* mainWindow = nullptr;
  double firstFrameMs = -1;              // the event that drew the main window first
  std::function<void()> firstPainted;    // called once it ended

 private:
  int depth_ = 0;
  bool paintingMain_ = false;
};

struct Worst {
  double wall = 0, cpu = 0;
  std::string step;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TimedApplication app(argc, argv);
  const int64_t words = argc > 1 ? std::atoll(argv[1]) : 20000;

  // The real clock drives the scheduler; only the message boxes are
  // recorded instead of waiting for a writer to dismiss them.
  fw::testing::UseTestDialogs();
  wordlists::SetResourcesFolderForTests(QUILLORA_INSTALLED_RESOURCES);
  CreateApplicationObject();
  Window1* w = Window1::Instance();
  w->inputtext->SetText(bench::GenerateEssay(words));

  // Gaps counted in bins of 0.01 ms (the last bin takes all longer ones):
  // the probe itself must not stall, as storing millions of gaps would.
  std::vector<int64_t> bins(100001, 0);
  int64_t turns = 0;
  // Longest gap (wall, and CPU) by the step running when it ended.
  std::map<std::string, Worst> worstByStep;
  Worst worstWall, worstCpu;
  bool started = false;
  Clock::time_point runStart, last;
  double lastCpu = 0;

  QTimer probe;
  probe.setInterval(0);
  probe.setTimerType(Qt::PreciseTimer);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    const Clock::time_point now = Clock::now();
    const double nowCpu = ThreadCpuMs();
    if (started) {
      const double gap = Ms(now - last);
      const double cpu = nowCpu - lastCpu;
      ++bins[std::min<size_t>(bins.size() - 1, static_cast<size_t>(gap * 100))];
      ++turns;
      const bool ended = !w->Timer1.Enabled();
      std::string step = fw::ToUtf8(w->currentAlgortihm);
      if (ended)
        step = "(end: first page shown)";
      else if (step.empty() || step == " ")
        step = "(launch: text prepared)";
      Worst& byStep = worstByStep[step];
      byStep.wall = std::max(byStep.wall, gap);
      byStep.cpu = std::max(byStep.cpu, cpu);
      if (gap > worstWall.wall) worstWall = {gap, cpu, step};
      if (cpu > worstCpu.cpu) worstCpu = {gap, cpu, step};
      if (ended) app.quit();  // Timer1 has shown the first page
    }
    last = now;
    lastCpu = nowCpu;
  });

  // The run starts on the turn after the main window's first frame.
  app.mainWindow = w->qwindow();
  app.firstPainted = [&] {
    QTimer::singleShot(0, [&] {
      started = app.measuring = true;
      runStart = last = Clock::now();
      lastCpu = ThreadCpuMs();
      fw::ChooseMenuItem(U"ProcessAllIssues");
    });
  };
  QTimer::singleShot(10 * 60 * 1000, [&] {
    std::fprintf(stderr, "bench_stall: the run did not end within 10 minutes\n");
    app.exit(1);
  });
  probe.start();
  const int rc = app.exec();
  const double total = Ms(Clock::now() - runStart);

  // The gap below which the given share of all gaps lies.
  auto quantile = [&](double q) {
    int64_t seen = 0;
    for (size_t i = 0; i < bins.size(); ++i)
      if ((seen += bins[i]) > static_cast<int64_t>(q * double(turns))) return double(i) / 100;
    return 0.0;
  };
  const auto over = [&](double ms) {
    int64_t n = 0;
    for (size_t i = static_cast<size_t>(ms * 100) + 1; i < bins.size(); ++i) n += bins[i];
    return n;
  };
  std::printf("start-up: the main window's first frame took %.2f ms\n", app.firstFrameMs);
  std::printf("full run on %lld words: %.0f ms in all (pauses included), %zu pages\n",
              static_cast<long long>(words), total, w->results.size());
  std::printf("event-loop turns: %lld; gap median %.2f ms, 99.9%% %.2f ms\n", static_cast<long long>(turns),
              quantile(0.5), quantile(0.999));
  std::printf("longest gap: %.2f ms wall (%.2f ms CPU) in %s\n", worstWall.wall, worstWall.cpu,
              worstWall.step.c_str());
  std::printf("longest gap by CPU time: %.2f ms CPU (%.2f ms wall) in %s\n", worstCpu.cpu,
              worstCpu.wall, worstCpu.step.c_str());
  std::printf("longest single event: %.2f ms (%s)\n", app.longestEventMs, app.longestEvent.c_str());
  std::printf("gaps over 16 ms: %ld, over 50 ms: %ld\n", static_cast<long>(over(16)),
              static_cast<long>(over(50)));
  std::printf("longest gap by the step running when it ended (wall / CPU):\n");
  for (const auto& [step, g] : worstByStep)
    std::printf("  %-36s %8.2f ms %8.2f ms\n", step.c_str(), g.wall, g.cpu);
  return rc;
}
