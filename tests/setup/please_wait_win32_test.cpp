// The Please-Wait window for real: modeless over the background, its text set through its
// window text.
#include <gtest/gtest.h>

#include "resources/setup_resources.h"
#include "setup/wizard_pages.h"
#include "tests/setup/page_fixture_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// Opens the Please-Wait window anew for each test. The base SetUp runs first because the window is
// created over the background held in context; TearDown goes the other way round, destroying this
// window before its owner.
class PleaseWait : public SetupWindowTest {
 protected:
  void SetUp() override {
    SetupWindowTest::SetUp();
    window = CreatePleaseWait(context);
    ASSERT_NE(window, nullptr);
    PumpUntilIdle();
  }
  void TearDown() override {
    DestroyWindow(window);
    SetupWindowTest::TearDown();
  }
  HWND window = nullptr;
};

TEST_F(PleaseWait, StartsHiddenCaptionlessOwnedAndCentredOverTheBackground) {
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(GetWindow(window, GW_OWNER), context.background);
  EXPECT_EQ(WindowText(window), "");
  EXPECT_EQ(DialogItemText(window, IDC_PAGE_HEADING), "Please Wait ...");
  // WS_CAPTION combines the border and dialog frame bits, so zero means that neither is set.
  EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & WS_CAPTION, 0);
  POINT middle = MiddleOf(window);
  POINT backgroundMiddle = MiddleOf(context.background);
  // One pixel of tolerance absorbs the integer halving in MiddleOf and in the centring.
  EXPECT_NEAR(middle.x, backgroundMiddle.x, 1);
  EXPECT_NEAR(middle.y, backgroundMiddle.y, 1);
}

TEST_F(PleaseWait, IsLaidOutAsItsTemplate) {
  ExpectLayout(window, 229, 89, {{IDC_PAGE_HEADING, "Please Wait ...", {7, 59, 215, 22}}});
  const LONG style = GetWindowLongA(GetDlgItem(window, IDC_PAGE_HEADING), GWL_STYLE);
  EXPECT_EQ(style & SS_TYPEMASK, SS_CENTER);
  EXPECT_NE(style & SS_CENTERIMAGE, 0);
  EXPECT_NE(style & SS_SUNKEN, 0);
}

TEST_F(PleaseWait, WindowTextGoesIntoTheWindowAndTheCaptionStaysEmpty) {
  const char* texts[] = {"Preparing installation data...", "Installing \"Matrix.exe\" ...", ""};
  for (const char* text : texts) {
    EXPECT_TRUE(SetWindowTextA(window, text));
    EXPECT_EQ(DialogItemText(window, IDC_PAGE_HEADING), text);
    EXPECT_EQ(WindowText(window), "");
  }
}

TEST_F(PleaseWait, IsTopmostOnceShown) {
  // The style is read before and after showing, which proves that it comes with the showing and
  // not with creation.
  EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  ShowWindow(window, SW_SHOW);
  PumpUntilIdle();
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_NE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST_F(PleaseWait, EnterAndEscapeHideIt) {
  for (int id : {IDOK, IDCANCEL}) {
    ShowWindow(window, SW_SHOW);
    PumpUntilIdle();
    // The dialog manager turns Enter and Escape into these commands; sending them directly needs
    // no keyboard focus.
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    PumpUntilIdle();
    EXPECT_FALSE(IsWindowVisible(window)) << id;
    // Hidden, not destroyed: the second round shows the same window again, and TearDown still has
    // it to destroy.
    EXPECT_TRUE(IsWindow(window));
  }
}

}  // namespace
