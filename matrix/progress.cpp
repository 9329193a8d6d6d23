/*
 * Ties the length of the block totals to kMaxOrder at compile time.
 */
#include "matrix/progress.h"

#include "matrix/matrix_model.h"

static_assert(kBlockTotalOrders == kMaxOrder + 1, "a total for every order");
