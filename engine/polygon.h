// Area fills bounded by straight edges: the anti-aliased polygon (even-odd rule, 8 x 8 samples
// per pixel) and the triangle.
#pragma once

#include <cstdint>

#include "engine/canvas.h"
#include "engine/point_list.h"

constexpr uint32_t POLY_OUTSIDE = 0x20000;          // paint the outside instead of the inside
constexpr uint32_t POLY_TO_TRANSPARENCY = 0x40000;  // raise transparency instead of painting

// Locks and unlocks the canvas itself; the point list is closed from the last point back to
// the first and is not changed. Returns 1, or 0 when the canvas cannot be locked, the list is
// missing or memory is short.
int FillPolygonAA(Canvas* canvas, const PointList* points, Colour colour, uint32_t flags);

// The caller holds the lock. Return 1, or 0 when the triangle lies wholly outside the canvas.
int FillTriangle(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                 int32_t y3, Colour colour, uint32_t flags);
int FillTriangleBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                      int32_t y3, Colour colour, uint32_t flags);
