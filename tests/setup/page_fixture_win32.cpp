#include "tests/setup/page_fixture_win32.h"

#include "resources/setup_resources.h"
#include "setup/background_window.h"
#include "tests/support/win32_test_support.h"

void SetupWindowTest::SetUp() {
  context.instance = GetModuleHandleA(nullptr);
  ASSERT_TRUE(LoadBackgroundPicture(context.instance, &picture));
  ASSERT_TRUE(CreateSetupBackground(context, &picture));
  PumpUntilIdle();
}

void SetupWindowTest::TearDown() {
  EXPECT_EQ(CancelDialogActions(), 0);
  if (IsWindow(context.background)) DestroyWindow(context.background);
  PumpUntilIdle();
  MSG quit;
  while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  ReleaseBackgroundPicture(&picture);
}

PageView ViewPage(HWND page) {
  PageView view;
  view.caption = WindowText(page);
  view.heading = DialogItemText(page, IDC_PAGE_HEADING);
  view.headingFontHandle =
      reinterpret_cast<HFONT>(SendDlgItemMessageA(page, IDC_PAGE_HEADING, WM_GETFONT, 0, 0));
  GetObjectA(view.headingFontHandle, sizeof view.headingFont, &view.headingFont);
  view.owner = GetWindow(page, GW_OWNER);
  GetWindowRect(page, &view.frame);
  return view;
}

StaticColours ColoursOf(HWND page, int controlId) {
  HDC dc = CreateCompatibleDC(nullptr);
  StaticColours colours = {};
  colours.brush = SendMessageA(page, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                               reinterpret_cast<LPARAM>(GetDlgItem(page, controlId)));
  colours.text = GetTextColor(dc);
  colours.backgroundMode = GetBkMode(dc);
  DeleteDC(dc);
  return colours;
}

POINT MiddleOf(HWND window) {
  RECT frame;
  GetWindowRect(window, &frame);
  return {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
}

std::string ResourceBytes(int id, const char* type) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
  if (!found) return "";
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
  return std::string(bytes, SizeofResource(module, found));
}
