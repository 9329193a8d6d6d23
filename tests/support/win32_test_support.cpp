/*
 * Supplies the helpers the GUI tests share: pumping messages, creating windows, answering modal
 * dialogs, and reading pixels, the registry and the clipboard. Dialogs are answered by a queue of
 * actions and a thread timer: OnNextDialog adds an action and starts the timer, and each tick
 * gives the oldest action to an open box. This works while a modal dialog blocks the test, because
 * the dialog's own loop dispatches the timer. The queue, the handled boxes and the timer are
 * shared by the process, so tests must clear them with CancelDialogActions.
 */
#include "tests/support/win32_test_support.h"

#include <winternl.h>

#include <cstdlib>
#include <cstring>
#include <deque>

namespace {

constexpr char kHostClass[] = "OrvelleTestHost";
constexpr char kDialogClass[] = "#32770";
constexpr UINT kDriverPeriod = 20;
// The identifier of a message box's text control, -1 as 16 bits.
constexpr int kMessageBoxTextId = 0xFFFF;

std::deque<DialogAction> pendingActions;
// A box stays open for a while after its button press is posted; remembering it keeps the next
// action from being spent on it.
std::vector<HWND> handledBoxes;
UINT_PTR driverTimer = 0;

bool IsHandled(HWND box) {
  for (HWND seen : handledBoxes) {
    if (seen == box) return true;
  }
  return false;
}

// The box to act on: a visible, enabled dialog-class window of this thread that no action has
// handled yet (a nested modal box disables the one below it, so the enabled one is the top).
BOOL CALLBACK FindActiveBox(HWND window, LPARAM found) {
  // The 16 bytes are enough for "#32770"; a longer class name is cut off and cannot match.
  char name[16];
  if (GetClassNameA(window, name, sizeof name) && lstrcmpA(name, kDialogClass) == 0 &&
      IsWindowVisible(window) && IsWindowEnabled(window) && !IsHandled(window)) {
    *reinterpret_cast<HWND*>(found) = window;
  }
  // Enumeration goes on after a match, so the last matching window is the one reported.
  return TRUE;
}

void CALLBACK DriverTick(HWND, UINT, UINT_PTR, DWORD) {
  // With nothing left to do the timer stops itself; zeroing its id lets OnNextDialog start a new
  // one.
  if (pendingActions.empty()) {
    KillTimer(nullptr, driverTimer);
    driverTimer = 0;
    return;
  }
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindActiveBox, reinterpret_cast<LPARAM>(&box));
  // No box is open yet, so the action stays queued for a later tick.
  if (!box) return;
  // The action is copied and taken off the queue, and the box marked, before the action runs. If
  // it pumps messages, a nested tick then finds neither the same action nor the same box.
  DialogAction action = pendingActions.front();
  pendingActions.pop_front();
  handledBoxes.push_back(box);
  action(box);
}

}  // namespace

// A name that is already registered keeps its first procedure; the one passed now is then ignored.
// The returned pointer is the argument itself, so it lives only as long as the caller's text.
const char* RegisterTestClass(const char* name, WNDPROC procedure) {
  WNDCLASSA windowClass = {};
  if (GetClassInfoA(GetModuleHandleA(nullptr), name, &windowClass)) return name;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = name;
  RegisterClassA(&windowClass);
  return name;
}

const char* TestHostClass() { return RegisterTestClass(kHostClass, DefWindowProcA); }

