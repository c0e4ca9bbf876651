// Commands of the Explanations menu for sentence-level and wording issues.
// Each command is one row of the table below, run by the shared explanation
// routine: placed, titled, filled with its teaching text (texts/<name>.txt),
// its heading bold (and a sub-heading or a list of section keys where the
// row has one), shown, handled.
#include <cstddef>

#include "app/quillora.h"
#include "explanations/explanation.h"

namespace {

using explanations::BoldSpan;
using explanations::Explanation;
using explanations::SearchFrom;

struct Member {
  const char32_t* title;       // the window title
  const char* text;            // the teaching text, texts/<text>.txt
  const char32_t* heading;     // opens the text, found at position 1
  bool headingPlusOne;         // the character after the heading is bold too
  const char32_t* subHeading;  // bold over its length plus one; nullptr: none
  const char32_t* keyList;     // section keys separated by ","; nullptr: none
  bool show;                   // show the window at the end
};

enum MemberId : std::size_t {
  kChoppySentences,
  kContractions,
  kFakeFriends,
  kFakeTransitionals,
  kInclusiveTerms,
  kMayVsMightHave,
  kNumbers,
  kOverlyComplexSentences,
  kPronounCohesion,
  kSentenceLength,
  kSentenceStarters,
  kThatCommaWhich,
  kUnclearThis,
};

// In the order of the Explanations menu.
constexpr Member kMembers[] = {
    {U"Choppy Sentences", "choppy_sentences", U"“CHOPPY SENTENCES”", false, nullptr, nullptr, true},
    {U"Contractions", "contractions", U"“CONTRACTIONS”", false, nullptr, nullptr, true},
    {U"Fake Friends", "fake_friends", U"“FAKE FRIENDS”", false, nullptr,
     U"A lot:,Believe:,Done:,Due to:,Huge:,Prove:,Says,Several:,Talks about:,Utilize:,Very:,You:", true},
    {U"Fake Transitionals", "fake_transitionals", U"“FAKE TRANSITIONALS”", false, nullptr, nullptr,
     true},
    // Filled where it stands: a window that is already open is not brought forward.
    {U"Inclusive Terms", "inclusive_terms", U"INCLUSIVE TERMS", true,
     U"Inclusive Language Table: Original terms and Inclusive terms", nullptr, false},
    {U"May vs Might Have", "may_vs_might_have", U"“MAY VS MIGHT HAVE”", false, nullptr, nullptr, true},
    {U"Numbers Issues", "numbers", U"“NUMBERS ISSUES”", false, nullptr, nullptr, true},
    {U"Overly-Complex Sentences", "overly_complex_sentences", U"“OVERLY-COMPLEX SENTENCES”", false,
     nullptr, nullptr, true},
    {U"Pronoun Cohesion", "pronoun_cohesion", U"“PRONOUN COHESION”", false, nullptr, nullptr, true},
    {U"Sentence Length", "sentence_length", U"“SENTENCE LENGTH”", true, nullptr, nullptr, true},
    {U"Sentence Starter Issues", "sentence_starters", U"“SENTENCE STARTER ISSUES”", false, nullptr,
     nullptr, true},
    {U"USING ‘THAT’ AND ‘COMMA-WHICH’", "that_comma_which", U"“USING ‘THAT’ AND ‘COMMA-WHICH’”",
     false, nullptr,
     U"Use of ‘That’,Use of ‘Comma-which’,Restrictive Clause: ‘That’,"
     U"Non-Restrictive Clause: ‘Comma Which’,The Importance of the Distinction,"
     U"Further Considerations",
     true},
    {U"This", "unclear_this", U"“UNCLEAR THIS”", true, U"Further Information", nullptr, true},
};

Explanation Build(const Member& m) {
  Explanation e;
  e.title = m.title;
  e.textName = QString::fromUtf8(m.text);
  e.spans.push_back({m.heading, SearchFrom::First, m.headingPlusOne, false});
  // A sub-heading is sought from one past the heading's position.
  if (m.subHeading) e.spans.push_back({m.subHeading, SearchFrom::AfterPrevious, true, false});
  // Each key is sought from one past the previous match (from the start of
  // the text after a key that was not found); the routine gives way to the
  // framework after every key.
  if (m.keyList) {
    for (BoldSpan& s : explanations::ListSpans(m.keyList, SearchFrom::AfterPrevious, true, true))
      e.spans.push_back(std::move(s));
  }
  e.show = m.show;
  return e;
}

bool RunMember(Quillora& app, MemberId id) { return explanations::Run(app, Build(kMembers[id])); }

}  // namespace

bool Quillora::_ExplanationsChoppySentences_Action() { return RunMember(*this, kChoppySentences); }

bool Quillora::_AbbreviationsE_Action() { return RunMember(*this, kContractions); }

bool Quillora::_FakeE_Action(int64_t /*index*/) { return RunMember(*this, kFakeFriends); }

bool Quillora::_FakeTE_Action(int64_t /*index*/) { return RunMember(*this, kFakeTransitionals); }

bool Quillora::_ExInclTrms_Action() { return RunMember(*this, kInclusiveTerms); }

bool Quillora::_MayVsMightE_Action() { return RunMember(*this, kMayVsMightHave); }

bool Quillora::_NumberExpl_Action() { return RunMember(*this, kNumbers); }

bool Quillora::_PoorlyE_Action() { return RunMember(*this, kOverlyComplexSentences); }

bool Quillora::_ExplanationsPronounCohesion_Action() { return RunMember(*this, kPronounCohesion); }

bool Quillora::_SentenceLengthE_Action() { return RunMember(*this, kSentenceLength); }

bool Quillora::_SentenceStartE_Action() { return RunMember(*this, kSentenceStarters); }

bool Quillora::_WhichThatE_Action() { return RunMember(*this, kThatCommaWhich); }

bool Quillora::_ThisE_Action() { return RunMember(*this, kUnclearThis); }
