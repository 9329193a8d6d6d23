// Setup's entry point.
#include <windows.h>

#include "setup/setup_flow.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  return SetupMain(instance, GetCommandLineA());
}
