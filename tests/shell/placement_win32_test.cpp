#include <gtest/gtest.h>

#include "shell/rect_helpers.h"
#include "shell/window_placement.h"
#include "shell/window_support.h"
#include "tests/support/win32_test_support.h"

namespace {

bool Equal(const RECT& rect, LONG left, LONG top, LONG right, LONG bottom) {
  return rect.left == left && rect.top == top && rect.right == right && rect.bottom == bottom;
}

TEST(RectHelpers, OrderInflateOffset) {
  RECT rect;
  EXPECT_EQ(SetRectOrdered(&rect, 10, 20, 5, 3), &rect);
  EXPECT_TRUE(Equal(rect, 5, 3, 10, 20));
  rect = {10, 20, 5, 3};
  // The corners are ordered before growing: 10, 20, 5, 3 becomes 5, 3, 10, 20, and then 2 is added
  // at each side and 1 at top and bottom.
  EXPECT_EQ(InflateRectBy(&rect, 2, 1), &rect);
  EXPECT_TRUE(Equal(rect, 3, 2, 12, 21));
  EXPECT_EQ(OffsetRectBy(&rect, -3, 4), &rect);
  EXPECT_TRUE(Equal(rect, 0, 6, 9, 25));
}

TEST(RectHelpers, IntersectionTouchingAndDisjoint) {
  RECT a = {0, 0, 10, 10};
  RECT b = {20, 20, 10, 10};  // corners out of order: ordered in place
  RECT out;
  EXPECT_EQ(IntersectRectOrdered(&out, &a, &b), &out);
  // Sharing a single corner point counts as an intersection, with an empty rectangle as the
  // result.
  EXPECT_TRUE(Equal(out, 10, 10, 10, 10));
  EXPECT_TRUE(Equal(b, 10, 10, 20, 20));
  // Starts one past the right edge of a. That is disjoint, so the result is null and the output is
  // filled with -1.
  RECT c = {11, 0, 20, 10};
  EXPECT_EQ(IntersectRectOrdered(&out, &a, &c), nullptr);
  EXPECT_TRUE(Equal(out, -1, -1, -1, -1));
  RECT d = {2, 3, 8, 40};
  // The output may be one of the inputs. The bottom edge is the smaller of 10 and 40.
  EXPECT_EQ(IntersectRectOrdered(&a, &a, &d), &a);
  EXPECT_TRUE(Equal(a, 2, 3, 8, 10));
}

TEST(RectHelpers, InaccessibleRectanglesGiveNullWithoutFaulting) {
  RECT good = {0, 0, 1, 1};
  void* noAccess = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_NOACCESS);
  void* readOnly = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READONLY);
  ASSERT_NE(noAccess, nullptr);
  ASSERT_NE(readOnly, nullptr);
  RECT* bad[] = {nullptr, static_cast<RECT*>(noAccess), static_cast<RECT*>(readOnly),
                 reinterpret_cast<RECT*>(static_cast<uintptr_t>(16))};
  for (RECT* rect : bad) {
    EXPECT_EQ(SetRectOrdered(rect, 0, 0, 1, 1), nullptr);
    EXPECT_EQ(InflateRectBy(rect, 1, 1), nullptr);
    EXPECT_EQ(OffsetRectBy(rect, 1, 1), nullptr);
    EXPECT_EQ(IntersectRectOrdered(rect, &good, &good), nullptr);
    // Inputs must be writable as well, since they are put in order in place. That is why the
    // read-only page fails here too.
    EXPECT_EQ(IntersectRectOrdered(&good, rect, &good), nullptr);
    EXPECT_EQ(IntersectRectOrdered(&good, &good, rect), nullptr);
  }
  // A rectangle whose last bytes run into an inaccessible page.
  char* pages = static_cast<char*>(VirtualAlloc(nullptr, 8192, MEM_RESERVE, PAGE_NOACCESS));
  // Only the first of the two reserved pages is committed, so touching the second one faults.
  VirtualAlloc(pages, 4096, MEM_COMMIT, PAGE_READWRITE);
  // Eight bytes before the page end there is room for left and top, while right and bottom fall
  // into the inaccessible page.
  RECT* straddling = reinterpret_cast<RECT*>(pages + 4096 - 8);
  EXPECT_EQ(SetRectOrdered(straddling, 0, 0, 1, 1), nullptr);
  VirtualFree(pages, 0, MEM_RELEASE);
  VirtualFree(noAccess, 0, MEM_RELEASE);
  VirtualFree(readOnly, 0, MEM_RELEASE);
}

class Placement : public testing::Test {
 protected:
  void SetUp() override {
    window = CreateTestWindow(TestHostClass(), "moved", WS_OVERLAPPEDWINDOW, 0, 0, 0, 201, 101,
                              nullptr);
    ASSERT_NE(window, nullptr);
    GetWindowRect(GetDesktopWindow(), &desktop);
  }
  void TearDown() override {
    if (reference) DestroyWindow(reference);
    DestroyWindow(window);
    PumpUntilIdle();
  }
  POINT TopLeft() {
    RECT rect;
    GetWindowRect(window, &rect);
    return {rect.left, rect.top};
  }
  // Centred on the work area (the whole screen in the test prefix, which has no taskbar).
  POINT DesktopCentred() {
    return {(desktop.left + desktop.right) / 2 - 101, (desktop.top + desktop.bottom) / 2 - 51};
  }
  HWND window = nullptr;
  HWND reference = nullptr;
  RECT desktop;
};

