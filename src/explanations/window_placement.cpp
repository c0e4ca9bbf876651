// The application object's explanation-window services: the standard place
// of the window and Options > "Explanation Window".
#include "app/quillora.h"
#include "explanations/explanation.h"
#include "explanations/explanation_window.h"
#include "framework/dialogs.h"
#include "framework/text.h"

void Quillora::WindowPlacementEx() {
  explanations::ClearArea();
  // Beside the main window's results: a fixed share of the main screen,
  // cut toward zero.
  ExplanationWindow::Instance()->SetLeft(static_cast<int>(fw::ToInt64(fw::ScreenWidth() / 1.3)));
  ExplanationWindow::Instance()->SetTop(static_cast<int>(fw::ToInt64(fw::ScreenHeight() / 13.0)));
}

bool Quillora::_explanationbox_Action() {
  ExplanationWindow::Instance()->Show();
  return true;
}
