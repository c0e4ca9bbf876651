// The main window: the analysis context of the program. It owns the
// controls, the worker threads and timers, the result pages and the shared
// analysis state; the analyzers are its methods. Each concern's members are
// defined in that concern's folder (core/, analyzers/*, main_window/,
// commands/, reports/).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "framework/controls.h"
#include "framework/scheduler.h"
#include "framework/text.h"
#include "framework/window.h"

namespace fw {
class Label;
class PushButton;
class CheckBox;
class GroupBox;
class TabPanel;
class Canvas;
class Graphics;
}  // namespace fw

using fw::Text;

class Window1 : public fw::Window {
 public:
  // The one main window: returns the open one or creates it (built through
  // Layout, CreateControls and AddMenuHandlers, then shown).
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

  // Closes the review window, which files answers on the result pages; the
  // review registers it when it is made, and Clear calls it before the pages
  // go. Empty until a review is made; ResetSharedState empties it again.
  static inline std::function<void()> CloseReview;

  // ---- Instance state ----
  Text hopethisworks;         // unused
  std::vector<Text> results;  // the result pages
  int64_t resultsIndex = 0;   // index of the page shown
  Text currentAlgortihm;      // display name of the running analyzer
  Text thecleaneduptext;

  // ---- Controls, in creation order (owned by the window) ----
  fw::TabPanel* TabPanel1 = nullptr;
  fw::Canvas* Canvas2 = nullptr;  // "Paste Text Here" placeholder
  fw::TextArea* inputtext = nullptr;
  fw::TextArea* outputtext = nullptr;
  fw::PushButton* ShowFile = nullptr;
  fw::PushButton* OpenMyFile = nullptr;
  fw::PushButton* ClearInputText = nullptr;
  fw::PushButton* clearoutputtext = nullptr;
  fw::GroupBox* AnalyzeText = nullptr;
  fw::PushButton* PushButton7 = nullptr;
  fw::CheckBox* AutoUpdate = nullptr;
  fw::PushButton* PushButton4 = nullptr;
  fw::PushButton* PushButton8 = nullptr;
  fw::PushButton* PushButton1 = nullptr;
  fw::PushButton* showinput = nullptr;
  fw::PushButton* showoutput = nullptr;
  fw::TextArea* alltheoutputs = nullptr;
  fw::TextArea* rejectedoutput = nullptr;
  fw::PushButton* showRejected = nullptr;
  fw::PushButton* power_words = nullptr;
  fw::PushButton* PushButton2 = nullptr;
  fw::PushButton* AllNoexplanations = nullptr;
  fw::Canvas* Canvas1 = nullptr;  // the explanations button
  fw::PushButton* PreviousBtn = nullptr;
  fw::Label* marker = nullptr;
  fw::PushButton* NextButton = nullptr;
  fw::Thread ProgressThread;
  fw::Timer Timer1;
  fw::TextArea* ProcessingText = nullptr;  // the status line
  fw::Thread FinalDraftThread;
  fw::Timer Timer2;
  fw::Timer Timer3;
  fw::Thread SingleMethodThread;
  fw::Thread ParagraphAnalyzeThread;
  fw::Thread SentenceAnalyzeThread;
  fw::Thread WordingAnalyzeThread;
  fw::Thread ReferenceAnalyzeThread;
  fw::Thread TextualAnalyzeThread;
  fw::Timer Timer4;
  fw::Thread QFThread;

  // ---- Building steps ----
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();
  void AddMenuHandlers();

  // ---- Control event handlers ----
  void TabPanel1_Change();
  bool Canvas2_MouseDown(int x, int y);
  void Canvas2_Paint(fw::Graphics& g);
  void inputtext_TextChange();
  bool inputtext_MouseDown(int x, int y);
  void inputtext_MenuKey();
  void ShowFile_Action();
  void OpenMyFile_Action();
  void ClearInputText_Action();
  void clearoutputtext_Action();
  void PushButton7_Action();
  void PushButton4_Action();
  void PushButton8_Action();
  void PushButton1_Action();
  void showinput_Action();
  void showoutput_Action();
  void showRejected_Action();
  void power_words_Action();
  void PushButton2_Action();
  void AllNoexplanations_Action();
  void Canvas1_Paint(fw::Graphics& g);
  bool Canvas1_MouseDown(int x, int y);
  void PreviousBtn_Action();
  void NextButton_Action();
  void ProgressThread_Run();
  void Timer1_Action();
  void FinalDraftThread_Run();
  void Timer2_Action();
  void Timer3_Action();
  void SingleMethodThread_Run();
  void ParagraphAnalyzeThread_Run();
  void SentenceAnalyzeThread_Run();
  void WordingAnalyzeThread_Run();
  void ReferenceAnalyzeThread_Run();
  void TextualAnalyzeThread_Run();
  void Timer4_Action();
  void QFThread_Run();

