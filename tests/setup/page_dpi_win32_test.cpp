// Setup's windows at another DPI, in process: the background window is sent WM_DPICHANGED as
// Windows sends it when the window reaches a monitor of another scaling (Wine never sends it),
// and the pages opened afterwards, or sent it themselves, are read back: the banner's bitmap
// and what the screen shows of it, the heading's font, the background's letterboxed picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/setup_resources.h"
#include "setup/background_window.h"
#include "setup/banner.h"
#include "setup/letterbox.h"
#include "setup/page_geometry.h"
#include "setup/wizard_pages.h"
#include "tests/setup/banner_check_win32.h"
#include "tests/setup/page_fixture_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

ClientPixels DesignBanner() {
  HBITMAP banner = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr),
                                                   MAKEINTRESOURCEA(IDB_SETUP_BANNER),
                                                   IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  ClientPixels pixels = ReadBitmap(banner);
  DeleteObject(banner);
  return pixels;
}

// What one page (or the Please-Wait window) shows of its DPI.
struct DpiView {
  ClientPixels banner = {0, 0, {}};  // the banner control's bitmap
  SIZE bannerFrame = {};      // the control's window rectangle
  int visiblePixels = 0;      // of its client area, within the page's
  int shownAsBitmap = 0;      // of those, the pixels that the screen shows as the bitmap's
  LONG headingHeight = 0;
};

DpiView ViewDpi(HWND dialog) {
  DpiView view;
  HWND control = BannerControl(dialog);
  if (!control) return view;
  view.banner = ReadBitmap(
      reinterpret_cast<HBITMAP>(SendMessageA(control, STM_GETIMAGE, IMAGE_BITMAP, 0)));
  RECT frame;
  GetWindowRect(control, &frame);
  view.bannerFrame = {frame.right - frame.left, frame.bottom - frame.top};
  // The part of the control's client area inside the page's: in process the page keeps the
  // dialog units of the thread's DPI while the banner follows the background's.
  RECT pageClient;
  GetClientRect(dialog, &pageClient);
  POINT origin = {0, 0};
  MapWindowPoints(control, dialog, &origin, 1);
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const ClientPixels shown = CaptureClient(control);
  const int visibleWidth = std::min<int>(shown.width, pageClient.right - origin.x);
  const int visibleHeight = std::min<int>(shown.height, pageClient.bottom - origin.y);
  // The control draws the bitmap into its client area, inside its sunken edge; each pixel
  // shown is the bitmap's pixel nearest to it.
  for (int y = 0; y < visibleHeight && view.banner.width > 0; ++y) {
    for (int x = 0; x < visibleWidth; ++x) {
      const int sourceX = (x * view.banner.width + view.banner.width / 2) / shown.width;
      const int sourceY = (y * view.banner.height + view.banner.height / 2) / shown.height;
      view.shownAsBitmap += shown.At(x, y) == view.banner.At(sourceX, sourceY);
      ++view.visiblePixels;
    }
  }
  LOGFONTA font = {};
  HGDIOBJ heading = reinterpret_cast<HGDIOBJ>(
      SendDlgItemMessageA(dialog, IDC_PAGE_HEADING, WM_GETFONT, 0, 0));
  if (heading && GetObjectA(heading, sizeof font, &font)) view.headingHeight = font.lfHeight;
  return view;
}

void ChangeDpi(HWND window, int dpi, RECT suggested) {
  SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

RECT WindowRectOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return rect;
}

// The banner control takes the bitmap's size, and the screen shows the bitmap in it.
void ExpectBannerShown(const DpiView& view, int dpi) {
  const PixelSize size = BannerSizeForDpi(dpi);
  EXPECT_EQ(view.banner.width, size.width);
  EXPECT_EQ(view.banner.height, size.height);
  EXPECT_EQ(view.bannerFrame.cx, size.width);
  EXPECT_EQ(view.bannerFrame.cy, size.height);
  EXPECT_GT(view.visiblePixels, 300 * 60);
  EXPECT_GE(view.shownAsBitmap, view.visiblePixels * 95 / 100);
}

using SetupDpi = SetupWindowTest;

TEST_F(SetupDpi, BackgroundTakesTheSuggestedRectangleAndPaintsItAnew) {
  EXPECT_EQ(background.dpi, 96);
  EXPECT_EQ(SetupBackgroundDpi(context.background), 96);
  EXPECT_EQ(SetupBackgroundDpi(nullptr), 96);  // not a background: the screen's DPI
  const RECT suggested = {40, 30, 40 + 1000, 30 + 900};
  ChangeDpi(context.background, 144, suggested);
  EXPECT_EQ(background.dpi, 144);
  EXPECT_EQ(SetupBackgroundDpi(context.background), 144);
  const RECT frame = WindowRectOf(context.background);
  EXPECT_TRUE(EqualRect(&suggested, &frame));
  // Painted at once for the new client area: black bars above and below the picture.
  const ClientPixels shown = CaptureClient(context.background);
  RECT client;
  GetClientRect(context.background, &client);
  ASSERT_EQ(shown.width, client.right);
  ASSERT_LT(shown.width, 1000);  // the frame takes its share
  const Letterbox box = PlaceLetterbox(shown.width, shown.height, picture.aspect);
  ASSERT_GT(box.pictureTop, 20);
  int wrong = 0;
  for (int x = 0; x < shown.width; ++x) {
    wrong += shown.At(x, box.pictureTop - 1) != 0;
    wrong += shown.At(x, box.pictureTop + box.pictureHeight) != 0;
  }
  EXPECT_EQ(wrong, 0);
  int picturePixels = 0;
  for (int x = 0; x < shown.width; ++x) {
    picturePixels += shown.At(x, box.pictureTop) != 0;
    picturePixels += shown.At(x, box.pictureTop + box.pictureHeight - 1) != 0;
  }
  EXPECT_GT(picturePixels, shown.width / 4);
}

