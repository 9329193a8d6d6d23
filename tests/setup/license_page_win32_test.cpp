// The licence page for real: its text cut at the section sign, and the accept button's
// countdown driven by the page's own timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/setup_resources.h"
#include "setup/wizard_pages.h"
#include "tests/setup/page_fixture_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// One state of the accept button and when it was first seen, in milliseconds after the page
// opened.
struct ButtonState {
  std::string text;
  bool enabled;
  DWORD at;
};

ButtonState ReadButton(HWND page, DWORD opened) {
  HWND button = GetDlgItem(page, IDC_LICENSE_ACCEPT);
  return {WindowText(button), IsWindowEnabled(button) != FALSE, GetTickCount() - opened};
}

using LicensePage = SetupWindowTest;

TEST_F(LicensePage, ShowsTheLicenceUpToTheSectionSign) {
  const std::string resource = ResourceBytes(IDR_LICENSE_TEXT, SETUP_FILE_TYPE);
  const size_t section = resource.find('\xA7');
  ASSERT_NE(section, std::string::npos);
  ASSERT_NE(resource.find("Copyright", section), std::string::npos);  // the closing line
  std::string shown;
  OnNextDialog([&](HWND page) {
    shown = DialogItemText(page, IDC_LICENSE_TEXT);
    PressDialogButton(page, IDCANCEL);
  });
  EXPECT_EQ(ShowLicensePage(context), 0);
  EXPECT_EQ(shown, resource.substr(0, section));
  EXPECT_EQ(shown.find("Copyright"), std::string::npos);
}

TEST_F(LicensePage, CarriesItsControlsWithTheButtonWaiting) {
  const std::string resource = ResourceBytes(IDR_LICENSE_TEXT, SETUP_FILE_TYPE);
  const std::string shown = resource.substr(0, resource.find('\xA7'));
  OnNextDialog([&](HWND page) {
    ExpectLayout(page, 229, 180,
                 {{IDC_LICENSE_ACCEPT, "Wait 3 sec...", {139, 154, 83, 19}},
                  {IDCANCEL, "NO, I Don't Agree", {61, 158, 72, 15}},
                  {IDC_PAGE_HEADING, "License Agreement", {7, 54, 215, 19}},
                  {IDC_LICENSE_TEXT, shown, {7, 74, 215, 74}}});
    PressDialogButton(page, IDCANCEL);
  });
  EXPECT_EQ(ShowLicensePage(context), 0);
}

// The button reads "Wait 3 sec..." and is disabled; a second later "Wait 2 sec...", then
// "Wait 1 sec...", and three seconds after opening "YES, I Agree", enabled. OK (Enter while
// the button is disabled) is ignored throughout; the accept button then ends the page with 1.
TEST_F(LicensePage, AcceptButtonCountsDownThreeSecondsAndIgnoresOk) {
  std::vector<ButtonState> seen;
  bool openAfterOk = false;
  OnNextDialog([&](HWND page) {
    const DWORD opened = GetTickCount();
    seen.push_back(ReadButton(page, opened));
    PressDialogButton(page, IDOK);
    PumpUntil(
        [&] {
          ButtonState now = ReadButton(page, opened);
          if (now.text != seen.back().text || now.enabled != seen.back().enabled) {
            seen.push_back(now);
          }
          return now.enabled || now.at > 6000;
        },
        8000);
    PressDialogButton(page, IDOK);
    PumpFor(300);
    openAfterOk = IsWindowVisible(page) != FALSE;
    PressDialogButton(page, IDC_LICENSE_ACCEPT);
  });
  EXPECT_EQ(ShowLicensePage(context), 1);
  EXPECT_TRUE(openAfterOk);
  ASSERT_EQ(seen.size(), 4u);
  const char* texts[] = {"Wait 3 sec...", "Wait 2 sec...", "Wait 1 sec...", "YES, I Agree"};
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].text, texts[i]);
    EXPECT_EQ(seen[i].enabled, i == 3);
    if (i > 0) {
      EXPECT_GE(seen[i].at, 1000 * i - 200);  // the page opens a little before the first look
      EXPECT_LE(seen[i].at, 1000 * i + 700);
    }
  }
}

TEST_F(LicensePage, EveryOpeningStartsTheCountdownAgain) {
  for (int opening = 0; opening < 2; ++opening) {
    ButtonState first = {};
    OnNextDialog([&](HWND page) {
      first = ReadButton(page, GetTickCount());
      PressDialogButton(page, IDCANCEL);
    });
    EXPECT_EQ(ShowLicensePage(context), 0);
    EXPECT_EQ(first.text, "Wait 3 sec...");
    EXPECT_FALSE(first.enabled);
  }
}

}  // namespace
