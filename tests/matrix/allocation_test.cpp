// A solve allocates nothing from the heap: its minors and copies live on the stack. The
// program's operator new is replaced here to count the allocations made while a solve runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "matrix/cramer.h"
#include "matrix/determinant.h"
#include "matrix/progress.h"
#include "tests/matrix/test_systems.h"

namespace {

bool g_counting = false;
int g_allocations = 0;

int CountCall(void* context, int64_t, int64_t) {
  ++*static_cast<int*>(context);
  return 1;
}

}  // namespace

void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Out of line, so that the compiler does not pair an inlined free with a new elsewhere.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class NoHeap : public testing::TestWithParam<int> {};

// Orders 4 and 6 take the closed forms and the expansion; 11 adds the progress hook.
TEST_P(NoHeap, SolveAllocatesNothingInEitherMode) {
  const int n = GetParam();
  static MatrixModel model;
  for (bool complexValues : {false, true}) {
    model.coefficients.order = model.outputs.order = n;
    for (int k = 0; k < n * n; ++k) {
      model.coefficients.elements[k] = Complex{1.0 + (k * 5) % 7, complexValues ? 0.5 : 0.0};
    }
    for (int r = 0; r < n; ++r) model.outputs.elements[r] = Complex{r + 1.0, 0};
    int hookCalls = 0;
    SolverProgress progress = {CountCall, &hookCalls, 0, nullptr, false};
    const ReservedTables tables(n);  // taken before the solve starts
    g_allocations = 0;
    g_counting = true;
    model.determinant = MatrixDeterminant(model.coefficients, progress, tables);
    const bool solved = SolveCramer(model.coefficients, model.determinant, model.outputs,
                                    model.solution, progress, tables);
    g_counting = false;
    EXPECT_TRUE(solved);
    EXPECT_EQ(g_allocations, 0) << (complexValues ? "complex" : "real");
    EXPECT_EQ(hookCalls > 0, n > 10);
    if (n > 10) break;  // the complex order-11 solve would take seconds and prove nothing new
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, NoHeap, testing::Values(4, 6, 11));

}  // namespace
