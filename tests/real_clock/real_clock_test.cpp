// The scheduler on the real clock, as the application runs it: a pause of
// the main fiber waits in Qt's event loop, repainting the windows, and lets
// no timer tick, click or menu command run before it is over. Every other
// test program uses the virtual clock.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/controls.h"
#include "framework/menus.h"
#include "framework/scheduler.h"
#include "framework/window.h"

namespace {

// Runs Qt's event loop, and with it the scheduler's driver, for ms.
void RunEventLoop(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* w) : QObject(w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && fw::InMainPause()) ++inPause;
    return false;
  }
  int inPause = 0;
};

TEST(RealClockPause, RepaintsAndHoldsBackTicksClicksAndCommands) {
  std::vector<std::string> log;
  auto note = [&](const std::string& what) { log.push_back(what + (fw::InMainPause() ? " inside" : "")); };

  fw::Window win;
  win.SetSize(400, 200);
  fw::Label status(win.content());
  status.SetGeometry(10, 10, 300, 20);
  fw::PushButton button(win.content());
  button.SetGeometry(10, 50, 100, 24);
  button.Action = [&] { note("button"); };
  fw::AddAppMenuHandler(U"TestCommand", [&] {
    note("menu");
    return true;
  });
  fw::Timer tick;
  tick.SetPeriod(100);
  tick.Action = [&] { note("tick"); };
  win.Show();
  RunEventLoop(50);

  PaintCounter paints(status.label());
  tick.SetMode(fw::Timer::Mode::Single);  // due inside the pause
  QPushButton* b = button.button();
  const QPointF at(b->width() / 2.0, b->height() / 2.0);
  QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonPress, at, b->mapToGlobal(at),
                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonRelease, at, b->mapToGlobal(at),
                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  QMetaObject::invokeMethod(qApp, [] { fw::ChooseMenuItem(U"TestCommand"); }, Qt::QueuedConnection);
  // What a command shows just before its pause is painted inside it.
  status.SetText(U"Processing Contractions Please Wait...");

  QElapsedTimer clock;
  clock.start();
  fw::Sleep(400);
  EXPECT_GE(clock.elapsed(), 350);  // it waited (the clock counts whole milliseconds)
  log.push_back("pause over");
  EXPECT_GE(paints.inPause, 1);

  RunEventLoop(200);
  EXPECT_EQ(log, (std::vector<std::string>{"pause over", "button", "menu", "tick"}));
  tick.SetMode(fw::Timer::Mode::Off);
  fw::testing::ClearAppMenuHandlers();
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
