// The engine part of the graph drawing: axes with their arrowheads, the imaginary and real
// areas, and the box behind the step legend. The caller holds the back buffer's lock; the
// labels and the legend's text are drawn by the window code (graph_plot.h).
#pragma once

#include <cstdint>

#include "calculator/graph_model.h"
#include "engine/engine.h"

constexpr Colour kGraphAxisColour = 0xc0000000;  // black, one quarter opaque
constexpr Colour kLegendBoxColour = 0xf000007f;

// The real axis from (32, 72) down to (32, panelTop - 48), the x axis along the baseline to
// right - 32 and the imaginary axis on the 45-degree diagonal through (32, baseline), each
// with its arrowhead, in lines one pixel wide (the lengths and widths those of geometry).
void DrawGraphAxes(Canvas* canvas, int32_t right, int32_t baseline, int32_t panelTop,
                   const GraphGeometry& geometry = kGraphDesignGeometry);

// The imaginary part's area for every column, then the real part's, in the first columns
// pixel columns from originX: sample k's column (x = 32 + k at 96 DPI) spans from sample k to
// sample k + 1, solid up to the nearer one and fading out toward the farther; a column whose
// samples lie on both sides of the axis is one segment to sample k. Where a sample spans
// several pixel columns (above 96 DPI, GraphColumnX), each pixel column spans its share of the
// straight way from sample k to sample k + 1. Values past the canvas reach its edge on their
// own side (GraphPixels saturates); a column with a sample that is not a number draws nothing
// of that part. Pixels outside the canvas are skipped; the clip rectangle is not consulted.
void DrawGraphAreas(Canvas* canvas, int32_t columns, int32_t baseline, const GraphPlot& graph,
                    const GraphGeometry& geometry = kGraphDesignGeometry);

// The translucent box behind the legend whose text was measured as (left, top)-(right,
// bottom): that rectangle grown by 4 pixels on every side, filled and framed.
void DrawLegendBox(Canvas* canvas, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   const GraphGeometry& geometry = kGraphDesignGeometry);
