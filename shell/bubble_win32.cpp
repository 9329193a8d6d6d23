#include "shell/bubble.h"

#include <cstring>

#include "shell/shell_layout.h"
#include "shell/shell_program.h"
#include "shell/theme.h"
#include "shell/window_support.h"

BubbleState bubble;

void PaintBubbleTip();  // bubble_paint_win32.cpp

namespace {

constexpr UINT FIRST_PERIOD = 25;
constexpr int CREATED_X = 100;
constexpr int CREATED_Y = 100;
constexpr int CREATED_WIDTH = 140;
constexpr int CREATED_HEIGHT = 14;
constexpr int PRESENT_MARGIN = 2;

void HideIfVisible(HWND window) {
  if (IsWindowVisible(window)) ShowWindow(window, SW_HIDE);
}

void SplitTip(const char* text) {
  std::strncpy(bubble.title, text, BUBBLE_TEXT_SIZE - 1);
  bubble.title[BUBBLE_TEXT_SIZE - 1] = '\0';
  bubble.body[0] = '\0';
  char* lineFeed = std::strchr(bubble.title, '\n');
  if (lineFeed) {
    *lineFeed = '\0';
    std::strcpy(bubble.body, lineFeed + 1);
  }
}

void MeasureTip(HWND window) {
  HDC dc = GetDC(window);
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  RECT box = {0, 0, 0, 0};
  DrawTextA(dc, bubble.title, -1, &box, DT_CALCRECT | DT_NOPREFIX);
  bubble.lineWidth = box.right - box.left;
  bubble.lineHeight = box.bottom - box.top;
  SelectObject(dc, theme.fontItalic);
  box = {0, 0, 0, 0};
  DrawTextA(dc, bubble.body, -1, &box, DT_CALCRECT | DT_NOPREFIX);
  if (box.right - box.left > bubble.lineWidth) bubble.lineWidth = box.right - box.left;
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
}

LRESULT ShowTip(HWND window, const char* text) {
  POINT cursor;
  GetCursorPos(&cursor);
  if (cursor.x == bubble.lastCursor.x && cursor.y == bubble.lastCursor.y) return 0;
  bubble.lastCursor = cursor;
  bubble.bubbleAge = 0;
  SplitTip(text);
  MeasureTip(window);
  BubblePlacement placement;
  PlaceBubble(cursor.x, cursor.y, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
              bubble.lineWidth, bubble.lineHeight, bubble.body[0] != '\0', &bubble.xGap,
              &bubble.yGap, &placement);
  SetWindowPos(window, HWND_TOPMOST, placement.x, placement.y, placement.width, placement.height,
               SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER);
  PaintBubbleTip();
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  SendMessageA(window, WM_BUBBLE_FADEIN, 0, 0);
  return 0;
}

LRESULT ClearTip(HWND window) {
  bubble.bubbleAge = BUBBLE_CLEARED_AGE;
  SetBubbleOpacity(window, 0);
  HideIfVisible(window);
  bubble.title[0] = '\0';
  bubble.body[0] = '\0';
  return 0;
}

LRESULT OnShow(HWND window, const char* text) {
  if (!text || !*text) return ClearTip(window);
  return ShowTip(window, text);
}

LRESULT OnFadeIn(HWND window) {
  if (bubble.title[0] == '\0') return 0;
  bubble.bubbleAge = 0;
  SetBubbleOpacity(window, BUBBLE_OPACITY);
  if (!IsWindowVisible(window)) ShowWindow(window, SW_SHOWNOACTIVATE);
  return 0;
}

LRESULT OnCreate(HWND window) {
  bubble.window = window;
  bubble.bubbleAge = 0;
  bubble.xGap = BUBBLE_INITIAL_GAP;
  bubble.yGap = BUBBLE_INITIAL_GAP;
  SetWindowPos(window, nullptr, CREATED_X, CREATED_Y, CREATED_WIDTH, CREATED_HEIGHT,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  bubble.bubbleTimerPeriod = FIRST_PERIOD;
  SetTimer(window, BUBBLE_TIMER_ID, FIRST_PERIOD, nullptr);
  SetBubbleOpacity(window, BUBBLE_OPACITY);
  return 0;
}

void OnTimer(HWND window) {
  BubbleTick tick = BubbleTimerStep(&bubble.bubbleAge, bubble.bubbleTimerPeriod);
  SetBubbleOpacity(window, tick.opacity);
  if (tick.hidden) HideIfVisible(window);
  if (tick.nextPeriod != bubble.bubbleTimerPeriod) {
    bubble.bubbleTimerPeriod = tick.nextPeriod;
    SetTimer(window, BUBBLE_TIMER_ID, static_cast<UINT>(tick.nextPeriod), nullptr);
  }
}

void OnPaint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  RECT area = paint.rcPaint;
  if (IsRectEmpty(&area)) {
    area = client;
  } else {
    InflateRect(&area, PRESENT_MARGIN, PRESENT_MARGIN);
    IntersectRect(&area, &area, &client);
  }
  PresentArea(dc, &area, &bubble.bubbleCanvas);
  EndPaint(window, &paint);
}

void OnDestroy(HWND window) {
  KillTimer(window, BUBBLE_TIMER_ID);
  CanvasDestroy(&bubble.bubbleCanvas);
  if (bubble.window == window) bubble.window = nullptr;
}

bool BubbleExists() {
  return bubble.window && IsWindow(bubble.window);
}

}  // namespace

bool RegisterBubbleClass(HINSTANCE instance) {
  return RegisterShellClass(instance, BUBBLE_CLASS, CS_OWNDC | CS_SAVEBITS | CS_DROPSHADOW,
                            BubbleWindowProc);
}

LRESULT CALLBACK BubbleWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_BUBBLE_SHOW:
      return OnShow(window, reinterpret_cast<const char*>(lParam));
    case WM_BUBBLE_FADEIN:
      return OnFadeIn(window);
    case WM_CREATE:
      return OnCreate(window);
    case WM_TIMER:
      if (wParam == BUBBLE_TIMER_ID) OnTimer(window);
      return 0;
    case WM_PAINT:
      OnPaint(window);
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
      OnDestroy(window);
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

int ShowBubble(const char* text) {
  if (!text || !*text) {
    if (!BubbleExists()) return 0;
    SendMessageA(bubble.window, WM_BUBBLE_SHOW, 0, 0);
    return 1;
  }
  if (!BubbleExists()) {
    bubble.window = nullptr;
    CreateWindowExA(WS_EX_NOACTIVATE | WS_EX_TOPMOST, BUBBLE_CLASS, "", WS_POPUP, 0, 0, 32, 32,
                    shellProgram.mainWindow, nullptr, ShellInstance(), nullptr);
    if (!BubbleExists()) return 0;
  }
  SendMessageA(bubble.window, WM_BUBBLE_SHOW, 0, reinterpret_cast<LPARAM>(text));
  return 1;
}

void HideBubble() {
  if (BubbleExists()) ShowWindow(bubble.window, SW_HIDE);
}
