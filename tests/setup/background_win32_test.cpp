// Setup's background for real: the JPEG resource decoded by the system's picture loader, the
// full-screen window, its letterboxed paint read back pixel by pixel, and its messages.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/engine.h"
#include "resources/setup_resources.h"
#include "setup/background_window.h"
#include "setup/letterbox.h"
#include "tests/setup/page_fixture_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// A width x height canvas painted by PaintSetupBackground through its device context and
// read back.
class PaintedArea {
 public:
  // Paints once, here, so the other methods only read the result. The canvas is filled with a
  // marker colour first, which lets a pixel PaintSetupBackground never touched be told from a
  // black bar.
  PaintedArea(int width, int height, const BackgroundPicture& picture) {
    EngineInit();
    CanvasCreate(&canvas_, width, height, 0);
    // The lock is held until the destructor, since At reads through this pointer long after
    // painting is over.
    pixels_ = CanvasLock(&canvas_, 0);
    for (int y = 0; y < height; ++y) {
      // Rows lie stride pixels apart, which need not equal the width, so every index is y * stride
      // + x.
      for (int x = 0; x < width; ++x) pixels_[y * canvas_.stride + x] = kUnpainted;
    }
    CanvasDC canvasDc = nullptr;
    HDC dc = reinterpret_cast<HDC>(CanvasGetDC(&canvas_, &canvasDc, nullptr));
    // A new device context starts in BLACKONWHITE. Choosing another mode here means that finding
    // COLORONCOLOR afterwards shows the painter put the caller's mode back.
    SetStretchBltMode(dc, COLORONCOLOR);
    PaintSetupBackground(dc, width, height, picture);
    // The mode belongs to the device context, so it has to be read before the context is released.
    stretchModeAfter_ = GetStretchBltMode(dc);
    CanvasReleaseDC(&canvas_, &canvasDc);
  }
  // Undoes the constructor in reverse: the pixels are unlocked before the canvas that owns them is
  // destroyed.
  ~PaintedArea() {
    CanvasUnlock(&canvas_);
    CanvasDestroy(&canvas_);
  }
  // Drops the top byte, so comparisons with black and kUnpainted depend on the colour alone.
  uint32_t At(int x, int y) const { return pixels_[y * canvas_.stride + x] & 0xFFFFFF; }
  // Whether every pixel of the rows is black.
  bool RowsBlack(int top, int bottom) const {
    // The range is half open: top is looked at, bottom is not, and an empty range counts as black.
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < canvas_.width; ++x) {
        if (At(x, y) != 0) return false;
      }
    }
    return true;
  }
  // Pixels of a row that are neither black nor left unpainted.
  int PictureCount(int y) const {
    int count = 0;
    for (int x = 0; x < canvas_.width; ++x) count += At(x, y) != 0 && At(x, y) != kUnpainted;
    return count;
  }
  int UnpaintedCount() const {
    int count = 0;
    for (int y = 0; y < canvas_.height; ++y) {
      for (int x = 0; x < canvas_.width; ++x) count += At(x, y) == kUnpainted;
    }
    return count;
  }
  int stretchModeAfter() const { return stretchModeAfter_; }

  // Has no top byte, to match what At returns. Red and blue are equal, so the value reads the same
  // in either channel order.
  static constexpr uint32_t kUnpainted = 0xFF00FF;

 private:
  Canvas canvas_ = {};
  Colour* pixels_ = nullptr;
  int stretchModeAfter_ = 0;
};

using SetupBackground = SetupWindowTest;

