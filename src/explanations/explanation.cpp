#include "explanations/explanation.h"

#include <QFile>
#include <QFont>
#include <QTextEdit>

#include "app/quillora.h"
#include "explanations/explanation_window.h"
#include "framework/errors.h"
#include "framework/scheduler.h"

// The teaching texts live in a resource of the (static) explanations
// library; registering it here makes sure it is linked in and initialised.
static void InitTeachingTexts() {
  static const bool done = [] {
    Q_INIT_RESOURCE(explanation_texts);
    return true;
  }();
  (void)done;
}

namespace explanations {

fw::Text TeachingText(const QString& name) {
  InitTeachingTexts();
  QFile f(QStringLiteral(":/explanations/") + name + QStringLiteral(".txt"));
  if (!f.open(QIODevice::ReadOnly))
    throw fw::IOException("The teaching text \"" + name.toStdString() + "\" is missing.");
  const QByteArray bytes = f.readAll();
  return fw::FromUtf8(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void ClearArea() {
  fw::TextArea* area = ExplanationWindow::Instance()->TextArea1();
  area->SetText(fw::Text());
  ExplanationWindow::Instance()->TextArea1()->edit()->setFontWeight(QFont::Normal);
}

std::vector<BoldSpan> ListSpans(const fw::Text& list, SearchFrom from, bool plusOne,
                                bool yieldAfter) {
  std::vector<BoldSpan> spans;
  for (const fw::Text& key : fw::Split(list, U","))
    spans.push_back({key, from, plusOne, false, yieldAfter});
  return spans;
}

bool Run(Quillora& app, const Explanation& e) {
  switch (e.prepare) {
    case Prepare::PlaceWindow:
      app.WindowPlacementEx();
      break;
    case Prepare::ClearOnly:
      ClearArea();
      break;
    case Prepare::Nothing:
      break;
  }
  if (e.clearAgain) ClearArea();

  ExplanationWindow::Instance()->SetTitle(e.title);

  const fw::Text text = TeachingText(e.textName);
  {
    // The new text replaces everything and is plain: no style of the
    // replaced content carries over to it.
    fw::TextArea* area = ExplanationWindow::Instance()->TextArea1();
    area->SetText(text);
    area->SetBold(0, fw::Len(area->GetText()), false);
  }

  int64_t p = 0;  // position of the previous span's match (0: none yet, or not found)
  for (const BoldSpan& s : e.spans) {
    fw::TextArea* area = ExplanationWindow::Instance()->TextArea1();
    const fw::Text content = area->GetText();
    int64_t start = 1;
    switch (s.from) {
      case SearchFrom::First: start = 1; break;
      case SearchFrom::AfterPrevious: start = p + 1; break;
      case SearchFrom::AtPrevious: start = p < 1 ? 1 : p; break;
    }
    p = s.caseSensitive ? fw::InStrB(start, content, s.text) : fw::InStr(start, content, s.text);
    // A span that is not there bolds nothing (never a range before the text).
    if (p > 0) area->SetBold(p - 1, fw::Len(s.text) + (s.plusOne ? 1 : 0), true);
    if (e.yieldEachSpan || s.yieldAfter) fw::Yield();
  }

  if (e.show) ExplanationWindow::Instance()->Show();
  return true;
}

}  // namespace explanations
