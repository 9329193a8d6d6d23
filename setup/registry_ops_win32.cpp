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

void DeleteSetupKeys() {
  for (REGSAM view : kSetupKeyViews) {
    DeleteRegistryTree(HKEY_CLASSES_ROOT, kInstallPathKey, view);
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, kUninstallEntryKey, view);
  }
}

void DeleteSetupKeysOf(const std::string& directory) {
  std::string location;
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, WideFromText(kUninstallEntryKey).c_str(), 0,
                    KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) == ERROR_SUCCESS) {
    wchar_t value[4096] = {};
    DWORD bytes = sizeof value - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key, L"InstallLocation", nullptr, &type, reinterpret_cast<BYTE*>(value),
                         &bytes) == ERROR_SUCCESS &&
        type == REG_SZ) {
      location = Utf8FromWide(value);
    }
    RegCloseKey(key);
  }
  if (location.empty() || SamePath(location, directory)) DeleteSetupKeys();
}

void RemoveRegistrySettings() {
  for (REGSAM view : kSetupKeyViews) DeleteRegistryTree(HKEY_CLASSES_ROOT, kInstallPathKey, view);
  PumpSetupMessages(true);
}
