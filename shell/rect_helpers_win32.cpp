/*
 * Orders, grows, intersects and moves rectangles in place, after checking that each one can be
 * written. All checks come before the first change, so a refused call alters nothing.
 */
#include "shell/rect_helpers.h"

#include "shell/memory_probe.h"

namespace {

bool Usable(RECT* rect) {
  return CanWriteMemory(rect, sizeof *rect);
}

void Order(RECT* rect) {
  // The edges are passed by value, so SetRectOrdered can overwrite the rectangle while sorting
  // them.
  SetRectOrdered(rect, rect->left, rect->top, rect->right, rect->bottom);
}

LONG Smaller(LONG a, LONG b) { return a < b ? a : b; }
LONG Larger(LONG a, LONG b) { return a > b ? a : b; }

}  // namespace

RECT* SetRectOrdered(RECT* rect, LONG x1, LONG y1, LONG x2, LONG y2) {
  if (!Usable(rect)) return nullptr;
  rect->left = Smaller(x1, x2);
  rect->right = Larger(x1, x2);
  rect->top = Smaller(y1, y2);
  rect->bottom = Larger(y1, y2);
  return rect;
}

RECT* InflateRectBy(RECT* rect, LONG dx, LONG dy) {
  if (!Usable(rect)) return nullptr;
  // Ordering first makes outwards well defined: (10, 10, 0, 0) grown by 2 and 3 becomes (-2, -3,
  // 12, 13).
  Order(rect);
  rect->left -= dx;
  rect->top -= dy;
  rect->right += dx;
  rect->bottom += dy;
  return rect;
}

RECT* IntersectRectOrdered(RECT* out, RECT* a, RECT* b) {
  if (!Usable(out) || !Usable(a) || !Usable(b)) return nullptr;
  Order(a);
  Order(b);
  // Built in a local, so out may be the same rectangle as a or b.
  RECT common = {Larger(a->left, b->left), Larger(a->top, b->top), Smaller(a->right, b->right),
                 Smaller(a->bottom, b->bottom)};
  // Equal edges count: columns 0 to 10 and 10 to 20 share column 10.
  if (common.right >= common.left && common.bottom >= common.top) {
    *out = common;
    return out;
  }
  SetRect(out, -1, -1, -1, -1);
  return nullptr;
}

RECT* OffsetRectBy(RECT* rect, LONG dx, LONG dy) {
  if (!Usable(rect)) return nullptr;
  rect->left += dx;
  rect->right += dx;
  rect->top += dy;
  rect->bottom += dy;
  return rect;
}
