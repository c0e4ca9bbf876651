// The small dialog that sets the custom number of sentences
// (Window1::customNoSent): one number field and an OK button.
#pragma once

#include "framework/controls.h"
#include "framework/window.h"

class SentenceWindow : public fw::Window {
 public:
  // The open dialog, or a new one (built and shown) when none is open.
  static SentenceWindow* Instance();
  // The open dialog without creating one (nullptr when none is open).
  static SentenceWindow* Existing();

  ~SentenceWindow() override;

  fw::PushButton* Button1() const { return button1_; }
  fw::TextField* NumberField() const { return numberField_; }

  // OK: stores a numeric entry, truncated toward zero, in customNoSent and
  // confirms it; anything else gets a request for a valid value. The dialog
  // closes either way.
  void Button1_Pressed();

 private:
  SentenceWindow();
  void Layout();
  void CreateControls();
  void _CreateControls0();

  fw::PushButton* button1_ = nullptr;
  fw::TextField* numberField_ = nullptr;
};
