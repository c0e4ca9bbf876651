// A main window with the shared analysis state at its start-up values, for
// the overview reports.
#pragma once

#include <gtest/gtest.h>

#include "core/window1.h"
#include "test_support.h"

class ReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Window1::ResetSharedState();
    w = Window1::Instance();
    w->results.clear();
    w->resultsIndex = 0;
    w->currentAlgortihm.clear();
    w->inputtext->SetText(U"");
    w->outputtext->SetText(U"before");
    w->showinput->Push();
  }
  void TearDown() override { Window1::ResetSharedState(); }

  Window1* w = nullptr;
};
