// The registry: deleting a key with its subkeys in a view, and Setup's keys.
#include "setup/install_ops.h"

namespace {

constexpr DWORD kKeyNameSize = 256;

bool KeyExists(HKEY root, const char* subkey, REGSAM view) {
  HKEY key;
  if (RegOpenKeyExA(root, subkey, 0, KEY_READ | view, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

}  // namespace

bool DeleteRegistryTree(HKEY root, const char* subkey, REGSAM view) {
  if (!subkey || !*subkey) return false;
  HKEY key;
  if (RegOpenKeyExA(root, subkey, 0, KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE | DELETE | view,
                    &key) != ERROR_SUCCESS) {
    return !KeyExists(root, subkey, view);
  }
  bool gone = false;
  for (;;) {
    char child[kKeyNameSize];
    DWORD length = kKeyNameSize;
    LONG result = RegEnumKeyExA(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) {
      gone = RegDeleteKeyExA(root, subkey, view, 0) == ERROR_SUCCESS;
      break;
    }
    // A child that stays would be enumerated again at index 0 for ever.
    if (result != ERROR_SUCCESS || !DeleteRegistryTree(key, child, view)) break;
  }
  RegCloseKey(key);
  return gone;
}

void DeleteSetupKeys() {
  for (REGSAM view : kSetupKeyViews) {
    DeleteRegistryTree(HKEY_CLASSES_ROOT, kInstallPathKey, view);
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, kUninstallEntryKey, view);
  }
}

void RemoveRegistrySettings() {
  DeleteSetupKeys();
  PumpSetupMessages(true);
}
