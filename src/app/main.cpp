/*
 * Creates the Qt application, shows the sized main window and runs the event loop.
 */
#include <QApplication>

#include "core/window1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window1* w = Window1::Instance();
  w->SetTitle(U"Quillora V23.3");
  w->SetSize(1258, 620);
  w->Show();
  return app.exec();
}
