// Commands of the Explanations menu for paragraph-level, referencing,
// argument and punctuation issues and for power words. Each command is one
// entry of data (title, teaching text, bold spans, its own steps) run by the
// shared explanation routine; the teaching texts are texts/<name>.txt.
#include "explanations/teaching_texts.h"

#include "app/quillora.h"
#include "explanations/explanation.h"

namespace explanations {

namespace {

Explanation Make(fw::Text title, QString textName, std::vector<BoldSpan> spans) {
  Explanation e;
  e.title = std::move(title);
  e.textName = std::move(textName);
  e.spans = std::move(spans);
  return e;
}

// The usual command: placed, titled, filled, its heading bold, shown.
Explanation Headed(fw::Text title, QString textName, fw::Text heading) {
  return Make(std::move(title), std::move(textName),
              {{std::move(heading), SearchFrom::First, false, false}});
}

}  // namespace

Explanation MissingReferencesExplanation() {
  return Headed(U"Missing References", "missing_references", U"“MISSING REFERENCES”");
}

Explanation ReferencePositioningExplanation() {
  return Headed(U"Problematic Reference Positioning", "reference_positioning",
                U"“PROBLEMATIC REFERENCE POSITIONING”");
}

Explanation SynthesisExplanation() {
  return Headed(U"Synthesis", "synthesis", U"“SYNTHESIS”");
}

// No menu item carries it. The window is neither emptied nor moved and
// nothing is bold.
Explanation PowerWordsExplanation() {
  Explanation e = Make(U"Power Words", "power_words", {});
  e.prepare = Prepare::Nothing;
  return e;
}

// No menu item carries it. Placed as usual; nothing is bold.
Explanation QuestionMarksExplanation() {
  return Make(U"Question Mark Issues", "question_marks", {});
}

// The heading, then nine sub-headings from one comma-separated list, each
// searched from the first character of the text, so each is bold at its
// first occurrence whatever its place in the list.
Explanation ParagraphEndingsExplanation() {
  std::vector<BoldSpan> spans = {{U"“PARAGRAPH ENDING SENTENCES”", SearchFrom::First, false, false}};
  for (BoldSpan& s : ListSpans(U"Paragraph Ending Strategies,2) Summarizing:,3) Prediction:,"
                               U"4) Speculation:,5) Supporting:,1) Concluding:,6) Supplemental,"
                               U"7) Recommendation,8) Elaboration",
                               SearchFrom::First, false))
    spans.push_back(std::move(s));
  return Make(U"Paragraph Endings", "paragraph_endings", std::move(spans));
}

// Empties the area itself and leaves the window where it stands; the
// sub-heading is searched from the heading's own position.
Explanation CounterArgumentsExplanation() {
  Explanation e = Make(U"Counter Arguments", "counter_arguments",
                       {{U"“COUNTER ARGUMENTS”", SearchFrom::First, false, false},
                        {U"Examples of paragraph opening phrases for Counter Arguments",
                         SearchFrom::AtPrevious, false, false}});
  e.prepare = Prepare::ClearOnly;
  return e;
}

Explanation DoubledTransitionalsExplanation() {
  return Headed(U"Double Transitionals", "doubled_transitionals", U"“DOUBLED TRANSITIONALS”");
}

// Five headings, each with the character after it. "Colons:" is sought with
// the line end before it, since "Semi-Colons:" ends in the same letters: the
// bold then covers that line end and the heading.
Explanation SymbolsExplanation() {
  return Make(U"Symbol Issues", "symbols",
              {{U"“SYMBOLS”", SearchFrom::First, true, false},
               {U"Semi-Colons:", SearchFrom::AfterPrevious, true, false},
               {fw::EndOfLine + U"Colons:", SearchFrom::AfterPrevious, false, false},
               {U"Ampersand (&):", SearchFrom::AfterPrevious, true, false},
               {U"Percent Sign (%):", SearchFrom::AfterPrevious, true, false}});
}

Explanation ParagraphLengthExplanation() {
  return Make(U"Paragraph Length", "paragraph_length",
              {{U"“PARAGRAPH LENGTH”", SearchFrom::First, false, false},
               {U"Paragraph Structure", SearchFrom::AfterPrevious, false, false}});
}

Explanation LonelyTransitionalsExplanation() {
  return Headed(U"Lonely Transitionals", "lonely_transitionals", U"“LONELY TRANSITIONALS”");
}

Explanation TopicSentencesExplanation() {
  return Headed(U"Topic Sentences", "topic_sentences", U"“TOPIC SENTENCE ISSUES”");
}

}  // namespace explanations

using namespace explanations;

bool Quillora::_ExplanationsReferencingIssues1_Action() {
  return Run(*this, MissingReferencesExplanation());
}
bool Quillora::_ExplanationsReferencingIssues2_Action() {
  return Run(*this, ReferencePositioningExplanation());
}
bool Quillora::_Explsynthesis_Action() { return Run(*this, SynthesisExplanation()); }
bool Quillora::_PowerE_Action() { return Run(*this, PowerWordsExplanation()); }
bool Quillora::_QuestionME_Action() { return Run(*this, QuestionMarksExplanation()); }
bool Quillora::_ParagraphEE_Action() { return Run(*this, ParagraphEndingsExplanation()); }
bool Quillora::_ExplanationsCounterArgument_Action() {
  return Run(*this, CounterArgumentsExplanation());
}
bool Quillora::_DoubledTranE_Action() { return Run(*this, DoubledTransitionalsExplanation()); }
bool Quillora::_SymbolE_Action() { return Run(*this, SymbolsExplanation()); }
bool Quillora::_ParagraphLengthE_Action() { return Run(*this, ParagraphLengthExplanation()); }
bool Quillora::_LonelyE_Action() { return Run(*this, LonelyTransitionalsExplanation()); }
bool Quillora::_TopicSentE_Action() { return Run(*this, TopicSentencesExplanation()); }