  // ---- Menu-command handlers (bound by item name; true = handled) ----
  bool _faketransitionalsmenu_Action();
  bool _AnalyzeDoubledTransitionals_Action();
  bool _AnalyzeWhichvsThat_Action();
  bool _AnalyzeUnclearThisIssue_Action();
  bool _AnalyzeSymbolIssues_Action();
  bool _AnalyzeShoterLongerViolation_Action();
  bool _AnalyzeSentenceStartingIsuues_Action();
  bool _AnalyzeSentenceLength_Action();
  bool _AnalyzeBasicModel_Action();
  bool _AnalyzeDropped_Action();
  bool _AnalyzeFakeFriends_Action();
  bool _AnalyzeLonelyTransitionals_Action();
  bool _AnalyzeOneByOne_Action();
  bool _AnalyzeOverview_Action();
  bool _AnalyzeParagraphLength_Action();
  bool _AnalyzePreCheck_Action();
  bool _AnalyzeQuestionMarkIssue_Action();
  bool _ProcessAllIssues_Action();
  bool _ExercisesWordChoice_Action();
  bool _ParagrahEndings_Action();
  bool _OpenFile_Action();
  bool _Poorly_Action();
  bool _AnalyzeAbbreviations_Action();
  bool _AnalyzePowerWords_Action();
  bool _ExplanationsExplanations_Action();
  bool _OptionsOptions_Action();
  bool _AnalyzeCounterArgument_Action();
  bool _InclusiveTermsAnalyze_Action();
  bool _AnalyzeMayvsMightHave_Action();
  bool _AnalyzeNumberIsuues_Action();
  bool _AnalyzeReferencingIssues1_Action();
  bool _AnalyzeReferencingIssues2_Action();
  bool _AnalyzeChoppySentences_Action();
  bool _ProcessEve_Action();
  bool _previousbtnmenubar_Action();
  bool _cleartextbtn_Action();
  bool _SynthesisMenu_Action();
  bool _AnalyzeWordingIssuesPronounCohesion_Action();
  bool _CheckAllParagraphAnalyze_Action();
  bool _ReferenceCoordinationAnalyze_Action();
  bool _CheckAllWordAnalyze_Action();
  bool _CheckAllReferenceAnalyze_Action();
  bool _CheckAllSentenceAnalyze_Action();
  bool _CheckAllTextualAnalyze_Action();
  bool _CustomNoSentenceMenu_Action();
  bool _AnalyzeProcessEverythingsinglepage_Action();
  bool _AnalyzeQuilloraFrequenciesQF_Action();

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
  // The open main window (set while it is being built).
  static inline Window1* open_ = nullptr;

  // Keyboard focus of the three areas that share the input area's place:
  // focus that a hidden area held is given to the area shown in its place.
  void WatchAreaFocus();
  void FocusShownArea();
  bool areaFocusOwed_ = false;
  // A switch of the three areas that share the input area's place: sets
  // the visibilities in the order given (an area not named keeps its own),
  // then makes the selected tab and the keyboard focus follow the area now
  // shown there. Every switch goes through here, so none leaves the tab
  // behind.
  struct AreaVisibility {
    fw::TextArea* area;
    bool visible;
  };
  void SwitchAreas(std::initializer_list<AreaVisibility> steps);
};

// Helpers of the shared text model.
namespace textmodel {
// workingtext split at the line end: paragraphs, with empty ones between.
std::vector<Text> Paragraphs(const Text& working);
// A paragraph split at ". ".
std::vector<Text> Pieces(const Text& paragraph);
// A sentence split at one blank.
std::vector<Text> Words(const Text& sentence);
// The number of words of a text: the pieces between blanks, tabs and line
// ends, empty pieces not counted.
int64_t WordCount(const Text& text);
// The number of elements of the text split at one blank, empty elements
// included: the blanks plus one, and none for the empty text. A leading,
// trailing or doubled blank adds an element; a tab or a line end does not
// split. This, not WordCount, is what the 1000-word gates of the reference
// and argument checks count.
int64_t BlankSplitCount(const Text& text);
// Whether the text reads as a long author-date paper, the gate of the
// reference and synthesis checks: at least 1000 words (BlankSplitCount), no
// numbered citation "[1]" and at least one "(".
bool IsLongAuthorDatePaper(const Text& text);
// A piece counts as a sentence when longer than 5 characters.
inline bool LongEnough(const Text& piece) { return fw::Len(piece) > 5; }
// Removes one final period.
Text WithoutFinalPeriod(const Text& piece);
// A copy of the prepared text with a blank too many before a sentence-ending
// period tidied ("  . " becomes " . ", in one pass), for a check's own
// search; the checks after it read the text as prepared.
Text TidiedPeriodBlanks(const Text& working);
// "..| " back to ". ".
Text UndoProtected(const Text& findings);
// The frequency row: label, tab, count, line end.
Text FrequencyRow(const Text& label, int64_t count);
}  // namespace textmodel
