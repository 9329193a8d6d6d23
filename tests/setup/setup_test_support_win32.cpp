/*
 * Prepares scratch directories, registry values and helper processes for tests that work on real
 * files and keys. A RegistryValueGuard records a value when constructed; Set and Remove may then
 * change it repeatedly, and the destructor writes the record back. DefaultPlaceIsEmpty relies on
 * this to take the install path keys away while it searches.
 */
#include "tests/setup/setup_test_support_win32.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "setup/file_ops.h"
#include "setup/installed_version.h"
#include "setup/registry_ops.h"
#include "setup/setup_paths.h"
#include "tests/support/win32_test_support.h"

std::string OlderFakeSetup() { return WindowsPathOf(FAKE_SETUP_OLDER); }
std::string NewerFakeSetup() { return WindowsPathOf(FAKE_SETUP_NEWER); }
std::string UnversionedProgram() { return WindowsPathOf(UNVERSIONED_PROGRAM); }

std::string JoinTestPath(const std::string& directory, const std::string& name) {
  return directory + "\\" + name;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// A missing file reads as an empty string, just like an empty one; PathExists tells them apart.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool PathExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool CopyProgram(const std::string& from, const std::string& to) {
  return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

std::string FreshTestDir(const char* name) {
  // Made on the first call and kept for the process, so later calls leave directories of other
  // names alone.
  static const std::string root = MakeEmptyTestDir("setup_ops_");
  std::string dir = JoinTestPath(root, name);
  DeleteTree(dir.c_str());
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

RegistryValueGuard::RegistryValueGuard(HKEY root, const char* subkey, const char* valueName,
                                       REGSAM view)
    : root_(root), subkey_(subkey), view_(view), hasName_(valueName != nullptr),
      valueName_(valueName ? valueName : "") {
  HKEY key;
  if (RegOpenKeyExA(root_, subkey_.c_str(), 0, KEY_READ | view_, &key) != ERROR_SUCCESS) return;
  keyExisted_ = true;
  DWORD bytes = 0;
  const char* name = hasName_ ? valueName_.c_str() : nullptr;
  if (RegQueryValueExA(key, name, nullptr, &type_, nullptr, &bytes) == ERROR_SUCCESS) {
    // The query above gives only type and size. The spare byte keeps the buffer non-empty for a
    // value of zero bytes.
    std::vector<char> data(bytes + 1);
    if (RegQueryValueExA(key, name, nullptr, &type_, reinterpret_cast<BYTE*>(data.data()),
                         &bytes) == ERROR_SUCCESS) {
      existed_ = true;
      data_.assign(data.data(), bytes);
    }
  }
  RegCloseKey(key);
}

RegistryValueGuard::~RegistryValueGuard() {
  if (!keyExisted_) {
    DeleteRegistryTree(root_, subkey_.c_str(), view_);
    return;
  }
  HKEY key;
  // Created, not just opened, since the key may have been deleted meanwhile, as InstallPathKeys
  // does.
  if (RegCreateKeyExA(root_, subkey_.c_str(), 0, nullptr, 0, KEY_SET_VALUE | view_, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return;
  }
  const char* name = hasName_ ? valueName_.c_str() : nullptr;
  if (existed_) {
    RegSetValueExA(key, name, 0, type_, reinterpret_cast<const BYTE*>(data_.data()),
                   static_cast<DWORD>(data_.size()));
  } else {
    RegDeleteValueA(key, name);
  }
  RegCloseKey(key);
}

bool RegistryValueGuard::Set(const std::string& value) {
  HKEY key;
  if (RegCreateKeyExA(root_, subkey_.c_str(), 0, nullptr, 0, KEY_SET_VALUE | view_, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const char* name = hasName_ ? valueName_.c_str() : nullptr;
  // The size of REG_SZ data includes the final null: "abc" is stored as 4 bytes.
  bool set = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
  RegCloseKey(key);
  return set;
}

void RegistryValueGuard::Remove() {
  HKEY key;
  // Only opened, so that a missing key is not created just to delete from it.
  if (RegOpenKeyExA(root_, subkey_.c_str(), 0, KEY_SET_VALUE | view_, &key) != ERROR_SUCCESS) {
    return;
  }
  RegDeleteValueA(key, hasName_ ? valueName_.c_str() : nullptr);
  RegCloseKey(key);
}

HANDLE StartProgram(const std::string& program, const std::string& arguments) {
  std::string commandLine = "\"" + program + "\" " + arguments;
  // CreateProcessA takes the command line as a writable buffer, hence the copy with its own
  // terminator.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return nullptr;
  }
  CloseHandle(process.hThread);
  // The caller owns this handle and must close it.
  return process.hProcess;
}

bool DefaultPlaceIsEmpty() {
  std::string directory;
  std::string setupPath;
  // Lives until the result is computed, so the search runs with these keys deleted; the guards
  // inside then put them back.
  InstallPathKeys keys;
  return !FindInstalledSetup(directory, setupPath);
}

// Both guards are members, so they have recorded their views before this body deletes the keys.
InstallPathKeys::InstallPathKeys() {
  for (REGSAM view : kSetupKeyViews) DeleteRegistryTree(HKEY_CLASSES_ROOT, kInstallPathKey, view);
}
