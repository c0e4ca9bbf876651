// Peak memory (maximum resident set size) of a full run on a generated
// 100k-word essay: the whole program with its main window, the essay pasted
// into the input area, the full run chosen from the menu and run to its end
// in virtual time (the pauses take no real time; the work is the same), the
// first page shown. Run it in its own process: the peak only ever grows.
//
//   bench_memory [words]     default 100000
#include <QApplication>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/quillora.h"
#include "core/window1.h"
#include "core/wordlists.h"
#include "essay_gen.h"
#include "framework/menus.h"
#include "framework/scheduler.h"

namespace {

double PeakMb() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return double(ru.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const int64_t words = argc > 1 ? std::atoll(argv[1]) : 100000;
  fw::testing::UseVirtualClock();
  wordlists::SetResourcesFolderForTests(QUILLORA_INSTALLED_RESOURCES);
  CreateApplicationObject();
  Window1* w = Window1::Instance();
  const double atStart = PeakMb();

  const fw::Text essay = bench::GenerateEssay(words);
  w->inputtext->SetText(essay);
  const double pasted = PeakMb();

  const auto t0 = std::chrono::steady_clock::now();
  fw::ChooseMenuItem(U"ProcessAllIssues");
  if (!fw::testing::RunUntil([&] { return !w->Timer1.Enabled(); }, 4LL * 3600 * 1000)) {
    std::fprintf(stderr, "bench_memory: the run did not end\n");
    return 1;
  }
  const double afterRun = PeakMb();
  const double runMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();

  std::printf("peak memory (max RSS), %lld-word essay (%zu characters), %zu pages:\n",
              static_cast<long long>(words), essay.size(), w->results.size());
  std::printf("  main window shown        %7.1f MB\n", atStart);
  std::printf("  essay pasted             %7.1f MB\n", pasted);
  std::printf("  after the full run       %7.1f MB\n", afterRun);
  std::printf("(the run took %.0f ms of real time, its pauses in virtual time)\n", runMs);
  return 0;
}
