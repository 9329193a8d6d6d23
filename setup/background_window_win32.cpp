#include "setup/background_window.h"

#include "resources/setup_resources.h"
#include "setup/letterbox.h"
#include "shell/window_record.h"

namespace {

// The picture attached at WM_NCCREATE; null for a window created without one.
const BackgroundPicture* PictureOf(HWND window) {
  return AttachedRecord<const BackgroundPicture>(window, WM_NULL, 0);
}

LRESULT OnNcCreate(HWND window, WPARAM wParam, LPARAM lParam) {
  AttachedRecord<const BackgroundPicture>(window, WM_NCCREATE, lParam);
  return DefWindowProcA(window, WM_NCCREATE, wParam, lParam);
}

LRESULT OnPaint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  const BackgroundPicture* picture = PictureOf(window);
  if (picture) {
    PaintSetupBackground(dc, client.right, client.bottom, *picture);
  } else {
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  EndPaint(window, &paint);
  return 0;
}

LRESULT OnSize(HWND window) {
  InvalidateRect(window, nullptr, TRUE);
  return 0;
}

LRESULT OnClose(HWND window) {
  DestroyWindow(window);
  return 0;
}

LRESULT OnDestroy() {
  PostQuitMessage(0);
  return 0;
}

}  // namespace

void PaintSetupBackground(HDC dc, int width, int height, const BackgroundPicture& picture) {
  const Letterbox box = PlaceLetterbox(width, height, picture.aspect);
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  const RECT above = {0, 0, width, box.pictureTop};
  const RECT below = {0, box.pictureTop + box.pictureHeight, width, height};
  FillRect(dc, &above, black);
  FillRect(dc, &below, black);
  int previousMode = SetStretchBltMode(dc, HALFTONE);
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
    case WM_ERASEBKGND:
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

bool CreateSetupBackground(SetupContext& context, const BackgroundPicture* picture) {
  WNDCLASSA windowClass = {};
  windowClass.style = CS_PARENTDC;
  windowClass.lpfnWndProc = SetupBackgroundProc;
  windowClass.hInstance = context.instance;
  windowClass.hIcon = LoadIconA(context.instance, MAKEINTRESOURCEA(IDI_SETUP));
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  windowClass.lpszClassName = kSetupBackgroundClass;
  RegisterClassA(&windowClass);  // already registered by an earlier call: the same class

  RECT desktop;
  GetWindowRect(GetDesktopWindow(), &desktop);
  HWND window = CreateWindowExA(0, kSetupBackgroundClass, kSetupBackgroundTitle,
                                WS_POPUP | WS_VISIBLE | WS_MAXIMIZE | WS_DLGFRAME, 0, 0,
                                desktop.right - desktop.left + 1, desktop.bottom - desktop.top + 1,
                                nullptr, nullptr, context.instance,
                                const_cast<BackgroundPicture*>(picture));
  if (!window) return false;
  context.background = window;
  ShowWindow(window, SW_SHOWMAXIMIZED);
  UpdateWindow(window);
  return true;
}
