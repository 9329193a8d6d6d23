// A small window of the shell for screenshots: a status bar with an ordinary text, an alert
// and a progress bar, a bubble tip, then the About box. Each stage is captured from the
// screen into OUTPUT_DIR/<name>.bmp.   shell_demo.exe OUTPUT_DIR
#include <windows.h>

#include <string>

#include "engine/engine.h"
#include "resources/shell_resources.h"
#include "shell/about_dialog.h"
#include "shell/bubble.h"
#include "shell/message_pump.h"
#include "shell/product.h"
#include "shell/status_bar.h"
#include "shell/theme.h"
#include "shell/window_placement.h"
#include "tools/artwork/screen_capture.h"

namespace {

constexpr char kDemoClass[] = "PellixGlass_Main";
constexpr int kClientWidth = 520;
constexpr int kClientHeight = 220;
// DemoProc compares WM_TIMER's wParam with this, so other timers on the window do not advance the
// stages.
constexpr UINT_PTR kStageTimer = 7;
constexpr UINT kStagePeriod = 700;
constexpr int kCaptureMargin = 24;

std::string outputDir = ".";
HWND statusWindow = nullptr;
Theme theme;                    // the demo's one theme
StatusBarState statusBarState;  // the demo's status bar record
BubbleState bubble;             // the demo's bubble record
Canvas backBuffer = {};
// The stage that the next timer tick will run.
int stage = 0;

void CaptureScreen(RECT area, const char* name) {
  CaptureScreenToBmp(area, (outputDir + "\\" + name + ".bmp").c_str());
}

void CaptureWindow(HWND window, int margin, const char* name) {
  RECT area;
  GetWindowRect(window, &area);
  // Grows the rectangle by margin on all four sides; 0 captures exactly the window.
  InflateRect(&area, margin, margin);
  CaptureScreen(area, name);
}

BOOL CALLBACK MatchAboutBox(HWND window, LPARAM result) {
  char title[64] = "";
  GetWindowTextA(window, title, sizeof title);
  // Matches on the start of the title only. Enumeration goes on after a match, so the last
  // matching window of the thread wins.
  if (std::string(title).rfind("About ", 0) == 0) *reinterpret_cast<HWND*>(result) = window;
  return TRUE;
}

HWND FindAboutBox() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), MatchAboutBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

void ShowProgress(int percent) {
  SendMessageA(statusWindow, WM_STATUS_PROGRESS, 0, percent);
  // Invalidating and then updating makes the bar repaint before this returns, so the capture that
  // follows shows the new percentage.
  InvalidateRect(statusWindow, nullptr, FALSE);
  UpdateWindow(statusWindow);
}

void RunStage(HWND window) {
  // The counter moves on before the stage's work starts. That matters for stages that handle
  // messages themselves: a tick arriving meanwhile runs the next stage and not the same one again.
  switch (stage++) {
    case 0:
      SetStatusText(statusWindow, "START-UP\nAll Systems GO!!");
      CaptureWindow(statusWindow, 0, "status_normal");
      break;
    case 1:
      SetStatusText(statusWindow, "MATRIX\nMatrix Solution Error!!!");
      CaptureWindow(statusWindow, 0, "status_alert");
      break;
    case 2:
      SetStatusText(statusWindow, "MATRIX Solution\nFinding Determinant, Block 4 of 11");
      ShowProgress(41);
      CaptureWindow(statusWindow, 0, "status_progress");
      break;
    case 3: {
      RECT client;
      // Despite its name this holds the whole window's screen rectangle, frame included, so the
      // cursor lands 120 right of and 60 below the window's outer corner.
      GetWindowRect(window, &client);
      SetCursorPos(client.left + 120, client.top + 60);
      ShowBubble(bubble, window, "Coefficient Matrix [1,2]\nValue = 3-j4 ... Click to change");
      // Handles messages for a while so that the bubble can appear and paint before its rectangle
      // is read.
      PumpMessages(window, 200, false);
      RECT area;
      GetWindowRect(bubble.window, &area);
      // Reaches 144 pixels left of the bubble and 84 above it, but just 24 beyond its right and
      // bottom edges, to take in some of the window around it.
      area.left -= 120 + kCaptureMargin;
      area.top -= 60 + kCaptureMargin;
      area.right += kCaptureMargin;
      area.bottom += kCaptureMargin;
      CaptureScreen(area, "bubble");
      break;
    }
    case 4:
      HideBubble();
      SetStatusText(statusWindow, "HELP\nAbout Orvelle Math");
      // The later stages run from timer ticks while this call is still showing the box; stage 7
      // captures and closes it. Only then does the quit message below get posted, which ends the
      // main loop.
      ShowAboutDialog(window, theme, "Matrix");
      PostQuitMessage(0);
      break;
    case 5:
    case 6:
      break;  // the About box scrolls for a moment
    // Comes three ticks after the box was opened, about 2.1 seconds at 700 ms each.
    case 7: {
      HWND box = FindAboutBox();
      if (box) {
        CaptureWindow(box, 0, "about");
        // Posted rather than sent, so this timer handler returns before the box acts on the
        // cancel.
        PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
      }
      break;
    }
    default:
      break;
  }
}

