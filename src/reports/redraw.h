// Redraw request shared by the overview reports.
#pragma once

#include <QMainWindow>

#include "core/window1.h"

namespace reports {

// Asks the main window to redraw itself, background included.
inline void InvalidateMainWindow() {
  QMainWindow* w = Window1::Instance()->qwindow();
  if (w) w->update();
}

}  // namespace reports
