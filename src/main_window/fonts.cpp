/*
 * Points "Consolas" at installed monospace fonts and applies it to controls and canvas drawing.
 * UseConsolas puts "Consolas" first in the control's family list, with the same fallbacks after
 * it. FitCanvasFont sizes the painter's font in pixels and narrows a fallback to the width
 * "Consolas" would have.
 */
#include "main_window/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QWidget>

#include "framework/canvas.h"
#include "framework/controls.h"

namespace mainwindow {

namespace {
const QStringList kMonospaceFallbacks = {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono",
                                         "Courier New", "Monospace"};
}

void InstallConsolasFallback() {
  // The substitution is registered once per run; later calls return at once.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QFont::insertSubstitutions("Consolas", kMonospaceFallbacks);
}

void UseConsolas(fw::Control* control) {
  InstallConsolasFallback();
  QFont f = control->widget()->font();
  QStringList families = {"Consolas"};
  families += kMonospaceFallbacks;
  f.setFamilies(families);
  f.setStyleHint(QFont::Monospace);
  control->widget()->setFont(f);
}

void FitCanvasFont(fw::Graphics& g, double points) {
  InstallConsolasFallback();
  QPainter& p = g.Painter();
  QFont f = p.font();
  // Points become whole pixels, rounded half up: 10.5 gives 11.
  f.setPixelSize(static_cast<int>(points + 0.5));
  if (!QFontInfo(f).family().startsWith("Consolas")) {
    // "Consolas" advances 0.55 of its size per character.
    const double advance = QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'));
    if (advance > 0) {
      // At 16 pixels with a '0' 9.6 wide: 100 × 0.55 × 16 / 9.6 = 91.67, cut to 91. A fallback as
      // narrow as "Consolas" or narrower comes to 100 or more and is not stretched.
      const int stretch = static_cast<int>(100.0 * 0.55 * f.pixelSize() / advance);
      if (stretch > 0 && stretch < 100) f.setStretch(stretch);
    }
  }
  p.setFont(f);
}

}  // namespace mainwindow
