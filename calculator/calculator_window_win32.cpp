#include "calculator/calculator_window.h"

#include "calculator/calculator_layout.h"
#include "resources/calculator_resources.h"
#include "shell/status_bar.h"
#include "shell/theme.h"
#include "shell/window_support.h"

namespace {

constexpr int32_t INITIAL_STATUS_SIZE = 32;
constexpr UINT CHILD_MOVE = SWP_NOZORDER | SWP_SHOWWINDOW;

CalculatorWindow* StateOf(HWND window) {
  return reinterpret_cast<CalculatorWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void OnNcCreate(HWND window, LPARAM lParam) {
  CREATESTRUCTA* creation = reinterpret_cast<CREATESTRUCTA*>(lParam);
  CalculatorWindow* state = static_cast<CalculatorWindow*>(creation->lpCreateParams);
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  if (state) state->mainWindow = window;
}

// Moves a child and invalidates it when asked. The main window is sized while it is being
// created, before its children exist: a null child is left alone (a null window would
// invalidate the whole desktop).
void PlaceChild(HWND child, const ChildPlacement& place, bool invalidate) {
  if (!child) return;
  SetWindowPos(child, nullptr, place.x, place.y, place.width, place.height, CHILD_MOVE);
  if (invalidate) InvalidateRect(child, nullptr, TRUE);
}

// Moves the children for the client area and invalidates everything.
void LayOutChildren(CalculatorWindow& state, HWND window) {
  RECT client;
  GetClientRect(window, &client);
  CalculatorLayout layout = LayOutCalculator(client.right, client.bottom);
  state.panelTop = layout.panelTop;
  PlaceChild(state.statusBar, layout.statusBar, false);
  PlaceChild(state.inputEdit, layout.inputEdit, true);
  PlaceChild(state.solveButton, layout.solveButton, true);
  InvalidateRect(window, nullptr, TRUE);
}

void OnSize(CalculatorWindow& state, HWND window) { LayOutChildren(state, window); }

void OnPaint(CalculatorWindow& state) { PaintCalculator(state); }

void OnSetFocus(const CalculatorWindow& state) {
  if (state.inputEdit) SetFocus(state.inputEdit);
}

LRESULT OnHitTest(HWND window, WPARAM wParam, LPARAM lParam) {
  POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ScreenToClient(window, &point);
  RECT client;
  GetClientRect(window, &client);
  if (!IsZoomed(window) && InSizingCorner(point.x, point.y, client.right, client.bottom)) {
    return HTBOTTOMRIGHT;
  }
  return DefWindowProcA(window, WM_NCHITTEST, wParam, lParam);
}

LRESULT OnSizing(WPARAM edge, LPARAM lParam) {
  RECT* proposed = reinterpret_cast<RECT*>(lParam);
  SizingEdges dragged = {edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT,
                         edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT};
  int32_t left = proposed->left;
  int32_t top = proposed->top;
  int32_t right = proposed->right;
  int32_t bottom = proposed->bottom;
  KeepMinimumSize(&left, &top, &right, &bottom, dragged);
  SetRect(proposed, left, top, right, bottom);
  return 1;
}

LRESULT OnPowerBroadcast(HWND window, WPARAM wParam, LPARAM lParam) {
  constexpr WPARAM POWER_QUERY_SUSPEND = 0;  // the query whose answer allows suspending
  if (wParam == POWER_QUERY_SUSPEND) return 1;
  return DefWindowProcA(window, WM_POWERBROADCAST, wParam, lParam);
}

void OnDestroy(CalculatorWindow& state) {
  if (CanvasIsValid(&state.backBuffer)) CanvasDestroy(&state.backBuffer);
  PostQuitMessage(0);
}

HWND CreateChild(HINSTANCE instance, HWND parent, DWORD exStyle, const char* className,
                 const char* text, DWORD style, int id) {
  HWND child = CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0,
                               INITIAL_STATUS_SIZE, INITIAL_STATUS_SIZE, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                               nullptr);
  if (child && id) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(theme.fontNormal), 0);
  return child;
}

}  // namespace

HWND CreateCalculatorWindows(HINSTANCE instance, CalculatorWindow* state) {
  HWND main = CreateWindowExA(WS_EX_ACCEPTFILES, "PellixGlass_Main", CALCULATOR_TITLE,
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, MAIN_WINDOW_SIZE,
                              MAIN_WINDOW_SIZE, nullptr, nullptr, instance, state);
  if (!main) return nullptr;
  state->statusBar = CreateChild(instance, main, 0, STATUS_BAR_CLASS, "", 0, 0);
  state->inputEdit = CreateChild(instance, main, WS_EX_STATICEDGE, "edit", CALCULATOR_SAMPLE_INPUT,
                                 ES_LEFT | ES_LOWERCASE, IDC_INPUT_EDIT);
  state->solveButton = CreateChild(instance, main, WS_EX_NOPARENTNOTIFY, "button", "Solve",
                                   BS_PUSHBUTTON, IDC_SOLVE_BUTTON);
  LayOutChildren(*state, main);
  ResetGraphPlot(state->graph);
  PostSolveRequest(*state);
  return main;
}

void PostSolveRequest(const CalculatorWindow& state) {
  PostMessageA(state.mainWindow, WM_COMMAND, 0, reinterpret_cast<LPARAM>(state.solveButton));
}

void InvalidateCalculator(const CalculatorWindow& state) {
  InvalidateRect(state.mainWindow, nullptr, TRUE);
}

LRESULT CALLBACK CalculatorWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) OnNcCreate(window, lParam);
  CalculatorWindow* state = StateOf(window);
  if (!state) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      return 0;
    case WM_SIZE:
      OnSize(*state, window);
      break;
    case WM_PAINT:
      OnPaint(*state);
      return 0;
    case WM_COMMAND:
      OnCalculatorCommand(*state, wParam, lParam);
      return 0;
    case WM_INITMENUPOPUP:
      OnCalculatorMenuPopup(*state);
      return 0;
    case WM_SETFOCUS:
      OnSetFocus(*state);
      return 0;
    case WM_NCHITTEST:
      return OnHitTest(window, wParam, lParam);
    case WM_SIZING:
      return OnSizing(wParam, lParam);
    case WM_ERASEBKGND:
      return 1;
    case WM_POWERBROADCAST:
      return OnPowerBroadcast(window, wParam, lParam);
    case WM_DROPFILES:
      DiscardDroppedFiles(wParam);
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      OnDestroy(*state);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
