#include "usage_test_util.h"

using UsageFillTest = UsageTest;

// Each check prepares the writer's text itself when the prepared text is
// empty, and leaves the prepared text for the checks after it.
TEST_F(UsageFillTest, EmptyPreparedTextIsFilledFromTheInputArea) {
  struct Case {
    const char* name;
    void (Window1::*analyzer)();
  };
  const std::vector<Case> cases = {
      {"WhichVsThat", &Window1::WhichVsThat},       {"ThisIssue", &Window1::ThisIssue},
      {"Contractions", &Window1::Contractions},     {"MayVsMightHave", &Window1::MayVsMightHave},
      {"NumbersIssue", &Window1::NumbersIssue},     {"PronounCohesion", &Window1::PronounCohesion},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w->inputtext->SetText(U"We met today. It went well. They agreed.");
    Window1::workingtext.clear();
    Window1* window = w;  // a plain local for the member-pointer call
    (window->*c.analyzer)();
    EXPECT_NE(fw::InStr(Window1::workingtext, U"We met today"), 0);
  }
}
