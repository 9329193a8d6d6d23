// The installed suite's entry in Windows' list of installed programs (Settings, Apps).
#include <cstring>
#include <string>

#include "setup/install_ops.h"
#include "setup/setup_command_line.h"
#include "setup/setup_paths.h"
#include "shell/maker_details.h"
#include "shell/product.h"

namespace {

constexpr unsigned long long kBytesPerKibibyte = 1024;

// The size of the files directly in directory, in KiB rounded up; 0 when it cannot be read.
DWORD FilesKibibytes(const char* directory) {
  // Holds the search pattern, the directory joined with "*", which matches every name in it.
  char pattern[kSetupPathSize];
  if (!JoinPathInto(pattern, sizeof pattern, directory, "*")) return 0;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  unsigned long long bytes = 0;
  do {
    // Subdirectories are skipped, "." and ".." among them, so nothing below the directory is
    // counted.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      // The high half is widened before the shift, because shifting a 32-bit value by 32 is
      // undefined. High 1 and low 0 give 4294967296 bytes.
      bytes += (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
  // Adding 1023 before the division rounds up: 1 byte gives 1, 1024 give 1, 1025 give 2, and 0
  // stays 0.
  return static_cast<DWORD>((bytes + kBytesPerKibibyte - 1) / kBytesPerKibibyte);
}

// The length passed includes the terminating null, which REG_SZ data has to contain.
bool SetText(HKEY key, const char* name, const char* text) {
  return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                        static_cast<DWORD>(std::strlen(text) + 1)) == ERROR_SUCCESS;
}

bool SetNumber(HKEY key, const char* name, DWORD number) {
  return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                        sizeof number) == ERROR_SUCCESS;
}

}  // namespace

// Both paths are built before the key is opened, so a null or overlong directory leaves the
// registry untouched. The size is measured during the call, so files copied in later are not
// counted.
bool WriteUninstallEntry(const char* directory) {
  char icon[kSetupPathSize];
  char setup[kSetupPathSize];
  if (!directory || !JoinPathInto(icon, sizeof icon, directory, "Calculator.exe") ||
      !JoinPathInto(setup, sizeof setup, directory, "Setup.exe")) {
    return false;
  }
  // The quotes keep a path with spaces together as the program name. The string has to outlive the
  // texts table, which holds only its c_str() pointer.
  const std::string removal = std::string("\"") + setup + "\" " + kRepairOrRemoveSwitch;
  const struct {
    const char* name;
    const char* text;
  } texts[] = {{"DisplayName", kProductName},     {"DisplayVersion", kProductVersion},
               {"Publisher", ORVELLE_MAKER_NAME}, {"InstallLocation", directory},
               {"DisplayIcon", icon},             {"UninstallString", removal.c_str()}};
  const struct {
    const char* name;
    DWORD number;
  } numbers[] = {{"EstimatedSize", FilesKibibytes(directory)}, {"NoModify", 1}, {"NoRepair", 1}};

  HKEY key;
  // KEY_WOW64_64KEY makes a 32-bit Setup write to the 64-bit view of the registry instead of the
  // redirected one. An existing key is opened, so a repeated installation overwrites its values.
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kUninstallEntryKey, 0, nullptr, 0,
                      KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  bool written = true;
  // The call stands to the left of &&, so a failed value does not keep the later ones from being
  // written; written still ends up false.
  for (const auto& value : texts) written = SetText(key, value.name, value.text) && written;
  for (const auto& value : numbers) written = SetNumber(key, value.name, value.number) && written;
  RegCloseKey(key);
  return written;
}
