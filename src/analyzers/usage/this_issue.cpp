// Unclear "this": lists the sentences in which "this" stands before one of
// the listed auxiliary or modal verbs, or before a word that ends in a single
// "s" and does not occur in the exceptions list. Both rules mark what they
// find with carets in a private copy of the prepared text; every sentence of
// a paragraph of three or more pieces that holds a caret and no straight
// double quote is listed. Last check of the wording group: stores the
// group-end signal.
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/window1.h"
#include "core/wordlists.h"
#include "framework/scheduler.h"

namespace {

const Text kTitle = U"^Quillora: Unclear 'this' Issues^";
const Text kLabel = U"Quillora: Unclear 'this' Issues";
const Text kVerbs =
    U"is,was,will,won't,shall,shan't,would,wouldn't,should,shouldn't,ought,must,mustn't,may,might,"
    U"mightn't,can,cannot,can't,could,couldn't,Has,hasn't,needs,needn't,does,doesn't";

// The "this" phrases found by the next-word rule, as a trie over case-folded
// characters, so that every place a phrase matches can be found in one pass.
class PhraseSet {
 public:
  PhraseSet() : nodes_(1) {}

  void Add(const Text& phrase) {
    size_t node = 0;
    for (char32_t c : phrase) {
      const char32_t k = fw::Fold(c);
      auto it = nodes_[node].next.find(k);
      if (it == nodes_[node].next.end()) {
        nodes_.emplace_back();
        const size_t child = nodes_.size() - 1;
        nodes_[node].next.emplace(k, child);
        node = child;
      } else {
        node = it->second;
      }
    }
    nodes_[node].end = true;
  }

  // Length of the shortest phrase that matches text at the 0-based index
  // start (ignoring case), or 0.
  size_t ShortestAt(const Text& text, size_t start) const {
    size_t node = 0;
    for (size_t i = start; i < text.size(); ++i) {
      auto it = nodes_[node].next.find(fw::Fold(text[i]));
      if (it == nodes_[node].next.end()) return 0;
      node = it->second;
      if (nodes_[node].end) return i - start + 1;
    }
    return 0;
  }

  // Whether a phrase of exactly `length` characters matches at start.
  bool MatchesExactly(const Text& text, size_t start, size_t length) const {
    size_t node = 0;
    for (size_t i = start; i < text.size() && i < start + length; ++i) {
      auto it = nodes_[node].next.find(fw::Fold(text[i]));
      if (it == nodes_[node].next.end()) return false;
      node = it->second;
    }
    return start + length <= text.size() && nodes_[node].end;
  }

  bool empty() const { return nodes_.size() == 1; }

