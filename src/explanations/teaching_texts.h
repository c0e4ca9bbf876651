// The explanation commands of paragraph-level, referencing, argument and
// punctuation issues and of power words, as data for the explanation routine.
#pragma once

#include "explanations/explanation.h"

namespace explanations {

Explanation MissingReferencesExplanation();
Explanation ReferencePositioningExplanation();
Explanation SynthesisExplanation();
Explanation PowerWordsExplanation();
Explanation QuestionMarksExplanation();
Explanation ParagraphEndingsExplanation();
Explanation CounterArgumentsExplanation();
Explanation DoubledTransitionalsExplanation();
Explanation SymbolsExplanation();
Explanation ParagraphLengthExplanation();
Explanation LonelyTransitionalsExplanation();
Explanation TopicSentencesExplanation();

}  // namespace explanations
