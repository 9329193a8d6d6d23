// The picture behind Setup's pages: the JPEG resource decoded once into a bitmap that stays
// selected into a memory device context for the whole run.
#pragma once

#include <windows.h>

struct BackgroundPicture {
  HDC dc = nullptr;                   // memory context compatible with the screen
  HBITMAP bitmap = nullptr;           // selected into dc
  HGDIOBJ previousBitmap = nullptr;   // dc's own bitmap, put back on release
  int width = 0;
  int height = 0;
  double aspect = 0;                  // width / height
};

// Decodes the "JPEG" resource 127 of instance with the system's picture loader. False, with
// picture left empty, when the resource cannot be copied, decoding yields no bitmap or the
// device context cannot be created.
bool LoadBackgroundPicture(HINSTANCE instance, BackgroundPicture* picture);

// Frees the context and the bitmap; the record is empty again.
void ReleaseBackgroundPicture(BackgroundPicture* picture);
