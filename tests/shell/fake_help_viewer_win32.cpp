// A stand-in for the help viewer "hh.exe" in the tests of opening the help: it writes its
// arguments (the command line after its own name) and its show state, one per line, to the
// file that ORVELLE_HELP_TRACE names, and ends.
#include <windows.h>

#include <cstdio>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR arguments, int show) {
  char path[MAX_PATH];
  const DWORD length = GetEnvironmentVariableA("ORVELLE_HELP_TRACE", path, sizeof path);
  if (length == 0 || length >= sizeof path) return 1;
  std::FILE* trace = std::fopen(path, "wb");
  if (!trace) return 1;
  std::fprintf(trace, "%s\n%d\n", arguments, show);
  std::fclose(trace);
  return 0;
}
