// Lines and outlines: one-pixel lines (stored, blended, colour gradient, raster operation),
// rectangle frames of a given thickness and the anti-aliased thick line with round ends. The
// caller holds a lock on the canvas. End points are both part of the line.
#pragma once

#include <cstdint>

#include "engine/canvas.h"

// Each returns the number of pixels along the major axis (0 or less when nothing was drawn).
int DrawLine(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
             uint32_t flags);
int DrawLineBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
                  uint32_t flags);
// The start pixel gets the start colour and the end pixel exactly the end colour.
int DrawLineGradient(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour start,
                     Colour end, uint32_t flags);
int DrawLineGradientBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                          Colour start, Colour end, uint32_t flags);
// Applies the numbered raster operation once to every pixel of the line. Sloped lines are
// walked by their length and return it plus 2.
int DrawLineOp(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
               int32_t operation, uint32_t flags);

// Frames: `thickness` rings inside the rectangle, or the whole rectangle filled when it is too
// small for them. Return the sum of the pixel counts of their lines, with bit 0 set.
int DrawFrame(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
              Colour colour, uint32_t flags);
int DrawFrameBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   int32_t thickness, Colour colour, uint32_t flags);
// Corner colours: top-left, top-right, bottom-left, bottom-right.
int DrawFrameGradient(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      int32_t thickness, Colour topLeft, Colour topRight, Colour bottomLeft,
                      Colour bottomRight, uint32_t flags);

// A line `lineWidth` pixels wide with semicircular ends, anti-aliased with 8 x 8 samples per
// pixel and blended with the colour's transparency. Returns 1.
int DrawThickLine(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                  int32_t lineWidth, Colour colour, uint32_t flags);
