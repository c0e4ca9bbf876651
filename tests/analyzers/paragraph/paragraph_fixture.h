// Shared fixture of the paragraph-level analyzer tests: a fresh main window
// state before every test, and the two ways an analyzer is called.
#pragma once

#include "analyzer_test_support.h"

class ParagraphTest : public AnalyzerTest {
 protected:
  void SetUp() override {
    AnalyzerTest::SetUp();
    w->inputtext->SetText(U"");
  }
};

using analyzertest::E;
using analyzertest::Repeat;