// The banner at the top of every page and the icon of the window and of Setup.exe.
TEST(SetupArtwork, BannerAndIconHaveTheirSizes) {
  HMODULE module = GetModuleHandleA(nullptr);
  // LR_CREATEDIBSECTION keeps the bitmap's own colour depth instead of converting it to the
  // display's, which the check for 24 bits relies on. Sizes of 0 ask for the actual size.
  HBITMAP banner = static_cast<HBITMAP>(LoadImageA(module, MAKEINTRESOURCEA(IDB_SETUP_BANNER),
                                                   IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  ASSERT_NE(banner, nullptr);
  BITMAP description = {};
  GetObjectA(banner, sizeof description, &description);
  EXPECT_EQ(description.bmWidth, 320);
  EXPECT_EQ(description.bmHeight, 70);
  EXPECT_EQ(description.bmBitsPixel, 24);
  DeleteObject(banner);
  for (int size : {16, 32, 48}) {
    HICON icon = static_cast<HICON>(
        LoadImageA(module, MAKEINTRESOURCEA(IDI_SETUP), IMAGE_ICON, size, size, 0));
    EXPECT_NE(icon, nullptr) << size;
    DestroyIcon(icon);
  }
}

TEST_F(SetupBackground, PictureResourceDecodesTo1600By900) {
  EXPECT_EQ(picture.width, 1600);
  EXPECT_EQ(picture.height, 900);
  EXPECT_DOUBLE_EQ(picture.aspect, 1600.0 / 900.0);
  ASSERT_NE(picture.dc, nullptr);
  // The bitmap stays selected into the picture's memory context, ready to be copied from.
  EXPECT_EQ(GetCurrentObject(picture.dc, OBJ_BITMAP), picture.bitmap);
}

TEST_F(SetupBackground, ModuleWithoutThePictureLoadsNothing) {
  BackgroundPicture none;
  // kernel32.dll is loaded in every Win32 process, so this is a valid module handle and only the
  // resource lookup can fail. The output must then keep its empty state.
  EXPECT_FALSE(LoadBackgroundPicture(GetModuleHandleA("kernel32.dll"), &none));
  EXPECT_EQ(none.dc, nullptr);
  EXPECT_EQ(none.bitmap, nullptr);
  EXPECT_EQ(none.width, 0);
}

TEST_F(SetupBackground, PaintFillsTheWidthBetweenBlackBars) {
  struct Case {
    int width, height;
    int bar;  // rows above and below the picture
  };
  // At width 1280 the 1600 x 900 picture is 1280 * 900 / 1600 = 720 rows high, leaving (1024 -
  // 720) / 2 = 152 above and below. At 1024 it is 576 rows, leaving (768 - 576) / 2 = 96.
  const Case cases[] = {{1280, 1024, 152}, {1024, 768, 96}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    PaintedArea area(c.width, c.height, picture);
    // The bars must be painted black too, not just left alone.
    EXPECT_EQ(area.UnpaintedCount(), 0);
    EXPECT_TRUE(area.RowsBlack(0, c.bar));
    EXPECT_TRUE(area.RowsBlack(c.height - c.bar, c.height));
    // The picture's first and last rows, and its middle, are drawn.
    EXPECT_FALSE(area.RowsBlack(c.bar, c.bar + 1));
    // For 1280 x 1024 this is row 1024 - 152 - 1 = 871, the last one before the lower bar.
    EXPECT_FALSE(area.RowsBlack(c.height - c.bar - 1, c.height - c.bar));
    // The picture may hold black pixels of its own, so a quarter of the row is enough.
    EXPECT_GT(area.PictureCount(c.height / 2), c.width / 4);
    EXPECT_EQ(area.stretchModeAfter(), COLORONCOLOR);  // the caller's mode is restored
  }
}

TEST_F(SetupBackground, FlatterAreaCutsThePictureWithoutBars) {
  // 120 of those rows do not fit, so the first and last rows of the area must both show picture.
  PaintedArea area(1280, 600, picture);  // the picture would be 720 rows high
  EXPECT_EQ(area.UnpaintedCount(), 0);
  EXPECT_FALSE(area.RowsBlack(0, 1));
  EXPECT_FALSE(area.RowsBlack(599, 600));
}

TEST_F(SetupBackground, WindowCoversTheScreenAsTheSetupBox) {
  HWND window = context.background;
  ASSERT_TRUE(IsWindow(window));
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  EXPECT_STREQ(name, "PellixGlass_SetupBox");
  EXPECT_EQ(WindowText(window), "Orvelle Math 1.41 Setup");
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  // Only the listed bits are compared; the window may carry others.
  EXPECT_EQ(style & (WS_POPUP | WS_VISIBLE | WS_MAXIMIZE | WS_DLGFRAME),
            WS_POPUP | WS_VISIBLE | WS_MAXIMIZE | WS_DLGFRAME);
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
  EXPECT_EQ(GetClassLongPtrA(window, GCL_STYLE) & CS_PARENTDC, static_cast<ULONG_PTR>(CS_PARENTDC));
  EXPECT_NE(GetClassLongPtrA(window, GCLP_HICON), 0u);
  // With no class brush the system has nothing to erase the background with, in keeping with the
  // window's own answer to WM_ERASEBKGND.
  EXPECT_EQ(GetClassLongPtrA(window, GCLP_HBRBACKGROUND), 0u);
  RECT frame;
  GetWindowRect(window, &frame);
  RECT screen;
  GetWindowRect(GetDesktopWindow(), &screen);
  // Compared with inequalities because a maximised window's frame may reach past the screen edges.
  EXPECT_LE(frame.left, screen.left);
  EXPECT_LE(frame.top, screen.top);
  EXPECT_GE(frame.right, screen.right);
  EXPECT_GE(frame.bottom, screen.bottom);
}

// What the window itself shows: its client area read back from its device context.
TEST_F(SetupBackground, WindowShowsThePictureLetterboxed) {
  HWND window = context.background;
  InvalidateRect(window, nullptr, TRUE);
  // Sends WM_PAINT at once instead of waiting for a message loop, so the pixels read next are
  // fresh.
  UpdateWindow(window);
  ClientPixels shown = CaptureClient(window);
  ASSERT_GT(shown.width, 0);
  // The expected bars follow from the actual client size, which lets the test run on a display of
  // any size.
  const Letterbox box = PlaceLetterbox(shown.width, shown.height, picture.aspect);
  SCOPED_TRACE(std::to_string(shown.width) + "x" + std::to_string(shown.height));
  RECT screen;
  GetWindowRect(GetDesktopWindow(), &screen);
  EXPECT_EQ(shown.width, screen.right - screen.left);  // maximised: the frame lies off-screen
  EXPECT_EQ(shown.height, screen.bottom - screen.top);
  if (shown.width == 1280 && shown.height == 1024) {  // the test display
    EXPECT_EQ(box.pictureTop, 152);
  }
  // Totals are compared once after the loops, so a wrong paint gives one failure, not one for
  // every pixel.
  int barPixels = 0;
  int blackBarPixels = 0;
  int picturePixels = 0;
  for (int y = 0; y < shown.height; ++y) {
    const bool inBar = y < box.pictureTop || y >= box.pictureTop + box.pictureHeight;
    for (int x = 0; x < shown.width; ++x) {
      if (inBar) {
        ++barPixels;
        blackBarPixels += shown.At(x, y) == 0;
      } else {
        picturePixels += shown.At(x, y) != 0;
      }
    }
  }
  EXPECT_EQ(blackBarPixels, barPixels);
  EXPECT_GT(picturePixels, shown.width * box.pictureHeight / 4);
}

TEST_F(SetupBackground, RefusesShutdownAndErasesNothing) {
  // Zero in reply to WM_QUERYENDSESSION refuses the end of the session.
  EXPECT_EQ(SendMessageA(context.background, WM_QUERYENDSESSION, 0, 0), 0);
  HDC dc = GetDC(context.background);
  // A nonzero reply tells the system that erasing is taken care of, so nothing is drawn before the
  // paint.
  EXPECT_EQ(SendMessageA(context.background, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
  ReleaseDC(context.background, dc);
}

TEST_F(SetupBackground, CloseDestroysTheWindowAndEndsTheLoop) {
  // SendMessageA returns only after the message is handled, so the window must be gone by the next
  // line.
  SendMessageA(context.background, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(context.background));
  MSG message;
  // PM_REMOVE takes WM_QUIT off the thread's queue, where it could otherwise end a message loop
  // run later on this thread.
  ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 0u);
}

}  // namespace
