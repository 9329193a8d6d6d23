// The installed suite's entry in Windows' list of installed programs, and its removal.
#include <gtest/gtest.h>

#include <string>

#include "setup/file_ops.h"
#include "setup/registry_ops.h"
#include "setup/uninstall_entry.h"
#include "tests/setup/setup_test_support_win32.h"
#include "tests/setup/uninstall_entry_check_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// The entry in both registry views, remembered and put back after the test.
struct UninstallEntries {
  RegistryValueGuard view64{HKEY_LOCAL_MACHINE, kUninstallEntryKey, nullptr, KEY_WOW64_64KEY};
  RegistryValueGuard view32{HKEY_LOCAL_MACHINE, kUninstallEntryKey, nullptr, KEY_WOW64_32KEY};
};

// Written in the 64-bit view (whichever kind of Setup writes it), with the size of the files.
TEST(WriteUninstallEntry, DescribesTheInstallationInThe64BitView) {
  UninstallEntries entries;
  DeleteSetupKeys();
  const std::string dir = FreshTestDir("entry") + "\\Tervane's Lab\\Orvelle Math";
  CreatePathDirectories((dir + "\\sub\\x").c_str());
  // 2049 bytes: 3 KiB rounded up (2 rounded down); the folder and what it holds do not count.
  ASSERT_TRUE(WriteTextFile(JoinTestPath(dir, "Calculator.exe"), std::string(1000, 'c')));
  ASSERT_TRUE(WriteTextFile(JoinTestPath(dir, "Setup.exe"), std::string(1049, 's')));
  ASSERT_TRUE(WriteTextFile(dir + "\\sub\\more.txt", std::string(4096, 'm')));

  ASSERT_TRUE(WriteUninstallEntry(dir.c_str()));
  ExpectUninstallEntry(kUninstallEntryKey, dir, 3);
}

// The removal's registry step takes the installation path key and leaves the entry, which goes
// only once the folder is gone (so that a removal that fails stays listed for another try);
// DeleteSetupKeys, the erase copy's last step and the upgrade's, takes both from both views.
TEST(RemoveRegistrySettings, LeavesTheEntryThatDeleteSetupKeysTakesFromBothViews) {
  UninstallEntries entries;
  InstallPathKeys keys;
  ASSERT_TRUE(entries.view64.Set("Orvelle Math"));
  ASSERT_TRUE(entries.view32.Set("Orvelle Math"));
  ASSERT_TRUE(keys.view32.Set("C:\\old place"));
  RemoveRegistrySettings();
  for (REGSAM view : kSetupKeyViews) {
    EXPECT_TRUE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallEntryKey, view)) << view;
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kInstallPathKey, view)) << view;
  }
  DeleteSetupKeys();
  for (REGSAM view : kSetupKeyViews) {
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallEntryKey, view)) << view;
  }
}

}  // namespace
