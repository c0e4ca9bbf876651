/*
 * Three binary searches over Qt layout geometry: FirstBelow over a document's paragraphs, and
 * LineOf and FirstLineBelow over one paragraph's lines. Each narrows lo..hi on a test that flips
 * once, so the result relies on paragraphs and lines being ordered top to bottom.
 */
#include "framework/text_layout_search.h"

namespace fw {

QTextBlock FirstBelow(const QTextDocument* d, qreal y) {
  auto above = [&](int n) {
    const QTextLayout* l = d->findBlockByNumber(n).layout();
    if (l->lineCount() == 0) return false;
    const QTextLine last = l->lineAt(l->lineCount() - 1);
    return l->position().y() + last.y() + last.height() < y;
  };
  int lo = 0, hi = d->blockCount();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (above(mid)) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return d->findBlockByNumber(lo);
}

int LineOf(const QTextLayout* l, int pos) {
  int lo = 0, hi = l->lineCount() - 1;
  while (lo < hi) {
    // Rounds mid up: since success sets lo = mid, rounding down would loop forever once hi = lo +
    // 1.
    const int mid = lo + (hi - lo + 1) / 2;
    if (l->lineAt(mid).textStart() <= pos) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

int FirstLineBelow(const QTextLayout* l, qreal y) {
  int lo = 0, hi = l->lineCount() - 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    const QTextLine line = l->lineAt(mid);
    if (line.y() + line.height() < y) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

}  // namespace fw
