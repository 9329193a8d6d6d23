// The version test against an installed Setup, and what makes a directory recognisably an
// installation of this suite.
#include <cstdio>
#include <cstring>
#include <vector>

#include "setup/erase_rules.h"
#include "setup/install_ops.h"
#include "setup/setup_paths.h"
#include "setup/system_dll.h"

namespace {

constexpr const char* kDefaultInstallBelowRoot = "Program Files\\Tervane's Lab\\Orvelle Math";
constexpr const char* kFallbackRoot = "C:\\";
constexpr const char* kSetupFile = "Setup.exe";

// The drive root of the Windows directory ("C:\" when it does not start with one).
void WindowsDriveRoot(char* root, size_t size) {
  char windows[kSetupPathSize] = {};
  UINT length = GetWindowsDirectoryA(windows, sizeof windows);
  bool letter = (windows[0] >= 'A' && windows[0] <= 'Z') || (windows[0] >= 'a' && windows[0] <= 'z');
  // GetWindowsDirectoryA returns the needed size when the buffer is too small, hence the upper
  // bound. "D:\Windows" passes and "%.3s" keeps "D:\", while a path without a drive letter gets
  // the fallback.
  if (length >= 3 && length < sizeof windows && letter && windows[1] == ':' && windows[2] == '\\') {
    std::snprintf(root, size, "%.3s", windows);
  } else {
    std::snprintf(root, size, "%s", kFallbackRoot);
  }
}

// The default value of HKEY_CLASSES_ROOT\OrvelleMath.Path in one registry view, only read.
bool ReadInstallPathKey(REGSAM view, char* directory) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, kInstallPathKey, 0, KEY_READ | view, &key) !=
      ERROR_SUCCESS) {
    return false;
  }
  DWORD type = 0;
  // One byte is held back for the terminator added below, since registry strings may be stored
  // without one; a value too long for the rest makes the query fail.
  DWORD bytes = kSetupPathSize - 1;
  LONG result = RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(directory),
                                 &bytes);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || type != REG_SZ) return false;
  directory[bytes] = '\0';
  return true;
}

// The key as either kind of earlier Setup wrote it, in the order of kSetupKeyViews.
bool ReadInstallPathKey(char* directory) {
  for (REGSAM view : kSetupKeyViews) {
    // The first view with a REG_SZ default value wins, even an empty one; a value of another type
    // moves the search on to the next view.
    if (ReadInstallPathKey(view, directory)) return true;
  }
  return false;
}

// version.dll's functions, from the system folder (see system_dll.h).
struct VersionFunctions {
  DWORD(WINAPI* recordSize)(LPCSTR, LPDWORD);
  BOOL(WINAPI* record)(LPCSTR, DWORD, DWORD, LPVOID);
  BOOL(WINAPI* query)(LPCVOID, LPCSTR, LPVOID*, PUINT);
};

bool LoadVersionFunctions(VersionFunctions& f) {
  constexpr const char* kVersionDll = "version.dll";
  return SystemFunction(kVersionDll, "GetFileVersionInfoSizeA", f.recordSize) &&
         SystemFunction(kVersionDll, "GetFileVersionInfoA", f.record) &&
         SystemFunction(kVersionDll, "VerQueryValueA", f.query);
}

std::vector<char> ReadVersionRecord(const VersionFunctions& f, const char* path) {
  DWORD ignored = 0;
  DWORD size = f.recordSize(path, &ignored);
  std::vector<char> record(size);
  // An empty vector is the one sign of failure, whether the file has no version record or reading
  // it failed.
  if (size == 0 || !f.record(path, 0, size, record.data())) record.clear();
  return record;
}

}  // namespace

bool QueryFileVersion(const char* path, FileVersion& version) {
  VersionFunctions f;
  if (!LoadVersionFunctions(f)) return false;
  std::vector<char> record = ReadVersionRecord(f, path);
  if (record.empty()) return false;
  // The query makes this point into record's buffer, not to a copy, so the fields must be read
  // while record lives.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT bytes = 0;
  if (!f.query(record.data(), "\\", reinterpret_cast<void**>(&fixed), &bytes) || !fixed ||
      bytes < sizeof(VS_FIXEDFILEINFO)) {
    return false;
  }
  // Each DWORD packs two 16-bit numbers, high word first: 0x00020005 in dwFileVersionMS is major
  // 2, minor 5.
  version.major = HIWORD(fixed->dwFileVersionMS);
  version.minor = LOWORD(fixed->dwFileVersionMS);
  version.build = HIWORD(fixed->dwFileVersionLS);
  version.revision = LOWORD(fixed->dwFileVersionLS);
  return true;
}

bool FindInstalledSetup(char* directory, char* setupPath) {
  WindowsDriveRoot(directory, kSetupPathSize);
  if (JoinPath(directory, kSetupPathSize, kDefaultInstallBelowRoot)) {
    std::strcpy(setupPath, directory);
    // The default place counts only when its Setup.exe can be opened; the path built from the key
    // below is returned untested, so callers check FileExists themselves.
    if (JoinPath(setupPath, kSetupPathSize, kSetupFile) && FileExists(setupPath)) return true;
  }
  if (!ReadInstallPathKey(directory)) {
    directory[0] = setupPath[0] = '\0';
    return false;
  }
  std::strcpy(setupPath, directory);
  return JoinPath(setupPath, kSetupPathSize, kSetupFile);
}

bool IsNewerVersionInstalled() {
  char directory[kSetupPathSize];
  char setupPath[kSetupPathSize];
  FileVersion version;
  // No installed Setup, a missing file and an unreadable version all count as not newer, so
  // KeepNewerVersion lets the installation go on without asking.
  if (!FindInstalledSetup(directory, setupPath) || !FileExists(setupPath) ||
      !QueryFileVersion(setupPath, version)) {
    return false;
  }
  return IsNewerThanThisBuild(version);
}

bool IsSuiteInstallation(const char* directory) {
  // RemoveOldInstallation depends on this: a key value such as "C:\Tools" fails here, so nothing
  // there is run or deleted and only Setup's keys go.
  return IsAbsolutePath(directory) && IsDefaultLayoutInstallPath(directory);
}
