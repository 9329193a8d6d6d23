/*
 * Shows a modal box whose credits move with a timer. Opening it builds three canvases once: the
 * tiled background, a composition of the same size and the credits as a ready-made picture. Each
 * tick then advances the frame number and forces a paint, which composes that frame and copies it
 * to the window. The state belongs to ShowAboutDialog's stack and is reached through the dialog's
 * user data; WM_DESTROY stops the timer and frees the canvases.
 */
#include "shell/about_dialog.h"

#include "resources/shell_resources.h"
#include "shell/about_text.h"
#include "shell/dpi_scale.h"
#include "shell/fonts.h"
#include "shell/shell_program.h"
#include "shell/theme.h"
#include "shell/window_placement.h"
#include "shell/window_support.h"

namespace {

constexpr int32_t kMeasureWidthFactor = 5;
constexpr int32_t kMeasureHeight = 360;
constexpr int32_t kCreditsFontSize = 80;
constexpr int32_t kCreditsMargin = 16;
constexpr int32_t kCreditsWidth = 312;
constexpr int32_t kSmoothResize = 2;
constexpr Colour kClear = 0xff000000;
constexpr int kAboutTextSize = 2048;

// Credits drawn large with GDI (glyph pixels get a top byte of 0: opaque black on clear), then
// shrunk with the high-quality filter into small, finely smoothed text. At another DPI every
// size is scaled, so the text is drawn as much larger as it ends up, and shrunk by the same
// ratio.
void BuildCredits(AboutState& about, int32_t dpi) {
  char text[kAboutTextSize];
  FormatAboutText(about.programName, text, sizeof text);
  HFONT font = CreateUiFont(FontFaceExists("Calibri") ? "Calibri" : "Arial",
                            ScaleFontHeightForDpi(kCreditsFontSize, dpi), false, false, false,
                            false, false, false);
  // A generous area to measure in: 5 * 320 = 1600 by 360 pixels at 96 DPI. The scratch canvas
  // exists only to supply a device context for DT_CALCRECT, which draws nothing.
  const int32_t measureWidth = kMeasureWidthFactor * ScaleForDpi(kAboutWidth, dpi);
  const int32_t measureHeight = ScaleForDpi(kMeasureHeight, dpi);
  const int32_t margin = ScaleForDpi(kCreditsMargin, dpi);
  const int32_t creditsWidth = ScaleForDpi(kCreditsWidth, dpi);
  Canvas scratch = {};
  CanvasCreate(&scratch, measureWidth, measureHeight, 0);
  RECT measured = {0, 0, measureWidth, measureHeight};
  CanvasDC dc = nullptr;
  if (CanvasGetDC(&scratch, &dc, nullptr)) {
    HGDIOBJ previous = SelectObject(dc, font);
    DrawTextA(dc, text, -1, &measured, DT_CALCRECT | DT_CENTER | DT_NOPREFIX);
    // The font must be out of the device context before DeleteObject below can free it.
    SelectObject(dc, previous);
    CanvasReleaseDC(&scratch, &dc);
  }
  CanvasDestroy(&scratch);
  // If no device context was available, measured still holds the whole starting area, so the
  // credits get a usable size anyway.
  int32_t textWidth = measured.right - measured.left;
  int32_t textHeight = measured.bottom - measured.top;

  Canvas* credits = &about.credits;
  CanvasCreate(credits, textWidth + 2 * margin, textHeight + 2 * margin, 0);
  if (CanvasLock(credits, 0)) {
    // Must come before the text: GDI clears the top byte only of the pixels it draws, and that
    // difference from kClear is what marks them as opaque.
    FillRect(credits, 0, 0, credits->width - 1, credits->height - 1, kClear, 0);
    CanvasUnlock(credits);
  }
  if (CanvasGetDC(credits, &dc, nullptr)) {
    HGDIOBJ previous = SelectObject(dc, font);
    // Keeps DrawTextA from filling the cells behind the glyphs, which would turn clear pixels
    // opaque.
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 0));
    RECT box = {margin, margin, textWidth + margin, textHeight + margin};
    DrawTextA(dc, text, -1, &box, DT_CENTER | DT_NOPREFIX);
    SelectObject(dc, previous);
    CanvasReleaseDC(credits, &dc);
  }
  DeleteObject(font);
  // Guards the division. The height follows the width's ratio: at 96 DPI, credits of 1248 x 2000
  // become 312 x 2000 * 312 / 1248 = 500.
  if (credits->width > 0) {
    CanvasResize(credits, creditsWidth, credits->height * creditsWidth / credits->width,
                 kSmoothResize);
  }
}

