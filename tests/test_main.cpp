/*
 * Calls UseDoublePrecision before any test runs, then returns Google Test's result.
 */
#include <gtest/gtest.h>

#include "real/fpu.h"

int main(int argc, char** argv) {
  UseDoublePrecision();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
