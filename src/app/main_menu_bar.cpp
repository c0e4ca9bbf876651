#include "app/main_menu_bar.h"

#include "app/menu_table.h"
#include "framework/errors.h"

namespace {
std::shared_ptr<MainMenuBar> g_bar;

// The item of one table row, with every property the row gives.
std::shared_ptr<fw::MenuItem> MakeItem(const menutable::Row& r) {
  auto item = std::make_shared<fw::MenuItem>();
  item->Name = r.name;
  item->AutoEnabled = true;
  if (r.index != menutable::kNoIndex) item->Index = r.index;
  item->Caption = r.caption;
  item->Visible = true;
  item->Shortcut = r.shortcut;
  item->IsQuit = r.quit;
  return item;
}

fw::MenuItem* ChildOrRaise(const fw::MenuItem& parent, const fw::Text& name) {
  fw::MenuItem* child = parent.Child(name);
  if (!child) throw fw::NilObjectException("The menu bar holds no menu named " + fw::ToUtf8(name) + ".");
  return child;
}
}  // namespace

std::shared_ptr<MainMenuBar> MainMenuBar::Instance() {
  // Stored only once the constructor has returned, so that a failed build
  // leaves no half-built bar behind.
  if (!g_bar) g_bar = std::make_shared<MainMenuBar>();
  return g_bar;
}

MainMenuBar::MainMenuBar() {
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
  Untitled5();
  Untitled6();
}

void MainMenuBar::Untitled0() { BuildMenu(U"FileMenu"); }
void MainMenuBar::Untitled1() { BuildMenu(U"EditMenu"); }
void MainMenuBar::Untitled2() { BuildMenu(U"analyzemenu"); }
void MainMenuBar::Untitled3() { BuildMenu(U"Optionsmenu"); }
void MainMenuBar::Untitled4() { BuildMenu(U"ExercisesMenu"); }
void MainMenuBar::Untitled5() { BuildMenu(U"ExplanationsMenu"); }
void MainMenuBar::Untitled6() { BuildMenu(U"Helpmenu"); }

void MainMenuBar::BuildMenu(const char32_t* title) {
  const fw::Text menuName = title;
  for (const menutable::Row& r : menutable::Rows()) {
    const bool isTitle = r.menu[0] == U'\0';
    if (isTitle ? menuName != r.name : menuName != r.menu) continue;
    auto item = MakeItem(r);
    if (isTitle) {
      AddMenu(item);
      continue;
    }
    // The parent is looked up anew by name for every item.
    fw::MenuItem* parent = ChildOrRaise(*this, r.menu);
    if (r.submenu[0] != U'\0') parent = ChildOrRaise(*parent, r.submenu);
    parent->AddMenu(item);
  }
}
