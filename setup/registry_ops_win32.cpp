// The registry: deleting a key with its subkeys, and Setup's one key.
#include "setup/install_ops.h"

namespace {

constexpr DWORD KEY_NAME_SIZE = 256;

bool KeyExists(HKEY root, const char* subkey) {
  HKEY key;
  if (RegOpenKeyExA(root, subkey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

}  // namespace

bool DeleteRegistryTree(HKEY root, const char* subkey) {
  if (!subkey || !*subkey) return false;
  HKEY key;
  if (RegOpenKeyExA(root, subkey, 0, KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE | DELETE, &key) !=
      ERROR_SUCCESS) {
    return !KeyExists(root, subkey);
  }
  bool gone = false;
  for (;;) {
    char child[KEY_NAME_SIZE];
    DWORD length = KEY_NAME_SIZE;
    LONG result = RegEnumKeyExA(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) {
      gone = RegDeleteKeyA(root, subkey) == ERROR_SUCCESS;
      break;
    }
    // A child that stays would be enumerated again at index 0 for ever.
    if (result != ERROR_SUCCESS || !DeleteRegistryTree(key, child)) break;
  }
  RegCloseKey(key);
  return gone;
}

void RemoveRegistrySettings() {
  DeleteRegistryTree(HKEY_CLASSES_ROOT, INSTALL_PATH_KEY);
  PumpSetupMessages(true);
}