HWND CreateHostWindow(int width, int height, int x, int y) {
  RECT frame = {0, 0, width, height};
  DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  // width and height mean the client area, so the frame is enlarged by the borders and the caption
  // before the window is created.
  AdjustWindowRect(&frame, style, FALSE);
  HWND window = CreateTestWindow(TestHostClass(), "Test host", style, 0, x, y,
                                 frame.right - frame.left, frame.bottom - frame.top, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  PumpUntilIdle();
  return window;
}

HWND CreateTestWindow(const char* className, const char* text, DWORD style, DWORD exStyle,
                      int x, int y, int width, int height, HWND parent,
                      void* creationParameter) {
  HWND window = CreateWindowExA(exStyle, className, text, style, x, y, width, height, parent,
                                nullptr, GetModuleHandleA(nullptr), creationParameter);
  PumpUntilIdle();
  return window;
}

std::string WindowsPathOf(const char* path) {
  std::string text = path;
  // A path that begins with a slash is put on drive Z:, where Wine by default maps the Unix root:
  // "/tmp/a.exe" becomes "Z:\tmp\a.exe".
  if (!text.empty() && text[0] == '/') text = "Z:" + text;
  for (char& c : text) {
    if (c == '/') c = '\\';
  }
  return text;
}

std::string KnownFolderPath(const KNOWNFOLDERID& id) {
  PWSTR wide = nullptr;
  std::string path;
  char text[MAX_PATH] = "";
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &wide)) &&
      WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr) > 0) {
    path = text;
  }
  // The buffer must be freed whether or not the call succeeded; CoTaskMemFree accepts null.
  CoTaskMemFree(wide);
  return path;
}

namespace {

// The value's data when it is of that type; false otherwise.
bool ReadRegistryValue(HKEY root, const char* subkey, const char* valueName, REGSAM view,
                       DWORD type, std::vector<char>& data) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, subkey, 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS) return false;
  DWORD found = 0;
  DWORD bytes = 0;
  // The first query fetches only type and size, so a value of another type is refused before any
  // data is read.
  bool read = RegQueryValueExA(key, valueName, nullptr, &found, nullptr, &bytes) == ERROR_SUCCESS &&
              found == type;
  if (read) {
    // The extra zero byte ends text that was stored without a terminator and keeps the buffer from
    // being empty; the resize then leaves the bytes actually read.
    data.assign(bytes + 1, '\0');
    read = RegQueryValueExA(key, valueName, nullptr, &found, reinterpret_cast<BYTE*>(data.data()),
                            &bytes) == ERROR_SUCCESS;
    data.resize(bytes);
  }
  RegCloseKey(key);
  return read;
}

}  // namespace

