// One frame of the About box: background, the credits at their scroll position, the bands.
#include "shell/about_dialog.h"

namespace {

constexpr int32_t CREDITS_LEFT = 4;
constexpr int32_t CREDITS_TOP = 4;
constexpr int32_t CREDITS_RIGHT = 315;
constexpr int32_t CREDITS_BOTTOM = 265;
constexpr int32_t CREDITS_SOURCE_RIGHT = 312;
constexpr int32_t BAND_HEIGHT = 36;
constexpr Colour BAND_EDGE = 0xc0000040;
constexpr Colour BAND_CLEAR = 0xff000040;

}  // namespace

void ComposeAboutFrame(const RECT* area) {
  Canvas* composition = &about.composition;
  int32_t height = composition->height;
  int32_t cycle = height + about.credits.height;
  int32_t scroll = (cycle > 0 ? about.frame % cycle : 0) - height;
  EngineSetClip(area->left, area->top, area->right, area->bottom);
  BlitCopy(composition, 0, 0, composition->width - 1, height - 1, &about.background, 0, 0,
           about.background.width - 1, about.background.height - 1, CLIP_TO_STATE);
  BlitBlend(composition, CREDITS_LEFT, CREDITS_TOP, CREDITS_RIGHT, CREDITS_BOTTOM, &about.credits,
            0, scroll, CREDITS_SOURCE_RIGHT, scroll + CREDITS_BOTTOM - CREDITS_TOP,
            CLIP_TO_STATE);
  if (CanvasLock(composition, 0)) {
    FillRectGradientBlend(composition, CREDITS_LEFT, CREDITS_TOP, CREDITS_RIGHT,
                          CREDITS_TOP + BAND_HEIGHT, BAND_EDGE, BAND_EDGE, BAND_CLEAR, BAND_CLEAR,
                          0);
    FillRectGradientBlend(composition, CREDITS_LEFT, CREDITS_BOTTOM - BAND_HEIGHT, CREDITS_RIGHT,
                          CREDITS_BOTTOM, BAND_CLEAR, BAND_CLEAR, BAND_EDGE, BAND_EDGE, 0);
    CanvasUnlock(composition);
  }
}
