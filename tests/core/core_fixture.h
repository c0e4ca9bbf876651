// A main window with the shared analysis state at its start-up values.
#pragma once

#include <gtest/gtest.h>

#include "core/window1.h"
#include "test_support.h"

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Window1::ResetSharedState();
    w = Window1::Instance();
    w->results.clear();
    w->resultsIndex = 0;
    w->currentAlgortihm.clear();
    w->thecleaneduptext.clear();
    w->inputtext->SetText(U"");
    w->outputtext->SetText(U"");
  }

  Window1* w = nullptr;
};
