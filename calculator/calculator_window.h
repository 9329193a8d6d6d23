// Calculator's main window: the state it keeps, its creation and its procedure. Commands and
// painting live in their own files; every handler receives the state record explicitly.
#pragma once

#include <windows.h>

#include <cstdint>

#include "calc/calculator_state.h"
#include "calc/token.h"
#include "calculator/calculator_layout.h"
#include "calculator/graph_model.h"
#include "calculator/input_history.h"
#include "calculator/typeset_reading.h"
#include "engine/engine.h"
#include "shell/accessible_tree.h"
#include "shell/product.h"
#include "shell/program_dir.h"
#include "shell/status_bar.h"
#include "shell/theme.h"

// The main window's caption.
constexpr char kCalculatorCaption[] = ORVELLE_PRODUCT_TITLE " | Calculator";
constexpr char kCalculatorSampleInput[] = " y=(5e-3x)(7sin(x)+j3)^(cos(x))";
constexpr int kInputTextSize = kInputLineLength + 1;  // the input line and its terminator
constexpr int kDisplayTextSize = 512;  // answer, typesetting message, evaluation error

// One per program; lives as long as the process.
struct CalculatorWindow {
  CalculatorState* calculator;  // the variables, ans and the angle mode; set before creation
  Theme* theme;                 // set at creation
  HWND mainWindow;
  HWND statusBar;
  StatusBarState statusBarState;          // the status bar window's record
  HWND inputEdit;
  HWND solveButton;
  char programDir[kProgramPathSize];
  Canvas backBuffer;
  CalculatorLayout layout;                // of the last WM_SIZE or DPI change
  GraphGeometry graphGeometry;            // the graph's lengths at the layout's DPI
  int32_t panelTop;                       // layout.panelTop
  int32_t typesetRight;                   // the typeset reading wraps before this x
  char inputText[kInputTextSize];         // as last read from the edit box, lower case
  char answerText[kDisplayTextSize];      // empty while there is no answer
  TypesetReading reading;                 // of inputText, laid out by UpdateTypesetReading
  char typesetMessage[kDisplayTextSize];  // the tokenizer's warning of the reading
  char evalError[kDisplayTextSize];
  bool graphShown;                        // the graph is drawn instead of the answer
  GraphPlot graph;
  InputHistory history;                   // the lines solved in this run
  WNDPROC inputEditProc;                  // the edit box's own procedure
  AccessibleSnapshot announced;           // what assistive technology was last told
};

// The DPI the window lays out and draws at: its theme's.
int32_t CalculatorDpi(const CalculatorWindow& state);

// Creates the main window (hidden, at (0, 0), 500 x 500), drawn with theme, with its status
// bar, input edit box and Solve button, sets the graph to its start (ResetGraphPlot) and posts
// the start-up Solve request. The main window's procedure works on state. Returns the main
// window, or null when it could not be created.
HWND CreateCalculatorWindows(HINSTANCE instance, Theme& theme, CalculatorWindow* state);

// The procedure of the "PellixGlass_Main" class in Calculator: the shell's
// DispatchMainWindowMessage with Calculator's handlers (layout, paint, commands, menu, focus
// to the input box).
LRESULT CALLBACK CalculatorWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// WM_PAINT (calculator_paint_win32.cpp): the back-buffer paint frame around
// DrawCalculatorWindow, which draws everything for a client area of client.right x
// client.bottom into the back buffer, within the engine clip. The paint only draws: it reads
// the layout and the typeset reading as the size and the input left them.
void PaintCalculator(CalculatorWindow& state);
void DrawCalculatorWindow(CalculatorWindow& state, const RECT& client);

// The window's DPI changed (the theme holds its new fonts): gives the edit box and the Solve
// button the theme's new font, lays everything out again at the new DPI (the typeset reading
// included, whose fonts follow its size) and invalidates the window.
void OnCalculatorDpiChanged(CalculatorWindow& state);

// The rectangle "Answer = " and answerText are painted in (below the typeset reading, as the
// paint places them), measured with the answer's font selected into dc.
RECT MeasureAnswer(HDC dc, const CalculatorWindow& state);

// The window's accessible tree (calculator_accessible_win32.cpp): what BuildCalculatorTree
// makes of the window as it is painted now.
void FillCalculatorTree(CalculatorWindow& state, AccessibleTree& tree);

// After a command: raises the accessibility events for the children of the tree whose name or
// value it changed (the answer after a solve, the reading after an edit, a variable, the angle
// mode, the status).
void AnnounceCalculatorChanges(CalculatorWindow& state);

// Lays out the typeset reading of inputText for the angle mode and typesetRight, and shows
// the tokenizer's warning in the status bar (calculator_paint_win32.cpp). Due whenever the
// input, the mode or the width changes.
void UpdateTypesetReading(CalculatorWindow& state);

// The wrap edge of the typeset reading for a client area of width x height: 32 pixels inside
// the back buffer the paint will use.
int32_t TypesetRightFor(CalculatorWindow& state, int32_t width, int32_t height);

// Gives the input edit box the history's keys (input_history_win32.cpp): Up and Down step
// through the lines solved in this run, Escape returns to the line being typed.
void AttachInputHistory(CalculatorWindow& state);

// WM_COMMAND and WM_INITMENUPOPUP (calculator_commands_win32.cpp).
void OnCalculatorCommand(CalculatorWindow& state, WPARAM wParam, LPARAM lParam);
void OnCalculatorMenuPopup(CalculatorWindow& state);
