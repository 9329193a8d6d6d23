// The installed suite's entry in Windows' list of installed programs (Settings, Apps).
#include <string>

#include "setup/registry_ops.h"
#include "setup/setup_paths.h"
#include "setup/uninstall_entry.h"
#include "setup/setup_command_line.h"
#include "setup/wide_strings.h"
#include "shell/maker_details.h"
#include "shell/product.h"

namespace {

constexpr unsigned long long kBytesPerKibibyte = 1024;

// The size of the files directly in directory, in KiB rounded up; 0 when it cannot be read.
DWORD FilesKibibytes(const std::string& directory) {
  // Subdirectories are skipped, not entered, so their files do not count.
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(FileSystemPath(JoinPath(directory, "*")).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  unsigned long long bytes = 0;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      // The size comes in two 32-bit halves. The high half is widened before the shift, as
      // shifting a 32-bit value by 32 is undefined; high 1 and low 0 give 4294967296 bytes.
      bytes += (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // Adding 1023 before the division rounds up: 1 byte gives 1024 / 1024 = 1, 1024 bytes give 2047
  // / 1024 = 1, and 0 bytes stay 0.
  return static_cast<DWORD>((bytes + kBytesPerKibibyte - 1) / kBytesPerKibibyte);
}

bool SetText(HKEY key, const char* name, const std::wstring& text) {
  // The registry wants the size in bytes with the terminating null included: a text of 3
  // characters is written as (3 + 1) * 2 = 8 bytes.
  return RegSetValueExW(key, WideFromText(name).c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool SetNumber(HKEY key, const char* name, DWORD number) {
  return RegSetValueExW(key, WideFromText(name).c_str(), 0, REG_DWORD,
                        reinterpret_cast<const BYTE*>(&number), sizeof number) == ERROR_SUCCESS;
}

}  // namespace

bool WriteUninstallEntry(const std::string& directory) {
  // With an empty directory JoinPath would return the bare file name, and the removal command
  // would name no folder.
  if (directory.empty()) return false;
  // The quotes keep a path with spaces together as one argument; the switch stands outside them.
  const std::string removal =
      "\"" + JoinPath(directory, kInstalledSetupFile) + "\" " + kRepairOrRemoveSwitch;
  const struct {
    const char* name;
    std::wstring text;
  } texts[] = {{"DisplayName", WideFromText(kProductName)},
               {"DisplayVersion", WideFromText(kProductVersion)},
               {"Publisher", WideFromText(ORVELLE_MAKER_NAME)},
               {"InstallLocation", WideFromUtf8(directory)},
               {"DisplayIcon", WideFromUtf8(JoinPath(directory, "Calculator.exe"))},
               {"UninstallString", WideFromUtf8(removal)}};
  // The size is measured here, so the files must already be in the directory when the entry is
  // written.
  const struct {
    const char* name;
    DWORD number;
  } numbers[] = {{"EstimatedSize", FilesKibibytes(directory)}, {"NoModify", 1}, {"NoRepair", 1}};

  HKEY key;
  // Opens the key when it exists and creates it otherwise, so installing again overwrites the
  // values. KEY_WOW64_64KEY makes a 32-bit Setup write to the 64-bit view too. Writing below
  // HKEY_LOCAL_MACHINE needs administrator rights.
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, WideFromText(kUninstallEntryKey).c_str(), 0, nullptr, 0,
                      KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  bool written = true;
  // The call stands before "&& written", so the remaining values are still written after one has
  // failed. The other way round, the first failure would skip them.
  for (const auto& value : texts) written = SetText(key, value.name, value.text) && written;
  for (const auto& value : numbers) written = SetNumber(key, value.name, value.number) && written;
  RegCloseKey(key);
  return written;
}