AboutState* StateOf(HWND dialog) {
  return reinterpret_cast<AboutState*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

BOOL OnInitDialog(HWND dialog, AboutState& about) {
  // Stored first, because AboutDialogProc ignores messages until it finds the state, and the calls
  // below can send some.
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&about));
  const int32_t dpi = about.theme->dpi;
  const int32_t width = ScaleForDpi(kAboutWidth, dpi);
  const int32_t height = ScaleForDpi(kAboutHeight, dpi);
  CanvasCreate(&about.background, width, height, 0);
  Canvas* tile = &about.theme->tileCanvas;
  FillTiled(&about.background, 0, 0, width - 1, height - 1, tile, 0, 0, tile->width - 1,
            tile->height - 1, 0);
  // Cloned after tiling, so the composition starts with the same size and paper.
  CanvasClone(&about.composition, &about.background);
  BuildCredits(about, dpi);
  // The size is settled before centring, which would otherwise work from the template's size.
  SetClientSize(dialog, width, height);
  CenterWindowOver(dialog, GetParent(dialog));  // the owner
  char title[128];
  FormatAboutTitle(about.programName, title, sizeof title);
  SetWindowTextA(dialog, title);
  SetTimer(dialog, kAboutTimerId, kAboutFramePeriod, nullptr);
  about.frame = 0;
  ShowWindow(dialog, SW_SHOW);
  return TRUE;
}

// Invalidates without erasing and paints at once through UpdateWindow, rather than waiting for the
// queue to empty. Each tick also puts the box back on top without activating it.
void OnTimer(HWND dialog, AboutState& about) {
  ++about.frame;
  InvalidateRect(dialog, nullptr, FALSE);
  SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  UpdateWindow(dialog);
}

void OnPaint(HWND dialog, AboutState& about) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  RECT area = paint.rcPaint;
  // An empty paint rectangle would compose nothing, so the whole client area is taken instead.
  if (IsRectEmpty(&area)) GetClientRect(dialog, &area);
  ComposeAboutFrame(about, &area);
  PresentArea(dc, &area, &about.composition);
  EndPaint(dialog, &paint);
}

void OnDestroy(HWND dialog, AboutState& about) {
  KillTimer(dialog, kAboutTimerId);
  CanvasDestroy(&about.background);
  CanvasDestroy(&about.composition);
  CanvasDestroy(&about.credits);
}

}  // namespace

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    return OnInitDialog(dialog, *reinterpret_cast<AboutState*>(lParam));
  }
  AboutState* about = StateOf(dialog);
  if (!about) return FALSE;  // the messages before WM_INITDIALOG
  switch (message) {
    case WM_TIMER:
      if (wParam == kAboutTimerId) OnTimer(dialog, *about);
      return TRUE;
    case WM_PAINT:
      OnPaint(dialog, *about);
      return TRUE;
    case WM_ERASEBKGND:
      // A dialog procedure passes a message's result through DWLP_MSGRESULT and returns TRUE. The
      // 1 says the background is erased, which avoids a flash before the composition covers it.
      SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 1);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
      return TRUE;
    case WM_DESTROY:
      OnDestroy(dialog, *about);
      // FALSE leaves the dialog manager its own handling after the state is freed.
      return FALSE;
    default:
      return FALSE;
  }
}

void ShowAboutDialog(HWND owner, Theme& theme, const char* programName) {
  // Zeroed, so the canvases start empty. It outlives the box because the modal call returns only
  // once the dialog is destroyed.
  AboutState about = {};
  about.theme = &theme;
  about.programName = programName;
  DialogBoxParamA(ShellInstance(), MAKEINTRESOURCEA(IDD_ABOUT), owner, AboutDialogProc,
                  reinterpret_cast<LPARAM>(&about));
}
