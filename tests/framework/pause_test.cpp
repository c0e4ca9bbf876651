// A pause of the main fiber on the virtual clock, with real Qt windows on the
// offscreen platform: the windows repaint, nothing of the program runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <functional>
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

// Counts the paint events a label receives inside a pause, and the text it
// showed then.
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

// A click as the window system hands it over: press and release, posted.
void PostClick(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  const QPointF global = w->mapToGlobal(at);
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                 Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                 Qt::NoButton, Qt::NoModifier));
}

void PostKey(QWidget* w, Qt::Key key, const QString& text) {
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

class PauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::testing::ClearMessages();
    fw::testing::ClearAppMenuHandlers();
    fw::testing::RunUntilIdle();
    win = std::make_unique<fw::Window>();
    auto bar = std::make_shared<fw::MenuBar>();
    fw::MenuItem* analyze = bar->AddMenu(std::make_shared<fw::MenuItem>(U"TestMenu", U"Analyze"));
    analyze->AddMenu(std::make_shared<fw::MenuItem>(U"TestCommand", U"Check"));
    win->SetMenuBar(bar);
    win->SetSize(400, 200);
    status = std::make_unique<fw::Label>(win->content());
    status->SetGeometry(10, 10, 300, 20);
    button = std::make_unique<fw::PushButton>(win->content());
    button->SetGeometry(10, 50, 100, 24);
    button->SetCaption(U"Next");
    button->Action = [this] { Note("button"); };
    area = std::make_unique<fw::TextArea>(win->content());
    area->SetGeometry(10, 90, 300, 60);
    area->TextChange = [this] { Note("typed " + fw::ToUtf8(area->GetText())); };
    win->AddMenuHandler(U"TestCommand", [this] {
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
    area.reset();
    button.reset();
    status.reset();
    win.reset();
  }

  // Reached from the cases' lambdas, which take the fixture.
 public:
  QAction* MenuAction() const {
    return win->qwindow()->findChild<QAction*>("TestCommand");
  }

  void Note(const std::string& what) { log.push_back(what + (fw::InMainPause() ? " inside" : "")); }

  std::unique_ptr<fw::Window> win;
  std::unique_ptr<fw::Label> status;
  std::unique_ptr<fw::PushButton> button;
  std::unique_ptr<fw::TextArea> area;
  fw::Timer tick;
  std::vector<std::string> log;
};

// Whatever reaches the program during a pause, by any road, runs after it,
// once; the status line set just before the pause is painted inside it.
TEST_F(PauseTest, PauseRepaintsAndRunsNothingUntilItIsOver) {
  struct Case {
    const char* name;
    std::function<void(PauseTest&)> arrive;  // posted before the pause
    std::vector<std::string> after;          // what runs once it is over, sorted
  } cases[] = {
      {"a click", [](PauseTest& t) { PostClick(t.button->button()); }, {"button"}},
      {"typing", [](PauseTest& t) { PostKey(t.area->edit(), Qt::Key_A, "a"); }, {"typed a"}},
      {"a menu command",
       [](PauseTest& t) { QMetaObject::invokeMethod(t.MenuAction(), "trigger", Qt::QueuedConnection); },
       {"menu"}},
      {"a button clicked from outside",
       [](PauseTest& t) { QMetaObject::invokeMethod(t.button->button(), "click", Qt::QueuedConnection); },
       {"button"}},
      {"a tick falling due", [](PauseTest& t) { t.tick.SetMode(fw::Timer::Mode::Single); }, {"tick"}},
      {"all at once",
       [](PauseTest& t) {
         t.tick.SetMode(fw::Timer::Mode::Single);
         QMetaObject::invokeMethod(t.MenuAction(), "trigger", Qt::QueuedConnection);
         PostClick(t.button->button());
       },
       {"button", "menu", "tick"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    area->SetText(U"");
    log.clear();
    fw::testing::ClearMessages();
    PaintProbe probe(status->label());
    c.arrive(*this);
    QMetaObject::invokeMethod(qApp, [] { fw::MsgBox(U"Shown afterwards."); }, Qt::QueuedConnection);
    status->SetText(fw::FromUtf8(std::string("Processing ") + c.name + " Please Wait..."));

    const int64_t start = fw::NowMs();
    fw::Sleep(2000);
    EXPECT_EQ(fw::NowMs() - start, 2000);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(fw::testing::Messages().empty());
    EXPECT_GE(probe.inPause, 1);
    EXPECT_EQ(probe.textInPause, std::string("Processing ") + c.name + " Please Wait...");

    // The main loop turns and takes up each of them once.
    fw::testing::Advance(0);
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, c.after);
    EXPECT_EQ(fw::testing::Messages(), std::vector<Text>{U"Shown afterwards."});
  }
}

// A click kept by a pause is a click on the button as it is after the pause:
// disabled meanwhile, it does nothing.
TEST_F(PauseTest, ClickKeptByAPauseFindsTheButtonAsItIsAfterIt) {
  struct Case {
    const char* name;
    std::function<void(PauseTest&)> click;
    bool enabledAfter;
    std::vector<std::string> expected;
  } cases[] = {
      {"posted click, still enabled", [](PauseTest& t) { PostClick(t.button->button()); }, true, {"button"}},
      {"posted click, disabled", [](PauseTest& t) { PostClick(t.button->button()); }, false, {}},
      {"click from outside, still enabled",
       [](PauseTest& t) { QMetaObject::invokeMethod(t.button->button(), "click", Qt::QueuedConnection); },
       true,
       {"button"}},
      {"click from outside, disabled",
       [](PauseTest& t) { QMetaObject::invokeMethod(t.button->button(), "click", Qt::QueuedConnection); },
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    button->SetEnabled(true);
    c.click(*this);
    fw::Sleep(100);
    EXPECT_TRUE(log.empty());
    button->SetEnabled(c.enabledAfter);
    fw::testing::Advance(0);
    EXPECT_EQ(log, c.expected);
  }
  button->SetEnabled(true);
}

// Outside a pause a click and a menu command run at once, as before.
TEST_F(PauseTest, OutsideAPauseNothingIsHeldBack) {
  PostClick(button->button());
  QCoreApplication::processEvents();
  EXPECT_TRUE(fw::ChooseMenuItem(U"TestCommand"));
  EXPECT_EQ(log, (std::vector<std::string>{"button", "menu"}));
}

}  // namespace