 private:
  struct Node {
    std::unordered_map<char32_t, size_t> next;
    bool end = false;
  };
  std::vector<Node> nodes_;
};

// Spans of a text to enclose in carets: start (0-based) and length, in
// text order, not overlapping.
using Spans = std::vector<std::pair<size_t, size_t>>;

Text EncloseSpans(const Text& text, const Spans& spans) {
  Text out;
  out.reserve(text.size() + 2 * spans.size());
  size_t copied = 0;
  for (const auto& [start, len] : spans) {
    out.append(text, copied, start - copied);
    out += U'^';
    out.append(text, start, len);
    out += U'^';
    copied = start + len;
    fw::Yield();
  }
  out.append(text, copied, Text::npos);
  return out;
}

// Verb rule: " this V " and " This V " become " ^this V^ " and " ^This V^ "
// for every listed verb V, compared byte for byte. It gives the same text as
// one replace-all per verb and spelling of "this", done in one pass: a marked
// occurrence takes its trailing blank with it, so an occurrence of the same
// verb and spelling that starts at that blank is not marked, while one of
// another verb or spelling is.
Text MarkVerbs(const Text& text) {
  const std::vector<Text> verbs = fw::Split(kVerbs, U",");
  Spans spans;
  size_t consumedBlank = Text::npos;  // trailing blank of the last marked occurrence
  Text consumedKey;                   // its "this" spelling and verb
  int64_t lower = fw::InStrB(text, U" this ");
  int64_t upper = fw::InStrB(text, U" This ");
  while (lower != 0 || upper != 0) {
    int64_t p = 0;
    if (upper == 0 || (lower != 0 && lower < upper)) {
      p = lower;
      lower = fw::InStrB(p + 1, text, U" this ");
    } else {
      p = upper;
      upper = fw::InStrB(p + 1, text, U" This ");
    }
    const size_t blank = static_cast<size_t>(p - 1);
    const size_t wordStart = blank + 6;
    const size_t wordEnd = text.find(U' ', wordStart);
    if (wordEnd != Text::npos) {
      const Text word = text.substr(wordStart, wordEnd - wordStart);
      for (const Text& verb : verbs) {
        if (word != verb) continue;
        const Text key = text.substr(blank + 1, 4) + U" " + verb;
        if (blank == consumedBlank && key == consumedKey) {
          consumedBlank = Text::npos;
        } else {
          spans.emplace_back(blank + 1, wordEnd - blank - 1);
          consumedBlank = wordEnd;
          consumedKey = key;
        }
        break;
      }
    }
    fw::Yield();
  }
  return EncloseSpans(text, spans);
}

// Next-word rule. Every " this " followed by a word that ends in a single
// "s" (not "ss", not "'s") and does not occur in the exceptions text is a
// finding, and every place where its phrase ("this" + blank + word) occurs,
// in any letter case and anywhere in the text, is enclosed in carets. An
// occurrence already enclosed by an earlier phrase is not examined again.
// The carets enclose the writer's own letters.
Text MarkNextWords(const Text& marked, const Text& exceptions) {
  PhraseSet found;
  int64_t p = 0;
  for (;;) {
    p = fw::InStr(p + 1, marked, U" this ");
    if (p == 0) break;
    // 0-based index of the "t" of this occurrence.
    const size_t t = static_cast<size_t>(p);
    const bool enclosed =
        !found.empty() && (found.ShortestAt(marked, t) > 0 ||
                           (t >= 5 && found.MatchesExactly(marked, t - 5, 9)));
    if (!enclosed) {
      const int64_t b = fw::InStr(p + 7, marked, U" ");
      if (b != 0) {
        const Text phrase = fw::Mid(marked, p + 1, b - p - 1);
        const Text word = fw::Replace(phrase, U"this ", U"");
        if (fw::Eq(fw::Right(phrase, 1), U"s") && !fw::Eq(fw::Right(phrase, 2), U"ss") &&
            !fw::Eq(fw::Right(phrase, 2), U"'s") && fw::InStr(exceptions, word) == 0) {
          found.Add(phrase);
        }
      }
    }
    fw::Yield();
  }
  if (found.empty()) return marked;

  // Every phrase begins with "this": only those places can start a match.
  Spans spans;
  int64_t at = fw::InStr(marked, U"this");
  while (at != 0) {
    const size_t start = static_cast<size_t>(at - 1);
    const size_t len = found.ShortestAt(marked, start);
    if (len != 0) spans.emplace_back(start, len);
    at = fw::InStr(static_cast<int64_t>(start + (len == 0 ? 1 : len)) + 1, marked, U"this");
    fw::Yield();
  }
  return EncloseSpans(marked, spans);
}

}  // namespace

void Window1::ThisIssue() {
  const Text exceptions = wordlists::thisexceptions();
  SetDisplayName(U"Unclear 'This' Issue");
  FillWorkingText();

  // The marks go into a private copy; the shared prepared text is not changed.
  const Text marked = MarkNextWords(MarkVerbs(workingtext), exceptions);

  const Text eol2 = fw::EndOfLine + fw::EndOfLine;
  Text output;
  int64_t count = 0;
  for (const Text& paragraph : textmodel::Paragraphs(marked)) {
    std::vector<Text> pieces = textmodel::Pieces(paragraph);
    if (pieces.size() >= 3) {
      for (Text& piece : pieces) {
        if (!piece.empty()) {
          piece = textmodel::WithoutFinalPeriod(piece);
          if (fw::InStr(piece, U"^") > 0 && fw::InStr(piece, U"\"") == 0) {
            ++count;
            output += fw::Str(count);
            output += U". ";
            output += piece;
            output += U".";
            output += eol2;
          }
        }
        fw::Yield();
      }
    }
    fw::Yield();
  }

  output = textmodel::UndoProtected(output);
  output = fw::ReplaceAll(output, U"^", U"");

  Findings f;
  f.found = !output.empty();
  f.page = kTitle + eol2 + output;
  f.block = f.page + eol2;
  f.single = output;
  f.rows = textmodel::FrequencyRow(kLabel, count);
  f.lastOfGroup = true;
  ReportFindings(f);
}
