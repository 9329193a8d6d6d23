// One frame of the About box: background, the credits at their scroll position, the bands.
#include "shell/about_dialog.h"

namespace {

constexpr int32_t kCreditsLeft = 4;
constexpr int32_t kCreditsTop = 4;
constexpr int32_t kCreditsRight = 315;
constexpr int32_t kCreditsBottom = 265;
constexpr int32_t kCreditsSourceRight = 312;
constexpr int32_t kBandHeight = 36;
constexpr Colour kBandEdge = 0xc0000040;
constexpr Colour kBandClear = 0xff000040;

}  // namespace

void ComposeAboutFrame(AboutState& about, const RECT* area) {
  Canvas* composition = &about.composition;
  int32_t height = composition->height;
  int32_t cycle = height + about.credits.height;
  // Runs from -height up to the credits' last row, then starts over. With a height of 270 and
  // credits of 1200 the cycle is 1470: frame 0 gives -270, with the text still below the window,
  // frame 270 gives 0 and frame 1469 gives 1199.
  int32_t scroll = (cycle > 0 ? about.frame % cycle : 0) - height;
  EngineSetClip(area->left, area->top, area->right, area->bottom);
  // The background goes first to wipe the previous frame's credits, which the blend below would
  // otherwise draw over.
  BlitCopy(composition, 0, 0, composition->width - 1, height - 1, &about.background, 0, 0,
           about.background.width - 1, about.background.height - 1, CLIP_TO_STATE);
  BlitBlend(composition, kCreditsLeft, kCreditsTop, kCreditsRight, kCreditsBottom, &about.credits,
            0, scroll, kCreditsSourceRight, scroll + kCreditsBottom - kCreditsTop,
            CLIP_TO_STATE);
  if (CanvasLock(composition, 0)) {
    // The two bands mirror each other, rows 4 to 40 and 229 to 265, with the stronger colour at
    // the outer edge fading to clear towards the middle.
    FillRectGradientBlend(composition, kCreditsLeft, kCreditsTop, kCreditsRight,
                          kCreditsTop + kBandHeight, kBandEdge, kBandEdge, kBandClear, kBandClear,
                          0);
    FillRectGradientBlend(composition, kCreditsLeft, kCreditsBottom - kBandHeight, kCreditsRight,
                          kCreditsBottom, kBandClear, kBandClear, kBandEdge, kBandEdge, 0);
    CanvasUnlock(composition);
  }
}
