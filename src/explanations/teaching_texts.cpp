// Commands of the Explanations menu for paragraph-level, referencing,
// argument and punctuation issues and for power words. Each command is one
// entry of data (title, teaching text, bold spans, its own steps) run by the
// shared explanation routine; the teaching texts are texts/<item name>.txt.
#include "explanations/teaching_texts.h"

#include "app/quillora.h"
#include "explanations/explanation.h"

namespace explanations {

namespace {

// The usual command: placed, titled, filled, its heading bold, shown.
Explanation Headed(fw::Text title, QString textName, fw::Text heading) {
  Explanation e;
  e.title = std::move(title);
  e.textName = std::move(textName);
  e.spans.push_back({std::move(heading), SearchFrom::First, false, false});
  return e;
}

}  // namespace

Explanation MissingReferencesExplanation() {
  return Headed(U"Missing References", "ExplanationsReferencingIssues1", U"“MISSING REFERENCES”");
}

}  // namespace explanations

using namespace explanations;

bool Quillora::_ExplanationsReferencingIssues1_Action() {
  return Run(*this, MissingReferencesExplanation());
}
