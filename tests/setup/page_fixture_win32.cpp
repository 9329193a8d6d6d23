#include "tests/setup/page_fixture_win32.h"

#include "resources/setup_resources.h"
#include "setup/background_window.h"
#include "tests/support/win32_test_support.h"

void SetupWindowTest::SetUp() {
  context.instance = GetModuleHandleA(nullptr);
  ASSERT_TRUE(LoadBackgroundPicture(context.instance, &picture));
  background.picture = &picture;
  ASSERT_TRUE(CreateSetupBackground(context, &background));
  PumpUntilIdle();
}

void SetupWindowTest::TearDown() {
  EXPECT_EQ(CancelDialogActions(), 0);
  if (IsWindow(context.background)) DestroyWindow(context.background);
  PumpUntilIdle();
  // A WM_QUIT left in this thread's queue would end the message loop of the next test.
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
  // Copies the font's description, which stays readable even if the font itself is deleted.
  GetObjectA(view.headingFontHandle, sizeof view.headingFont, &view.headingFont);
  view.owner = GetWindow(page, GW_OWNER);
  GetWindowRect(page, &view.frame);
  return view;
}

StaticColours ColoursOf(HWND page, int controlId) {
  HDC dc = CreateCompatibleDC(nullptr);
  StaticColours colours = {};
  // The page answers with a brush and sets colours on the device context, so these are read before
  // it is deleted.
  colours.brush = SendMessageA(page, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                               reinterpret_cast<LPARAM>(GetDlgItem(page, controlId)));
  colours.text = GetTextColor(dc);
  colours.backgroundMode = GetBkMode(dc);
  DeleteDC(dc);
  return colours;
}

namespace {

// As the dialog manager places a control: position and size each converted on its own.
RECT Pixels(HWND page, RECT units) {
  RECT rect = units;
  MapDialogRect(page, &rect);
  // Width and height arrive in right and bottom, and become edges only after conversion.
  return {rect.left, rect.top, rect.left + rect.right, rect.top + rect.bottom};
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

void ExpectLayout(HWND page, int width, int height, const std::vector<ControlLayout>& layout) {
  RECT client;
  GetClientRect(page, &client);
  EXPECT_TRUE(SameRect(client, Pixels(page, {0, 0, width, height})));
  size_t index = 0;
  for (HWND control = GetWindow(page, GW_CHILD); control;
       control = GetWindow(control, GW_HWNDNEXT)) {
    char name[16] = "";
    GetClassNameA(control, name, sizeof name);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    // The static type is a number in the low style bits, not a flag, so it is masked before
    // comparing.
    if (lstrcmpiA(name, "Static") == 0 && (style & SS_TYPEMASK) == SS_BITMAP) continue;
    // Stops here because layout has no entry left to index.
    if (index == layout.size()) {
      ADD_FAILURE() << "more controls than expected: " << WindowText(control);
      return;
    }
    const ControlLayout& expected = layout[index++];
    SCOPED_TRACE(expected.text);
    // An id of -1 may come back as 65535; the 16-bit cast makes it -1 again.
    EXPECT_EQ(static_cast<int16_t>(GetDlgCtrlID(control)), expected.id);
    EXPECT_EQ(WindowText(control), expected.text);
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&place), 2);
    const RECT wanted = Pixels(page, expected.units);
    EXPECT_TRUE(SameRect(place, wanted))
        << place.left << "," << place.top << "-" << place.right << "," << place.bottom << " != "
        << wanted.left << "," << wanted.top << "-" << wanted.right << "," << wanted.bottom;
  }
  // Catches a page with fewer controls than the layout names.
  EXPECT_EQ(index, layout.size());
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
  // Resource data has no terminating null, so its length comes from the module.
  return std::string(bytes, SizeofResource(module, found));
}
