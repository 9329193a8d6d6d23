// Screenshots for the documentation: a part of the screen written as a bitmap file.
#pragma once

#include <windows.h>

// Copies the screen's area into a canvas and writes it to path as a 32-bit BMP. False when
// the canvas or the file could not be made.
bool CaptureScreenToBmp(const RECT& area, const char* path);
