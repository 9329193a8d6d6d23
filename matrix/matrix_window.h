// Matrix's main window: the state it keeps, its creation and its procedure. Painting, the
// ripple, the commands and the solve live in their own files; every handler receives the
// state record explicitly, and the record holds the program's one system.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include "complex/complex.h"
#include "engine/engine.h"
#include "shell/product.h"
#include "matrix/matrix_focus.h"
#include "matrix/matrix_layout.h"
#include "matrix/matrix_model.h"
#include "matrix/solve_time.h"
#include "shell/accessible_tree.h"
#include "shell/bubble.h"
#include "shell/program_dir.h"
#include "shell/status_bar.h"
#include "shell/theme.h"

// The main window's caption.
constexpr char kMatrixCaption[] = ORVELLE_PRODUCT_TITLE " | Matrix";

// The solve under way as the window's handlers see it (matrix_solve_win32.cpp).
struct SolveState {
  // A solve runs: every command and message that would change [A], [b], the order or the
  // solution is refused (not queued), and their menu items are greyed.
  bool running;
  bool stopAsked;   // Escape or a close request: the solve stops at its next report
  bool closeAsked;  // a close request came: the window closes once the solve has stopped
};

// One per program; lives as long as the process.
struct MatrixWindow {
  Theme* theme;  // set at creation
  HWND mainWindow;
  HWND statusBar;
  StatusBarState statusBarState;  // the status bar window's record
  BubbleState bubble;             // the tips' record
  HWND solveButton;
  char programDir[kProgramPathSize];
  Canvas backBuffer;
  Canvas scratchCanvas;  // the ripple's scratch area, 128 x 128 at 96 DPI
  MatrixModel model;    // the system shown, edited and solved
  MatrixLayout layout;  // of the model and the client area: MatrixModelChanged, WM_SIZE
  SolveState solve;
  SolveCalibration calibration;  // this machine's solve speed, measured once, when first needed
  MatrixFocus focus;             // where the keyboard is (matrix_keys_win32.cpp)
  WNDPROC solveButtonProcedure;  // the Solve button's own, behind its keys
  AccessibleSnapshot announced;  // what assistive technology was last told (TellMatrixChanges)
};

// Creates the main window (hidden, at (0, 0), 500 x 500), drawn with theme, with its status
// bar and Solve button, and posts the start-up Solve request. Returns the main window, or null.
HWND CreateMatrixWindows(HINSTANCE instance, Theme& theme, MatrixWindow* state);

// The procedure of the "PellixGlass_Main" class in Matrix: the shell's
// DispatchMainWindowMessage with Matrix's handlers (the start-up system, layout, paint,
// commands, menu, tips, ripple, element editing, dropped files).
LRESULT CALLBACK MatrixWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the ripple's scratch canvas, 128 x 128 at 96 DPI and scaled to the window's DPI,
// destroying an earlier valid one first.
bool CreateScratchCanvas(MatrixWindow& state);
// Whether the scratch canvas is ready for the window's DPI, creating it again when it is not
// valid or was made for another DPI.
bool ScratchCanvasReady(MatrixWindow& state);

// The layout for the model and the client area as they are now (matrix_layout_win32.cpp):
// the grids' texts measured in the grids' font.
void LayOutMatrixWindow(MatrixWindow& state);
// What every change of the model calls, the solve's included: the layout taken again, the
// window invalidated and assistive technology told what reads otherwise (TellMatrixChanges). The second form finds the record through the main window.
void MatrixModelChanged(MatrixWindow& state);
void MatrixModelChanged(HWND mainWindow);
// The grids' font at dpi: kGridFontSize pixels at 96 DPI of "Calibri", or "Arial" without
// Calibri. The caller deletes it.
HFONT CreateGridFont(int32_t dpi);
// The DPI the window lays out and draws at: its theme's.
int32_t MatrixDpi(const MatrixWindow& state);

// WM_PAINT (matrix_paint_win32.cpp): the back-buffer paint frame around DrawMatrixWindow,
// which draws everything for the client area into the back buffer, within the engine clip.
// The paint only draws: it reads the layout and the model as their last change left them.
void PaintMatrix(MatrixWindow& state);
void DrawMatrixWindow(MatrixWindow& state, const RECT& client);

// The click ripple at a client point, straight onto the window (matrix_ripple_win32.cpp).
void PlayRipple(MatrixWindow& state, int x, int y);

// WM_COMMAND and WM_INITMENUPOPUP (matrix_commands_win32.cpp).
void OnMatrixCommand(MatrixWindow& state, WPARAM wParam, LPARAM lParam);
void OnMatrixMenuPopup(MatrixWindow& state);

// Offers element in the Input dialog, owned by owner, under title and prompt
// (element_input_win32.cpp); false when the user cancels. OK takes the text read only when the
// user changed the shown text: the unchanged text of a value keeps that value to the last bit.
bool AskElementValue(HWND owner, const char* title, const char* prompt, Complex& element);

// Edits the element of a cell of [A] or [b] (EditableElement) in the Input dialog, as a click
// on it does: on OK the element takes the value read, the shown solution disappears and the
// window is told (MatrixModelChanged). Any other cell, or a solve under way, does nothing.
void EditGridCell(MatrixWindow& state, const GridCell& cell);

// The keyboard (matrix_keys_win32.cpp): Tab and Shift+Tab go round [A], [b] and the Solve
// button, the arrows move within a grid, F2 and Space edit the focused element (EditGridCell).
// OnMatrixKey takes a WM_KEYDOWN of the main window: true when the key was one of these.
// AttachSolveButtonKeys gives the Solve button the Tab keys and tells the focus when the
// button takes the keyboard (a click); OnMatrixSetFocus passes the keyboard on to the button
// when the focus is there. DrawMatrixFocus, in the paint, draws the focus rectangle around the
// focused cell; nothing while no cell has the focus.
bool OnMatrixKey(HWND mainWindow, WPARAM key);
void AttachSolveButtonKeys(MatrixWindow& state);
void OnMatrixSetFocus(MatrixWindow& state);
void DrawMatrixFocus(Canvas* buffer, const MatrixWindow& state);

// What assistive technology reads of the window (matrix_access_win32.cpp): the tree of
// matrix_access.h for the record as it stands; the focus event for the focused cell of [A] or
// [b] (none for the Solve button, which raises its own); and, after a change of the model
// (MatrixModelChanged calls it), a name or value change for every child that reads otherwise
// than it did (an edited element, det [A] and the solution after a solve), and a reorder of
// the client object when the number of children changed.
void FillMatrixWindowTree(MatrixWindow& state, AccessibleTree& tree);
void TellMatrixFocus(const MatrixWindow& state);
void TellMatrixChanges(MatrixWindow& state);

// Loads a system file dropped onto the window, or the system that the clipboard's text holds
// (system_load_win32.cpp). A refused text changes nothing and says why in a box.
// The drop's memory is the caller's to free. A drop is refused (ignored) while a solve runs;
// so is Paste System, by the command.
void LoadDroppedSystem(MatrixWindow& state, HDROP drop);
void PasteSystem(MatrixWindow& state);
