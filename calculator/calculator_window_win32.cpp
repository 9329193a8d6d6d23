/*
 * Builds the Calculator main window with its children and routes its messages through a table of
 * handlers that share one CalculatorWindow record. Creation, resizing and a DPI change all go
 * through LayOutChildren, which stores the layout that painting later reads. Commands go through
 * OnCommand, which tells assistive technology what changed once the command is done.
 */
#include "calculator/calculator_window.h"

#include "calculator/calculator_layout.h"
#include "resources/calculator_resources.h"
#include "shell/main_window.h"
#include "shell/status_bar.h"

namespace {

void PlaceChild(HWND child, const ChildPlacement& place, bool invalidate) {
  PlaceMainWindowChild(child, place.x, place.y, place.width, place.height, invalidate);
}

// Moves the children for the client area at the window's DPI and invalidates everything.
void LayOutChildren(CalculatorWindow& state) {
  RECT client;
  GetClientRect(state.mainWindow, &client);
  const int32_t dpi = CalculatorDpi(state);
  const CalculatorLayout layout = LayOutCalculator(client.right, client.bottom, dpi);
  state.layout = layout;
  state.graphGeometry = GraphGeometryAt(dpi);
  state.panelTop = layout.panelTop;
  PlaceChild(state.statusBar, layout.statusBar, false);
  PlaceChild(state.inputEdit, layout.inputEdit, true);
  PlaceChild(state.solveButton, layout.solveButton, true);
  // The wrap edge has to be stored first, because UpdateTypesetReading breaks the reading at
  // typesetRight.
  state.typesetRight = TypesetRightFor(state, client.right, client.bottom);
  UpdateTypesetReading(state);
  InvalidateRect(state.mainWindow, nullptr, TRUE);
}

// A command, then the accessibility events for what it changed.
void OnCommand(CalculatorWindow& state, WPARAM wParam, LPARAM lParam) {
  // The announcement compares the window with what was last told, so it has to follow the
  // command's changes.
  OnCalculatorCommand(state, wParam, lParam);
  AnnounceCalculatorChanges(state);
}

void OnSetFocus(CalculatorWindow& state) {
  if (state.inputEdit) SetFocus(state.inputEdit);
}

// The entries are matched to the handler slots by position, so their order must follow the members
// of MainWindowHandlers.
constexpr MainWindowHandlers<CalculatorWindow> kCalculatorHandlers = {
    nullptr,                // create
    LayOutChildren,         // size
    PaintCalculator,        // paint
    OnCommand,              // command
    OnCalculatorMenuPopup,  // menuPopup
    OnSetFocus,             // setFocus
    nullptr,                // mouseMove
    nullptr,                // leftButtonDown
    nullptr,                // leftButtonUp
    nullptr,                // dropFiles: discarded
    nullptr,                // close: at once
    nullptr,                // dpiChanged
    FillCalculatorTree,     // accessibleTree
};

}  // namespace

// Child layout and graph geometry both take their DPI from here, which keeps them at the same
// scale.
int32_t CalculatorDpi(const CalculatorWindow& state) {
  static_cast<void>(state);  // the theme is made for 96 DPI only so far
  return kDesignDpi;
}

void OnCalculatorDpiChanged(CalculatorWindow& state) {
  const WPARAM font = reinterpret_cast<WPARAM>(state.theme->fontNormal);
  // FALSE asks for no redraw at once; LayOutChildren below invalidates the controls and the window
  // anyway.
  if (state.inputEdit) SendMessageA(state.inputEdit, WM_SETFONT, font, FALSE);
  if (state.solveButton) SendMessageA(state.solveButton, WM_SETFONT, font, FALSE);
  LayOutChildren(state);
}

HWND CreateCalculatorWindows(HINSTANCE instance, Theme& theme, CalculatorWindow* state) {
  // Set before the window exists, since its procedure works on this record as soon as messages
  // arrive.
  state->theme = &theme;
  HWND main = CreateMainWindow(instance, kCalculatorCaption, state);
  if (!main) return nullptr;
  state->statusBar = CreateStatusBar(instance, main, theme, &state->statusBarState);
  state->inputEdit = CreateMainWindowChild(instance, main, WS_EX_STATICEDGE, "edit",
                                           kCalculatorSampleInput, ES_LEFT | ES_LOWERCASE,
                                           IDC_INPUT_EDIT, theme.fontNormal);
  // Needs the edit box to exist, and is passed over if that could not be created; only a missing
  // main window makes the whole creation return null.
  if (state->inputEdit) AttachInputHistory(*state);
  state->solveButton = CreateMainWindowChild(instance, main, WS_EX_NOPARENTNOTIFY, "button",
                                             "Solve", BS_PUSHBUTTON, IDC_SOLVE_BUTTON,
                                             theme.fontNormal);
  LayOutChildren(*state);
  ResetGraphPlot(state->graph);
  // Taken before the Solve request is posted, so the first solve is compared with the start-up
  // contents.
  AnnounceCalculatorChanges(*state);  // the first tells nothing: it only takes the tree
  // Posted rather than run here: the request waits in the queue until the program's message loop
  // fetches it.
  PostSolveRequest(main, state->solveButton);
  return main;
}

LRESULT CALLBACK CalculatorWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainWindowMessage(kCalculatorHandlers, window, message, wParam, lParam);
}
