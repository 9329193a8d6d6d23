// The deepest solve, order 32, must stay well inside the 1 MiB stack of a Windows thread.
// Such a determinant never finishes, but its deepest point is reached within the first
// 10×10 block: the hook notes the first call and leaves the expansion with longjmp at the
// second, when every level down to the closed forms of size 3 has been on the stack. The
// frames it abandons hold only plain data. How deep the stack went is read from a painted
// area below the test's frame.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>

#include "matrix/determinant.h"
#include "matrix/progress.h"
#include "tests/matrix/test_systems.h"

namespace {

constexpr size_t kPaintedBytes = 384 * 1024;
constexpr unsigned char kPaint = 0xA5;
// A bound that per-level copies of a 32 × 32 scratch area (16 KiB each) would break.
constexpr size_t kStackLimit = 128 * 1024;

std::jmp_buf g_escape;
uintptr_t g_paintedLow = 0;
int64_t g_firstTotal = 0;

int EscapeAtSecondBlock(void*, int64_t block, int64_t total) {
  if (block == 0) g_firstTotal = total;
  if (block == 1) std::longjmp(g_escape, 1);
  return 1;
}

// Fills kPaintedBytes of stack just below the caller's frame.
__attribute__((noinline)) void PaintStack() {
  unsigned char area[kPaintedBytes];
  std::memset(area, kPaint, sizeof area);
  g_paintedLow = reinterpret_cast<uintptr_t>(area);
  __asm__ volatile("" : : "r"(area) : "memory");  // the fill must happen although area dies
}

// How far below `top` the paint was overwritten.
__attribute__((noinline)) size_t DepthBelow(uintptr_t top) {
  const volatile unsigned char* painted =
      reinterpret_cast<const volatile unsigned char*>(g_paintedLow);
  size_t intact = 0;
  while (intact < kPaintedBytes && painted[intact] == kPaint) ++intact;
  return top - (g_paintedLow + intact);
}

class StackDepth : public testing::TestWithParam<bool> {};

TEST_P(StackDepth, OrderThirtyTwoStaysWellInsideOneMebibyte) {
  const int n = kMaxOrder;
  static Complex elements[kMaxOrder * kMaxOrder];
  for (int k = 0; k < n * n; ++k) {
    elements[k] = Complex{k % (n + 1) == 0 ? 2.0 : 0.5, GetParam() ? 1.0 : 0.0};
  }
  volatile char frameMark = 0;
  const uintptr_t top = reinterpret_cast<uintptr_t>(&frameMark);
  g_firstTotal = 0;
  static SolverProgress progress;  // static: it must outlive the frames that longjmp leaves
  progress = SolverProgress{EscapeAtSecondBlock, nullptr, 0, nullptr, false};
  static ReservedTables tables(n);  // static too, and the same for both modes

  PaintStack();
  if (setjmp(g_escape) == 0) {
    Determinant(n, n, elements, GetParam(), progress, tables);
    FAIL() << "the expansion ended";
  }
  const size_t depth = DepthBelow(top);
  RecordProperty("stack_bytes", static_cast<int>(depth));
  EXPECT_EQ(g_firstTotal, INT64_MAX);
  EXPECT_GT(depth, 0u);
  EXPECT_LT(depth, kStackLimit);
}

INSTANTIATE_TEST_SUITE_P(Modes, StackDepth, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& tested) {
                           return tested.param ? "Complex" : "Real";
                         });

}  // namespace
