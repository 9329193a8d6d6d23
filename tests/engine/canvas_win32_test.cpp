// Canvases on Windows: DIB sections, device contexts, GDI text, loading bitmaps, presenting into
// a window, and the engine's thread recycling through thread exit codes.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/engine.h"

namespace {

class CanvasWin32Test : public ::testing::Test {
 protected:
  void SetUp() override { EngineInit(); }
  void TearDown() override {
    CanvasDestroy(&canvas_);
    CanvasDestroy(&other_);
  }
  HDC Context(const Canvas& c) { return reinterpret_cast<HDC>(c.deviceContext); }
  HBITMAP Bitmap(const Canvas& c) { return reinterpret_cast<HBITMAP>(c.bitmap); }
  // Reads memory directly, with stride in pixels, and takes no lock itself.
  Colour At(const Canvas& c, int32_t x, int32_t y) { return c.pixels[y * c.stride + x]; }
  // FillRect includes both corners, hence width - 1 and height - 1. The Canvas pointer selects the
  // engine's overload, since windows.h declares a FillRect of its own. A failed ASSERT leaves only
  // this helper, not the calling test.
  void Fill(Canvas* c, Colour colour) {
    ASSERT_NE(CanvasLock(c, 0), nullptr);
    FillRect(c, 0, 0, c->width - 1, c->height - 1, colour, 0);
    CanvasUnlock(c);
  }
  Canvas canvas_ = {};
  Canvas other_ = {};
};

TEST_F(CanvasWin32Test, CanvasIsATopDownDibSectionInAMemoryContext) {
  ASSERT_EQ(CanvasCreate(&canvas_, 30, 20, 0), 1);
  DIBSECTION dib = {};
  // For a bitmap that is not a DIB section GetObjectA fills only the leading BITMAP, and the
  // zeroed dsBmih would then fail the checks below.
  ASSERT_NE(GetObjectA(Bitmap(canvas_), sizeof dib, &dib), 0);
  EXPECT_EQ(dib.dsBmih.biBitCount, 32);
  EXPECT_EQ(std::abs(dib.dsBmih.biHeight), 20);  // the system reports the height unsigned
  EXPECT_EQ(dib.dsBmih.biXPelsPerMeter, 3780);
  EXPECT_EQ(dib.dsBmih.biYPelsPerMeter, 3780);
  EXPECT_EQ(dib.dsBm.bmBits, canvas_.pixels);
  EXPECT_EQ(dib.dshSection, nullptr);
  EXPECT_EQ(canvas_.stride, 30u);
  EXPECT_EQ(GetObjectType(Context(canvas_)), static_cast<DWORD>(OBJ_MEMDC));
  // The bitmap is selected only when a context is asked for.
  EXPECT_EQ(GetCurrentObject(Context(canvas_), OBJ_BITMAP), reinterpret_cast<HGDIOBJ>(canvas_.initialBitmap));
  // Top-down: the first row in memory is the top row the drawing library sees.
  ASSERT_NE(CanvasLock(&canvas_, 0), nullptr);
  // A Colour holds red in bits 16 to 23, while RGB() puts it in the lowest byte, so 0x00102030
  // must read back as RGB(0x10, 0x20, 0x30).
  canvas_.pixels[3] = 0x00102030;
  CanvasUnlock(&canvas_);
  CanvasDC dc = nullptr;
  // GetPixel sees the canvas only while its bitmap is selected, which CanvasGetDC takes care of.
  ASSERT_NE(CanvasGetDC(&canvas_, &dc, nullptr), nullptr);
  EXPECT_EQ(GetPixel(reinterpret_cast<HDC>(dc), 3, 0), RGB(0x10, 0x20, 0x30));
  CanvasReleaseDC(&canvas_, &dc);
}

TEST_F(CanvasWin32Test, PageFileCanvasLivesInASection) {
  ASSERT_EQ(CanvasCreate(&canvas_, 64, 64, CANVAS_PAGEFILE), 1);
  EXPECT_EQ(canvas_.kind, 3);
  DIBSECTION dib = {};
  ASSERT_NE(GetObjectA(Bitmap(canvas_), sizeof dib, &dib), 0);
  EXPECT_NE(dib.dshSection, nullptr);
  Fill(&canvas_, 0x00112233);
  EXPECT_EQ(At(canvas_, 63, 63), 0x00112233u);
  EXPECT_NE(CanvasDestroy(&canvas_), 0);
}

TEST_F(CanvasWin32Test, ContextSelectsTheBitmapAndReleasePutsTheOldOneBack) {
  ASSERT_EQ(CanvasCreate(&canvas_, 8, 8, 0), 1);
  CanvasDC dc = nullptr;
  CanvasBitmap bitmap = nullptr;
  // A bitmap should not be deleted while it is selected into a context, so a CanvasGetDC needs its
  // CanvasReleaseDC, which puts initialBitmap back and clears the caller's handle.
  ASSERT_EQ(CanvasGetDC(&canvas_, &dc, &bitmap), canvas_.deviceContext);
  EXPECT_EQ(dc, canvas_.deviceContext);
  EXPECT_EQ(bitmap, canvas_.bitmap);
  EXPECT_EQ(GetCurrentObject(Context(canvas_), OBJ_BITMAP), reinterpret_cast<HGDIOBJ>(canvas_.bitmap));
  EXPECT_EQ(CanvasReleaseDC(&canvas_, &dc), 1);
  EXPECT_EQ(dc, nullptr);
  EXPECT_EQ(GetCurrentObject(Context(canvas_), OBJ_BITMAP), reinterpret_cast<HGDIOBJ>(canvas_.initialBitmap));
  EXPECT_EQ(CanvasGetDC(&canvas_, nullptr, nullptr), nullptr);
  EXPECT_EQ(EngineGetThreadState()->status, ENGINE_BAD_ARGUMENT);
}

TEST_F(CanvasWin32Test, GdiTextLandsWithTransparencyByteZero) {
  ASSERT_EQ(CanvasCreate(&canvas_, 80, 24, 0), 1);
  // GDI text leaves zero in the top byte of the pixels it draws. Starting from 0x80 there makes
  // them recognisable: solid black text turns 0x80ffffff into 0x00000000.
  Fill(&canvas_, 0x80ffffff);
  CanvasDC dc = nullptr;
  ASSERT_NE(CanvasGetDC(&canvas_, &dc, nullptr), nullptr);
  HDC hdc = reinterpret_cast<HDC>(dc);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, RGB(0, 0, 0));
  ASSERT_TRUE(TextOutA(hdc, 2, 2, "Wxyz", 4));
  CanvasReleaseDC(&canvas_, &dc);
  ASSERT_NE(CanvasLock(&canvas_, 0), nullptr);
  int touched = 0;
  for (int32_t y = 0; y < 24; ++y) {
    for (int32_t x = 0; x < 80; ++x) {
      const Colour p = At(canvas_, x, y);
      if (p == 0x80ffffff) continue;
      ++touched;
      EXPECT_EQ(p >> 24, 0u) << x << "," << y;
    }
  }
  EXPECT_GT(touched, 10);
  CanvasUnlock(&canvas_);
}

