// Ellipses inscribed in a rectangle (corners in either order, both inside): solid, or with a
// radial gradient from the centre colour to the edge colour, stored or blended. The caller
// holds the lock on the canvas; CLIP_TO_STATE is the only flag.
#pragma once

#include <cstdint>

#include "engine/canvas.h"

int FillEllipse(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
                uint32_t flags);
// Return 1, or 0 when no row lies inside the limits.
int FillEllipseRadial(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      Colour centre, Colour edge, uint32_t flags);
int FillEllipseRadialBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                           Colour centre, Colour edge, uint32_t flags);
