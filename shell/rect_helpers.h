// Rectangle helpers of the shell's painting code. Each returns the rectangle it wrote, or null
// when a rectangle argument cannot be accessed; none of them faults.
#pragma once

#include <windows.h>

// left/right = min/max of x1, x2; top/bottom = min/max of y1, y2.
RECT* SetRectOrdered(RECT* rect, LONG x1, LONG y1, LONG x2, LONG y2);
// Orders the corners, then moves every edge outwards by dx and dy.
RECT* InflateRectBy(RECT* rect, LONG dx, LONG dy);
// Orders a and b in place; out = their common part. Rectangles that touch in one column or
// row intersect. Disjoint rectangles give out = (-1, -1, -1, -1) and null.
RECT* IntersectRectOrdered(RECT* out, RECT* a, RECT* b);
// Moves the rectangle by dx and dy.
RECT* OffsetRectBy(RECT* rect, LONG dx, LONG dy);
