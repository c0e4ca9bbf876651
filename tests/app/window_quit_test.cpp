// File > Quit ends the application by closing the main window through its
// close handler, which stops the worker threads and quits. Runs last: the
// main window is closed afterwards.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "framework/scheduler.h"

namespace {

TEST_F(AppTest, QuitClosesTheMainWindowThroughItsCloseHandler) {
  Window1* w = Window1::Instance();
  w->ProgressThread.Run = [] {
    for (;;) fw::Sleep(1000);
  };
  w->ProgressThread.Start();
  fw::testing::Advance(10);
  ASSERT_TRUE(w->ProgressThread.IsRunning());
  fw::testing::ClearQuitRequest();

  EXPECT_TRUE(fw::ChooseMenuItem(U"FileQuit", w));
  EXPECT_TRUE(w->IsClosed());
  EXPECT_FALSE(w->ProgressThread.IsRunning());
  EXPECT_EQ(fw::testing::RunningThreadCount(), 0);
  EXPECT_TRUE(fw::testing::QuitRequested());
}

}  // namespace
