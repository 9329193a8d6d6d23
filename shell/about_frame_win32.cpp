// One frame of the About box: background, the credits at their scroll position, the bands.
#include "shell/about_dialog.h"

#include "shell/dpi_scale.h"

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
  const int32_t dpi = about.theme->dpi;
  // Inclusive last columns and rows scale as their exclusive edges, so that what meets at 96
  // DPI meets at every DPI.
  auto last = [dpi](int32_t value) { return ScaleForDpi(value + 1, dpi) - 1; };
  const int32_t left = ScaleForDpi(kCreditsLeft, dpi);
  const int32_t top = ScaleForDpi(kCreditsTop, dpi);
  const int32_t right = last(kCreditsRight);
  const int32_t bottom = last(kCreditsBottom);
  Canvas* composition = &about.composition;
  int32_t height = composition->height;
  int32_t cycle = height + about.credits.height;
  int32_t scroll = (cycle > 0 ? ScaleForDpi(about.frame, dpi) % cycle : 0) - height;
  EngineSetClip(area->left, area->top, area->right, area->bottom);
  BlitCopy(composition, 0, 0, composition->width - 1, height - 1, &about.background, 0, 0,
           about.background.width - 1, about.background.height - 1, CLIP_TO_STATE);
  BlitBlend(composition, left, top, right, bottom, &about.credits, 0, scroll,
            last(kCreditsSourceRight), scroll + bottom - top, CLIP_TO_STATE);
  if (CanvasLock(composition, 0)) {
    FillRectGradientBlend(composition, left, top, right, last(kCreditsTop + kBandHeight),
                          kBandEdge, kBandEdge, kBandClear, kBandClear, 0);
    FillRectGradientBlend(composition, left, ScaleForDpi(kCreditsBottom - kBandHeight, dpi),
                          right, bottom, kBandClear, kBandClear, kBandEdge, kBandEdge, 0);
    CanvasUnlock(composition);
  }
}
