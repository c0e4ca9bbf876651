// Start-up time to the shown main window. Each measurement is a fresh
// process (this program started again with --child): it runs the
// application's own start-up, then its event loop until the main window has
// been painted for the first time, and reports two times: from the process's
// creation (resolution of the system's clock ticks) and from the entry of
// main. The parent prints the median and the range of the runs.
//
//   bench_startup [runs]     default 15
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/window1.h"

namespace {

// Milliseconds since the process was created, from /proc (in clock ticks).
double MsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  // Field 22 (starttime) counts from the closing parenthesis of field 2.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const double startTicks = std::strtod(field.c_str(), nullptr);
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double nowMs = double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
  return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// Ends the event loop at the main window's first paint.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && !seen) {
      seen = true;
      QTimer::singleShot(0, qApp, [] { qApp->quit(); });
    }
    return QObject::eventFilter(o, e);
  }
  bool seen = false;
};

int Child(int argc, char** argv, std::chrono::steady_clock::time_point mainEntry) {
  QApplication app(argc, argv);
  startup::_EarlyStartup();
  startup::_LateStartup();
  Window1* w = Window1::Existing();
  if (!w || !w->qwindow()) return 2;
  FirstPaint filter;
  w->qwindow()->installEventFilter(&filter);
  w->qwindow()->update();
  QTimer::singleShot(10000, &app, [] { qApp->exit(3); });
  const int rc = app.exec();
  if (rc != 0 || !filter.seen) return rc ? rc : 3;
  const double fromMain =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainEntry)
          .count();
  std::printf("%.3f %.3f\n", MsSinceProcessStart(), fromMain);
  std::fflush(stdout);
  std::_Exit(0);  // the time to close down is not start-up
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const auto mainEntry = std::chrono::steady_clock::now();
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return Child(argc, argv, mainEntry);

  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QCoreApplication parent(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  std::vector<double> fromProcess, fromMain;
  for (int i = 0; i < runs; ++i) {
    QProcess child;
    child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--child")});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
      std::fprintf(stderr, "bench_startup: run %d failed (exit %d)\n", i, child.exitCode());
      return 1;
    }
    double a = 0, b = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf", &a, &b) != 2) return 1;
    fromProcess.push_back(a);
    fromMain.push_back(b);
  }
  auto report = [](const char* what, const std::vector<double>& v) {
    std::printf("%-34s median %7.1f ms  (min %.1f, max %.1f)\n", what, Median(v),
                *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
  };
  std::printf("start-up to the first paint of the main window, %d runs:\n", runs);
  report("from process creation (10 ms ticks)", fromProcess);
  report("from the entry of main", fromMain);
  return 0;
}
