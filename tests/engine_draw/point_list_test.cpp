/*
 * Checks the growable point list: its capacity moves in whole KiB blocks, growth keeps the stored
 * points and zero-fills the new room, and an append to a zeroed list allocates by itself. Freeing
 * resets the list, so it can be freed again.
 */
#include "draw_test_support.h"

namespace {

// A point is two 32-bit coordinates, 8 bytes, so a block holds 128.
constexpr int32_t kPointsPerKiB = 1024 / 8;

TEST(PointListTest, CreateRoundsCapacityUpToWholeKiB) {
  const struct {
    int32_t asked;
    int32_t capacity;
  } cases[] = {{-5, kPointsPerKiB}, {0, kPointsPerKiB}, {1, kPointsPerKiB},
               {kPointsPerKiB, kPointsPerKiB}, {kPointsPerKiB + 1, 2 * kPointsPerKiB}};
  for (const auto& c : cases) {
    PointList list;
    ASSERT_EQ(PointListCreate(&list, c.asked), 1);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.capacity, c.capacity) << c.asked;
    // The OR is 0 only if both coordinates are.
    for (int32_t i = 0; i < list.capacity; ++i) EXPECT_EQ(list.points[i].x | list.points[i].y, 0);
    PointListFree(&list);
  }
}

TEST(PointListTest, AppendGrowsByOneKiBAndKeepsThePoints) {
  PointList list;
  ASSERT_EQ(PointListCreate(&list, 1), 1);
  for (int32_t i = 0; i < kPointsPerKiB; ++i) ASSERT_EQ(PointListAppend(&list, i, -i), 1);
  EXPECT_EQ(list.capacity, kPointsPerKiB);
  // Point 129 is the first that does not fit, so the capacity goes from 128 to 256.
  ASSERT_EQ(PointListAppend(&list, 7, 8), 1);
  EXPECT_EQ(list.capacity, 2 * kPointsPerKiB);
  ASSERT_EQ(list.count, kPointsPerKiB + 1);
  for (int32_t i = 0; i < kPointsPerKiB; ++i) {
    EXPECT_EQ(list.points[i].x, i);
    EXPECT_EQ(list.points[i].y, -i);
  }
  EXPECT_EQ(list.points[kPointsPerKiB].x, 7);
  EXPECT_EQ(list.points[kPointsPerKiB + 1].x, 0);  // the new block is zero-filled
  PointListFree(&list);
  EXPECT_EQ(list.points, nullptr);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(PointListFree(&list), 1);  // freeing a cleared list is harmless
}

TEST(PointListTest, AppendToAClearedListStartsItsStorage) {
  PointList list = {};
  ASSERT_EQ(PointListAppend(&list, 3, 4), 1);
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(list.capacity, kPointsPerKiB);
  EXPECT_EQ(list.points[0].y, 4);
  PointListFree(&list);
}

}  // namespace
