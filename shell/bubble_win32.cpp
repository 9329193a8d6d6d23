#include "shell/bubble.h"

#include <cstring>

#include "shell/dpi_scale.h"
#include "shell/shell_layout.h"
#include "shell/shell_program.h"
#include "shell/theme.h"
#include "shell/window_placement.h"
#include "shell/window_record.h"
#include "shell/window_support.h"

namespace {

constexpr UINT kFirstPeriod = 25;
constexpr int kCreatedX = 100;
constexpr int kCreatedY = 100;
constexpr int kCreatedWidth = 140;  // at 96 DPI, as the sizes below
constexpr int kCreatedHeight = 14;
constexpr int kPresentMargin = 2;

void HideIfVisible(HWND window) {
  if (IsWindowVisible(window)) ShowWindow(window, SW_HIDE);
}

void SplitTip(BubbleState& bubble, const char* text) {
  // strncpy adds no terminator when the text fills the limit, hence the next line. At most 255
  // characters are kept for both lines together.
  std::strncpy(bubble.title, text, kBubbleTextSize - 1);
  bubble.title[kBubbleTextSize - 1] = '\0';
  bubble.body[0] = '\0';
  char* lineFeed = std::strchr(bubble.title, '\n');
  if (lineFeed) {
    *lineFeed = '\0';
    // Cannot overflow: body is as large as title and receives a part of it.
    std::strcpy(bubble.body, lineFeed + 1);
  }
}

void MeasureTip(BubbleState& bubble, HWND window) {
  HDC dc = GetDC(window);
  const Theme& theme = *bubble.theme;
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  RECT box = {0, 0, 0, 0};
  // Without a body the height of this one line decides the tip's height, and with one it is used
  // for both lines.
  DrawTextA(dc, bubble.title, -1, &box, DT_CALCRECT | DT_NOPREFIX);
  bubble.lineWidth = box.right - box.left;
  bubble.lineHeight = box.bottom - box.top;
  SelectObject(dc, theme.fontItalic);
  box = {0, 0, 0, 0};
  DrawTextA(dc, bubble.body, -1, &box, DT_CALCRECT | DT_NOPREFIX);
  // The wider of the two lines sets the width: a title of 80 and a body of 120 give 120.
  if (box.right - box.left > bubble.lineWidth) bubble.lineWidth = box.right - box.left;
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
}

LRESULT ShowTip(BubbleState& bubble, HWND window, const char* text) {
  POINT cursor;
  GetCursorPos(&cursor);
  if (cursor.x == bubble.lastCursor.x && cursor.y == bubble.lastCursor.y) return 0;
  bubble.lastCursor = cursor;
  bubble.bubbleAge = 0;
  SplitTip(bubble, text);
  MeasureTip(bubble, window);
  // Within the work area of the cursor's monitor, which need not start at (0, 0).
  const RECT area = WorkAreaOf(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST));
  BubblePlacement placement;
  PlaceBubble(cursor.x - area.left, cursor.y - area.top, area.right - area.left,
              area.bottom - area.top, bubble.lineWidth, bubble.lineHeight,
              bubble.body[0] != '\0', bubble.theme->dpi, &bubble.xGap, &bubble.yGap, &placement);
  placement.x += area.left;
  placement.y += area.top;
  SetWindowPos(window, HWND_TOPMOST, placement.x, placement.y, placement.width, placement.height,
               SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER);
  PaintBubbleTip(bubble);
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  SendMessageA(window, WM_BUBBLE_FADEIN, 0, 0);
  return 0;
}

LRESULT ClearTip(BubbleState& bubble, HWND window) {
  bubble.bubbleAge = kBubbleClearedAge;
  SetBubbleOpacity(window, 0);
  HideIfVisible(window);
  // An empty title marks that there is no tip, which makes OnFadeIn ignore a later request.
  bubble.title[0] = '\0';
  bubble.body[0] = '\0';
  return 0;
}

LRESULT OnShow(BubbleState& bubble, HWND window, const char* text) {
  if (!text || !*text) return ClearTip(bubble, window);
  return ShowTip(bubble, window, text);
}

LRESULT OnFadeIn(BubbleState& bubble, HWND window) {
  if (bubble.title[0] == '\0') return 0;
  bubble.bubbleAge = 0;
  SetBubbleOpacity(window, kBubbleOpacity);
  // Shown without activation, so the keyboard focus stays where the user is working.
  if (!IsWindowVisible(window)) ShowWindow(window, SW_SHOWNOACTIVATE);
  return 0;
}

