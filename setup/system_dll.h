// Where Setup looks for DLLs. Setup runs with administrator rights from wherever it was
// downloaded to, and its erase copy from the temporary folder, so a DLL planted beside it
// must never be loaded. Windows looks in a program's own folder first for every DLL that is
// not one of its known DLLs: Setup imports only known DLLs, loads the others (version.dll) from
// the system folder by full path, and has every later load search the system folder only.
#pragma once

#include <windows.h>

// First thing at start: the DLLs that the process loads from now on, by Setup's code or by the
// system's, come from the system folder. SetDefaultDllDirectories is looked up by name (older
// systems without it keep their own search order; Setup's own loads name full paths anyway).
void UseSystemDllSearch();

// The DLL of that file name in the system folder, loaded for the rest of the run; null when it
// cannot be.
HMODULE SystemDll(const char* fileName);

// A function of a system DLL by name, cast to its type; false when there is none.
template <typename Function>
bool SystemFunction(const char* fileName, const char* name, Function& function) {
  HMODULE dll = SystemDll(fileName);
  function = dll ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(dll, name)))
                 : nullptr;
  return function != nullptr;
}
