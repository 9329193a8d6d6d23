/*
 * Creates the main window and its children and answers the window messages that need nothing but
 * the window and its DPI. AnswerCommonMainWindowMessage routes a message to the hit-test, sizing
 * or power handler and tells its caller whether a result was produced; the remaining functions
 * each serve one step, such as creation, a DPI change or the end. Nothing is kept here between
 * calls: theme, back buffer, DPI and window handles come from the caller.
 */
#include "shell/main_window.h"

#include <cstdint>

#include "shell/shell_layout.h"

namespace {

constexpr UINT kChildMove = SWP_NOZORDER | SWP_SHOWWINDOW;
constexpr int kFirstChildSize = 32;  // until the first layout places the child

}  // namespace

HWND CreateMainWindowAtDpi(HINSTANCE instance, const char* caption, int32_t dpi, void* state) {
  const int32_t size = ScaleForDpi(kMainWindowSize, dpi);
  // The window starts hidden at the screen's origin, to be placed and shown later. The window
  // procedure receives state as lpCreateParams of WM_NCCREATE and WM_CREATE.
  return CreateWindowExA(WS_EX_ACCEPTFILES, kMainWindowClass, caption,
                         WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, size, size, nullptr,
                         nullptr, instance, state);
}

HWND CreateMainWindowChild(HINSTANCE instance, HWND parent, DWORD exStyle, const char* className,
                           const char* text, DWORD style, int id, HFONT font) {
  HWND child = CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0,
                               kFirstChildSize, kFirstChildSize, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                               nullptr);
  // A child with id 0 keeps the system font.
  if (child && id) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
  return child;
}

void PostSolveRequest(HWND mainWindow, HWND solveButton) {
  // Posted, not sent, so the caller returns before the request is handled. wParam 0 reads as
  // BN_CLICKED from control 0, so only lParam tells which button is meant.
  PostMessageA(mainWindow, WM_COMMAND, 0, reinterpret_cast<LPARAM>(solveButton));
}

void InvalidateMainWindow(HWND mainWindow) { InvalidateRect(mainWindow, nullptr, TRUE); }

void EndMainWindow(Canvas* backBuffer) {
  if (CanvasIsValid(backBuffer)) CanvasDestroy(backBuffer);
  PostQuitMessage(0);
}

bool ChangeMainWindowDpi(Theme* theme, WPARAM wParam) {
  if (!theme) return false;
  // Read before ChangeThemeDpi, which may update theme->dpi: true means a successful change to a
  // different value.
  const int32_t before = theme->dpi;
  return ChangeThemeDpi(*theme, LOWORD(wParam)) && theme->dpi != before;
}

void MoveToSuggestedRect(HWND window, LPARAM lParam) {
  const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
  if (suggested) {
    SetWindowPos(window, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void PlaceMainWindowChild(HWND child, int x, int y, int width, int height, bool invalidate) {
  if (!child) return;
  SetWindowPos(child, nullptr, x, y, width, height, kChildMove);
  if (invalidate) InvalidateRect(child, nullptr, TRUE);
}

LRESULT MainWindowHitTest(HWND window, WPARAM wParam, LPARAM lParam, int32_t dpi) {
  // Screen coordinates are signed: on a monitor left of the primary one, 0xFFF6 must become -10,
  // not 65526.
  POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ScreenToClient(window, &point);
  RECT client;
  GetClientRect(window, &client);
  if (!IsZoomed(window) && InSizingCorner(point.x, point.y, client.right, client.bottom, dpi)) {
    return HTBOTTOMRIGHT;
  }
  return DefWindowProcA(window, WM_NCHITTEST, wParam, lParam);
}

LRESULT MainWindowSizing(WPARAM edge, LPARAM lParam, int32_t dpi) {
  RECT* proposed = reinterpret_cast<RECT*>(lParam);
  // Neither flag set for an axis means its right or bottom edge gives way: WMSZ_TOPLEFT sets both,
  // WMSZ_RIGHT none.
  SizingEdges dragged = {edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT,
                         edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT};
  int32_t left = proposed->left;
  int32_t top = proposed->top;
  int32_t right = proposed->right;
  int32_t bottom = proposed->bottom;
  KeepMinimumSize(&left, &top, &right, &bottom, dragged, dpi);
  SetRect(proposed, left, top, right, bottom);
  return 1;
}

LRESULT MainWindowPowerBroadcast(HWND window, WPARAM wParam, LPARAM lParam) {
  constexpr WPARAM kPowerQuerySuspend = 0;  // the query whose answer allows suspending
  if (wParam == kPowerQuerySuspend) return 1;
  return DefWindowProcA(window, WM_POWERBROADCAST, wParam, lParam);
}

bool AnswerCommonMainWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   int32_t dpi, LRESULT* result) {
  switch (message) {
    case WM_NCHITTEST:
      *result = MainWindowHitTest(window, wParam, lParam, dpi);
      return true;
    case WM_SIZING:
      *result = MainWindowSizing(wParam, lParam, dpi);
      return true;
    // Answering 1 claims the background is erased, so the class brush never fills it before
    // painting.
    case WM_ERASEBKGND:
      *result = 1;
      return true;
    case WM_POWERBROADCAST:
      *result = MainWindowPowerBroadcast(window, wParam, lParam);
      return true;
    case WM_CLOSE:
      DestroyWindow(window);
      *result = 0;
      return true;
    // *result stays unwritten here, so the caller must answer the message itself.
    default:
      return false;
  }
}
