// Screenshots of Setup's wizard for the README: the real background window and pages, each
// captured from the whole screen into OUTPUT_DIR/<name>.bmp once it has settled: the Welcome
// page, the licence page once its countdown has ended, and the Please-Wait window at work.
//   setup_shots.exe OUTPUT_DIR
#include <windows.h>

#include <string>

#include "engine/engine.h"
#include "resources/setup_resources.h"
#include "setup/background_window.h"
#include "setup/wizard_pages.h"
#include "tools/artwork/screen_capture.h"

namespace {

constexpr UINT kDriverPeriod = 100;   // milliseconds between looks at the page
constexpr DWORD kSettleTime = 800;    // a page is captured this long after it appeared
constexpr DWORD kPageTimeout = 15000;

// The page being photographed: set before each page opens, read by the driver's timer.
struct PageShot {
  std::string path;
  int button = IDOK;            // pressed after the capture
  bool waitForAccept = false;   // the licence page: until "YES, I Agree" is enabled
  HWND page = nullptr;
  DWORD seen = 0;
  bool taken = false;
};

std::string outputDir = ".";
PageShot shot;

void CaptureScreen(const std::string& path) {
  RECT screen;
  GetWindowRect(GetDesktopWindow(), &screen);
  CaptureScreenToBmp(screen, path.c_str());
}

BOOL CALLBACK FindPage(HWND window, LPARAM found) {
  char name[16] = "";
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpA(name, "#32770") == 0 && IsWindowVisible(window)) {
    *reinterpret_cast<HWND*>(found) = window;
  }
  return TRUE;
}

void CALLBACK DriverTick(HWND, UINT, UINT_PTR, DWORD) {
  if (shot.taken) return;
  if (!shot.page) {
    EnumThreadWindows(GetCurrentThreadId(), FindPage, reinterpret_cast<LPARAM>(&shot.page));
    shot.seen = GetTickCount();
    return;
  }
  const DWORD waited = GetTickCount() - shot.seen;
  const bool accepted = IsWindowEnabled(GetDlgItem(shot.page, IDC_LICENSE_ACCEPT)) != FALSE;
  if (waited < kSettleTime || (shot.waitForAccept && !accepted && waited < kPageTimeout)) return;
  CaptureScreen(shot.path);
  shot.taken = true;
  PostMessageA(shot.page, WM_COMMAND, MAKEWPARAM(shot.button, BN_CLICKED), 0);
}

void PreparePageShot(const char* name, int button, bool waitForAccept) {
  shot = PageShot();
  shot.path = outputDir + "\\" + name + ".bmp";
  shot.button = button;
  shot.waitForAccept = waitForAccept;
}

void PumpFor(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  MSG message;
  while (GetTickCount() - start < milliseconds) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(10);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) outputDir = argv[1];
  EngineInit();
  SetupContext context;
  context.instance = GetModuleHandleA(nullptr);
  BackgroundPicture picture;
  SetupBackground background;
  background.picture = &picture;
  if (!LoadBackgroundPicture(context.instance, &picture) ||
      !CreateSetupBackground(context, &background)) {
    return 1;
  }
  PumpFor(kSettleTime);
  const UINT_PTR driver = SetTimer(nullptr, 0, kDriverPeriod, DriverTick);

  PreparePageShot("setup_welcome", IDOK, false);
  ShowWelcomePage(context);
  PreparePageShot("setup_license", IDC_LICENSE_ACCEPT, true);
  ShowLicensePage(context);
  KillTimer(nullptr, driver);

  HWND pleaseWait = CreatePleaseWait(context);
  SetWindowTextA(pleaseWait, "Installing \"Calculator.exe\" ...");
  ShowWindow(pleaseWait, SW_SHOW);
  PumpFor(kSettleTime);
  CaptureScreen(outputDir + "\\setup_progress.bmp");

  DestroyWindow(pleaseWait);
  DestroyWindow(context.background);
  ReleaseBackgroundPicture(&picture);
  EngineShutdown(1);
  return 0;
}
