// The time of a full repaint of Matrix's main window at order 32, in process: the real window
// with its status bar and Solve button, a client of 2560 x 1600, an order-32 system with its
// solution shown (every grid full), painted again and again with its children through
// WM_PAINT (the back-buffer paints and their copies to the screen). For each DPI given, in order, the window is first told of
// that DPI as the system tells it (WM_DPICHANGED with the suggested rectangle that keeps the
// client's size), so that it lays out and draws at it. tools/matrix-paint-bench.sh runs it.
//   matrix_paint_bench.exe DPI...          (for instance 96 192)
// Prints "DPI: median M ms, mean A ms over N repaints" per DPI; exits 1 when a step failed.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "matrix/matrix_window.h"
#include "shell/program_startup.h"
#include "shell/theme.h"

namespace {

constexpr int kOrder = 32;
constexpr int kClientWidth = 2560;
constexpr int kClientHeight = 1600;
constexpr int kWarmUps = 3;
constexpr int kRepaints = 40;

MatrixWindow matrix;  // the program's one window record, as in Matrix's entry

int Fail(const char* what) {
  std::fprintf(stderr, "matrix_paint_bench: %s\n", what);
  return 1;
}

void Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// An order-32 system whose elements print as texts of several lengths, with a solution.
void SetOrder32System(MatrixModel& model) {
  ResetForOrder(model, kOrder);
  for (int r = 0; r < kOrder; ++r) {
    for (int c = 0; c < kOrder; ++c) {
      model.coefficients.elements[r * kOrder + c] = Complex{(r * 7 + c * 3) % 11 - 4.5,
                                                            (r + 2 * c) % 5 - 1.75};
    }
    model.outputs.elements[r] = Complex{r + 0.5, -1.0};
  }
  model.solution.order = kOrder;
  for (int r = 0; r < kOrder; ++r) model.solution.elements[r] = Complex{0.0123 * r, -0.5 + r};
  model.determinant = Complex{-1.23e45, 6.7e44};
}

// The window rectangle that gives the client size at the window's present DPI.
RECT WindowRectForClient(HWND window) {
  RECT client = {0, 0, 0, 0};
  RECT outer = {0, 0, 0, 0};
  GetClientRect(window, &client);
  GetWindowRect(window, &outer);
  outer.right += kClientWidth - client.right;
  outer.bottom += kClientHeight - client.bottom;
  return outer;
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

// Times kRepaints full repaints after kWarmUps; false when the client is not the size asked.
bool TimeRepaints(HWND window, int dpi) {
  RECT client = {0, 0, 0, 0};
  GetClientRect(window, &client);
  if (client.right != kClientWidth || client.bottom != kClientHeight) {
    std::fprintf(stderr, "client %ld x %ld at %d DPI\n", client.right, client.bottom, dpi);
    return false;
  }
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  for (int i = 0; i < kWarmUps + kRepaints; ++i) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    GdiFlush();
    QueryPerformanceCounter(&end);
    if (i >= kWarmUps) times.push_back(Milliseconds(start, end, frequency));
  }
  double sum = 0;
  for (double t : times) sum += t;
  std::sort(times.begin(), times.end());
  std::printf("%d DPI: median %.2f ms, mean %.2f ms over %d repaints (%ld x %ld client)\n", dpi,
              times[times.size() / 2], sum / static_cast<double>(times.size()), kRepaints,
              client.right, client.bottom);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Fail("usage: matrix_paint_bench DPI...");
  HINSTANCE instance = GetModuleHandleA(nullptr);
  EngineInit();
  SetCheckerPattern(kCheckerColourLight, kCheckerColourDark);
  Theme theme = {};
  if (!LoadTheme(theme, kDesignDpi)) return Fail("no theme");
  if (!RegisterProgramClasses(instance, MatrixWindowProc, theme)) return Fail("no classes");
  CreateScratchCanvas(matrix);
  HWND window = CreateMatrixWindows(instance, theme, &matrix);
  if (!window) return Fail("no window");
  ShowWindow(window, SW_SHOWNORMAL);
  Pump();  // the start-up solve of the sample system
  SetOrder32System(matrix.model);
  MatrixModelChanged(matrix);

  int result = 0;
  for (int i = 1; i < argc && result == 0; ++i) {
    const int dpi = std::atoi(argv[i]);
    // The client keeps its size across the change: the suggested rectangle is computed for it
    // at the old DPI, which is also the new one's where the frame does not scale (Wine).
    RECT suggested = WindowRectForClient(window);
    SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    suggested = WindowRectForClient(window);
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    if (matrix.layout.dpi != dpi) {
      std::fprintf(stderr, "laid out at %d DPI, not %d\n", matrix.layout.dpi, dpi);
      result = 1;
    } else if (!TimeRepaints(window, dpi)) {
      result = 1;
    }
  }
  DestroyWindow(window);
  Pump();
  FreeTheme(theme);
  EngineShutdown(0);
  return result;
}
