// Calculator's full repaint, timed: the real main window, made as the program's start-up makes
// it, showing the start-up graph of the sample line on a client area of WIDTH x HEIGHT, painted
// whole (invalidated and updated, WM_PAINT to the last copy to the window) 41 times at each
// DPI given; the first paint is dropped, the median and the best of the rest are printed. A DPI
// other than the first is reached as a monitor of that scaling would bring it, by WM_DPICHANGED
// with the window's own rectangle, so the client area keeps its size.
//   calculator_bench.exe WIDTH HEIGHT DPI...
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "calculator/calculator_window.h"
#include "shell/dpi_scale.h"
#include "shell/program_startup.h"
#include "shell/theme.h"

namespace {

constexpr int kPaints = 41;

void PumpWaiting() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

// Sizes the window so that its client area is width x height.
void SizeClient(HWND window, int width, int height) {
  RECT frame = {0, 0, width, height};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), TRUE,
                     static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  PumpWaiting();
}

void TimeRepaints(HWND window, const CalculatorWindow& state, int dpi) {
  std::vector<double> times;
  for (int i = 0; i < kPaints; ++i) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    QueryPerformanceCounter(&end);
    if (i > 0) times.push_back(Milliseconds(start, end));
  }
  std::sort(times.begin(), times.end());
  RECT client;
  GetClientRect(window, &client);
  std::printf("%3d DPI, client %ld x %ld, graph shown %d: full repaint median %.2f ms, best %.2f ms\n",
              dpi, client.right, client.bottom, state.graphShown ? 1 : 0,
              times[times.size() / 2], times.front());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: calculator_bench WIDTH HEIGHT DPI...\n");
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const int firstDpi = std::atoi(argv[3]);
  HINSTANCE instance = GetModuleHandleA(nullptr);
  EngineInit();
  SetCheckerPattern(kCheckerColourLight, kCheckerColourDark);
  static Theme theme = {};
  if (!LoadTheme(theme, firstDpi) || !RegisterProgramClasses(instance, CalculatorWindowProc, theme)) {
    std::fprintf(stderr, "calculator_bench: no theme or classes\n");
    return 1;
  }
  static CalculatorState calculator = kCalculatorStartUp;
  auto state = std::make_unique<CalculatorWindow>();
  state->calculator = &calculator;
  HWND window = CreateCalculatorWindows(instance, theme, state.get());
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  PumpWaiting();  // the start-up Solve: the sample graph
  SizeClient(window, width, height);
  int current = firstDpi;
  for (int i = 3; i < argc; ++i) {
    const int dpi = std::atoi(argv[i]);
    if (dpi != current) {
      RECT frame;
      GetWindowRect(window, &frame);
      SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
      PumpWaiting();
      current = dpi;
    }
    TimeRepaints(window, *state, current);
  }
  DestroyWindow(window);
  PumpWaiting();
  FreeTheme(theme);
  EngineShutdown(1);
  return 0;
}
