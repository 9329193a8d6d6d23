// A version.dll as someone might plant it beside a downloaded Setup.exe. Once loaded it leaves
// the file "planted-dll-was-loaded" beside itself. It exports what a program would take from
// the real version.dll, answering that no file has a version record, so that a program that
// imports version.dll starts with it.
#include <windows.h>

#include <cstring>

extern "C" {

DWORD WINAPI PlantedRecordSize(LPCSTR, LPDWORD) { return 0; }
BOOL WINAPI PlantedRecord(LPCSTR, DWORD, DWORD, LPVOID) { return FALSE; }
BOOL WINAPI PlantedQuery(LPCVOID, LPCSTR, LPVOID*, PUINT) { return FALSE; }

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(self, path, sizeof path);
  char* name = length > 0 && length < sizeof path ? std::strrchr(path, '\\') : nullptr;
  constexpr char kMarker[] = "\\planted-dll-was-loaded";
  if (name && static_cast<size_t>(name - path) + sizeof kMarker <= sizeof path) {
    std::memcpy(name, kMarker, sizeof kMarker);
    HANDLE marker = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
  }
  return TRUE;
}

}  // extern "C"
