// Setup's entry point.
#include <windows.h>

#include "setup/setup_flow.h"
#include "setup/system_dll.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  UseSystemDllSearch();
  // GetCommandLineA includes the program name, which WinMain's own string argument leaves out.
  return SetupMain(instance, GetCommandLineA());
}
