/*
 * Keeps points in one zero-filled array that is replaced by a larger one when it is full. The
 * record owns that array until it is freed, and an append may move it, so pointers to single
 * points do not survive one.
 */
#include "engine/point_list.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int64_t kPointsPerBlock = kPointListBlockBytes / static_cast<int64_t>(sizeof(PolygonPoint));

// Zero-filled storage for `points` points rounded up to whole blocks; null on failure or when
// the count cannot be held by the record.
PolygonPoint* AllocateBlocks(int64_t points, int32_t* capacity) {
  // Rounds up: a point takes 8 bytes, so a block holds 128, and 200 points need (200 + 127) / 128
  // = 2 blocks with room for 256.
  const int64_t blocks = (points + kPointsPerBlock - 1) / kPointsPerBlock;
  const int64_t rounded = blocks * kPointsPerBlock;
  if (rounded > INT32_MAX) return nullptr;
  void* storage = std::calloc(static_cast<size_t>(blocks), kPointListBlockBytes);
  if (storage == nullptr) return nullptr;
  *capacity = static_cast<int32_t>(rounded);
  return static_cast<PolygonPoint*>(storage);
}

}  // namespace

int PointListCreate(PointList* list, int32_t capacity) {
  if (list == nullptr) return 0;
  *list = PointList{};
  const int64_t wanted = capacity < 1 ? 1 : capacity;
  list->points = AllocateBlocks(wanted, &list->capacity);
  return list->points != nullptr;
}

int PointListAppend(PointList* list, int32_t x, int32_t y) {
  if (list == nullptr || list->count < 0) return 0;
  if (list->points == nullptr || list->count >= list->capacity) {
    int32_t capacity = 0;
    // The new array is obtained before the old one is released, so a failure leaves the list as it
    // was. A full list of 128 asks for 129 and gets 256.
    PolygonPoint* grown = AllocateBlocks(static_cast<int64_t>(list->count) + 1, &capacity);
    if (grown == nullptr) return 0;
    if (list->points != nullptr) {
      std::memcpy(grown, list->points, static_cast<size_t>(list->count) * sizeof(PolygonPoint));
      std::free(list->points);
    }
    list->points = grown;
    list->capacity = capacity;
  }
  list->points[list->count++] = PolygonPoint{x, y};
  return 1;
}

int PointListFree(PointList* list) {
  if (list == nullptr) return 0;
  std::free(list->points);
  *list = PointList{};
  return 1;
}
