// The banner at the top of every page (bitmap 113) at the page's DPI: the template shows the
// 96-DPI bitmap; at another DPI the page shows it resampled with the engine's filtered scaler.
#pragma once

#include <windows.h>

#include <cstdint>

// The banner at dpi, BannerSizeForDpi(dpi) pixels: the resource itself at 96 DPI, else resampled
// from it (bicubic when enlarged, box average when reduced). Null when it cannot be made. The
// caller deletes it.
HBITMAP LoadBannerForDpi(HINSTANCE instance, int32_t dpi);

// Shows the banner at dpi in dialog's banner control (its static bitmap control). shown is the
// banner this call returned for the dialog last time, null at first; the template's own bitmap
// stays while dpi is 96 and shown is null. Returns the banner now shown, which the dialog
// deletes when it is destroyed (null while the template's is shown); the one it replaces is
// deleted.
HBITMAP ShowBannerAtDpi(HWND dialog, int32_t dpi, HBITMAP shown);

// The dialog's banner control (the static control showing a bitmap), or null.
HWND BannerControl(HWND dialog);