// At 96 DPI the template's own bitmap stays; at another the page shows the banner resampled to
// that DPI, and its heading at that DPI's pixels (16 points: 21, 27, 32 and 43 pixels).
TEST_F(SetupDpi, PagesOpenedAfterAChangeShowBannerAndHeadingAtTheNewDpi) {
  const ClientPixels design = DesignBanner();
  ASSERT_EQ(design.width, 320);
  struct Case {
    int dpi;
    LONG heading;
    LONG removalHeading;  // 14 points
  };
  const Case cases[] = {{120, -27, -23}, {144, -32, -28}, {192, -43, -37}, {96, -21, -19}};
  const RECT screen = WindowRectOf(context.background);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    ChangeDpi(context.background, c.dpi, screen);
    DpiView welcome, removal;
    OnNextDialog([&](HWND page) {
      welcome = ViewDpi(page);
      PressDialogButton(page, IDCANCEL);
    });
    ShowWelcomePage(context);
    OnNextDialog([&](HWND page) {
      removal = ViewDpi(page);
      PressDialogButton(page, IDCANCEL);
    });
    ShowUninstallPage(context);
    ExpectBannerShown(welcome, c.dpi);
    ExpectBannerShown(removal, c.dpi);
    EXPECT_EQ(welcome.headingHeight, c.heading);
    EXPECT_EQ(removal.headingHeight, c.removalHeading);
    if (c.dpi == 96) {
      EXPECT_EQ(welcome.banner.pixels, design.pixels);
    } else {
      ExpectScaledFrom(welcome.banner, design);
    }
    HWND pleaseWait = CreatePleaseWait(context);
    ASSERT_NE(pleaseWait, nullptr);
    ShowWindow(pleaseWait, SW_SHOWNOACTIVATE);
    PumpUntilIdle();
    ExpectBannerShown(ViewDpi(pleaseWait), c.dpi);
    DestroyWindow(pleaseWait);
  }
}

// An open page moved to a monitor of another DPI: its banner and heading follow, and nothing
// is left behind when it closes.
TEST_F(SetupDpi, AnOpenPageFollowsItsOwnDpiChange) {
  // Once opened first: the system's own objects made for the first page stay.
  OnNextDialog([](HWND page) { PressDialogButton(page, IDCANCEL); });
  ShowLicensePage(context);
  PumpUntilIdle();
  const int objectsBefore = LiveGdiObjects();
  DpiView atOpen, after, back;
  OnNextDialog([&](HWND page) {
    atOpen = ViewDpi(page);
    ChangeDpi(page, 144, WindowRectOf(page));
    after = ViewDpi(page);
    ChangeDpi(page, 96, WindowRectOf(page));
    back = ViewDpi(page);
    PressDialogButton(page, IDCANCEL);
  });
  ShowLicensePage(context);
  ExpectBannerShown(atOpen, 96);
  EXPECT_EQ(atOpen.headingHeight, -21);
  ExpectBannerShown(after, 144);
  EXPECT_EQ(after.headingHeight, -32);
  ExpectBannerShown(back, 96);
  EXPECT_EQ(back.headingHeight, -21);
  EXPECT_EQ(back.banner.pixels, DesignBanner().pixels);
  PumpUntilIdle();
  if (objectsBefore >= 0) {
    EXPECT_LE(LiveGdiObjects(), objectsBefore);
  }
}

// The Please-Wait window lives through a whole flow: sent WM_DPICHANGED, its banner follows,
// and back at 96 DPI it is the artwork as it is again.
TEST_F(SetupDpi, PleaseWaitFollowsItsOwnDpiChange) {
  HWND window = CreatePleaseWait(context);
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  PumpUntilIdle();
  ExpectBannerShown(ViewDpi(window), 96);
  for (int dpi : {192, 120, 96}) {
    SCOPED_TRACE(dpi);
    ChangeDpi(window, dpi, WindowRectOf(window));
    PumpUntilIdle();
    ExpectBannerShown(ViewDpi(window), dpi);
  }
  EXPECT_EQ(ViewDpi(window).banner.pixels, DesignBanner().pixels);
  DestroyWindow(window);
}

}  // namespace
