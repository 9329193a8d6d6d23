// The registry: deleting a key with its subkeys in a view, and Setup's keys.
#include "setup/registry_ops.h"
#include "setup/setup_pump.h"
#include "setup/path_identity.h"
#include "setup/wide_strings.h"

namespace {

constexpr DWORD kKeyNameChars = 256;  // a key name holds at most 255 characters

bool KeyExists(HKEY root, const wchar_t* subkey, REGSAM view) {
  HKEY key;
  if (RegOpenKeyExW(root, subkey, 0, KEY_READ | view, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

bool DeleteTreeOfKey(HKEY root, const wchar_t* subkey, REGSAM view) {
  HKEY key;
  if (RegOpenKeyExW(root, subkey, 0, KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE | DELETE | view,
                    &key) != ERROR_SUCCESS) {
    return !KeyExists(root, subkey, view);
  }
  bool gone = false;
  for (;;) {
    wchar_t child[kKeyNameChars];
    DWORD length = kKeyNameChars;
    LONG result = RegEnumKeyExW(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) {
      gone = RegDeleteKeyExW(root, subkey, view, 0) == ERROR_SUCCESS;
      break;
    }
    // A child that stays would be enumerated again at index 0 for ever.
    if (result != ERROR_SUCCESS || !DeleteTreeOfKey(key, child, view)) break;
  }
  RegCloseKey(key);
  return gone;
}

}  // namespace

bool DeleteRegistryTree(HKEY root, const char* subkey, REGSAM view) {
  if (!subkey || !*subkey) return false;
  return DeleteTreeOfKey(root, WideFromText(subkey).c_str(), view);
}

bool ReadRegistryText(HKEY root, const char* subkey, const wchar_t* name, REGSAM view,
                      std::string* text) {
  HKEY key;
  if (RegOpenKeyExW(root, WideFromText(subkey).c_str(), 0, KEY_QUERY_VALUE | view, &key) !=
      ERROR_SUCCESS) {
    return false;
  }
  // The value may change between asking its size and reading it: ask again while it grows.
  std::wstring value;
  DWORD type = 0;
  DWORD bytes = 0;
  LONG result = RegQueryValueExW(key, name, nullptr, &type, nullptr, &bytes);
  for (int round = 0; round < 4 && result == ERROR_SUCCESS && type == REG_SZ; ++round) {
    value.assign(bytes / sizeof(wchar_t) + 1, L'\0');  // room for a missing terminator
    bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    result = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value[0]),
                              &bytes);
    if (result != ERROR_MORE_DATA) break;
    result = ERROR_SUCCESS;
  }
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || type != REG_SZ) return false;
  *text = Utf8FromWide(value.c_str());
  return true;
}

void DeleteSetupKeys() {
  for (REGSAM view : kSetupKeyViews) {
    DeleteRegistryTree(HKEY_CLASSES_ROOT, kInstallPathKey, view);
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, kUninstallEntryKey, view);
  }
}

void DeleteSetupKeysOf(const std::string& directory) {
  std::string location;
  ReadRegistryText(HKEY_LOCAL_MACHINE, kUninstallEntryKey, L"InstallLocation", KEY_WOW64_64KEY,
                   &location);
  if (location.empty() || SamePath(location, directory)) DeleteSetupKeys();
}

void RemoveRegistrySettings() {
  for (REGSAM view : kSetupKeyViews) DeleteRegistryTree(HKEY_CLASSES_ROOT, kInstallPathKey, view);
  PumpSetupMessages(true);
}
