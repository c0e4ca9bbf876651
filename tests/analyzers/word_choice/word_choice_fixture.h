// Shared fixture of the word-choice analyzer tests: a fresh main window state
// before every test, fixture word lists, and the two ways an analyzer is
// called.
#pragma once

#include <string>

#include "analyzer_test_support.h"

class WordChoiceTest : public AnalyzerTest {
 protected:
  void SetUp() override {
    AnalyzerTest::SetUp();
    w->inputtext->SetText(U"");
    UseLists("basic");
  }
  void TearDown() override { wordlists::ResetForTests(); }

  // Word lists from tests/fixtures/wordlists/word_choice/<folder>.
  static void UseLists(const std::string& folder) {
    UseWordLists(FixturePath(("wordlists/word_choice/" + folder).c_str()));
  }
  // The lists installed beside the program.
  static void UseInstalledLists() { UseInstalledWordLists(); }
};

using analyzertest::E;
using analyzertest::Repeat;
