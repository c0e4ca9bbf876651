// The application object's own small commands: Options > Next, the Practice
// and Help placeholders, and the handlers that do nothing.
#include "app/quillora.h"

#include "core/window1.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/errors.h"

namespace {
const fw::Text kPracticeMessage =
    U"Not currently available. We are developing practice material, which will appear here on a later "
    U"version.";
}  // namespace

bool Quillora::_nextbtn_Action() {
  Window1* w = Window1::Instance();
  if (!w || !w->NextButton) throw fw::NilObjectException();
  w->NextButton->Push();
  return true;
}

// The main window binds this name too and runs the check; this one is only
// reached when the main window's binding is not consulted.
bool Quillora::_faketransitionalsmenu_Action(int64_t) { return true; }

bool Quillora::_Untitled_Action() { return true; }

bool Quillora::_ExercisesMenu_Action() {
  fw::MsgBox(kPracticeMessage);
  return true;
}

bool Quillora::_PracticeIndevelopment_Action() {
  fw::MsgBox(kPracticeMessage);
  return true;
}

bool Quillora::_HelpIndevelopment_Action() {
  fw::MsgBox(kPracticeMessage);
  return true;
}
