// Reference coordination: holds the citations that close the paragraphs of a
// long author-date paper against the lines of its reference list. Each line
// that a citation claims is reported and leaves the list. Ends the
// referencing group.
#include <map>
#include <utility>
#include <vector>

#include "analyzers/reference/reference_util.h"
#include "core/window1.h"
#include "framework/scheduler.h"

namespace {

// The reference list counts as long enough when more than 10 paragraphs
// follow the first paragraph that mentions "References".
bool ReferenceListLongEnough(const Text& text) {
  std::vector<Text> paragraphs = textmodel::Paragraphs(text);
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    if (fw::Contains(paragraphs[i], U"References")) {
      return static_cast<int64_t>(paragraphs.size() - 1 - i) > 10;
    }
    fw::Yield();
  }
  return false;
}

// The year of a citation: four characters after ", 19", else after ", 20",
// else "n/d/" after ", n/d/"; empty when none of them occurs.
Text YearOf(const Text& citation) {
  int64_t pos = fw::InStr(citation, U", 19");
  if (pos == 0) pos = fw::InStr(citation, U", 20");
  if (pos != 0) return fw::Mid(citation, pos + 2, 4);
  if (fw::Contains(citation, U", n/d/")) return U"n/d/";
  return Text();
}

// The lead author: the text after "(" up to " et..| al" (the prepared form
// of "et. al") or up to the first comma; of two names joined by "&" only the
// first stays. Parts of zero or negative length give the empty text.
Text AuthorOf(const Text& citation) {
  Text author;
  if (fw::Contains(citation, U"et..| al")) {
    author = reference::Part(citation, 2, fw::InStr(citation, U" et..| al") - 2);
  } else {
    author = reference::Part(citation, 2, fw::InStr(citation, U",") - 2);
  }
  int64_t amp = fw::InStr(author, U"&");
  if (amp != 0) author = reference::Part(author, 1, amp - 2);
  return author;
}

// The lines of the reference list, of which each citation claims the first
// one not claimed before that holds its author and its year. The lines that
// hold a year are found once per year, and the search for an author and year
// goes on where the last one for them stopped: a line passed over never holds
// them later, and a claimed line stays claimed.
class ReferenceLines {
 public:
  explicit ReferenceLines(std::vector<Text> lines)
      : lines_(std::move(lines)), claimed_(lines_.size(), false) {}

  // The line claimed for author and year, or nullptr.
  const Text* Claim(const Text& author, const Text& year) {
    auto held = withYear_.find(year);
    if (held == withYear_.end()) {
      std::vector<size_t> indexes;
      for (size_t i = 0; i < lines_.size(); ++i) {
        if (fw::Contains(lines_[i], year)) indexes.push_back(i);
        fw::Yield();
      }
      held = withYear_.emplace(year, std::move(indexes)).first;
    }
    const std::vector<size_t>& indexes = held->second;
    size_t& next = resume_[{author, year}];
    while (next < indexes.size()) {
      const size_t i = indexes[next++];
      if (!claimed_[i] && fw::Contains(lines_[i], author)) {
        claimed_[i] = true;
        return &lines_[i];
      }
      fw::Yield();
    }
    return nullptr;
  }

 private:
  std::vector<Text> lines_;
  std::vector<bool> claimed_;
  std::map<Text, std::vector<size_t>> withYear_;    // indexes of the lines holding a year
  std::map<std::pair<Text, Text>, size_t> resume_;  // author and year: next index into withYear_
};

}  // namespace

void Window1::ReferenceCoordination() {
  SetDisplayName(U"Referencing Coordination");
  FillWorkingText();

  const Text& eol = fw::EndOfLine;
  const Text heading = eol + U"References" + eol;
  const Text text = workingtext;
  Text output;
  int64_t count = 0;

  bool examine = textmodel::IsLongAuthorDatePaper(text) && fw::Contains(text, heading) &&
                 ReferenceListLongEnough(text);
  std::vector<Text> division;
  if (examine) {
    division = fw::Split(text, heading);
    examine = division.size() >= 2;
  }

  if (examine) {
    std::vector<Text> body = fw::Split(division[0], eol);
    ReferenceLines referenceLines(fw::Split(division[1], eol));
    division.clear();

    // The last sentence of each paragraph long enough, when it holds both
    // parentheses.
    std::vector<Text> citationPieces;
    for (const Text& paragraph : body) {
      std::vector<Text> pieces = textmodel::Pieces(paragraph);
      int64_t n = static_cast<int64_t>(pieces.size());
      if (n > customNoSent && n >= 2) {
        Text& piece = pieces[pieces.size() - 2];
        if (fw::Contains(piece, U"(") && fw::Contains(piece, U")")) {
          citationPieces.push_back(std::move(piece));
        }
      }
      fw::Yield();
    }
    body.clear();

    for (const Text& piece : citationPieces) {
      int64_t open = fw::InStr(piece, U"(");
      int64_t close = fw::InStr(piece, U")");
      if (open == 0 || close == 0) continue;

      // A ")" before the "(" leaves no citation text: passed over.
      Text citation = reference::Part(piece, open, close - open + 1);
      citation = fw::ReplaceAll(citation, U"“", U"");
      citation = fw::ReplaceAll(citation, U"”", U"");
      if (citation.empty()) {
        fw::Yield();
        continue;
      }
      // A parenthesis without a comma ends the examination.
      if (!fw::Contains(citation, U",")) break;

      Text year = YearOf(citation);
      Text author = year.empty() ? Text() : AuthorOf(citation);
      // No line is ever claimed for an empty author or year.
      if (year.empty() || author.empty()) {
        fw::Yield();
        continue;
      }

      if (const Text* line = referenceLines.Claim(author, year)) {
        ++count;
        output += U"Quillora identified [" + author +
                  U"] as a lead author of a study conducted with the given date of [" + year +
                  U"]." + eol;
        output += U"Quillora identified multiple studies in the Reference Section that could "
                  U"apply to this study." +
                  eol;
        output += U"Please just check if the following studies, from the reference section, "
                  U"are all referred to in the paper." +
                  eol + eol;
        output += *line + eol + eol + eol;
      }
      fw::Yield();
    }
  }

  output = textmodel::UndoProtected(output);
  output = fw::ReplaceAll(output, U"~", U"");

  Findings f;
  f.found = !output.empty();
  f.page = U"^Quillora: Referencing Coordination^" + eol + eol + output;
  f.block = f.page;
  f.single = output + eol + eol;
  f.rows = textmodel::FrequencyRow(U"Quillora: Referencing Coordination", count);
  f.lastOfGroup = true;
  ReportFindings(f);
}
