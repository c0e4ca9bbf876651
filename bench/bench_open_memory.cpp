// Memory that bringing a long text into the input area costs: one File >
// Open of many large files against one paste of the same text (what the Open
// appends: a line end before each file's text). Each way runs in a fresh
// child process (this program started again with --child), so neither
// inherits the other's heap: the child starts the application (offscreen,
// virtual clock), then measures from a base taken right before the Open or
// the paste (the files are written and the clipboard is filled before it):
//   peak      the highest resident set size during the command (VmHWM, reset
//             at the base through /proc/self/clear_refs), less the base;
//   retained  the resident set size once the command returned, the window
//             laid the text out and freed memory went back to the system,
//             less the base.
//
//   bench_open_memory [files] [characters per file]     default 20 1000000
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>

#include <malloc.h>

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

namespace {

// Returns freed memory to the system, so that the resident set size counts
// what is still held.
void Settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  malloc_trim(0);
}

int Child(int argc, char** argv) {
  const std::string way = argv[2];
  const int files = std::atoi(argv[3]);
  const int64_t chars = std::atoll(argv[4]);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  fw::testing::UseVirtualClock();
  wordlists::SetResourcesFolderForTests(QUILLORA_INSTALLED_RESOURCES);
  CreateApplicationObject();
  Window1* w = Window1::Instance();
  w->inputtext->edit()->setFocus();

  QTemporaryDir dir;
  std::vector<QString> paths;
  std::string all;  // what the Open appends
  for (int i = 0; i < files; ++i) {
    const std::string text = bench::EssayFileText(chars, 1000u + static_cast<uint32_t>(i));
    if (way == "paste") {
      all += "\n";
      all += text;
    } else {
      const QString path = dir.filePath(QString("essay-%1.txt").arg(i));
      QFile f(path);
      if (!f.open(QIODevice::WriteOnly) || f.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        return 1;
      paths.push_back(path);
    }
  }
  if (way == "paste") {
    QApplication::clipboard()->setText(QString::fromUtf8(all.data(), static_cast<qsizetype>(all.size())));
    std::string().swap(all);
  } else {
    fw::testing::QueueOpenFileResult(paths);
  }
  Settle();

  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
  const long base = bench::StatusKb("VmRSS");
  if (way == "paste") {
    w->inputtext->edit()->paste();
  } else {
    w->OpenMyFile->Push();
  }
  const long peak = bench::StatusKb("VmHWM");
  const size_t length = w->inputtext->edit()->document()->characterCount();
  Settle();
  const long retained = bench::StatusKb("VmRSS");
  std::printf("%ld %ld %zu\n", peak - base, retained - base, length);
  std::fflush(stdout);
  dir.remove();
  std::_Exit(0);  // closing down is not measured
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 4 && std::strcmp(argv[1], "--child") == 0) return Child(argc, argv);

  QCoreApplication parent(argc, argv);
  const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const long long chars = argc > 2 ? std::max(1LL, std::atoll(argv[2])) : 1000000;
  struct Result {
    double peakMib = 0, retainedMib = 0;
    long long length = 0;
  };
  auto measure = [&](const char* way, Result* r) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(argv[0]),
                {"--child", way, QString::number(files), QString::number(chars)});
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
      std::fprintf(stderr, "bench_open_memory: the %s child failed (exit %d)\n", way, child.exitCode());
      return false;
    }
    long peak = 0, retained = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%ld %ld %lld", &peak, &retained, &r->length) != 3)
      return false;
    r->peakMib = peak / 1024.0;
    r->retainedMib = retained / 1024.0;
    return true;
  };
  Result paste, open;
  if (!measure("paste", &paste) || !measure("open", &open)) return 1;
  if (paste.length != open.length) {
    std::fprintf(stderr, "bench_open_memory: the two ways left %lld and %lld characters\n", paste.length,
                 open.length);
    return 1;
  }
  std::printf("%d files of %lld characters into the empty input area (%lld characters in all):\n", files,
              chars, paste.length);
  std::printf("                       peak added   retained added\n");
  std::printf("  paste, one step      %8.1f MiB   %8.1f MiB\n", paste.peakMib, paste.retainedMib);
  std::printf("  File > Open          %8.1f MiB   %8.1f MiB\n", open.peakMib, open.retainedMib);
  std::printf("  open / paste         %8.2f       %8.2f        (target: at most 1.5)\n",
              open.peakMib / paste.peakMib, open.retainedMib / paste.retainedMib);
  return 0;
}
