/*
 * Keeps DLL loading to the system folder in two ways: UseSystemDllSearch narrows the search of the
 * whole process, and SystemDll builds a full path for Setup's own loads, so it does not depend on
 * the first.
 */
#include "setup/system_dll.h"

#include "setup/wide_strings.h"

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
  std::wstring folder = AskedText(
      [](wchar_t* buffer, DWORD capacity) { return GetSystemDirectoryW(buffer, capacity); });
  // Without this test the path would begin with a bare backslash and mean the root of the current
  // drive.
  if (folder.empty()) return nullptr;
  return LoadLibraryW((folder + L"\\" + WideFromText(fileName)).c_str());
}
