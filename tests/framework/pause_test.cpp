// A pause of the main fiber on the virtual clock, with real Qt windows on the
// offscreen platform: the windows repaint, nothing of the program runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/menus.h"
#include "framework/scheduler.h"
#include "framework/window.h"

namespace {

using fw::Text;

// Counts the paint events a widget receives inside and outside a pause, and
// the text it showed when painted inside one.
class PaintProbe : public QObject {
 public:
  explicit PaintProbe(QLabel* label) : QObject(label), label_(label) { label->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && fw::InMainPause()) {
      ++inPause;
      textInPause = label_->text().toStdString();
    }
    return false;
  }
  int inPause = 0;
  std::string textInPause;

 private:
  QLabel* label_;
};

// A click as the event loop delivers it: press and release, posted.
void PostClick(QPushButton* b) {
  const QPointF at(b->width() / 2.0, b->height() / 2.0);
  const QPointF global = b->mapToGlobal(at);
  QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                 Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                 Qt::NoButton, Qt::NoModifier));
}

class PauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::testing::ClearMessages();
    fw::testing::ClearAppMenuHandlers();
    fw::testing::RunUntilIdle();
    win = std::make_unique<fw::Window>();
    win->SetSize(400, 200);
    status = std::make_unique<fw::Label>(win->content());
    status->SetGeometry(10, 10, 300, 20);
    button = std::make_unique<fw::PushButton>(win->content());
    button->SetGeometry(10, 50, 100, 24);
    button->SetCaption(U"Next");
    button->Action = [this] { Note("button"); };
    fw::AddAppMenuHandler(U"TestCommand", [this] {
      Note("menu");
      return true;
    });
    tick.SetPeriod(500);
    tick.Action = [this] { Note("tick"); };
    win->Show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  void TearDown() override {
    tick.SetMode(fw::Timer::Mode::Off);
    fw::testing::RunUntilIdle();
    fw::testing::ClearAppMenuHandlers();
    fw::testing::ClearMessages();
    button.reset();
    status.reset();
    win.reset();
  }

  void Note(const std::string& what) { log.push_back(what + (fw::InMainPause() ? " inside" : "")); }

  std::unique_ptr<fw::Window> win;
  std::unique_ptr<fw::Label> status;
  std::unique_ptr<fw::PushButton> button;
  fw::Timer tick;
  std::vector<std::string> log;
};

// During the pause the status line that was just set is painted; the click,
// the menu command, the message box and the tick due in the middle all wait
// for its end and then run in the main loop, each once.
TEST_F(PauseTest, PauseRepaintsAndHoldsBackEverythingElse) {
  PaintProbe probe(status->label());
  tick.SetMode(fw::Timer::Mode::Single);  // due 500 ms into the pause
  PostClick(button->button());
  QMetaObject::invokeMethod(qApp, [] { fw::ChooseMenuItem(U"TestCommand"); }, Qt::QueuedConnection);
  QMetaObject::invokeMethod(qApp, [] { fw::MsgBox(U"Shown afterwards."); }, Qt::QueuedConnection);
  status->SetText(U"Processing Sentence Length Please Wait...");

  const int64_t start = fw::NowMs();
  fw::Sleep(2000);
  log.push_back("pause over");
  EXPECT_EQ(fw::NowMs() - start, 2000);

  EXPECT_GE(probe.inPause, 1);
  EXPECT_EQ(probe.textInPause, "Processing Sentence Length Please Wait...");
  EXPECT_TRUE(fw::testing::Messages().empty());

  fw::testing::Advance(0);
  EXPECT_EQ(log, (std::vector<std::string>{"pause over", "button", "menu", "tick"}));
  EXPECT_EQ(fw::testing::Messages(), std::vector<Text>{U"Shown afterwards."});
}

// A click held back by a pause is a press of the button as it is after the
// pause: disabled meanwhile, it does nothing, as a click on it would.
TEST_F(PauseTest, HeldBackClickFindsTheButtonAsItIsAfterThePause) {
  struct Case {
    const char* name;
    bool enabledAfter;
    std::vector<std::string> expected;
  } cases[] = {
      {"still enabled", true, {"button"}},
      {"disabled during the pause", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    button->SetEnabled(true);
    PostClick(button->button());
    fw::Sleep(100);
    EXPECT_TRUE(log.empty());
    button->SetEnabled(c.enabledAfter);
    fw::testing::Advance(0);
    EXPECT_EQ(log, c.expected);
  }
}

// Outside a pause a click and a menu command run at once, as before.
TEST_F(PauseTest, OutsideAPauseNothingIsHeldBack) {
  PostClick(button->button());
  QCoreApplication::processEvents();
  EXPECT_TRUE(fw::ChooseMenuItem(U"TestCommand"));
  EXPECT_EQ(log, (std::vector<std::string>{"button", "menu"}));
}

}  // namespace