// A DIB section of the given depth whose pixel (x, y) has red x * 10, green y * 10, blue 7,
// and, at 32 bits, the top byte 0x7f.
HBITMAP MakeSourceBitmap(int width, int height, int depth) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height asks for a top-down bitmap, so row 0 lies at the start of bits.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(depth);
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  const int bytesPerPixel = depth / 8;
  // DIB rows are padded to four bytes: nine pixels of 24 bits take 27 bytes, and (27 + 3) & ~3 is
  // 28.
  const int rowBytes = (width * bytesPerPixel + 3) & ~3;
  auto* bytes = static_cast<uint8_t*>(bits);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = bytes + y * rowBytes + x * bytesPerPixel;
      // Bytes lie in the order blue, green, red; the products below fit a byte for sides up to 26.
      p[0] = 7;
      p[1] = static_cast<uint8_t>(y * 10);
      p[2] = static_cast<uint8_t>(x * 10);
      if (depth == 32) p[3] = 0x7f;
    }
  }
  GdiFlush();
  return bitmap;
}

TEST_F(CanvasWin32Test, LoadBitmapKeepsPixelsAndMakesTwentyFourBitSourcesOpaque) {
  for (int depth : {24, 32}) {
    HBITMAP source = MakeSourceBitmap(9, 5, depth);
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(CanvasLoadBitmap(&canvas_, reinterpret_cast<CanvasBitmap>(source)), 1) << depth;
    EXPECT_EQ(canvas_.width, 9);
    EXPECT_EQ(canvas_.height, 5);
    ASSERT_NE(CanvasLock(&canvas_, 0), nullptr);
    // A 24-bit source has no top byte to keep, so 0 is expected there. Pixel (8, 4) becomes
    // 0x7f502807 from 32 bits and 0x00502807 from 24.
    const Colour top = depth == 32 ? 0x7f000000u : 0u;
    for (int32_t y = 0; y < 5; ++y) {
      for (int32_t x = 0; x < 9; ++x) {
        EXPECT_EQ(At(canvas_, x, y), top | (x * 10u) << 16 | (y * 10u) << 8 | 7u) << depth << " " << x << "," << y;
      }
    }
    CanvasUnlock(&canvas_);
    EXPECT_EQ(GetObjectType(source), static_cast<DWORD>(OBJ_BITMAP));  // still the caller's
    DeleteObject(source);
    CanvasDestroy(&canvas_);
  }
}

