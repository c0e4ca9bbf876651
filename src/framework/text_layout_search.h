// Searches over a laid-out text document by binary search: which paragraphs
// and lines lie in a band of the document, which line holds a position. Qt's
// own hit tests walk a document, or a paragraph's lines, from its start.
#pragma once

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace fw {

// The first paragraph whose bottom lies below y (document coordinates),
// among the paragraphs Qt has laid out (it lays a text out from its start).
// An invalid block, or one not laid out, when none is known.
QTextBlock FirstBelow(const QTextDocument* d, qreal y);

// Calls fn for every laid-out paragraph that reaches into [top, bottom]
// (document coordinates). A paragraph's place is taken from its lines: the
// layout's own rectangle of a paragraph walks all its lines.
template <typename Fn>
void ForShown(const QTextDocument* d, qreal top, qreal bottom, Fn fn) {
  for (QTextBlock b = FirstBelow(d, top); b.isValid() && b.layout()->lineCount() > 0; b = b.next()) {
    if (b.layout()->position().y() > bottom) break;
    fn(b);
  }
}

// The line of a laid-out paragraph that holds position pos (in the
// layout's text).
int LineOf(const QTextLayout* l, int pos);

// The first line of a laid-out paragraph whose bottom lies below y (in the
// paragraph's coordinates).
int FirstLineBelow(const QTextLayout* l, qreal y);

}  // namespace fw
