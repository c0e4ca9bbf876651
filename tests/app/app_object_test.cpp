// Start-up: the application object, its version data, the document type, the
// one menu bar on the application and the main window, the one main window.
#include <gtest/gtest.h>

#include "app/main_menu_bar.h"
#include "app/texttypes.h"
#include "app_fixture.h"
#include "framework/window.h"

namespace {

// After start-up, CreateApplicationObject returns the object already registered rather than making
// a new one.
TEST_F(AppTest, AppReturnsTheOneApplicationObject) {
  Quillora* a = App();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(App(), a);
  EXPECT_EQ(CreateApplicationObject(), a);  // nothing new once one is registered
}

// Checks the version fields exactly as start-up stores them; LongVersion and PackageInfo stay
// empty.
TEST_F(AppTest, VersionDataStoredAtStartUp) {
  Quillora* a = App();
  EXPECT_EQ(a->MajorVersion, 1);
  EXPECT_EQ(a->MinorVersion, 0);
  EXPECT_EQ(a->BugVersion, 1);
  EXPECT_EQ(a->StageCode, 0);
  EXPECT_EQ(a->NonReleaseVersion, 43);
  EXPECT_EQ(a->ShortVersion, QString("22.1"));
  EXPECT_TRUE(a->LongVersion.isEmpty());
  EXPECT_TRUE(a->PackageInfo.isEmpty());
}

// Exactly one document type is registered, and Rtf() returns that same entry.
TEST_F(AppTest, OneRichTextDocumentType) {
  ASSERT_EQ(texttypes::pAllFileTypes.size(), 1u);
  auto t = texttypes::Rtf();
  ASSERT_TRUE(t);
  EXPECT_EQ(texttypes::pAllFileTypes[0], t);
  EXPECT_EQ(t->Name, U"application/rtf");
  EXPECT_EQ(t->Extensions, U".rtf");
  EXPECT_EQ(t->MacType, U"TEXT");
  EXPECT_EQ(t->MacCreator, U"MSWD");
  EXPECT_EQ(t->MimeType, U"");
  EXPECT_TRUE(t->Imported);
  EXPECT_EQ(t->ConformsTo, U"public.text");
  EXPECT_EQ(t->UTI, U"public.rtf");
}

// The application, the framework and the main window all point to the same MainMenuBar instance.
TEST_F(AppTest, ApplicationAndMainWindowShareTheOneMenuBar) {
  MainMenuBar* bar = MainMenuBar::Instance().get();
  EXPECT_EQ(App()->MenuBar.get(), bar);
  EXPECT_EQ(fw::AppMenuBar(), bar);
  EXPECT_EQ(Window1::Instance()->GetMenuBar(), bar);
}

// Among all open windows, exactly one is a Window1.
TEST_F(AppTest, StartUpOpensTheMainWindowOnce) {
  Window1* w = Window1::Instance();
  EXPECT_EQ(Window1::Instance(), w);
  EXPECT_FALSE(w->IsClosed());
  EXPECT_TRUE(w->Visible());
  int mainWindows = 0;
  for (fw::Window* open : fw::Window::OpenWindows())
    if (dynamic_cast<Window1*>(open)) ++mainWindows;
  EXPECT_EQ(mainWindows, 1);
}

}  // namespace
