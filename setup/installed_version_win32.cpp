// The version test against an installed Setup, and what makes a directory recognisably an
// installation of this suite.
#include <string>
#include <vector>

#include "setup/erase_rules.h"
#include "setup/file_ops.h"
#include "setup/installed_version.h"
#include "setup/registry_ops.h"
#include "setup/setup_paths.h"
#include "setup/system_dll.h"
#include "setup/wide_strings.h"

namespace {

constexpr const char* kDefaultInstallBelowRoot = "Program Files\\Tervane's Lab\\Orvelle Math";
constexpr const char* kFallbackRoot = "C:\\";

// The drive root of the Windows directory ("C:\" when it does not start with one).
std::string WindowsDriveRoot() {
  std::wstring windows = AskedText(
      [](wchar_t* buffer, DWORD capacity) { return GetWindowsDirectoryW(buffer, capacity); });
  // The length test comes first because the characters are indexed after it. "D:\Windows" gives
  // "D:\"; an empty answer or a path without a drive letter gives kFallbackRoot.
  bool letter = windows.size() >= 3 && ((windows[0] >= L'A' && windows[0] <= L'Z') ||
                                        (windows[0] >= L'a' && windows[0] <= L'z'));
  if (letter && windows[1] == L':' && windows[2] == L'\\') {
    return Utf8FromWide(windows.substr(0, 3));
  }
  return kFallbackRoot;
}

// The key as either kind of earlier Setup wrote it, in the order of kSetupKeyViews.
bool ReadInstallPathKey(std::string& directory) {
  // The first view that yields a directory wins, so a 64-bit entry hides a differing 32-bit one.
  for (REGSAM view : kSetupKeyViews) {
    if (ReadRegistryText(HKEY_CLASSES_ROOT, kInstallPathKey, nullptr, view, &directory)) {
      return true;
    }
  }
  return false;
}

// version.dll's functions, from the system folder (see system_dll.h).
struct VersionFunctions {
  DWORD(WINAPI* recordSize)(LPCWSTR, LPDWORD);
  BOOL(WINAPI* record)(LPCWSTR, DWORD, DWORD, LPVOID);
  BOOL(WINAPI* query)(LPCVOID, LPCWSTR, LPVOID*, PUINT);
};

// Stops at the first function that cannot be found, which may leave later pointers unset: after
// false, nothing in f may be called.
bool LoadVersionFunctions(VersionFunctions& f) {
  constexpr const char* kVersionDll = "version.dll";
  return SystemFunction(kVersionDll, "GetFileVersionInfoSizeW", f.recordSize) &&
         SystemFunction(kVersionDll, "GetFileVersionInfoW", f.record) &&
         SystemFunction(kVersionDll, "VerQueryValueW", f.query);
}

// An empty result stands for both failures: no version record, or one that could not be read.
std::vector<char> ReadVersionRecord(const VersionFunctions& f, const std::string& path) {
  std::wstring file = FileSystemPath(path);
  DWORD ignored = 0;
  DWORD size = f.recordSize(file.c_str(), &ignored);
  std::vector<char> record(size);
  if (size == 0 || !f.record(file.c_str(), 0, size, record.data())) record.clear();
  return record;
}

}  // namespace

bool QueryFileVersion(const std::string& path, FileVersion& version) {
  VersionFunctions f;
  if (!LoadVersionFunctions(f)) return false;
  std::vector<char> record = ReadVersionRecord(f, path);
  if (record.empty()) return false;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT bytes = 0;
  // The root block "\" holds the fixed numbers. fixed points into record, so record must stay
  // alive until they are copied out.
  if (!f.query(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &bytes) || !fixed ||
      bytes < sizeof(VS_FIXEDFILEINFO)) {
    return false;
  }
  // Each DWORD packs two 16-bit numbers, the high word first: 0x00020005 in dwFileVersionMS gives
  // major 2 and minor 5.
  version.major = HIWORD(fixed->dwFileVersionMS);
  version.minor = LOWORD(fixed->dwFileVersionMS);
  version.build = HIWORD(fixed->dwFileVersionLS);
  version.revision = LOWORD(fixed->dwFileVersionLS);
  return true;
}

bool FindInstalledSetup(std::string& directory, std::string& setupPath) {
  directory = JoinPath(WindowsDriveRoot(), kDefaultInstallBelowRoot);
  setupPath = JoinPath(directory, kInstalledSetupFile);
  // The default place counts only when its Setup.exe exists. The directory from the registry is
  // returned unchecked, so callers test setupPath themselves.
  if (FileExists(setupPath)) return true;
  if (!ReadInstallPathKey(directory)) {
    // setupPath still holds the default guess here, which must not reach the caller as a find.
    directory.clear();
    setupPath.clear();
    return false;
  }
  setupPath = JoinPath(directory, kInstalledSetupFile);
  return true;
}

bool IsNewerVersionInstalled() {
  std::string directory;
  std::string setupPath;
  FileVersion version;
  // A missing file or an unreadable version counts as not newer.
  if (!FindInstalledSetup(directory, setupPath) || !FileExists(setupPath) ||
      !QueryFileVersion(setupPath, version)) {
    return false;
  }
  return IsNewerThanThisBuild(version);
}

bool IsSuiteInstallation(const std::string& directory) {
  // A relative path is refused before its layout is examined, since what it names changes with the
  // current directory.
  return IsAbsolutePath(directory.c_str()) && IsDefaultLayoutInstallPath(directory.c_str());
}