bool RegistryKeyExists(HKEY root, const char* subkey, REGSAM view) {
  HKEY key;
  if (RegOpenKeyExA(root, subkey, 0, KEY_READ | view, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

std::string RegistryText(HKEY root, const char* subkey, const char* valueName, REGSAM view) {
  std::vector<char> data;
  if (!ReadRegistryValue(root, subkey, valueName, view, REG_SZ, data)) return "";
  // Registry text may or may not include its terminator. strnlen stops at the first zero or at the
  // end of the data, so both forms give the same string.
  return std::string(data.data(), strnlen(data.data(), data.size()));
}

long long RegistryNumber(HKEY root, const char* subkey, const char* valueName, REGSAM view) {
  std::vector<char> data;
  DWORD number = 0;
  // -1 lies outside the range of a DWORD, so a missing value cannot be confused with a stored one,
  // 0xFFFFFFFF included.
  if (!ReadRegistryValue(root, subkey, valueName, view, REG_DWORD, data) ||
      data.size() != sizeof number) {
    return -1;
  }
  std::memcpy(&number, data.data(), sizeof number);
  return number;
}

int32_t TestDpi() {
  char text[16] = "";
  const DWORD length = GetEnvironmentVariableA("ORVELLE_TEST_DPI", text, sizeof text);
  // When the buffer is too small the call returns the size needed, which is at least 16 here.
  // Unset, empty and overlong values all give 0, as does text that does not start with a number.
  if (length == 0 || length >= sizeof text) return 0;
  return static_cast<int32_t>(strtol(text, nullptr, 10));
}

std::string WindowText(HWND window) {
  char text[4096] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string DialogItemText(HWND dialog, int id) {
  char text[4096] = "";
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

void PumpUntilIdle(DWORD maxMilliseconds) {
  // Differences of GetTickCount are unsigned, so they stay right when the counter wraps: from
  // 0xFFFFFFF0 to 0x10 is 32 ms.
  DWORD start = GetTickCount();
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
    // Checked after each message, so a window that keeps posting messages cannot hold the loop for
    // ever. At least one waiting message is handled even with a limit of 0.
    if (GetTickCount() - start >= maxMilliseconds) break;
  }
}

void PumpFor(DWORD milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

// The condition is tested after each round of pumping and before the time is checked, so it is
// tested at least once, even with a timeout of 0.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMilliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    PumpUntilIdle(50);
    if (condition()) return true;
    DWORD elapsed = GetTickCount() - start;
    if (elapsed >= timeoutMilliseconds) return false;
    // Sleeps until a message arrives, but for 5 ms at most, because the condition may depend on
    // another process that sends this thread nothing. With less than 5 ms left it waits 1 ms.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, timeoutMilliseconds - elapsed < 5 ? 1 : 5,
                              QS_ALLINPUT);
  }
}

Colour CanvasPixel(Canvas* canvas, int x, int y) {
  Colour* pixels = CanvasLock(canvas, 0);
  if (!pixels) return 0xFFFFFFFF;
  // The same value stands for a position outside the canvas and for a failed lock.
  Colour value = 0xFFFFFFFF;
  if (x >= 0 && y >= 0 && x < canvas->width && y < canvas->height) {
    // stride counts pixels, not bytes, and may differ from the width.
    value = pixels[static_cast<size_t>(y) * canvas->stride + x];
  }
  CanvasUnlock(canvas);
  return value;
}

namespace {

// Copies width x height pixels at (x, y) of the device context of window (null: the screen).
ClientPixels CaptureArea(HWND window, int x, int y, int width, int height) {
  ClientPixels result = {width, height, {}};
  if (width <= 0 || height <= 0) return result;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run from top to bottom, so pixel (x, y) is at y * width + x.
  // Rows of 32-bit pixels need no padding.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, x, y, SRCCOPY);
  // GDI may batch drawing calls; the flush makes sure that the copy is finished before the bits
  // are read directly.
  GdiFlush();
  const uint32_t* pixels = static_cast<const uint32_t*>(bits);
  result.pixels.assign(pixels, pixels + static_cast<size_t>(width) * height);
  // The top byte carries no colour in this format, so it is cleared to make pixels comparable.
  for (uint32_t& pixel : result.pixels) pixel &= 0xFFFFFF;
  // The bitmap must be out of the device context before it is deleted. Its pixels have already
  // been copied into the result.
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return result;
}

}  // namespace

ClientPixels CaptureClient(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return CaptureArea(window, 0, 0, client.right, client.bottom);
}

ClientPixels CaptureClientFromScreen(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  // Reads what the screen shows at the window's place, so windows that cover it are captured too.
  return CaptureArea(nullptr, origin.x, origin.y, client.right, client.bottom);
}

bool ColourNear(uint32_t a, uint32_t b, int tolerance) {
  // Compares the three low bytes separately and ignores the top one. 0x102030 and 0x122030 differ
  // by 2 in one channel: near with tolerance 2, not with 1.
  for (int shift = 0; shift < 24; shift += 8) {
    int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (difference > tolerance || -difference > tolerance) return false;
  }
  return true;
}

void OnNextDialog(const DialogAction& action) {
  pendingActions.push_back(action);
  // One timer serves the whole queue. It belongs to the calling thread, whose dialogs are the ones
  // searched, so the dialog must open on this thread.
  if (!driverTimer) driverTimer = SetTimer(nullptr, 0, kDriverPeriod, DriverTick);
}

// The count returned is of actions that no box used; 0 means that every expected dialog appeared.
int CancelDialogActions() {
  int count = static_cast<int>(pendingActions.size());
  pendingActions.clear();
  handledBoxes.clear();
  if (driverTimer) {
    KillTimer(nullptr, driverTimer);
    driverTimer = 0;
  }
  return count;
}

void PressDialogButton(HWND box, int id) {
  // Posted rather than sent, so the action returns before the dialog handles the press and closes.
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}

std::string MessageBoxText(HWND box) {
  return DialogItemText(box, kMessageBoxTextId);
}

// The returned action keeps the pointer, so seen must outlive it. The texts are read before the
// button is pressed, while the box still exists.
DialogAction RecordAndPress(SeenBox* seen, int id) {
  return [seen, id](HWND box) {
    seen->caption = WindowText(box);
    seen->text = MessageBoxText(box);
    PressDialogButton(box, id);
  };
}

void TypeCharacters(HWND control, const std::string& text) {
  // The unsigned type keeps characters above 127 from being sign-extended in the message
  // parameter.
  for (unsigned char character : text) SendMessageA(control, WM_CHAR, character, 1);
}

// Windows counts them in GetGuiResources; Wine answers 0 there, so then the live entries of
// the process's GDI handle table (the Process Environment Block's GdiSharedHandleTable: 65536
// entries of 24 bytes, type byte at 14) are counted.
int LiveGdiObjects() {
  DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (counted != 0) return static_cast<int>(counted);
  // The offset of the table pointer within the block depends on the pointer size of this process.
  constexpr size_t kTableOffset = sizeof(void*) == 8 ? 0xF8 : 0x94;
  constexpr size_t kEntries = 0x10000;
  constexpr size_t kEntrySize = 24;
  constexpr size_t kTypeOffset = 14;
  PROCESS_BASIC_INFORMATION process = {};
  // The call returns a status in which 0 is success; -1 then tells the caller that no count could
  // be made.
  if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process,
                                sizeof process, nullptr) != 0) {
    return -1;
  }
  const BYTE* peb = reinterpret_cast<const BYTE*>(process.PebBaseAddress);
  const BYTE* table = *reinterpret_cast<const BYTE* const*>(peb + kTableOffset);
  if (table == nullptr) return -1;
  int live = 0;
  for (size_t i = 0; i < kEntries; ++i) live += table[i * kEntrySize + kTypeOffset] != 0;
  return live;
}

