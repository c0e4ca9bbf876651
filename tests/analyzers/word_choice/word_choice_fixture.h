// Shared fixture of the word-choice analyzer tests: a fresh main window state
// before every test, fixture word lists, and the two ways an analyzer is
// called.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/window1.h"
#include "core/wordlists.h"
#include "test_support.h"

class WordChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Window1::ResetSharedState();
    w = Window1::Instance();
    w->results.clear();
    w->resultsIndex = 0;
    w->currentAlgortihm.clear();
    w->inputtext->SetText(U"");
    UseLists("basic");
  }
  void TearDown() override { wordlists::ResetForTests(); }

  // Word lists from tests/fixtures/wordlists/word_choice/<folder>.
  static void UseLists(const std::string& folder) {
    wordlists::SetResourcesFolderForTests(FixturePath(("wordlists/word_choice/" + folder).c_str()));
    wordlists::ResetForTests();
  }
  // The lists installed beside the program.
  static void UseInstalledLists() {
    wordlists::SetResourcesFolderForTests(QString(QUILLORA_INSTALLED_RESOURCES));
    wordlists::ResetForTests();
  }

  // As one step of a run: the run has cleared the single-check flag.
  void AsRunStep() { Window1::singleMethodCalled = false; }
  // As a single check: the command stores its display name and sets the flag.
  void AsSingleCheck(const fw::Text& commandName) {
    w->currentAlgortihm = commandName;
    Window1::singleMethodCalled = true;
  }

  Window1* w = nullptr;
};

// n copies of a text.
inline fw::Text Repeat(const fw::Text& t, int n) {
  fw::Text out;
  for (int i = 0; i < n; ++i) out += t;
  return out;
}

// n line ends.
inline fw::Text E(int n) { return Repeat(fw::EndOfLine, n); }
