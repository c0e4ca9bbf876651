// The application tests share one application: whatever a test does to it,
// the fixture's tear-down gives the next test the application as this one
// found it, in whatever order the tests run.
#include <gtest/gtest.h>

#include <functional>

#include "app_fixture.h"
#include "explanations/explanation_window.h"

namespace {

using fw::Text;

TEST_F(AppTest, TearDownGivesBackTheApplicationAsFound) {
  const struct {
    const char* name;
    std::function<void()> act;
  } kCases[] = {
      {"main window hidden", [] { Window1::Instance()->Hide(); }},
      {"main window hidden and shown again",
       [] {
         Window1::Instance()->Hide();
         Window1::Instance()->Show();
       }},
      {"main window closed by File > Quit", [] { fw::ChooseMenuItem(U"FileQuit", Window1::Instance()); }},
      {"an explanation window opened", [] { fw::ChooseMenuItem(U"ExplanationsReferencingIssues1"); }},
      {"the clipboard written", [] { fw::SetClipboardText(U"copied by a test"); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Window1* main = Window1::Instance();
    ASSERT_TRUE(main->Visible());
    ASSERT_EQ(QApplication::activeWindow(), main->qwindow());
    const size_t windows = fw::Window::OpenWindows().size();
    const Text clipboard = fw::ClipboardText();

    c.act();
    TearDown();

    Window1* now = Window1::Existing();
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now->Visible());
    EXPECT_EQ(QApplication::activeWindow(), now->qwindow());
    EXPECT_EQ(fw::Window::OpenWindows().size(), windows);
    EXPECT_EQ(ExplanationWindow::Existing(), nullptr);
    EXPECT_EQ(fw::ClipboardText(), clipboard);
    EXPECT_FALSE(fw::testing::QuitRequested());
    SetUp();
  }
}

}  // namespace
