// The main window: the analysis context of the program. It owns the
// controls, the worker threads and timers, the result pages and the shared
// analysis state; the analyzers are its methods. Each concern's members are
// defined in that concern's folder (core/, analyzers/*, main_window/,
// commands/, reports/).
#pragma once

#include <cstdint>
#include <vector>

#include "framework/controls.h"
#include "framework/text.h"
#include "framework/window.h"

using fw::Text;

class Window1 : public fw::Window {
 public:
  // The one main window: returns the open one or creates it.
  static Window1* Instance();
  // The open main window, or nullptr (does not create one).
  static Window1* Existing();

  ~Window1() override;

  // ---- Shared analysis state (class-level; exists before any window) ----
  static inline Text workingtext;
  static inline bool singleMethodCalled = false;
  static inline Text singleMethodOutput;
  static inline Text CheckALLsubmenu;
  static inline Text ProcessEverythingTextResult;
  static inline int64_t customNoSent = 3;
  static inline bool Explanationboolean = true;
  static inline bool singlePageProcessEB = false;
  static inline bool FrequencyBool = false;
  static inline Text QFResultTxt;
  // Back to the start-up values (tests).
  static void ResetSharedState();

  // ---- Instance state ----
  std::vector<Text> results;  // the result pages
  int64_t resultsIndex = 0;   // index of the page shown
  Text currentAlgortihm;      // display name of the running analyzer
  Text thecleaneduptext;

  // ---- Controls (core needs these two; the main window adds the rest) ----
  fw::TextArea* inputtext = nullptr;
  fw::TextArea* outputtext = nullptr;

  // ---- Text preparation and rendering ----
  Text cleanthetext();
  void goresults();
  void Bolding();

  // ---- Analyzers ----
  // sentence level
  void SentenceLength();
  void PoorlyStructured();
  void SentenceStarter();
  void ChoppySentences();
  // paragraph level
  void ParagraphLength();
  void DoubleTransitionals();
  void TopicSentence();
  void LonelyTransitionals();
  // word choice
  void FakeTransitionals();
  void FakeFriend();
  void InclusiveTerms();
  // usage
  void WhichVsThat();
  void ThisIssue();
  void Contractions();
  void MayVsMightHave();
  void NumbersIssue();
  void PronounCohesion();
  // references and punctuation
  void ReferencingIssues1();
  void ReferencingIssues2();
  void ReferenceCoordination();
  void SymbolsIssues();
  void QuestionMarkIssues();
  // argument
  void CounterArgument();
  void Synthesis();
  void ParagraphEndings();

  // ---- Analyzer contract (shared by every analyzer) ----
  // Prologue steps.
  void SetDisplayName(const Text& name) { currentAlgortihm = name; }
  // Fills workingtext with the prepared text when it is empty.
  void FillWorkingText();

  // What one call reports; see ReportFindings.
  struct Findings {
    bool found = false;  // the findings text is not empty
    Text page;           // result page (run step with findings)
    Text block;          // page block for ProcessEverythingTextResult
    Text rows;           // frequency row(s), written in every run step
    Text single;         // single-analyzer output when found
    Text noIssue = U"No issues identified.";
    bool writeRows = true;        // false for analyzers without a row
    bool lastOfGroup = false;     // stores the group-end signal
    bool resetSingleFlag = true;  // ends the call with singleMethodCalled = false
  };
  // The contract's tail, in its fixed order: in a single check the display
  // name is emptied and singleMethodOutput set; in a run step the page, the
  // block and the row(s) are appended; then the group-end signal; then
  // singleMethodCalled is reset.
  void ReportFindings(const Findings& f);

 protected:
  Window1();
  void Event_Close() override;

 private:
  void CreateCoreControls();
};

// Helpers of the shared text model.
namespace textmodel {
// workingtext split at the line end: paragraphs, with empty ones between.
std::vector<Text> Paragraphs(const Text& working);
// A paragraph split at ". ".
std::vector<Text> Pieces(const Text& paragraph);
// A sentence split at one blank.
std::vector<Text> Words(const Text& sentence);
// A piece counts as a sentence when longer than 5 characters.
inline bool LongEnough(const Text& piece) { return fw::Len(piece) > 5; }
// Removes one final period.
Text WithoutFinalPeriod(const Text& piece);
// "..| " back to ". ".
Text UndoProtected(const Text& findings);
// The frequency row: label, tab, count, line end.
Text FrequencyRow(const Text& label, int64_t count);
}  // namespace textmodel
