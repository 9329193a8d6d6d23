#include "shell/about_dialog.h"

#include "resources/shell_resources.h"
#include "shell/about_text.h"
#include "shell/fonts.h"
#include "shell/shell_program.h"
#include "shell/theme.h"
#include "shell/window_placement.h"
#include "shell/window_support.h"

AboutState about;

namespace {

constexpr int32_t MEASURE_WIDTH_FACTOR = 5;
constexpr int32_t MEASURE_HEIGHT = 360;
constexpr int32_t CREDITS_FONT_SIZE = 80;
constexpr int32_t CREDITS_MARGIN = 16;
constexpr int32_t CREDITS_WIDTH = 312;
constexpr int32_t SMOOTH_RESIZE = 2;
constexpr Colour CLEAR = 0xff000000;
constexpr int ABOUT_TEXT_SIZE = 2048;

// Credits drawn large with GDI (glyph pixels get a top byte of 0: opaque black on clear), then
// shrunk with the high-quality filter into small, finely smoothed text.
void BuildCredits() {
  char text[ABOUT_TEXT_SIZE];
  FormatAboutText(shellProgram.programName, text, sizeof text);
  HFONT font = CreateUiFont(FontFaceExists("Calibri") ? "Calibri" : "Arial", CREDITS_FONT_SIZE,
                            false, false, false, false, false, false);
  Canvas scratch = {};
  CanvasCreate(&scratch, MEASURE_WIDTH_FACTOR * ABOUT_WIDTH, MEASURE_HEIGHT, 0);
  RECT measured = {0, 0, MEASURE_WIDTH_FACTOR * ABOUT_WIDTH, MEASURE_HEIGHT};
  CanvasDC dc = nullptr;
  if (CanvasGetDC(&scratch, &dc, nullptr)) {
    HGDIOBJ previous = SelectObject(dc, font);
    DrawTextA(dc, text, -1, &measured, DT_CALCRECT | DT_CENTER | DT_NOPREFIX);
    SelectObject(dc, previous);
    CanvasReleaseDC(&scratch, &dc);
  }
  CanvasDestroy(&scratch);
  int32_t textWidth = measured.right - measured.left;
  int32_t textHeight = measured.bottom - measured.top;

  Canvas* credits = &about.credits;
  CanvasCreate(credits, textWidth + 2 * CREDITS_MARGIN, textHeight + 2 * CREDITS_MARGIN, 0);
  if (CanvasLock(credits, 0)) {
    FillRect(credits, 0, 0, credits->width - 1, credits->height - 1, CLEAR, 0);
    CanvasUnlock(credits);
  }
  if (CanvasGetDC(credits, &dc, nullptr)) {
    HGDIOBJ previous = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 0));
    RECT box = {CREDITS_MARGIN, CREDITS_MARGIN, textWidth + CREDITS_MARGIN,
                textHeight + CREDITS_MARGIN};
    DrawTextA(dc, text, -1, &box, DT_CENTER | DT_NOPREFIX);
    SelectObject(dc, previous);
    CanvasReleaseDC(credits, &dc);
  }
  DeleteObject(font);
  if (credits->width > 0) {
    CanvasResize(credits, CREDITS_WIDTH, credits->height * CREDITS_WIDTH / credits->width,
                 SMOOTH_RESIZE);
  }
}

HWND PlacementReference(HWND dialog) {
  return IsWindow(shellProgram.mainWindow) ? shellProgram.mainWindow : GetParent(dialog);
}

BOOL OnInitDialog(HWND dialog) {
  CanvasCreate(&about.background, ABOUT_WIDTH, ABOUT_HEIGHT, 0);
  Canvas* tile = &about.theme->tileCanvas;
  FillTiled(&about.background, 0, 0, ABOUT_WIDTH - 1, ABOUT_HEIGHT - 1, tile, 0, 0,
            tile->width - 1, tile->height - 1, 0);
  CanvasClone(&about.composition, &about.background);
  BuildCredits();
  SetClientSize(dialog, ABOUT_WIDTH, ABOUT_HEIGHT);
  CenterWindowOver(dialog, PlacementReference(dialog));
  char title[128];
  FormatAboutTitle(shellProgram.programName, title, sizeof title);
  SetWindowTextA(dialog, title);
  SetTimer(dialog, ABOUT_TIMER_ID, ABOUT_FRAME_PERIOD, nullptr);
  about.frame = 0;
  ShowWindow(dialog, SW_SHOW);
  return TRUE;
}

void OnTimer(HWND dialog) {
  ++about.frame;
  InvalidateRect(dialog, nullptr, FALSE);
  SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  UpdateWindow(dialog);
}

void OnPaint(HWND dialog) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(dialog, &paint);
  RECT area = paint.rcPaint;
  if (IsRectEmpty(&area)) GetClientRect(dialog, &area);
  ComposeAboutFrame(&area);
  PresentArea(dc, &area, &about.composition);
  EndPaint(dialog, &paint);
}

void OnDestroy(HWND dialog) {
  KillTimer(dialog, ABOUT_TIMER_ID);
  CanvasDestroy(&about.background);
  CanvasDestroy(&about.composition);
  CanvasDestroy(&about.credits);
}

}  // namespace

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(dialog);
    case WM_TIMER:
      if (wParam == ABOUT_TIMER_ID) OnTimer(dialog);
      return TRUE;
    case WM_PAINT:
      OnPaint(dialog);
      return TRUE;
    case WM_ERASEBKGND:
      SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 1);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
      return TRUE;
    case WM_DESTROY:
      OnDestroy(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

void ShowAboutDialog(HWND owner, Theme& theme) {
  about.theme = &theme;
  DialogBoxParamA(ShellInstance(), MAKEINTRESOURCEA(IDD_ABOUT), owner, AboutDialogProc, 0);
}
