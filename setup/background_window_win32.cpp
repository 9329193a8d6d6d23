/*
 * Registers and creates the window behind Setup's pages, and answers its messages from the record
 * passed as creation parameter. WM_NCCREATE attaches that record, so sizing and painting, which
 * come later, can find it. Painting reads the picture from the record and pages ask for the DPI it
 * holds, which WM_DPICHANGED keeps current. Destroying the window posts the quit message that ends
 * the thread's message loop.
 */
#include "setup/background_window.h"

#include "resources/setup_resources.h"
#include "setup/letterbox.h"
#include "setup/page_geometry.h"
#include "shell/dpi_scale.h"
#include "shell/window_record.h"
#include "shell/window_support.h"

namespace {

// The record attached at WM_NCCREATE; null for a window created without one.
SetupBackground* RecordOf(HWND window) {
  return AttachedRecord<SetupBackground>(window, WM_NULL, 0);
}

LRESULT OnNcCreate(HWND window, WPARAM wParam, LPARAM lParam) {
  SetupBackground* background = AttachedRecord<SetupBackground>(window, WM_NCCREATE, lParam);
  // Sets the DPI while CreateWindowExA is still running, so the record's default of 96 is replaced
  // before the caller gets the handle.
  if (background) background->dpi = WindowDpi(window);
  return DefWindowProcA(window, WM_NCCREATE, wParam, lParam);
}

LRESULT OnPaint(HWND window) {
  PAINTSTRUCT paint;
  // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  const SetupBackground* background = RecordOf(window);
  if (background && background->picture) {
    PaintSetupBackground(dc, client.right, client.bottom, *background->picture);
  } else {
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  EndPaint(window, &paint);
  return 0;
}

LRESULT OnSize(HWND window) {
  // The whole client area is invalidated, not just the newly exposed strip, because the bars and
  // the picture's height depend on the window's size.
  InvalidateRect(window, nullptr, TRUE);
  return 0;
}

// Moved to a monitor of another DPI (or its scaling changed): the pages opened from now on
// take the new DPI; the window takes the suggested rectangle, whose new size lays the picture
// out again (WM_SIZE), and is painted anew at once.
LRESULT OnDpiChanged(HWND window, WPARAM wParam, LPARAM lParam) {
  SetupBackground* background = RecordOf(window);
  if (background) background->dpi = UsableDpi(LOWORD(wParam));
  const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
  if (suggested) {
    SetWindowPos(window, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Needed even after SetWindowPos: a rectangle of unchanged size sends no WM_SIZE, so nothing
  // else would ask for the repaint.
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
  return 0;
}

LRESULT OnClose(HWND window) {
  // Windows owned by this one are destroyed along with it.
  DestroyWindow(window);
  return 0;
}

LRESULT OnDestroy() {
  PostQuitMessage(0);
  return 0;
}

}  // namespace

void PaintSetupBackground(HDC dc, int width, int height, const BackgroundPicture& picture) {
  // The bars and the picture together cover the area, so no erasing is needed first. For a 1600 x
  // 900 picture in a 1280 x 1024 area, the picture is 720 high and starts at 152, leaving bars at
  // 0 to 152 and 872 to 1024.
  const Letterbox box = PlaceLetterbox(width, height, picture.aspect);
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  const RECT above = {0, 0, width, box.pictureTop};
  const RECT below = {0, box.pictureTop + box.pictureHeight, width, height};
  FillRect(dc, &above, black);
  FillRect(dc, &below, black);
  int previousMode = SetStretchBltMode(dc, HALFTONE);
  // Windows requires the brush origin to be set after choosing HALFTONE, or the halftone brush may
  // be misaligned.
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchBlt(dc, 0, box.pictureTop, width, box.pictureHeight, picture.dc, 0, 0, picture.width,
             picture.height, SRCCOPY);
  SetStretchBltMode(dc, previousMode);
}

LRESULT CALLBACK SetupBackgroundProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      return OnNcCreate(window, wParam, lParam);
    case WM_CREATE:
      return 0;
    case WM_PAINT:
      return OnPaint(window);
    case WM_SIZE:
      return OnSize(window);
    case WM_DPICHANGED:
      return OnDpiChanged(window, wParam, lParam);
    case WM_ERASEBKGND:
      // Reports the background as erased: OnPaint fills every pixel itself, and a separate erase
      // would only flicker.
      return 1;
    case WM_CLOSE:
      return OnClose(window);
    case WM_DESTROY:
      return OnDestroy();
    case WM_QUERYENDSESSION:
      return 0;  // no shutdown or log-off while Setup runs
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

int32_t SetupBackgroundDpi(HWND window) {
  // One character more than the class name needs, so a longer name that merely begins with it is
  // cut off one character later and still compares unequal.
  char name[sizeof kSetupBackgroundClass + 1] = "";
  if (window && GetClassNameA(window, name, sizeof name) &&
      lstrcmpA(name, kSetupBackgroundClass) == 0) {
    if (const SetupBackground* background = RecordOf(window)) return background->dpi;
  }
  return WindowDpi(window);
}

bool CreateSetupBackground(SetupContext& context, SetupBackground* background) {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_PARENTDC;
  windowClass.lpfnWndProc = SetupBackgroundProc;
  windowClass.hInstance = context.instance;
  windowClass.hIcon = LoadIconA(context.instance, MAKEINTRESOURCEA(IDI_SETUP));
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  windowClass.lpszClassName = kSetupBackgroundClass;
  // The result needs no check here: if the class is not available, CreateWindowExA fails and the
  // function returns false.
  RegisterClassA(&windowClass);  // already registered by an earlier call: the same class

  RECT desktop;
  GetWindowRect(GetDesktopWindow(), &desktop);
  // The desktop window's rectangle is the primary monitor's: its DPI is the window's at first.
  const int32_t dpi = MonitorDpi(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));
  const PixelSize size =
      BackgroundSizeForDpi(desktop.right - desktop.left, desktop.bottom - desktop.top, dpi);
  HWND window = CreateWindowExA(0, kSetupBackgroundClass, kSetupBackgroundTitle,
                                WS_POPUP | WS_VISIBLE | WS_MAXIMIZE | WS_DLGFRAME, 0, 0,
                                size.width, size.height, nullptr, nullptr, context.instance,
                                background);
  if (!window) return false;
  // Set only once creation has succeeded, so messages handled during CreateWindowExA run before
  // context.background holds this window.
  context.background = window;
  ShowWindow(window, SW_SHOWMAXIMIZED);
  UpdateWindow(window);
  return true;
}
