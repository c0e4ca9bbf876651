// The explanations button: a canvas drawn as a button that places the
// explanation window beside the results and shows it.
#include "core/window1.h"
#include "explanations/explanation_window.h"
#include "framework/canvas.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "main_window/fonts.h"

void Window1::Canvas1_Paint(fw::Graphics& g) {
  g.SetDrawingColor(0x6DA2E8);
  g.FillRoundRectangle(0, 0, 210, 36, 15, 15);
  g.SetDrawingColor(0xFCFCFC);
  g.SetPenWidth(0.75);
  g.DrawRoundRectangle(0, 0, 210, 36, 15, 15);
  g.SetFontName(U"Consolas");
  g.SetFontSize(16);
  mainwindow::FitCanvasFont(g, 16);
  g.DrawText(U"Show Explanations Box", 20, 23);
}

bool Window1::Canvas1_MouseDown(int x, int y) {
  // A fixed share of the main screen, cut toward zero.
  ExplanationWindow::Instance()->SetLeft(static_cast<int>(fw::ToInt64(fw::ScreenWidth() / 1.3)));
  ExplanationWindow::Instance()->SetTop(static_cast<int>(fw::ToInt64(fw::ScreenHeight() / 13.0)));
  ExplanationWindow::Instance()->Show();
  return false;
}
