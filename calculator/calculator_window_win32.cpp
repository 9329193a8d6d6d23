#include "calculator/calculator_window.h"

#include "calculator/calculator_layout.h"
#include "resources/calculator_resources.h"
#include "shell/main_window.h"
#include "shell/status_bar.h"
#include "shell/theme.h"
#include "shell/window_support.h"

namespace {

constexpr int32_t INITIAL_STATUS_SIZE = 32;

void PlaceChild(HWND child, const ChildPlacement& place, bool invalidate) {
  PlaceMainWindowChild(child, place.x, place.y, place.width, place.height, invalidate);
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
  if (state->inputEdit) AttachInputHistory(*state);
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
  CalculatorWindow* state = nullptr;
  LRESULT answer = 0;
  if (AnswerMainWindowMessage(window, message, wParam, lParam, &state, &answer)) return answer;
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
    case WM_DROPFILES:
      DiscardDroppedFiles(wParam);
      return 0;
    case WM_DESTROY:
      OnDestroy(*state);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