LRESULT OnCreate(BubbleState& bubble, HWND window) {
  bubble.window = window;
  bubble.bubbleAge = 0;
  bubble.xGap = kBubbleInitialGap;
  bubble.yGap = kBubbleInitialGap;
  const int32_t dpi = bubble.theme ? bubble.theme->dpi : kDesignDpi;
  SetWindowPos(window, nullptr, kCreatedX, kCreatedY, ScaleForDpi(kCreatedWidth, dpi),
               ScaleForDpi(kCreatedHeight, dpi), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  bubble.bubbleTimerPeriod = kFirstPeriod;
  SetTimer(window, kBubbleTimerId, kFirstPeriod, nullptr);
  SetBubbleOpacity(window, kBubbleOpacity);
  return 0;
}

void OnTimer(BubbleState& bubble, HWND window) {
  BubbleTick tick = BubbleTimerStep(&bubble.bubbleAge, bubble.bubbleTimerPeriod);
  SetBubbleOpacity(window, tick.opacity);
  if (tick.hidden) HideIfVisible(window);
  // Setting a timer with the same id replaces it and restarts its interval, so this is done just
  // when the period changes.
  if (tick.nextPeriod != bubble.bubbleTimerPeriod) {
    bubble.bubbleTimerPeriod = tick.nextPeriod;
    SetTimer(window, kBubbleTimerId, static_cast<UINT>(tick.nextPeriod), nullptr);
  }
}

void OnPaint(BubbleState& bubble, HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  RECT area = paint.rcPaint;
  if (IsRectEmpty(&area)) {
    area = client;
  } else {
    // Copies a little more than the update area, then trims it to the client area.
    InflateRect(&area, kPresentMargin, kPresentMargin);
    IntersectRect(&area, &area, &client);
  }
  PresentArea(dc, &area, &bubble.bubbleCanvas);
  EndPaint(window, &paint);
}

void OnDestroy(BubbleState& bubble, HWND window) {
  KillTimer(window, kBubbleTimerId);
  CanvasDestroy(&bubble.bubbleCanvas);
  // Cleared only if the record still names this window, so a successor's handle would survive.
  if (bubble.window == window) bubble.window = nullptr;
}

bool BubbleExists(const BubbleState& bubble) {
  return bubble.window && IsWindow(bubble.window);
}

BOOL CALLBACK HideIfBubble(HWND window, LPARAM) {
  // One byte more than the class name and its terminator, so a longer name with the same beginning
  // keeps an extra character and does not match.
  char name[sizeof kBubbleClass + 1] = "";
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpA(name, kBubbleClass) == 0) ShowWindow(window, SW_HIDE);
  // TRUE continues the enumeration through the thread's other windows.
  return TRUE;
}

}  // namespace

bool RegisterBubbleClass(HINSTANCE instance) {
  return RegisterShellClass(instance, kBubbleClass, CS_OWNDC | CS_SAVEBITS | CS_DROPSHADOW,
                            BubbleWindowProc);
}

LRESULT CALLBACK BubbleWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  BubbleState* bubble = AttachedRecord<BubbleState>(window, message, lParam);
  if (!bubble) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_BUBBLE_SHOW:
      return OnShow(*bubble, window, reinterpret_cast<const char*>(lParam));
    case WM_BUBBLE_FADEIN:
      return OnFadeIn(*bubble, window);
    case WM_CREATE:
      return OnCreate(*bubble, window);
    case WM_TIMER:
      if (wParam == kBubbleTimerId) OnTimer(*bubble, window);
      return 0;
    case WM_PAINT:
      OnPaint(*bubble, window);
      return 0;
    case WM_MOUSEMOVE:
      ShowWindow(window, SW_HIDE);
      return 0;
    case WM_SETCURSOR:
      return 0;
    case WM_SHOWWINDOW:
      if (wParam) {
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOSENDCHANGING | SWP_NOACTIVATE);
      }
      break;
    case WM_DESTROY:
      OnDestroy(*bubble, window);
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

int ShowBubble(BubbleState& bubble, HWND owner, const char* text) {
  if (!text || !*text) {
    if (!BubbleExists(bubble)) return 0;
    SendMessageA(bubble.window, WM_BUBBLE_SHOW, 0, 0);
    return 1;
  }
  if (!BubbleExists(bubble)) {
    // Drops a handle whose window no longer exists; OnCreate fills it in again.
    bubble.window = nullptr;
    CreateWindowExA(WS_EX_NOACTIVATE | WS_EX_TOPMOST, kBubbleClass, "", WS_POPUP, 0, 0, 32, 32,
                    owner, nullptr, ShellInstance(), &bubble);
    if (!BubbleExists(bubble)) return 0;
  }
  // SendMessageA returns after the tip has been handled and SplitTip copies the text, so the
  // caller's string need not outlive this call.
  SendMessageA(bubble.window, WM_BUBBLE_SHOW, 0, reinterpret_cast<LPARAM>(text));
  return 1;
}

// Finds the bubble by its class name among the thread's windows, so no record is needed; the tip's
// text and age stay unchanged.
void HideBubble() { EnumThreadWindows(GetCurrentThreadId(), HideIfBubble, 0); }
