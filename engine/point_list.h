// The point list: the input of the polygon fill. A count and a growable array of points whose
// storage grows in whole KiB blocks of zero-filled memory.
#pragma once

#include <cstdint>

struct PolygonPoint {
  int32_t x;
  int32_t y;
};

struct PointList {
  int32_t count;
  int32_t capacity;  // points the storage can hold
  PolygonPoint* points;
};

constexpr int32_t kPointListBlockBytes = 1024;

// Reserves room for at least max(capacity, 1) points, rounded up to whole blocks; the list is
// treated as empty (whatever it held is not released). Returns 0 when memory is short.
int PointListCreate(PointList* list, int32_t capacity);
// Adds one point, growing the storage by one block when it is full. Returns 0 (list unchanged)
// when memory is short.
int PointListAppend(PointList* list, int32_t x, int32_t y);
// Releases the storage and clears the record; a cleared record may be freed again.
int PointListFree(PointList* list);
