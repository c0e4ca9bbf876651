/*
 * Builds the fixed menu-bar table on the first call to Rows() and keeps it as a static vector of
 * Row values. Three small constructors fill the fields. Title leaves menu and submenu empty, which
 * is how the bar builder recognises a title. Item names its owning menu, and Sub always files a
 * row under analyzemenu and a named submenu. Order carries meaning: each title precedes its items,
 * and each submenu's parent item precedes its Sub rows, because the builder looks parents up by
 * name and raises when one is absent.
 */
#include "app/menu_table.h"

namespace menutable {

namespace {
// Shorthand for kNoIndex so that the default arguments stay short.
constexpr int64_t N = kNoIndex;
// An empty string stands for no shortcut, no owning menu or no submenu. The builder checks only
// its first character against U'\0'.
constexpr const char32_t* kNone = U"";

// A menu title, attached to the bar.
Row Title(const char32_t* name, const char32_t* caption, int64_t index = N) {
  // The brace order follows Row's field order: name, caption, shortcut, index, menu, submenu,
  // quit.
  return {name, caption, kNone, index, kNone, kNone, false};
}
// An item of a menu.
Row Item(const char32_t* menu, const char32_t* name, const char32_t* caption,
         const char32_t* shortcut = kNone, int64_t index = N) {
  // Item rows always carry an empty submenu, so the builder attaches them directly to their menu's
  // title.
  return {name, caption, shortcut, index, menu, kNone, false};
}
// An item of an Analyze submenu.
Row Sub(const char32_t* submenu, const char32_t* name, const char32_t* caption, int64_t index = N) {
  // Sub rows always name analyzemenu as their menu, so only the Analyze builder picks them up.
  // They never carry a shortcut.
  return {name, caption, kNone, index, U"analyzemenu", submenu, false};
}

// Every pointer stored in a Row is a string literal with static storage, so the rows stay valid
// for the whole program.
std::vector<Row> Build() {
  std::vector<Row> r;
  // File
  r.push_back(Title(U"FileMenu", U"&File"));
  r.push_back(Item(U"FileMenu", U"OpenFile", U"Open File/Files"));
  // Item takes no quit argument, so the flag is set afterwards. MakeItem copies it into IsQuit,
  // and menuitems::FileQuit raises when it is missing.
  Row quit = Item(U"FileMenu", U"FileQuit", U"&Quit", U"Cmd+Q");
  quit.quit = true;
  r.push_back(quit);

  // Edit
  r.push_back(Title(U"EditMenu", U"&Edit"));
  r.push_back(Item(U"EditMenu", U"EditUndo", U"&Undo", U"Cmd+Z"));
  // A caption of "-" makes a separator. Each separator still needs its own name, because items are
  // found by name.
  r.push_back(Item(U"EditMenu", U"EditSeparator1", U"-"));
  r.push_back(Item(U"EditMenu", U"EditCut", U"Cu&t", U"Cmd+X"));
  r.push_back(Item(U"EditMenu", U"EditCopy", U"&Copy", U"Cmd+C"));
  r.push_back(Item(U"EditMenu", U"EditPaste", U"&Paste", U"Cmd+V"));
  r.push_back(Item(U"EditMenu", U"EditClear", U"&Delete"));
  r.push_back(Item(U"EditMenu", U"EditSeparator2", U"-"));
  r.push_back(Item(U"EditMenu", U"EditSelectAll", U"Select &All", U"Cmd+A"));

  // Analyze
  const char32_t* A = U"analyzemenu";
  // The Analyze title is pushed before any row that names A as its menu.
  r.push_back(Title(A, U"Analyze"));
  r.push_back(Item(A, U"ProcessAllIssues", U"Just Process Everything!"));
  r.push_back(Item(A, U"AnalyzeProcessEverythingsinglepage", U"Process Everything! (Single Page)"));
  r.push_back(Item(A, U"AnalyzeQuilloraFrequenciesQF", U"Quillora Frequencies (QF)"));
  r.push_back(Item(A, U"AnalyzeFinalReportDraft", U"Final Report"));

  // This item is pushed with Item before its Sub rows, and the builder finds it again by this same
  // name to attach them.
  const char32_t* P = U"AnalyzeParagraphLevelIssues";
  r.push_back(Item(A, P, U"Paragraph Level Issues"));
  // The Check ALL rows pass no index, so MakeItem leaves their Index property unset.
  r.push_back(Sub(P, U"CheckAllParagraphAnalyze", U"Check ALL these issues"));
  // Index 1 is passed explicitly, and MakeItem copies it because it differs from kNoIndex.
  r.push_back(Sub(P, U"AnalyzeParagraphLength", U"Paragraph Length", 1));
  r.push_back(Sub(P, U"AnalyzeDoubledTransitionals", U"Double Transitionals", 1));
  r.push_back(Sub(P, U"AnalyzeLonelyTransitionals", U"Lonely Transitionals", 1));
  r.push_back(Sub(P, U"AnalyzeShoterLongerViolation", U"Topic Sentences", 1));

  const char32_t* S = U"AnalyzeSentenceLevelIssues";
  r.push_back(Item(A, S, U"Sentence Level Issues"));
  r.push_back(Sub(S, U"CheckAllSentenceAnalyze", U"Check ALL these issues"));
  r.push_back(Sub(S, U"AnalyzeChoppySentences", U"Choppy Sentences", 1));
  r.push_back(Sub(S, U"Poorly", U"Overly-Complex Sentences", 1));
  r.push_back(Sub(S, U"AnalyzeSentenceLength", U"Sentence Length", 1));
  r.push_back(Sub(S, U"AnalyzeSentenceStartingIsuues", U"Sentence Starters", 1));

  const char32_t* W = U"AnalyzeWordingIssues";
  r.push_back(Item(A, W, U"Wording Issues"));
  r.push_back(Sub(W, U"CheckAllWordAnalyze", U"Check ALL these issues"));
  r.push_back(Sub(W, U"AnalyzeAbbreviations", U"Contractions", 1));
  r.push_back(Sub(W, U"AnalyzeFakeFriends", U"Fake Friends", 1));
  r.push_back(Sub(W, U"faketransitionalsmenu", U"Fake Transitionals", 1));
  r.push_back(Sub(W, U"InclusiveTermsAnalyze", U"Inclusive Terms", 1));
  r.push_back(Sub(W, U"AnalyzeMayvsMightHave", U"MAY vs MIGHT HAVE", 1));
  r.push_back(Sub(W, U"AnalyzeNumberIsuues", U"Numbers", 1));
  r.push_back(Sub(W, U"AnalyzeWhichvsThat", U"THAT vs comma-WHICH", 1));
  r.push_back(Sub(W, U"AnalyzeUnclearThisIssue", U"Unclear \u2018THIS\u2019", 1));
  // Pronoun Cohesion is the one row of this submenu besides Check ALL that carries no index.
  r.push_back(Sub(W, U"AnalyzeWordingIssuesPronounCohesion", U"Pronoun Cohesion"));

  const char32_t* R = U"AnalyzeReferencingIssues";
  r.push_back(Item(A, R, U"Referencing Issues"));
  r.push_back(Sub(R, U"CheckAllReferenceAnalyze", U"Check ALL these issues"));
  r.push_back(Sub(R, U"ReferenceCoordinationAnalyze", U"Reference Coordination"));
  r.push_back(Sub(R, U"AnalyzeReferencingIssues1", U"Missing References", 1));
  r.push_back(Sub(R, U"AnalyzeReferencingIssues2", U"Problematic Reference Positioning", 1));

  const char32_t* U_ = U"AnalyzePunctuationIssues";
  r.push_back(Item(A, U_, U"Punctuation Issues"));
  // The Punctuation submenu holds this single row and has no Check ALL row.
  r.push_back(Sub(U_, U"AnalyzeSymbolIssues", U"Symbols", 1));

  const char32_t* T = U"AnalyzeTextualIssues";
  r.push_back(Item(A, T, U"Textual Issues"));
  r.push_back(Sub(T, U"CheckAllTextualAnalyze", U"Check ALL these issues"));
  r.push_back(Sub(T, U"AnalyzeCounterArgument", U"Counter-Arguments", 1));
  r.push_back(Sub(T, U"ParagrahEndings", U"Paragraph Endings", 1));
  r.push_back(Sub(T, U"SynthesisMenu", U"Synthesis", 1));

  // Options
  const char32_t* O = U"Optionsmenu";
  r.push_back(Title(O, U"Options"));
  // The caption repeats the Analyze menu's ProcessAllIssues caption, but the name differs, as name
  // lookups require.
  r.push_back(Item(O, U"ProcessEve", U"Just Process Everything!", U"Cmd+E"));
  r.push_back(Item(O, U"cleartextbtn", U"Clear the Text", U"Cmd+d"));
  r.push_back(Item(O, U"explanationbox", U"Explanation Window", U"Cmd+l"));
  // Options > Next is bound at the application level to a handler that pushes the main window's
  // Next button.
  r.push_back(Item(O, U"nextbtn", U"Next", U"Cmd+N"));
  r.push_back(Item(O, U"previousbtnmenubar", U"Previous", U"Cmd+P"));
  r.push_back(Item(O, U"CustomNoSentenceMenu", U"Settings", U"Cmd+L"));

  // Practice
  r.push_back(Title(U"ExercisesMenu", U"Practice"));
  // This item and Help's only item are bound to handlers that show the same not-available message.
  r.push_back(Item(U"ExercisesMenu", U"PracticeIndevelopment", U"In development..."));

  // Explanations (alphabetical by caption)
  const char32_t* E = U"ExplanationsMenu";
  // This is the only title row that carries an index.
  r.push_back(Title(E, U"Explanations", 1));
  r.push_back(Item(E, U"ExplanationsChoppySentences", U"Choppy Sentences"));
  r.push_back(Item(E, U"AbbreviationsE", U"Contractions"));
  r.push_back(Item(E, U"ExplanationsCounterArgument", U"Counter Argument"));
  r.push_back(Item(E, U"DoubledTranE", U"Double Transitionals"));
  // FakeE and FakeTE carry different indexes, and both are bound to index-taking handlers.
  r.push_back(Item(E, U"FakeE", U"Fake Friends", kNone, 1));
  r.push_back(Item(E, U"FakeTE", U"Fake Transitionals", kNone, 0));
  r.push_back(Item(E, U"ExInclTrms", U"Inclusive Terms"));
  r.push_back(Item(E, U"LonelyE", U"Lonely Transitionals"));
  r.push_back(Item(E, U"MayVsMightE", U"May vs Might Have"));
  r.push_back(Item(E, U"ExplanationsReferencingIssues1", U"Missing References"));
  r.push_back(Item(E, U"NumberExpl", U"Numbers"));
  r.push_back(Item(E, U"PoorlyE", U"Overly-Complex Sentences"));
  r.push_back(Item(E, U"ParagraphEE", U"Paragraph Endings"));
  r.push_back(Item(E, U"ParagraphLengthE", U"Paragraph Length"));
  r.push_back(Item(E, U"ExplanationsReferencingIssues2", U"Problematic Reference Positioning"));
  r.push_back(Item(E, U"ExplanationsPronounCohesion", U"Pronoun Cohesion"));
  r.push_back(Item(E, U"SentenceLengthE", U"Sentence Length"));
  r.push_back(Item(E, U"SentenceStartE", U"Sentence Starters"));
  r.push_back(Item(E, U"SymbolE", U"Symbol Issues"));
  r.push_back(Item(E, U"Explsynthesis", U"Synthesis"));
  r.push_back(Item(E, U"WhichThatE", U"'That' And 'Comma-Which'"));
  r.push_back(Item(E, U"TopicSentE", U"Topic Sentences"));
  r.push_back(Item(E, U"ThisE", U"Unclear 'This' Issue"));

  // Help
  r.push_back(Title(U"Helpmenu", U"Help"));
  // This is the table's final row. Help is the last menu the bar builders create.
  r.push_back(Item(U"Helpmenu", U"HelpIndevelopment", U"In development..."));
  return r;
}
}  // namespace

const std::vector<Row>& Rows() {
  // A function-local static is built once, on the first call, and the language makes that
  // initialisation thread-safe. Later calls return the same vector.
  static const std::vector<Row> rows = Build();
  return rows;
}

}  // namespace menutable
