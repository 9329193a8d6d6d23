/*
 * Exercises the engine's canvas record through its whole life: creation under size limits,
 * locking, refreshing, validity checks and destruction. The record caches the size and pixel
 * pointer of an underlying image, and lockCount decides whether a lock trusts that cache or reads
 * it again. Failures show in the return value and often in a status kept per thread, so the tests
 * read Status() soon after the call they ask about.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/engine.h"

namespace {

// canvas_ starts zeroed, which is the state of a record without a canvas. Destroying that is
// allowed, so TearDown works whether or not the test created one.
class CanvasRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { EngineInit(); }
  void TearDown() override { CanvasDestroy(&canvas_); }
  int32_t Status() { return EngineGetThreadState()->status; }
  Canvas canvas_ = {};
};

// In the table, result is 1 for a canvas of the size asked for and 3 for one that was made
// smaller.
struct SizeCase {
  int32_t width, height;
  uint32_t flags;
  int result;
  int32_t expectedWidth, expectedHeight;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring.
class CanvasSizeTest : public CanvasRecordTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CanvasSizeTest, BudgetAndSideLimit) {
  const SizeCase& c = GetParam();
  ASSERT_EQ(CanvasCreate(&canvas_, c.width, c.height, c.flags), c.result);
  EXPECT_EQ(canvas_.width, c.expectedWidth);
  EXPECT_EQ(canvas_.height, c.expectedHeight);
  // stride counts pixels, not bytes, and may exceed the width; byteSize below leaves such padding
  // out.
  EXPECT_GE(canvas_.stride, static_cast<uint32_t>(canvas_.width));
  EXPECT_EQ(canvas_.byteSize, c.expectedWidth * c.expectedHeight * 4);
  EXPECT_EQ(canvas_.bitsPerPixel, 32);
  EXPECT_EQ(canvas_.lockCount, 0);
  EXPECT_NE(canvas_.pixels, nullptr);
  EXPECT_TRUE(CanvasIsValid(&canvas_));
}

// 32768 / 40000 is 0.8192, so the short side 10 becomes 8.19 and then 8. The square of 10000 a
// side shrinks to 7348 a side, which is 53,993,104 pixels.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CanvasSizeTest,
    ::testing::Values(SizeCase{100, 50, 0, 1, 100, 50}, SizeCase{1, 1, 0, 1, 1, 1},
                      // one side over 32768: the other keeps the ratio, rounded
                      SizeCase{40000, 10, 0, 3, 32768, 8}, SizeCase{10, 40000, 0, 3, 8, 32768},
                      SizeCase{32768, 1, 0, 1, 32768, 1},
                      // 100 million pixels: over the plain budget, within the page-file one
                      SizeCase{10000, 10000, 0, 3, 7348, 7348},
                      SizeCase{10000, 10000, CANVAS_PAGEFILE, 1, 10000, 10000}));

TEST_F(CanvasRecordTest, PageFileCanvasIsMarked) {
  ASSERT_EQ(CanvasCreate(&canvas_, 64, 32, CANVAS_PAGEFILE), 1);
  EXPECT_EQ(canvas_.kind, kCanvasKindEngine + kCanvasKindSection);
  Canvas plain = {};
  ASSERT_EQ(CanvasCreate(&plain, 64, 32, 0), 1);
  EXPECT_EQ(plain.kind, kCanvasKindEngine);
  CanvasDestroy(&plain);
}

TEST_F(CanvasRecordTest, NewCanvasIsZeroAndAddressable) {
  ASSERT_EQ(CanvasCreate(&canvas_, 33, 7, 0), 1);
  ASSERT_NE(CanvasLock(&canvas_, 0), nullptr);
  for (int32_t y = 0; y < 7; ++y) {
    for (int32_t x = 0; x < 33; ++x) {
      EXPECT_EQ(canvas_.pixels[y * canvas_.stride + x], 0u);
      // Writing after each check exposes overlapping rows: a shared address would already hold
      // 0x01020304 when its second coordinate is read.
      canvas_.pixels[y * canvas_.stride + x] = 0x01020304;
    }
  }
  CanvasUnlock(&canvas_);
}

TEST_F(CanvasRecordTest, SidesOfZeroOrLessFail) {
  // Checking the area would not be enough: -100 times -100 is positive, and INT32_MIN times -1
  // does not fit 32 bits.
  for (auto [w, h] : {std::pair<int32_t, int32_t>{0, 10}, {10, 0}, {-5, 10}, {-100, -100}, {INT32_MIN, -1}}) {
    Canvas c = {};
    EXPECT_EQ(CanvasCreate(&c, w, h, 0), 0) << w << " x " << h;
    EXPECT_EQ(CanvasLock(&c, 0), nullptr);
    EXPECT_FALSE(CanvasIsValid(&c));
    CanvasDestroy(&c);
  }
}

TEST_F(CanvasRecordTest, NullRecordFailsWithBadCanvas) {
  EXPECT_EQ(CanvasCreate(nullptr, 10, 10, 0), 0);
  EXPECT_EQ(Status(), ENGINE_BAD_CANVAS);
  EXPECT_EQ(CanvasLock(nullptr, 0), nullptr);
  EXPECT_EQ(Status(), ENGINE_BAD_CANVAS);
  EXPECT_EQ(CanvasRefresh(nullptr), 0);
  EXPECT_EQ(Status(), ENGINE_BAD_CANVAS);
  EXPECT_FALSE(CanvasIsValid(nullptr));
  EXPECT_EQ(Status(), ENGINE_BAD_CANVAS);
  EXPECT_EQ(CanvasUnlock(nullptr), 0);
  EXPECT_EQ(CanvasDestroy(nullptr), 0);
  EXPECT_EQ(Status(), ENGINE_BAD_CANVAS);
}

TEST_F(CanvasRecordTest, ZeroedRecordHoldsNoCanvas) {
  EXPECT_NE(CanvasDestroy(&canvas_), 0);
  const Canvas zero = {};
  EXPECT_EQ(std::memcmp(&canvas_, &zero, sizeof(Canvas)), 0);
  EXPECT_FALSE(CanvasIsValid(&canvas_));
  EXPECT_EQ(CanvasLock(&canvas_, 0), nullptr);
  EXPECT_EQ(CanvasRefresh(&canvas_), 0);
  EXPECT_EQ(Status(), ENGINE_BAD_CANVAS);
  EXPECT_NE(CanvasDestroy(&canvas_), 0);
}

TEST_F(CanvasRecordTest, DestroyClearsTheRecord) {
  ASSERT_EQ(CanvasCreate(&canvas_, 20, 20, 0), 1);
  CanvasLock(&canvas_, 0);
  EXPECT_NE(CanvasDestroy(&canvas_), 0);
  const Canvas zero = {};
  EXPECT_EQ(std::memcmp(&canvas_, &zero, sizeof(Canvas)), 0);
  EXPECT_FALSE(CanvasIsValid(&canvas_));
}

TEST_F(CanvasRecordTest, LockCountsAndUnlockStopsAtZero) {
  ASSERT_EQ(CanvasCreate(&canvas_, 8, 8, 0), 1);
  Colour* first = CanvasLock(&canvas_, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CanvasLock(&canvas_, 0), first);
  EXPECT_EQ(canvas_.lockCount, 2);
  EXPECT_EQ(CanvasLock(&canvas_, LOCK_NO_COUNT), first);
  EXPECT_EQ(canvas_.lockCount, 2);
  // The third unlock finds the count at zero, leaves it there and still returns 1. The uncounted
  // lock above needed no unlock of its own.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CanvasUnlock(&canvas_), 1);
  EXPECT_EQ(canvas_.lockCount, 0);
}

TEST_F(CanvasRecordTest, LockCountWrapsAsAByte) {
  ASSERT_EQ(CanvasCreate(&canvas_, 2, 2, 0), 1);
  // The 256th lock takes the count from 255 back to 0, so the record then looks unlocked although
  // 256 locks are outstanding.
  for (int i = 0; i < 256; ++i) ASSERT_NE(CanvasLock(&canvas_, 0), nullptr);
  EXPECT_EQ(canvas_.lockCount, 0);
}

TEST_F(CanvasRecordTest, FirstLockAndRefreshReReadTheCachedFields) {
  ASSERT_EQ(CanvasCreate(&canvas_, 12, 9, 0), 1);
  Colour* pixels = canvas_.pixels;
  // The cache is spoiled on purpose: with no lock held, the next lock must restore both fields
  // from the underlying image.
  canvas_.width = 1;
  canvas_.pixels = nullptr;
  EXPECT_EQ(CanvasLock(&canvas_, 0), pixels);
  EXPECT_EQ(canvas_.width, 12);
  canvas_.height = 3;  // while locked the cache is trusted ...
  EXPECT_EQ(CanvasLock(&canvas_, 0), pixels);
  EXPECT_EQ(canvas_.height, 3);
  EXPECT_EQ(CanvasRefresh(&canvas_), 1);  // ... until refreshed
  EXPECT_EQ(canvas_.height, 9);
  EXPECT_EQ(Status(), ENGINE_OK);
}

#if !defined(_WIN32)
TEST_F(CanvasRecordTest, WithoutADrawingLibraryTheContextServicesFailCleanly) {
  ASSERT_EQ(CanvasCreate(&canvas_, 4, 4, 0), 1);
  const Canvas before = canvas_;
  // The outputs start as non-null junk, so the checks prove that a failing CanvasGetDC clears
  // them.
  CanvasDC dc = reinterpret_cast<CanvasDC>(&canvas_);
  CanvasBitmap bitmap = reinterpret_cast<CanvasBitmap>(&canvas_);
  EXPECT_EQ(CanvasGetDC(&canvas_, &dc, &bitmap), nullptr);
  EXPECT_EQ(dc, nullptr);
  EXPECT_EQ(bitmap, nullptr);
  EXPECT_EQ(CanvasGetDC(&canvas_, nullptr, nullptr), nullptr);
  EXPECT_EQ(Status(), ENGINE_BAD_ARGUMENT);
  EXPECT_EQ(CanvasReleaseDC(&canvas_, &dc), 1);
  EXPECT_EQ(CanvasPresent(nullptr, 0, 0, 3, 3, &canvas_, 0, 0, 3, 3), 0);
  Canvas loaded = {};
  EXPECT_EQ(CanvasLoadBitmap(&loaded, canvas_.bitmap), 0);
  // None of the calls above may have touched the record, its lock count included.
  EXPECT_EQ(std::memcmp(&before, &canvas_, sizeof(Canvas)), 0);
  EXPECT_TRUE(CanvasIsValid(&canvas_));
}
#endif

}  // namespace
