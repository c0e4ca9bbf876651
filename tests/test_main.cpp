// Test entry: Qt on its offscreen platform, the scheduler on virtual time.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/scheduler.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  fw::testing::UseVirtualClock();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
