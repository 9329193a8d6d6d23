// The check of Setup's entry in Windows' list of installed programs, read from the registry:
// shared by the operation tests and the end-to-end driver.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/win32_test_support.h"

// Expects the entry HKEY_LOCAL_MACHINE\subkey, in the 64-bit view and only there, to describe
// the installation in directory whose files take kibibytes KiB.
inline void ExpectUninstallEntry(const char* subkey, const std::string& directory,
                                 long long kibibytes) {
  const struct {
    const char* name;
    std::string text;
  } texts[] = {{"DisplayName", "Orvelle Math"},
               {"DisplayVersion", "1.41"},
               {"Publisher", "Tervane's Lab"},
               {"InstallLocation", directory},
               {"DisplayIcon", directory + "\\Calculator.exe"},
               {"UninstallString", "\"" + directory + "\\Setup.exe\" /repair_or_remove"}};
  for (const auto& value : texts) {
    EXPECT_EQ(value.text, RegistryText(HKEY_LOCAL_MACHINE, subkey, value.name, KEY_WOW64_64KEY))
        << value.name;
  }
  const struct {
    const char* name;
    long long number;
  } numbers[] = {{"EstimatedSize", kibibytes}, {"NoModify", 1}, {"NoRepair", 1}};
  for (const auto& value : numbers) {
    EXPECT_EQ(value.number, RegistryNumber(HKEY_LOCAL_MACHINE, subkey, value.name, KEY_WOW64_64KEY))
        << value.name;
  }
  EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, subkey, KEY_WOW64_32KEY));
}
