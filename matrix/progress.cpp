/*
 * Counts blocks in 64 bits, so passing INT32_MAX is caught before the product can overflow.
 */
#include "matrix/progress.h"

int32_t BlockTotal(int topOrder) {
  int64_t total = 1;
  for (int k = topOrder; k > kBlockSize; --k) {
    total *= k;
    if (total > INT32_MAX) return INT32_MAX;
  }
  return static_cast<int32_t>(total);
}
