#include "main_window/fonts.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

#include "framework/controls.h"

namespace mainwindow {

namespace {
const QStringList kMonospaceFallbacks = {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono",
                                         "Courier New", "Monospace"};
}

void InstallConsolasFallback() {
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

}  // namespace mainwindow