TEST_F(CanvasWin32Test, LoadBitmapOfADeviceDependentBitmapAndOfNothing) {
  HDC screen = GetDC(nullptr);
  HBITMAP source = CreateCompatibleBitmap(screen, 6, 4);
  ReleaseDC(nullptr, screen);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(CanvasLoadBitmap(&canvas_, reinterpret_cast<CanvasBitmap>(source)), 1);
  EXPECT_EQ(canvas_.width, 6);
  EXPECT_EQ(canvas_.height, 4);
  DeleteObject(source);
  Canvas none = {};
  EXPECT_EQ(CanvasLoadBitmap(&none, nullptr), 0);
  EXPECT_EQ(EngineGetThreadState()->status, ENGINE_BAD_ARGUMENT);
}

TEST_F(CanvasWin32Test, ObjectsDestroyedBehindTheEnginesBackAreDetected) {
  // A canvas whose context went away is rebuilt from its bitmap (and the record emptied).
  ASSERT_EQ(CanvasCreate(&canvas_, 5, 5, 0), 1);
  DeleteDC(Context(canvas_));
  // Here the validity check changes the record: it answers true and yet leaves kind at 0, so the
  // test can create a new canvas in the same record afterwards.
  EXPECT_TRUE(CanvasIsValid(&canvas_));
  EXPECT_EQ(canvas_.kind, 0);
  // A canvas whose bitmap went away is destroyed.
  ASSERT_EQ(CanvasCreate(&canvas_, 5, 5, 0), 1);
  // The bitmap can be deleted because it is not selected into the context, as no CanvasGetDC has
  // been called for this canvas.
  DeleteObject(Bitmap(canvas_));
  EXPECT_EQ(CanvasRefresh(&canvas_), 0);
  EXPECT_EQ(EngineGetThreadState()->status, ENGINE_BAD_CANVAS);
  EXPECT_EQ(CanvasLock(&canvas_, 0), nullptr);
  CanvasDC dc = nullptr;
  EXPECT_EQ(CanvasGetDC(&canvas_, &dc, nullptr), nullptr);
  EXPECT_FALSE(CanvasIsValid(&canvas_));
  EXPECT_EQ(canvas_.kind, 0);
}

// Adds a real window to present into. It is topmost, so that ordinary windows do not cover the
// pixels read back, and a frameless popup, so that its client area starts at its own corner.
class PresentTest : public CanvasWin32Test {
 protected:
  void SetUp() override {
    CanvasWin32Test::SetUp();
    window_ = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 64, 32, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    Pump();
  }
  void TearDown() override {
    if (window_ != nullptr) DestroyWindow(window_);
    CanvasWin32Test::TearDown();
  }
  // Dispatches waiting messages over 20 rounds of 5 ms, about 100 ms, to let the window paint
  // itself before a test draws; a later paint could cover the result.
  static void Pump() {
    MSG msg;
    for (int i = 0; i < 20; ++i) {
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      Sleep(5);
    }
  }
  // What the window shows, read back with a block copy into a fresh canvas.
  void ReadWindow(Canvas* into, int width, int height) {
    ASSERT_EQ(CanvasCreate(into, width, height, 0), 1);
    CanvasDC dc = nullptr;
    ASSERT_NE(CanvasGetDC(into, &dc, nullptr), nullptr);
    HDC window = GetDC(window_);
    BitBlt(reinterpret_cast<HDC>(dc), 0, 0, width, height, window, 0, 0, SRCCOPY);
    ReleaseDC(window_, window);
    CanvasReleaseDC(into, &dc);
    // The lock is left in place for the caller to read the pixels; destroying the canvas in
    // TearDown ends it.
    ASSERT_NE(CanvasLock(into, 0), nullptr);
  }
  HWND window_ = nullptr;
};

