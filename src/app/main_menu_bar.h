// The one menu bar of the application, built in code on first use from the
// fixed item table and shared by the application and the main window.
#pragma once

#include <memory>

#include "framework/menus.h"

class MainMenuBar : public fw::MenuBar {
 public:
  // The one menu bar: built on the first call, the same object afterwards.
  static std::shared_ptr<MainMenuBar> Instance();

  // Builds the seven menus, in bar order.
  MainMenuBar();

  // The menu builders: File, Edit, Analyze, Options, Practice, Explanations,
  // Help.
  void Untitled0();
  void Untitled1();
  void Untitled2();
  void Untitled3();
  void Untitled4();
  void Untitled5();
  void Untitled6();

 private:
  // Creates and attaches the rows of one menu.
  void BuildMenu(const char32_t* title);
};
