// Deleting registry trees, and Setup's own key.
#include <gtest/gtest.h>

#include <string>

#include "setup/install_ops.h"
#include "tests/setup/setup_test_support_win32.h"

namespace {

constexpr const char* TEST_KEY = "Software\\Orvelle Setup Tests\\Tree";

void MakeKey(HKEY root, const std::string& subkey) {
  HKEY key;
  ASSERT_EQ(RegCreateKeyExA(root, subkey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
  RegCloseKey(key);
}

TEST(DeleteRegistryTree, RemovesTheKeyWithAllItsSubkeys) {
  std::string root = TEST_KEY;
  MakeKey(HKEY_CURRENT_USER, root + "\\a\\b\\c");
  MakeKey(HKEY_CURRENT_USER, root + "\\a\\b2");
  MakeKey(HKEY_CURRENT_USER, root + "\\d");
  MakeKey(HKEY_CURRENT_USER, "Software\\Orvelle Setup Tests\\Sibling");
  EXPECT_TRUE(DeleteRegistryTree(HKEY_CURRENT_USER, TEST_KEY));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, TEST_KEY));
  EXPECT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, "Software\\Orvelle Setup Tests\\Sibling"));
  EXPECT_TRUE(DeleteRegistryTree(HKEY_CURRENT_USER, TEST_KEY));  // nothing left to delete
  EXPECT_FALSE(DeleteRegistryTree(HKEY_CURRENT_USER, ""));
  EXPECT_FALSE(DeleteRegistryTree(HKEY_CURRENT_USER, nullptr));
  EXPECT_TRUE(DeleteRegistryTree(HKEY_CURRENT_USER, "Software\\Orvelle Setup Tests"));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, "Software\\Orvelle Setup Tests"));
}

TEST(RemoveRegistrySettings, DeletesTheInstallPathKeyOfTheClasses) {
  RegistryValueGuard key(HKEY_CLASSES_ROOT, INSTALL_PATH_KEY, nullptr);
  ASSERT_TRUE(key.Set("C:\\old place"));
  MakeKey(HKEY_CLASSES_ROOT, std::string(INSTALL_PATH_KEY) + "\\child");
  RemoveRegistrySettings();
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, INSTALL_PATH_KEY));
}

}  // namespace
