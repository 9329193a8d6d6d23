// Setup's entry point.
#include <windows.h>

#include "setup/setup_flow.h"
#include "setup/system_dll.h"
#include "setup/wide_strings.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  UseSystemDllSearch();
  // The command line as UTF-16: the erase copy is given a directory of any name.
  return SetupMain(instance, Utf8FromWide(GetCommandLineW()).c_str());
}