void PaintBackground(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  // The buffer is replaced only when it is missing or too small. The 32 spare pixels let the
  // window grow a little without a new one: a 520 by 220 client area asks for 552 by 252.
  if (!CanvasIsValid(&backBuffer) || backBuffer.width < client.right ||
      backBuffer.height < client.bottom) {
    CanvasDestroy(&backBuffer);
    CanvasCreate(&backBuffer, client.right + 32, client.bottom + 32, 0);
  }
  Canvas* tile = &theme.tileCanvas;
  // Corners are given as last pixels, hence the -1: a client area 520 wide runs from 0 to 519.
  FillTiled(&backBuffer, 0, 0, client.right - 1, client.bottom - 1, tile, 0, 0, tile->width - 1,
            tile->height - 1, 0);
  CanvasPresent(dc, 0, 0, client.right - 1, client.bottom - 1, &backBuffer, 0, 0,
                client.right - 1, client.bottom - 1);
  EndPaint(window, &paint);
}

LRESULT CALLBACK DemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      // Keeps the bar 24 pixels high along the bottom edge; with a client height of 220 its top is
      // at 196.
      MoveWindow(statusWindow, 0, HIWORD(lParam) - 24, LOWORD(lParam), 24, TRUE);
      return 0;
    case WM_PAINT:
      PaintBackground(window);
      return 0;
    case WM_TIMER:
      if (wParam == kStageTimer) RunStage(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  if (commandLine && *commandLine) outputDir = commandLine;
  EngineInit();
  SetCheckerPattern(0xebebf5, 0x9391bf);
  if (!LoadTheme(theme, kDesignDpi)) return 1;  // the screenshots are of the 96-DPI design
  bubble.theme = &theme;
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = DemoProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROGRAM));
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = theme.windowBrush;
  windowClass.lpszClassName = kDemoClass;
  RegisterClassExA(&windowClass);
  RegisterStatusBarClass(instance);
  RegisterBubbleClass(instance);

  HWND window = CreateWindowExA(0, kDemoClass, ORVELLE_PRODUCT_TITLE " | Shell demo",
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 300, 200, nullptr,
                                nullptr, instance, nullptr);
  statusWindow = CreateStatusBar(instance, window, theme, &statusBarState);
  SetClientSize(window, kClientWidth, kClientHeight);
  CenterWindowOver(window, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  SetStatusText(statusWindow, "START-UP\nStarting...");
  PumpMessages(window, 100, false);
  SetTimer(window, kStageTimer, kStagePeriod, nullptr);
  RunMessageLoop(window, nullptr);
  FreeTheme(theme);
  EngineShutdown(0);
  return 0;
}