TEST_F(Placement, CentresOverTheReference) {
  reference = CreateTestWindow(TestHostClass(), "reference", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                               100, 200, 400, 300, nullptr);
  CenterWindowOver(window, reference);
  POINT at = TopLeft();
  // The reference spans 100 to 500 across and 200 to 500 down, which puts its centre at 300, 350.
  EXPECT_EQ(at.x, 300 - 101);
  EXPECT_EQ(at.y, 350 - 51);
  RECT rect;
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.right - rect.left, 201);
  EXPECT_EQ(rect.bottom - rect.top, 101);
}

TEST_F(Placement, OffScreenMinimisedOrMissingReferenceMeansTheDesktop) {
  reference = CreateTestWindow(TestHostClass(), "far", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 5000,
                               5000, 400, 300, nullptr);
  CenterWindowOver(window, reference);
  POINT at = TopLeft();
  EXPECT_EQ(at.x, DesktopCentred().x);
  EXPECT_EQ(at.y, DesktopCentred().y);

  // Back to the corner first, so that the next check cannot pass on the position left by the
  // previous one.
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // The reference is brought onto the screen before it is minimised, which leaves the minimised
  // state as the only reason to fall back to the desktop.
  SetWindowPos(reference, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(reference, SW_MINIMIZE);
  PumpUntilIdle();
  ASSERT_TRUE(IsIconic(reference));
  CenterWindowOver(window, reference);
  EXPECT_EQ(TopLeft().x, DesktopCentred().x);
  EXPECT_EQ(TopLeft().y, DesktopCentred().y);

  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  CenterWindowOver(window, nullptr);
  EXPECT_EQ(TopLeft().x, DesktopCentred().x);
  CenterWindowOver(nullptr, nullptr);  // not a window: nothing happens
}

TEST_F(Placement, SetClientSizeGivesTheExactClientArea) {
  const SIZE sizes[] = {{320, 270}, {200, 60}, {500, 400}};
  for (const SIZE& size : sizes) {
    EXPECT_TRUE(SetClientSize(window, size.cx, size.cy));
    RECT client;
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    EXPECT_EQ(client.right, size.cx);
    EXPECT_EQ(client.bottom, size.cy);
  }
}

// A reference hanging over the edge of the monitor: the centred window would hang over too, so
// it is moved the least to lie inside the work area; one larger than the work area starts at
// its top left.
TEST_F(Placement, StaysWithinTheWorkAreaOfTheReferencesMonitor) {
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const RECT monitorWork = WorkAreaOf(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY));
  ASSERT_TRUE(EqualRect(&work, &monitorWork));  // one monitor in the test prefix
  const struct {
    int left, top;
    int expectLeft, expectTop;
  } cases[] = {
      // middle inside, right and bottom edges over: pulled back to the right and bottom edges
      {work.right - 250, work.bottom - 200, work.right - 201, work.bottom - 101},
      // middle inside, left and top edges over: pushed on to the left and top edges
      {work.left - 150, work.top - 120, work.left, work.top},
  };
  reference = CreateTestWindow(TestHostClass(), "over the edge", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               0, 0, 0, 400, 300, nullptr);
  for (const auto& c : cases) {
    SetWindowPos(reference, nullptr, c.left, c.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT placed;
    GetWindowRect(reference, &placed);
    ASSERT_EQ(placed.left, c.left);  // the window manager left it partly off-screen
    CenterWindowOver(window, reference);
    EXPECT_EQ(TopLeft().x, c.expectLeft) << c.left;
    EXPECT_EQ(TopLeft().y, c.expectTop) << c.top;
  }
  const int width = work.right - work.left + 300;
  const int height = work.bottom - work.top + 200;
  SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
  CenterWindowOver(window, reference);
  EXPECT_EQ(TopLeft().x, work.left);
  EXPECT_EQ(TopLeft().y, work.top);
}

// The test prefix runs at the screen's DPI: a window reports the same as the screen's device
// context, and a null window (no window to ask) falls back to the screen.
TEST_F(Placement, WindowDpiIsTheScreensDpi) {
  HDC screen = GetDC(nullptr);
  const int screenDpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(WindowDpi(window), screenDpi);
  EXPECT_EQ(WindowDpi(nullptr), screenDpi);
}

// In a prefix of its own whose LogPixels is set (orvelle_fresh_prefix_test with DPI), every
// way of asking the DPI gives that value: the screen's device context, the system's DPI, a
// window's DPI, WindowDpi, and the DPI of the monitor a program starts on.
TEST(FreshPrefixDpi, EveryQueryGivesThePrefixDpi) {
  const int32_t dpi = TestDpi();
  if (!dpi) GTEST_SKIP() << "runs in a prefix of its own at a DPI other than the shared one";
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), dpi);
  EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), dpi);
  ReleaseDC(nullptr, screen);
  HMODULE user = GetModuleHandleA("user32.dll");
  using DpiForSystem = UINT(WINAPI*)();
  using DpiForWindow = UINT(WINAPI*)(HWND);
  auto dpiForSystem = reinterpret_cast<DpiForSystem>(
      reinterpret_cast<void*>(GetProcAddress(user, "GetDpiForSystem")));
  auto dpiForWindow = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(user, "GetDpiForWindow")));
  ASSERT_NE(dpiForSystem, nullptr);
  ASSERT_NE(dpiForWindow, nullptr);
  EXPECT_EQ(static_cast<int32_t>(dpiForSystem()), dpi);
  HWND window = CreateHostWindow(200, 100);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(static_cast<int32_t>(dpiForWindow(window)), dpi);
  EXPECT_EQ(WindowDpi(window), dpi);
  EXPECT_EQ(WindowDpi(nullptr), dpi);
  EXPECT_EQ(MonitorDpi(StartingMonitor()), dpi);  // what a program's theme is loaded at
  DestroyWindow(window);
}

}  // namespace
