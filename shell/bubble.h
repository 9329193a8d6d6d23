// Bubble tips: a small borderless, slightly see-through window beside the cursor with a title
// line and an italic second line, faded out after two seconds. At most one per process.
#pragma once

#include <windows.h>

#include <cstdint>

#include "engine/engine.h"
#include "shell/theme.h"

constexpr char kBubbleClass[] = "PellixGlass_Bubble";
constexpr UINT WM_BUBBLE_SHOW = WM_APP + 1;    // lParam = tip text, or null / empty to clear
constexpr UINT WM_BUBBLE_FADEIN = WM_APP + 2;  // restarts the visible period of the tip
constexpr UINT_PTR kBubbleTimerId = 2;
constexpr int kBubbleTextSize = 256;

// The bubble's state record: kept by the program's main window record, handed to the bubble
// window as its creation parameter and kept in its user data.
struct BubbleState {
  const Theme* theme;  // the tips' fonts; set before the first tip
  HWND window;  // null until the first tip; cleared when the window is destroyed
  char title[kBubbleTextSize];
  char body[kBubbleTextSize];
  POINT lastCursor;
  int32_t lineWidth;
  int32_t lineHeight;
  int32_t xGap;
  int32_t yGap;
  int32_t bubbleAge;          // milliseconds since the tip was shown; 9999 once cleared
  int32_t bubbleTimerPeriod;  // 25 or 100
  Canvas bubbleCanvas;
};

// Registers the class (own device context, save bits, drop shadow).
bool RegisterBubbleClass(HINSTANCE instance);

LRESULT CALLBACK BubbleWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// With a text ("title\nbody" or one line): creates the bubble of bubble (owned by owner) if
// needed, then shows the tip beside the cursor, unless the cursor has not moved since the last
// tip. Returns 1. With a null or empty text: clears and hides the tip; returns 0 when there
// was no bubble.
int ShowBubble(BubbleState& bubble, HWND owner, const char* text);

// Hides the calling thread's bubble at once (no fade), whoever keeps its record: the dialogs
// hide it without knowing the program's windows.
void HideBubble();

// Paints the measured tip of bubble into its back buffer (bubble_paint_win32.cpp).
void PaintBubbleTip(BubbleState& bubble);

// Makes the window see-through with a constant opacity (0 to 255; negative counts as 0), or
// plainly opaque again for 256 and more. False where the system has no layered windows.
bool SetBubbleOpacity(HWND window, int opacity);