int CountPixelsNear(Canvas* canvas, int left, int top, int right, int bottom, Colour colour,
                    int tolerance) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      // Adds 1 for a near pixel and 0 otherwise; right and bottom are exclusive. A position
      // outside the canvas reads as white after the mask, so the rectangle should lie within it.
      count += ColourNear(CanvasPixel(canvas, x, y) & 0xffffff, colour & 0xffffff, tolerance);
    }
  }
  return count;
}

// An empty answer can mean that the clipboard could not be opened, holds no text or holds an empty
// text.
std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  HANDLE data = GetClipboardData(CF_TEXT);
  const char* memory = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
  // The text is copied while the block is locked; the block belongs to the clipboard and is not
  // freed here.
  if (memory) text = memory;
  if (data) GlobalUnlock(data);
  CloseClipboard();
  return text;
}

void PutClipboardText(const char* text) {
  OpenClipboard(nullptr);
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
  std::strcpy(static_cast<char*>(GlobalLock(block)), text);
  GlobalUnlock(block);
  // From here the system owns the block, so it is not freed. Clipboard data must be in movable
  // memory, hence GMEM_MOVEABLE above.
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

namespace {

BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM context) {
  ProcessWindows* found = reinterpret_cast<ProcessWindows*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Returning TRUE goes on to the next window; FALSE would end the enumeration.
  if (owner != found->processId || !IsWindowVisible(window)) return TRUE;
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  if (std::strcmp(name, kDialogClass) == 0) found->dialogs.push_back(window);
  if (std::strcmp(name, "PellixGlass_Main") == 0) found->main = window;
  return TRUE;
}

}  // namespace

ProcessWindows FindProcessWindows(DWORD processId) {
  ProcessWindows found = {processId, {}, nullptr};
  // Only top-level windows are enumerated. main stays null when the process shows no main window,
  // which callers use to wait for one.
  EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string ControlText(HWND control) {
  char text[512] = "";
  // The message is sent directly because GetWindowTextA does not fetch the text of a control in
  // another process. Text beyond 511 characters is cut off.
  SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

std::string MakeEmptyTestDir(const char* prefix) {
  char base[MAX_PATH];
  GetTempPathA(sizeof base, base);
  // The process id keeps test programs that run at the same time apart. Within one process the
  // same prefix gives the same directory again, and one that already exists is left as it is.
  std::string dir = std::string(base) + prefix + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}
