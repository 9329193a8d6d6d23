/*
 * Creates fonts and tests for a face by trying it. CreateFontA yields a font even for a face that
 * is not installed, so FontFaceExists selects a small probe font into a display context and
 * compares the name the mapper chose with the one requested.
 */
#include "shell/fonts.h"

#include <cstring>

#include "shell/text_case.h"

namespace {

constexpr int kFaceLimit = 255;
constexpr int kProbeSize = 16;
constexpr int kPointsPerInch = 72;

}  // namespace

HFONT CreateUiFont(const char* face, int size, bool bold, bool italic, bool underline,
                   bool strikeout, bool scaleByDpi, bool clearType) {
  HWND desktop = GetDesktopWindow();
  HDC screen = GetDC(desktop);
  if (scaleByDpi) size = MulDiv(size, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
  // The negative height asks for character height without internal leading. At 96 dots per inch,
  // 12 points become 12 * 96 / 72 = 16, passed as -16.
  HFONT font = CreateFontA(-size, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic ? 1 : 0,
                           underline ? 1 : 0, strikeout ? 1 : 0, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           clearType ? CLEARTYPE_QUALITY : DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           face);
  ReleaseDC(desktop, screen);
  return font;
}

bool FontFaceExists(const char* face) {
  if (!face) return false;
  char requested[kFaceLimit + 1];
  std::strncpy(requested, face, kFaceLimit);
  requested[kFaceLimit] = '\0';
  HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  if (!display) return false;
  HFONT font = CreateUiFont(requested, kProbeSize, false, false, false, false, false, false);
  HGDIOBJ previous = SelectObject(display, font);
  char chosen[kFaceLimit + 1] = "";
  GetTextFaceA(display, sizeof chosen, chosen);
  // The probe font has to be out of the context before it can be deleted.
  SelectObject(display, previous);
  DeleteObject(font);
  DeleteDC(display);
  LowerAscii(requested);
  LowerAscii(chosen);
  return std::strstr(chosen, requested) != nullptr;
}
