// Result-page rendering: reads the marks of the prepared text back, repairs
// stray fragments of mis-decoded text, lays the output area over the input
// area, and shows caret spans in bold.
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <vector>

#include "core/window1.h"
#include "framework/errors.h"
#include "framework/scheduler.h"

namespace {

using fw::Text;

constexpr uint32_t kPlainColour = 0x000000;
constexpr int kPlainSize = 12;
constexpr uint32_t kSpanColour = 0x409BFC;
constexpr int kSpanSize = 16;

// What a page shows in place of each mark, in the order the marks are read
// back. The curly-quote forms of the quote-end and doubled-period marks
// (left by the contractions check) read back like their straight forms.
Text ReadBackMarks(Text t) {
  const Text rsquo(1, U'\u2019');
  t = fw::ReplaceAll(t, U"._|\".", U".\" ");
  t = fw::ReplaceAll(t, U"._|'.", U".' ");
  t = fw::ReplaceAll(t, U"._|" + rsquo + U".", U"." + rsquo + U" ");
  t = fw::ReplaceAll(t, U"para..|", U"para. ");
  t = fw::ReplaceAll(t, U"n/d/", U"n.d.");
  t = fw::ReplaceAll(t, U" al..|", U" al.");
  t = fw::ReplaceAll(t, U" et. al..|", U" et. al.");
  t = fw::ReplaceAll(t, U" et al..|", U" et al.");
  t = fw::ReplaceAll(t, Text(1, U'\u061F'), U"");
  // The trace of a quotation mark whose UTF-8 bytes were read as Windows
  // text: "â€" and the one character after it. A lone "â", "€", "œ", "™"
  // or "˜" is the writer's own letter or sign and stays.
  t = fw::ReplaceAll(t, Text{U'\u00E2', U'\u20AC', U'\u2122'}, U"'");
  t = fw::ReplaceAll(t, Text{U'\u00E2', U'\u20AC', U'\u02DC'}, U"'");
  t = fw::ReplaceAll(t, Text{U'\u00E2', U'\u20AC', U'\u0153'}, U"");
  t = fw::ReplaceAll(t, Text{U'\u00E2', U'\u20AC'}, U"");
  t = fw::ReplaceAll(t, Text{U'.', U'.', U'\u201D'}, Text{U'.', U'\u201D'});
  t = fw::ReplaceAll(t, U"..'", U".'");
  t = fw::ReplaceAll(t, U".." + rsquo, U"." + rsquo);
  t = fw::ReplaceAll(t, U"..)", U".)");
  t = fw::ReplaceAll(t, U"..| ", U". ");
  return t;
}

struct Span {
  int64_t start;   // in the caret-free text, 0 for the first character
  int64_t length;  // in characters
};

// UTF-16 offsets of every code-point position 0..t.size() of t.
std::vector<int> Utf16Offsets(const Text& t) {
  std::vector<int> off(t.size() + 1);
  int u = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    off[i] = u;
    u += t[i] > 0xFFFF ? 2 : 1;
  }
  off[t.size()] = u;
  return off;
}

// Styles the whole text plain and every span highlighted, in one edit.
void ApplyStyles(fw::TextArea* area, const Text& text, const std::vector<Span>& spans) {
  const std::vector<int> off = Utf16Offsets(text);
  QTextCursor c(area->edit()->document());
  c.beginEditBlock();
  auto style = [&](int64_t start, int64_t length, bool bold, uint32_t rgb, int size) {
    const int64_t n = fw::Len(text);
    if (length <= 0 || start < 0 || start >= n) return;
    const int64_t end = std::min(start + length, n);
    c.setPosition(off[static_cast<size_t>(start)]);
    c.setPosition(off[static_cast<size_t>(end)], QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setForeground(QColor(QRgb(rgb)));
    f.setFontPointSize(size);
    c.mergeCharFormat(f);
  };
  style(0, fw::Len(text), false, kPlainColour, kPlainSize);
  for (const Span& s : spans) style(s.start, s.length, true, kSpanColour, kSpanSize);
  c.endEditBlock();
}

}  // namespace

void Window1::goresults() {
  if (!outputtext || !inputtext) throw fw::NilObjectException();
  const Text before = outputtext->GetText();
  const Text after = ReadBackMarks(before);
  if (after != before) outputtext->SetText(after);

  outputtext->SetLeft(inputtext->Left());
  outputtext->SetTop(inputtext->Top());
  outputtext->SetHeight(inputtext->Height());
  outputtext->SetWidth(inputtext->Width());
  // The rejected-items area keeps its visibility.
  SwitchAreas({{outputtext, true}, {inputtext, false}});
}

void Window1::Bolding() {
  if (!outputtext) throw fw::NilObjectException();
  const Text text = outputtext->GetText();

  // Carets pair in order of appearance; a last unpaired one is dropped.
  Text plain;
  plain.reserve(text.size());
  std::vector<Span> spans;
  int64_t openAt = -1;  // start of the open span in the caret-free text
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'^') {
      plain += text[i];
      continue;
    }
    const int64_t here = fw::Len(plain);
    if (openAt < 0) {
      openAt = here;
    } else {
      spans.push_back({openAt, here - openAt});
      openAt = -1;
      fw::Yield();
    }
  }

  if (plain.size() != text.size()) outputtext->SetText(plain);
  ApplyStyles(outputtext, plain, spans);
}
