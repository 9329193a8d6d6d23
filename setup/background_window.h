// Setup's full-screen background window: the picture of the suite behind every page, and the
// owner of every page and message box.
#pragma once

#include <windows.h>

#include "setup/background_picture.h"
#include "setup/setup_context.h"
#include "shell/product.h"

constexpr char kSetupBackgroundClass[] = "PellixGlass_SetupBox";
constexpr char kSetupBackgroundTitle[] = ORVELLE_PRODUCT_TITLE " Setup";

// Registers the class, creates the window over the whole desktop (one pixel more each way),
// shows it maximised and paints it. The window draws picture, which must outlive it. Sets
// context.background; false when the window could not be created.
bool CreateSetupBackground(SetupContext& context, const BackgroundPicture* picture);

// The window's procedure; its creation parameter is the picture.
LRESULT CALLBACK SetupBackgroundProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Draws picture over a width x height area of dc: the full width, centred vertically between
// black bars (cut at top and bottom when the area is narrower than the picture's aspect).
void PaintSetupBackground(HDC dc, int width, int height, const BackgroundPicture& picture);
