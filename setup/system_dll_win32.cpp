/*
 * Limits the process's DLL search to the system folder and loads individual DLLs from there by
 * full path.
 */
#include "setup/system_dll.h"

#include <cstdio>

#include "setup/setup_paths.h"

void UseSystemDllSearch() {
  typedef BOOL(WINAPI * SetDirectories)(DWORD);
  SetDirectories setDirectories = nullptr;
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  if (kernel) {
    setDirectories = reinterpret_cast<SetDirectories>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
  }
  if (setDirectories) setDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE SystemDll(const char* fileName) {
  // On 64-bit Windows a 32-bit Setup's system folder is redirected to its 32-bit DLLs.
  char path[kSetupPathSize];
  UINT length = GetSystemDirectoryA(path, sizeof path);
  // When the buffer is too small, GetSystemDirectoryA returns the size it needs, so an unchecked
  // length would put path + length outside the array.
  if (length == 0 || length >= sizeof path) return nullptr;
  if (std::snprintf(path + length, sizeof path - length, "\\%s", fileName) >=
      static_cast<int>(sizeof path - length)) {
    return nullptr;
  }
  return LoadLibraryA(path);
}
