// A single check chosen from the Analyze menu, on Qt's offscreen platform:
// during its two-second pause the window repaints without the menu and with
// the status line, while the writer's clicks and keys, a menu command and a
// timer that falls due all wait until the check's command has returned.
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "commands/run_control.h"
#include "core/wordlists.h"
#include "framework/controls.h"
#include "framework/scheduler.h"
#include "test_support.h"

namespace {

using fw::Text;

// What the window looked like each time it was painted while the check's
// command was running.
struct Frame {
  bool menuShown;
  bool statusShown;
  Text status;
  Text input;
  bool fullRunStarted;
  size_t popUps;
  bool ticked;
};

// Records a frame at each paint while the command is running (`on`).
class FrameRecorder : public QObject {
 public:
  explicit FrameRecorder(std::function<Frame()> take) : take_(std::move(take)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && on) frames.push_back(take_());
    return false;
  }
  bool on = false;
  std::vector<Frame> frames;

 private:
  std::function<Frame()> take_;
};

void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, bool post) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
  auto* e = new QMouseEvent(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
  if (post) {
    QCoreApplication::postEvent(w, e);
  } else {
    QApplication::sendEvent(w, e);
    delete e;
  }
}

TEST_F(AppTest, SingleCheckPauseRepaintsAndRunsNothingElse) {
  wordlists::SetResourcesFolderForTests(QString(QUILLORA_SOURCE_DIR) + "/Resources");
  wordlists::ResetForTests();
  fw::testing::ClearPopUps();
  Window1* w = Window1::Instance();
  w->Show();
  const Text essay = U"The cat sat on the mat. It was warm there.";
  w->inputtext->SetText(essay);
  QApplication::processEvents();

  // Analyze > Sentence Level Issues, open on screen.
  auto* menu = w->qwindow()->findChild<QMenu*>("AnalyzeSentenceLevelIssues");
  ASSERT_NE(menu, nullptr);
  QAction* item = nullptr;
  for (QAction* a : menu->actions())
    if (a->objectName() == "AnalyzeSentenceLength") item = a;
  ASSERT_NE(item, nullptr);
  menu->popup(w->qwindow()->mapToGlobal(QPoint(100, 40)));
  QApplication::processEvents();
  ASSERT_TRUE(menu->isVisible());

  fw::Timer tick;
  bool ticked = false;
  tick.SetPeriod(500);
  tick.Action = [&] { ticked = true; };
  FrameRecorder recorder([&] {
    return Frame{menu->isVisible(),
                 w->ProcessingText->Visible(),
                 w->ProcessingText->GetText(),
                 w->inputtext->GetText(),
                 w->Timer1.Enabled() || w->ProgressThread.IsRunning(),
                 fw::testing::PoppedUpMenus().size(),
                 ticked};
  });
  w->ProcessingText->edit()->viewport()->installEventFilter(&recorder);
  w->inputtext->edit()->viewport()->installEventFilter(&recorder);

  // Waiting in the event loop when the check starts: a right click and a
  // key in the input area, Options > "Just Process Everything!", and a tick
  // due half a second into the pause.
  QWidget* inputView = w->inputtext->edit()->viewport();
  SendMouse(inputView, QEvent::MouseButtonPress, QPoint(20, 20), Qt::RightButton, true);
  SendMouse(inputView, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::RightButton, true);
  w->inputtext->edit()->setFocus();
  QCoreApplication::postEvent(w->inputtext->edit(), new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
  QAction* processEve = w->qwindow()->findChild<QAction*>("ProcessEve");
  ASSERT_NE(processEve, nullptr);
  QMetaObject::invokeMethod(processEve, "trigger", Qt::QueuedConnection);
  tick.SetMode(fw::Timer::Mode::Single);

  // The writer clicks the item: the check runs inside the click.
  const QPoint at = menu->actionGeometry(item).center();
  const int64_t start = fw::NowMs();
  SendMouse(menu, QEvent::MouseButtonPress, at, Qt::LeftButton, false);
  recorder.on = true;
  SendMouse(menu, QEvent::MouseButtonRelease, at, Qt::LeftButton, false);
  recorder.on = false;
  EXPECT_GE(fw::NowMs() - start, 2000);  // the command has returned after its pause

  ASSERT_FALSE(recorder.frames.empty());
  for (const Frame& f : recorder.frames) {
    EXPECT_FALSE(f.menuShown);
    EXPECT_TRUE(f.statusShown);
    EXPECT_EQ(f.status, U"Processing Sentence Length Please Wait...");
    EXPECT_EQ(f.input, essay);
    EXPECT_FALSE(f.fullRunStarted);
    EXPECT_EQ(f.popUps, 0u);
    EXPECT_FALSE(f.ticked);
  }
  // Nothing ran between the pause and the command's return either.
  EXPECT_EQ(w->inputtext->GetText(), essay);
  EXPECT_TRUE(fw::testing::PoppedUpMenus().empty());
  EXPECT_FALSE(w->Timer1.Enabled());
  EXPECT_FALSE(ticked);

  // Once the main loop turns, each of them runs once.
  fw::testing::Advance(0);
  EXPECT_TRUE(ticked);
  EXPECT_EQ(fw::testing::PoppedUpMenus(), std::vector<Text>{U"EditMenu"});
  EXPECT_EQ(w->inputtext->GetText(), U"x" + essay);
  EXPECT_TRUE(w->Timer1.Enabled());  // the full run was launched after the check

  w->ProcessingText->edit()->viewport()->removeEventFilter(&recorder);
  w->inputtext->edit()->viewport()->removeEventFilter(&recorder);
  // The fixture stops the run this launched.
  tick.SetMode(fw::Timer::Mode::Off);
  w->inputtext->SetText(U"");
}

}  // namespace
