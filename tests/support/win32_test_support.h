// Helpers for the GUI tests: windows, message pumping, texts, pixels, and modal dialogs and
// message boxes driven from inside their own modal loops, so that product code keeps its real
// DialogBoxParam and MessageBox calls.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

// ---- windows -------------------------------------------------------------------------------

// The DPI a test runs at in a prefix of its own (orvelle_fresh_prefix_test with DPI,
// cmake/OrvelleTesting.cmake): the number in ORVELLE_TEST_DPI, or 0 when it is not set (the
// shared test prefix, at 96 DPI), in which case a test meant for that DPI skips itself.
int32_t TestDpi();

// Registers a window class named name with procedure (arrow cursor, window-coloured
// background) unless it is registered already; returns name. For the tests' own windows.
const char* RegisterTestClass(const char* name, WNDPROC procedure);

// A plain top-level window class ("OrvelleTestHost", default processing) for parent windows.
const char* TestHostClass();

// A visible overlapped window of the host class whose client area is width x height, placed
// at (x, y) on the screen.
HWND CreateHostWindow(int width, int height, int x = 40, int y = 40);

// Creates a window of a registered class; a thin wrapper that also pumps the creation
// messages.
HWND CreateTestWindow(const char* className, const char* text, DWORD style, DWORD exStyle,
                      int x, int y, int width, int height, HWND parent,
                      void* creationParameter = nullptr);

// A path of the build machine as the Windows side sees it: an absolute Unix path lies on
// Wine's drive Z:, with backslashes.
std::string WindowsPathOf(const char* path);

// Creates a directory of its own for this test process in the temporary folder, named from
// prefix and the process id, and returns its path (empty, so nothing is found there).
std::string MakeEmptyTestDir(const char* prefix);

// The path of a known folder of the shell in the system code page (converted as Windows
// converts it), "" when the shell has none.
std::string KnownFolderPath(const KNOWNFOLDERID& id);

// Whether the key exists in the registry view given (0: the process's own).
bool RegistryKeyExists(HKEY root, const char* subkey, REGSAM view = 0);

// A value of a registry key, read in the registry view given (0: the process's own): the text
// of a REG_SZ value ("" when there is none of that type), the number of a REG_DWORD value (-1
// when there is none of that type).
std::string RegistryText(HKEY root, const char* subkey, const char* valueName, REGSAM view);
long long RegistryNumber(HKEY root, const char* subkey, const char* valueName, REGSAM view);

// The window's text (at most 4095 characters).
std::string WindowText(HWND window);

// Text of a dialog control.
std::string DialogItemText(HWND dialog, int id);

// ---- pumping -------------------------------------------------------------------------------

// Handles every waiting message of the thread; returns when the queue is empty or after
// maxMilliseconds.
void PumpUntilIdle(DWORD maxMilliseconds = 2000);

// Handles messages (timers included) for the given time.
void PumpFor(DWORD milliseconds);

// Handles messages until condition() is true or the time is over; returns condition().
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMilliseconds);

// ---- pixels --------------------------------------------------------------------------------

// Pixel (x, y) of a canvas (locks and unlocks it); 0xFFFFFFFF outside.
Colour CanvasPixel(Canvas* canvas, int x, int y);

// How many pixels of the canvas within left..right-1, top..bottom-1 are near the colour
// (ColourNear).
int CountPixelsNear(Canvas* canvas, int left, int top, int right, int bottom, Colour colour,
                    int tolerance = 24);

// What the screen shows of the window's client area, as 0x00RRGGBB values, row by row.
struct ClientPixels {
  int width;
  int height;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
ClientPixels CaptureClient(HWND window);
// The same read from the screen at the client area's place: also serves for windows of other
// processes, whose device contexts this process cannot use.
ClientPixels CaptureClientFromScreen(HWND window);

// Whether every channel of two 0x..RRGGBB colours differs by at most tolerance (anti-aliased
// and blended text is found by its colour this way).
bool ColourNear(uint32_t a, uint32_t b, int tolerance);

// ---- resources -----------------------------------------------------------------------------

// Live GDI objects of the process; -1 when they cannot be counted.
int LiveGdiObjects();

// ---- modal dialogs and message boxes -------------------------------------------------------

// An action for the next dialog box or message box (class "#32770") the thread shows: it runs
// once, from a timer inside that box's modal loop, with the box's handle. Actions queue up:
// the first one is applied to the first box, and so on.
typedef std::function<void(HWND box)> DialogAction;
void OnNextDialog(const DialogAction& action);

// Drops the actions that no box has used yet; returns how many there were.
int CancelDialogActions();

// Clicks a button of a box: posts the command its click would send.
void PressDialogButton(HWND box, int id);

// The message text of a message box.
std::string MessageBoxText(HWND box);

// A record of one box seen by an action: caption and text (message boxes) or dialog title.
struct SeenBox {
  std::string caption;
  std::string text;
};

// An action that remembers the box's caption and message text into seen and presses id.
DialogAction RecordAndPress(SeenBox* seen, int id);

// Types text into a control as keyboard characters (WM_CHAR, one per byte).
void TypeCharacters(HWND control, const std::string& text);

// ---- clipboard and other processes ---------------------------------------------------------

// The clipboard's CF_TEXT, or "" when there is none.
std::string ClipboardText();
// Puts text on the clipboard as CF_TEXT, owned by no window.
void PutClipboardText(const char* text);

// The visible top-level windows of a process: its dialogs and message boxes, and its
// "PellixGlass_Main" window (null when there is none).
struct ProcessWindows {
  DWORD processId;
  std::vector<HWND> dialogs;
  HWND main;
};
ProcessWindows FindProcessWindows(DWORD processId);

// The text of a control of another process (GetWindowText would give its caption only).
std::string ControlText(HWND control);
