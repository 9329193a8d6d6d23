// Setup's full-screen background window: the picture of the suite behind every page, and the
// owner of every page and message box.
#pragma once

#include <windows.h>

#include <cstdint>

#include "setup/background_picture.h"
#include "setup/setup_context.h"
#include "shell/product.h"

constexpr char kSetupBackgroundClass[] = "PellixGlass_SetupBox";
constexpr char kSetupBackgroundTitle[] = ORVELLE_PRODUCT_TITLE " Setup";

// The background window's record, owned by whoever creates the window and outliving it.
struct SetupBackground {
  const BackgroundPicture* picture = nullptr;  // drawn letterboxed; null draws black
  int32_t dpi = 96;  // the window's DPI since its creation or its last WM_DPICHANGED
};

// Registers the class, creates the window over the whole desktop (one pixel more each way, at
// the primary monitor's DPI), shows it maximised and paints it, with background as its record.
// Sets context.background; false when the window could not be created.
bool CreateSetupBackground(SetupContext& context, SetupBackground* background);

// The window's procedure; its creation parameter is its SetupBackground. WM_DPICHANGED: the
// new DPI is kept, the window takes the suggested rectangle and is painted anew.
LRESULT CALLBACK SetupBackgroundProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The DPI that Setup's pages and boxes over window are drawn at: the background's own; for a
// window that is not a background (or null), the DPI it is shown at.
int32_t SetupBackgroundDpi(HWND window);

// Draws picture over a width x height area of dc: the full width, centred vertically between
// black bars (cut at top and bottom when the area is narrower than the picture's aspect).
void PaintSetupBackground(HDC dc, int width, int height, const BackgroundPicture& picture);
