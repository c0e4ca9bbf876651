// The explanation window: a small window of its own with one read-only
// styled text area, TextArea1, that shows one teaching text at a time.
// There is at most one; everyone reaches it through Instance().
#pragma once

#include <memory>

#include "framework/controls.h"
#include "framework/window.h"

class ExplanationWindow : public fw::Window {
 public:
  // The open explanation window; when there is none (never opened, or closed
  // by the writer) a new one is created, visible at once with its initial
  // text and title.
  static ExplanationWindow* Instance();
  // The open window without creating one (nullptr when none is open).
  static ExplanationWindow* Existing();

  // The window's only control.
  fw::TextArea* TextArea1() const;

  ~ExplanationWindow() override;

 private:
  ExplanationWindow();
  void Layout();
  void CreateControls();
  void _CreateControls0();

  std::unique_ptr<fw::TextArea> textArea1_;
};