TEST_F(PresentTest, BlockCopyAndStretchedCopy) {
  ASSERT_EQ(CanvasCreate(&canvas_, 16, 8, 0), 1);
  ASSERT_NE(CanvasLock(&canvas_, 0), nullptr);
  // Odd columns are red and even ones blue, so a copy that is off by one column swaps the colours.
  for (int32_t x = 0; x < 16; ++x) FillRect(&canvas_, x, 0, x, 7, x % 2 ? 0x00ff0000 : 0x000000ff, 0);
  CanvasUnlock(&canvas_);

  HDC window = GetDC(window_);
  // Same size: a block copy of the rectangle (2, 0)-(9, 7) to (0, 0).
  EXPECT_NE(CanvasPresent(reinterpret_cast<CanvasDC>(window), 0, 0, 7, 7, &canvas_, 2, 0, 9, 7), 0);
  // Twice as wide: a stretched copy of columns 0 to 3 onto 8 columns starting at 20.
  EXPECT_NE(CanvasPresent(reinterpret_cast<CanvasDC>(window), 20, 0, 27, 7, &canvas_, 0, 0, 3, 7), 0);
  GdiFlush();
  ReleaseDC(window_, window);

  ReadWindow(&other_, 32, 8);
  for (int32_t x = 0; x < 8; ++x) {
    // Window column x shows source column x + 2, so x = 3 shows column 5, red. In the stretched
    // copy column 20 + x shows x / 2, so column 23 shows column 1, also red. The mask drops the
    // top byte, which carries no colour.
    EXPECT_EQ(At(other_, x, 3) & 0xffffff, (x + 2) % 2 ? 0xff0000u : 0x0000ffu) << x;
    EXPECT_EQ(At(other_, 20 + x, 3) & 0xffffff, (x / 2) % 2 ? 0xff0000u : 0x0000ffu) << x;
  }
}

#if defined(_WIN32)
struct ThreadTask {
  EngineThreadState* state = nullptr;
  EngineThreadState seen = {};
  bool setClip = false;
};

DWORD WINAPI EngineThread(void* argument) {
  auto* task = static_cast<ThreadTask*>(argument);
  task->state = EngineGetThreadState();
  // The snapshot is taken before the clip is set, so it shows what the slot held when the thread
  // received it.
  task->seen = *task->state;
  if (task->setClip) EngineSetClip(3, 4, 5, 6);
  // The exit code must differ from STILL_ACTIVE (259), or the ended thread would look as if it
  // still ran.
  return 0;
}

// The ended thread stays open here, so that the sweep can read its exit code.
TEST(EngineThreadsWin32Test, EndedThreadsSlotIsReusedWithItsClip) {
  EngineShutdown(0);
  EngineInit();
  // This call comes before the other threads start, so that the test's own thread takes its slot
  // first; the first new thread is then expected in the slot right behind it.
  EngineThreadState* mine = EngineGetThreadState();
  ThreadTask first;
  first.setClip = true;
  HANDLE one = CreateThread(nullptr, 0, EngineThread, &first, 0, nullptr);
  ASSERT_NE(one, nullptr);
  WaitForSingleObject(one, INFINITE);
  ASSERT_EQ(first.state, mine + 1);
  ThreadTask second;
  HANDLE two = CreateThread(nullptr, 0, EngineThread, &second, 0, nullptr);
  ASSERT_NE(two, nullptr);
  WaitForSingleObject(two, INFINITE);
  EXPECT_EQ(second.state, first.state);
  // The clip set by the first thread survives, with 3 as its left and 6 as its bottom edge:
  // handing a slot to a new thread does not reset it.
  EXPECT_EQ(second.seen.clipLeft, 3);
  EXPECT_EQ(second.seen.clipBottom, 6);
  EXPECT_EQ(EngineGetThreadState(), mine);
  CloseHandle(one);
  CloseHandle(two);
}
#endif

}  // namespace
