// The arithmetic of the shell's windows: status bar progress and text placement, bubble
// placement, fading and back-buffer sizes; the sizing corner and smallest size of the main
// windows. Lengths are written at 96 DPI; the functions that take a dpi scale them by
// ScaleForDpi (shell/dpi_scale.h).
#pragma once

#include <cstdint>

#include "shell/dpi_scale.h"

// ---- main windows of Calculator and Matrix ------------------------------------------------

constexpr int32_t kMainWindowSize = 500;  // initial and smallest width and height
constexpr int32_t kSizingCorner = 16;

// Where a child window of a main window goes, in client pixels.
struct ChildPlacement {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
};

// Whether the client point (x, y) lies in the 16 x 16 sizing corner at the bottom right (at
// dpi: 24 x 24 at 144 DPI).
bool InSizingCorner(int32_t x, int32_t y, int32_t right, int32_t bottom, int32_t dpi);

// Which edges a sizing drag moves.
struct SizingEdges {
  bool left;
  bool top;
};

// Makes a proposed window rectangle at least 500 x 500 (at dpi: 750 x 750 at 144 DPI) by
// moving the edges being dragged.
void KeepMinimumSize(int32_t* left, int32_t* top, int32_t* right, int32_t* bottom,
                     SizingEdges dragged, int32_t dpi);

// ---- back buffers of the main windows and the status bar -----------------------------------

// A back buffer is created this much larger than the client area on either side.
constexpr int32_t kBackBufferSlack = 32;
// Client areas whose width or height lies outside these bounds are not painted.
constexpr int32_t kPaintSmallestSide = 4;
constexpr int32_t kPaintLargestSide = 99999;

// Whether a back buffer of bufferWidth x bufferHeight serves a client of width x height: at
// least as large and at most 32 pixels larger either way.
bool BackBufferFits(int32_t bufferWidth, int32_t bufferHeight, int32_t width, int32_t height);
// Whether a client area of width x height is painted at all.
bool PaintableClient(int32_t width, int32_t height);

// ---- status bar ----------------------------------------------------------------------------

constexpr int32_t kStatusBarHeight = 24;

// Whether a progress value shows a bar (1 to 99).
bool ProgressVisible(int32_t percent);
// Pixels of the done part beyond column 24 for a bar of client width w.
int32_t ProgressDoneWidth(int32_t percent, int32_t width);
// Left edge of the centred status text of total width in a bar of width w.
int32_t StatusTextLeft(int32_t width, int32_t total);

// ---- placing windows -----------------------------------------------------------------------

// The start (left or top) of a window of length size that wants to start at start, moved the
// least so that it lies within areaStart to areaEnd (end excluded). A window longer than the
// area starts at areaStart, so that its caption and its left edge stay reachable.
int32_t KeepWithinArea(int32_t start, int32_t size, int32_t areaStart, int32_t areaEnd);

// ---- bubble tips ---------------------------------------------------------------------------

constexpr int32_t kBubbleInitialGap = 24;
constexpr int32_t kBubbleOpacity = 232;
constexpr int32_t kBubbleClearedAge = 9999;

struct BubblePlacement {
  int32_t x;
  int32_t y;
  int32_t width;   // line width + 12
  int32_t height;  // lines x line height + 6
};

// Places a tip next to the cursor (cx, cy) on a screen of screenWidth x screenHeight, updating
// the sticky gaps.
void PlaceBubble(int32_t cx, int32_t cy, int32_t screenWidth, int32_t screenHeight,
                 int32_t lineWidth, int32_t lineHeight, bool hasBody, int32_t* xGap,
                 int32_t* yGap, BubblePlacement* placement);

// Whether a bubble buffer of bufferWidth x bufferHeight serves a tip of width x height, and
// the size to create otherwise.
bool BubbleBufferFits(int32_t bufferWidth, int32_t bufferHeight, int32_t width, int32_t height);
void BubbleBufferSize(int32_t width, int32_t height, int32_t* bufferWidth, int32_t* bufferHeight);

// One tick of the fade timer: ages the tip by the period in force and gives the opacity, the
// next period and whether the tip is now hidden.
struct BubbleTick {
  int32_t opacity;
  int32_t nextPeriod;
  bool hidden;
};
BubbleTick BubbleTimerStep(int32_t* age, int32_t period);
