// Reading Setup's banner back: a bitmap's pixels, and whether an image is the 96-DPI banner
// scaled to another size.
#pragma once

#include <windows.h>

#include "tests/support/win32_test_support.h"

// A bitmap's pixels as 0x00RRGGBB, row by row from the top; empty for a null bitmap.
ClientPixels ReadBitmap(HBITMAP bitmap);

// Whether shown is design scaled to shown's size: the mean colour of each 16 x 14 block of
// design is, within 16 levels, the mean of the same part of shown. Each unlike block fails.
void ExpectScaledFrom(const ClientPixels& shown, const ClientPixels& design);
