// Growth of every analyzer, and of text preparation, on hostile text shapes:
// one paragraph of thousands of sentences, thousands of one-line paragraphs,
// dense hits of the analyzers' own patterns in one paragraph (starters,
// transitionals, citations, symbols, numbers, quotes, abbreviations,
// initials), every list word opening a sentence, many cited paragraphs with a
// long reference list, and long runs of carets, tildes and periods. Each
// shape is made at n and at 4n units (sentences or paragraphs); text
// preparation is timed on the pasted text, each analyzer as its single check
// on the prepared text. The table gives both times and their ratio: linear
// growth gives about 4. A plain program, since a quadratic check at 4n is too
// slow for a benchmark library's repetitions.
//
//   bench_hostile [--n N] [--only NAME]   (NAME: an analyzer, "prepare" or a shape)
#include <QApplication>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/window1.h"
#include "core/wordlists.h"
#include "framework/text.h"

namespace {

using fw::Text;
using Analyzer = void (Window1::*)();

struct Named {
  const char* name;
  Analyzer analyzer;
};

// Every analyzer of the program, in the frequency run's order, then the
// question-mark check, which no run calls.
const Named kAnalyzers[] = {
    {"ParagraphLength", &Window1::ParagraphLength},
    {"SentenceLength", &Window1::SentenceLength},
    {"DoubleTransitionals", &Window1::DoubleTransitionals},
    {"TopicSentence", &Window1::TopicSentence},
    {"PoorlyStructured", &Window1::PoorlyStructured},
    {"FakeTransitionals", &Window1::FakeTransitionals},
    {"LonelyTransitionals", &Window1::LonelyTransitionals},
    {"SentenceStarter", &Window1::SentenceStarter},
    {"WhichVsThat", &Window1::WhichVsThat},
    {"ThisIssue", &Window1::ThisIssue},
    {"FakeFriend", &Window1::FakeFriend},
    {"Contractions", &Window1::Contractions},
    {"SymbolsIssues", &Window1::SymbolsIssues},
    {"CounterArgument", &Window1::CounterArgument},
    {"InclusiveTerms", &Window1::InclusiveTerms},
    {"MayVsMightHave", &Window1::MayVsMightHave},
    {"PronounCohesion", &Window1::PronounCohesion},
    {"NumbersIssue", &Window1::NumbersIssue},
    {"ReferenceCoordination", &Window1::ReferenceCoordination},
    {"ReferencingIssues1", &Window1::ReferencingIssues1},
    {"ReferencingIssues2", &Window1::ReferencingIssues2},
    {"Synthesis", &Window1::Synthesis},
    {"ParagraphEndings", &Window1::ParagraphEndings},
    {"ChoppySentences", &Window1::ChoppySentences},
    {"QuestionMarkIssues", &Window1::QuestionMarkIssues},
};

// Ordinary sentences of an essay, with a transitional, a citation or a
// number now and then.
const char* const kPlain[] = {
    "The study shows that students learn more when they write every day.",
    "However, the results of the survey were not the same in every school.",
    "Researchers found that the effect was strongest in the first year (Smith, 2019).",
    "This suggests that the policy had a real effect on the health of the students.",
    "In addition, many teachers said that they had more time for each student.",
    "The data came from 12 schools and covered approximately 5 percent of the region.",
    "Moreover, the evidence which was gathered later points the same way.",
    "It is not clear whether the change will last once the funding ends.",
};

// Sentences dense with what the analyzers look for: starters and
// transitionals, citations, symbols, numbers, quotes, abbreviations,
// initials, contractions, questions and the phrases some checks join or
// delete. Cycled, so that each of them is hit again and again.
const char* const kDense[] = {
    "Also, the rate (Smith, 2019) rose by 5 & fell by 12: (Jones & Lee, 2020, p. 4); so it goes.",
    "But this is due to the cost, which proved to be high (Brown et al., 2018).",
    "So it doesn't matter that they can't see what we've done and it's said he's here.",
    "And the chairman said \"this is the end.\" and left (Garcia, n.d.).",
    "Yet e.g. Dr. J. K. Rowling and Mr. A. B. Smith wrote i.e. three books etc. and more.",
    "Why is this so? Is it because of the 1990s, or the 20th century? It is 3 or 4.",
    "Some people may argue that this might have been the case in which it was found by them.",
    "However, this analysis, that thesis, this basis and this crisis which may have been told to her.",
    "In conclusion, the \u201Ccurly quote.\u201D and the 'single quote.' were used (Miller, 2015).",
    "The United States is due to prove to be the policeman of mankind, 1, 2, 3, 4, 5 and 6.",
    "Therefore, twenty-one students, 45 teachers and 1,000 parents came (Lee, 2001a; Lee, 2001b).",
    "For example, this shows that the data were right, and that the analysis was fine, but that is all.",
};

// The opening words of every installed list, each opening a sentence.
std::vector<std::string> ListSentences() {
  std::vector<std::string> out;
  for (const Text& list : {wordlists::FakeTransitionals(), wordlists::LonelyTransitionals()}) {
    for (Text w : fw::Split(fw::ReplaceAll(list, U"\n", U","), U",")) {
      w = fw::Trim(fw::ReplaceAll(w, U"\r", U""));
      if (!w.empty()) out.push_back(fw::ToUtf8(w) + ", this (Smith, 2019) is 5 words here.");
    }
  }
  for (Text w : fw::Split(wordlists::CAwords(), U"\\")) {
    w = fw::Trim(fw::ReplaceAll(fw::ReplaceAll(w, U"\r", U""), U"\n", U""));
    if (!w.empty()) out.push_back(fw::ToUtf8(w) + " this is right, which it is.");
  }
  for (Text w : fw::Split(wordlists::inclusiveTxt(), U",")) {
    w = fw::Trim(w);
    if (!w.empty()) out.push_back("The " + fw::ToUtf8(w) + " said this was the " + fw::ToUtf8(w) + ".");
  }
  for (const char* w : {"Well", "And", "So", "Yet", "But", "Or", "Nor"})
    out.push_back(std::string(w) + " this says that the test was run again.");
  return out;
}

struct Shape {
  const char* name;
  Text (*make)(int64_t n);  // the pasted text of n units
};

Text Join(const std::vector<std::string>& pool, int64_t n, const char* sep) {
  std::string s;
  for (int64_t i = 0; i < n; ++i) {
    s += pool[static_cast<size_t>(i) % pool.size()];
    s += sep;
  }
  return fw::FromUtf8(s);
}

const std::vector<std::string>& PlainPool() {
  static const std::vector<std::string> pool(std::begin(kPlain), std::end(kPlain));
  return pool;
}

// n sentences in one paragraph.
Text LongParagraph(int64_t n) { return Join(PlainPool(), n, " "); }
// n paragraphs of one line each.
Text OneLineParagraphs(int64_t n) { return Join(PlainPool(), n, "\n"); }
// n dense sentences in one paragraph.
Text DensePatterns(int64_t n) {
  static const std::vector<std::string> pool(std::begin(kDense), std::end(kDense));
  return Join(pool, n, " ");
}
// n sentences opening with list words, in one paragraph.
Text ListWords(int64_t n) {
  static const std::vector<std::string> pool = ListSentences();
  return Join(pool, n, " ");
}
// n/4 paragraphs of four sentences, the last one closed by a citation, then
// a reference list of n/2 entries.
Text CitedParagraphs(int64_t n) {
  const char* authors[] = {"Smith", "Jones", "Young", "Adams", "Baker", "Clark", "Lee"};
  std::string s;
  for (int64_t i = 0; i < n / 4; ++i) {
    s += PlainPool()[static_cast<size_t>(i) % 8] + " " + PlainPool()[static_cast<size_t>(i + 3) % 8] + " " +
         PlainPool()[static_cast<size_t>(i + 5) % 8] + " The effect was seen again (" + authors[i % 7] +
         ", " + std::to_string(1950 + i % 73) + ").\n\n";
  }
  s += "References\n\n";
  for (int64_t i = 0; i < n / 2; ++i) {
    s += std::string(authors[(i + 3) % 7]) + ", J. (" + std::to_string(1950 + i % 71) + "). Title number " +
         std::to_string(i) + ". Journal of Study, 5(1), 1-4.\n\n";
  }
  return fw::FromUtf8(s);
}
// n sentences with runs of 5n carets, tildes and periods among them.
Text Runs(int64_t n) {
  const std::string runs[] = {std::string(static_cast<size_t>(5 * n), '^'),
                              std::string(static_cast<size_t>(5 * n), '~'),
                              std::string(static_cast<size_t>(5 * n), '.')};
  std::string s;
  for (int64_t i = 0; i < n; ++i) {
    s += PlainPool()[static_cast<size_t>(i) % 8];
    s += ' ';
    if (i % (n / 4 + 1) == n / 8) {
      s += runs[(i / (n / 4 + 1)) % 3];
      s += ' ';
    }
  }
  return fw::FromUtf8(s);
}

const Shape kShapes[] = {
    {"long paragraph", &LongParagraph},     {"one-line paragraphs", &OneLineParagraphs},
    {"dense patterns", &DensePatterns},     {"list words", &ListWords},
    {"cited paragraphs", &CitedParagraphs}, {"runs of ^ ~ .", &Runs},
};

// CPU time of this thread in seconds: on a shared machine the time the
// system gives to other programs would blur the ratios.
double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Seconds of CPU time that f takes.
template <typename F>
double Timed(F f) {
  const double t0 = ThreadSeconds();
  f();
  return ThreadSeconds() - t0;
}

struct Times {
  double atN, at4N;
};

// Least times of repetitions of the step at n and at 4n, taken in turn so
// that a busy machine slows both alike: at least seven of each, more while
// they take less than half a second together, one when the step at 4n
// takes over two seconds. Each step returns the seconds of its timed part.
template <typename F>
Times LeastTimes(F stepAtN, F stepAt4N) {
  Times best{1e300, 1e300};
  double total = 0;
  for (int i = 0; i < 50 && (i < 7 || total < 0.5); ++i) {
    const double t1 = stepAtN(), t4 = stepAt4N();
    best.atN = std::min(best.atN, t1);
    best.at4N = std::min(best.at4N, t4);
    total += t1 + t4;
    if (t4 > 2.0) break;
  }
  return best;
}

Text Prepare(const Text& pasted) {
  Window1* w = Window1::Instance();
  w->inputtext->SetText(pasted);
  return w->cleanthetext();
}

// Text preparation of the pasted text; pasting is not timed.
Times TimePrepare(const Text& pastedAtN, const Text& pastedAt4N) {
  Window1* w = Window1::Instance();
  auto step = [w](const Text& pasted) {
    return [w, &pasted] {
      w->inputtext->SetText(pasted);
      return Timed([w] { w->cleanthetext(); });
    };
  };
  return LeastTimes(std::function<double()>(step(pastedAtN)), std::function<double()>(step(pastedAt4N)));
}

// The analyzer as its single check on the prepared text.
Times TimeSingleCheck(Analyzer a, const Text& preparedAtN, const Text& preparedAt4N) {
  Window1* w = Window1::Instance();
  auto step = [w, a](const Text& prepared) {
    return [w, a, &prepared] {
      return Timed([&] {
        Window1::workingtext = prepared;
        Window1::singleMethodOutput.clear();
        Window1::singleMethodCalled = true;
        (w->*a)();
      });
    };
  };
  return LeastTimes(std::function<double()>(step(preparedAtN)), std::function<double()>(step(preparedAt4N)));
}

double Ratio(const Times& t) { return t.atN > 0 ? t.at4N / t.atN : 0; }

// One row of the table. A ratio above 5 is measured again, up to three
// times in all, and the lowest one is kept: a burst of load on a shared
// machine lifts one measurement, while a check whose cost grows faster than
// its text stays above 5 every time.
template <typename M>
void Row(const char* what, const char* shape, M measure) {
  Times t = measure();
  int measured = 1;
  for (; Ratio(t) > 5 && measured < 3; ++measured) {
    const Times again = measure();
    if (Ratio(again) < Ratio(t)) t = again;
  }
  const double ratio = Ratio(t);
  std::printf("| %s | %s | %.2f | %.2f | %.1f%s%s |\n", what, shape, t.atN * 1000, t.at4N * 1000, ratio,
              ratio > 5 ? " (above 5)" : "", measured > 1 ? " (measured again)" : "");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  int64_t n = 1000;
  const char* only = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--n") && i + 1 < argc) n = std::atoll(argv[++i]);
    else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--n N] [--only NAME]\n", argv[0]);
      return 2;
    }
  }
  wordlists::SetResourcesFolderForTests(QString(QUILLORA_INSTALLED_RESOURCES));
  wordlists::ResetForTests();
  Window1::Instance();
  Window1::ResetSharedState();

  std::printf("n = %lld units; times in ms of thread CPU time, least of 7 to 50 repetitions taken in turn "
              "at n and 4n\n\n",
              static_cast<long long>(n));
  std::printf("| check | shape | time at n | time at 4n | ratio |\n|---|---|---|---|---|\n");
  for (const Shape& shape : kShapes) {
    const bool shapeChosen = only && !std::strcmp(only, shape.name);
    const Text pasted1 = shape.make(n), pasted4 = shape.make(4 * n);
    if (!only || shapeChosen || !std::strcmp(only, "prepare"))
      Row("text preparation", shape.name, [&] { return TimePrepare(pasted1, pasted4); });
    const Text prepared1 = Prepare(pasted1), prepared4 = Prepare(pasted4);
    if (!only || shapeChosen)
      std::printf("| (%s: %zu and %zu characters prepared) | | | | |\n", shape.name, prepared1.size(),
                  prepared4.size());
    for (const Named& a : kAnalyzers) {
      if (only && !shapeChosen && std::strcmp(only, a.name)) continue;
      Row(a.name, shape.name, [&] { return TimeSingleCheck(a.analyzer, prepared1, prepared4); });
    }
  }
  return 0;
}
