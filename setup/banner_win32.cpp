/*
 * Loads the banner resource, resamples it through two engine canvases when the DPI is not the
 * design one, and shows the result in the dialog's static control. ShowBannerAtDpi finds the
 * control, gets a bitmap from LoadBannerForDpi and swaps it in. Each bitmap made here passes to
 * the caller, and when a new one cannot be made the banner already shown stays.
 */
#include "setup/banner.h"

#include "engine/engine.h"
#include "resources/setup_resources.h"
#include "setup/page_geometry.h"
#include "shell/dpi_scale.h"

namespace {

constexpr Colour kColourBits = 0xFFFFFF;  // a canvas pixel without its transparency byte

// A 32-bit top-down bitmap of the canvas's pixels, all opaque (no alpha channel for the static
// control to honour). Null when it cannot be made.
HBITMAP BitmapOfCanvas(Canvas* canvas) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = canvas->width;
  // The negative height makes the rows run top-down, so row 0 of the bits is row 0 of the canvas;
  // a positive one would turn the picture upside down.
  info.bmiHeader.biHeight = -canvas->height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // The canvas is locked just when the bitmap exists, so one null test covers both failures and no
  // lock is left behind.
  const Colour* pixels = bitmap ? CanvasLock(canvas, 0) : nullptr;
  if (!pixels) {
    if (bitmap) DeleteObject(bitmap);
    return nullptr;
  }
  Colour* out = static_cast<Colour*>(bits);
  for (int32_t y = 0; y < canvas->height; ++y) {
    for (int32_t x = 0; x < canvas->width; ++x) {
      // Canvas rows are stride pixels apart, bitmap rows exactly width, as 32-bit rows need no
      // padding. With width 3 and stride 4, the pixel at x 1, y 2 goes from index 9 to index 7.
      out[y * canvas->width + x] = pixels[y * canvas->stride + x] & kColourBits;
    }
  }
  CanvasUnlock(canvas);
  GdiFlush();
  return bitmap;
}

HBITMAP ResampledBanner(HBITMAP design, int32_t dpi) {
  const PixelSize size = BannerSizeForDpi(dpi);
  Canvas source = {};
  Canvas scaled = {};
  HBITMAP banner = nullptr;
  // The chain stops at the first failure. The corners are inclusive, hence the - 1 on each width
  // and height.
  if (CanvasLoadBitmap(&source, design) == kCanvasCreated &&
      CanvasCreate(&scaled, size.width, size.height, 0) == kCanvasCreated &&
      BlitResample(&scaled, 0, 0, size.width - 1, size.height - 1, &source, 0, 0,
                   source.width - 1, source.height - 1, HIGH_QUALITY)) {
    banner = BitmapOfCanvas(&scaled);
  }
  // Both canvases start zeroed, so this test also serves one that was never created. The banner
  // has its own copy of the pixels and outlives them.
  if (CanvasIsValid(&scaled)) CanvasDestroy(&scaled);
  if (CanvasIsValid(&source)) CanvasDestroy(&source);
  return banner;
}

}  // namespace

HBITMAP LoadBannerForDpi(HINSTANCE instance, int32_t dpi) {
  HBITMAP design = static_cast<HBITMAP>(LoadImageA(
      instance, MAKEINTRESOURCEA(IDB_SETUP_BANNER), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  // One return for two cases: null when loading failed, or the resource itself when no scaling is
  // needed.
  if (!design || UsableDpi(dpi) == kDesignDpi) return design;
  HBITMAP banner = ResampledBanner(design, dpi);
  DeleteObject(design);
  return banner;
}

HWND BannerControl(HWND dialog) {
  for (HWND control = GetWindow(dialog, GW_CHILD); control;
       control = GetWindow(control, GW_HWNDNEXT)) {
    char name[16] = "";
    GetClassNameA(control, name, sizeof name);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    // The static type is a value within the masked bits, not a flag, so it is compared whole.
    if (lstrcmpiA(name, "Static") == 0 && (style & SS_TYPEMASK) == SS_BITMAP) return control;
  }
  return nullptr;
}

HBITMAP ShowBannerAtDpi(HWND dialog, int32_t dpi, HBITMAP shown) {
  HWND control = BannerControl(dialog);
  // A banner shown earlier has to be replaced even on the way back to the design DPI, so only a
  // null shown allows the shortcut.
  if (!control || (!shown && UsableDpi(dpi) == kDesignDpi)) return shown;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
  HBITMAP banner = LoadBannerForDpi(instance, dpi);
  if (!banner) return shown;  // the banner shown stays
  HGDIOBJ replaced = reinterpret_cast<HGDIOBJ>(
      SendMessageA(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(banner)));
  // The replaced bitmap is the template's or the one shown before (or the control's copy of
  // it): none is the control's any more.
  if (replaced) DeleteObject(replaced);
  // When the control gave back shown itself, it was deleted just above; the comparison prevents a
  // second deletion.
  if (shown && shown != replaced) DeleteObject(shown);
  return banner;
}
