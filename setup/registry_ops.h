// The registry: deleting a key with its subkeys in a view, and Setup's keys.
#pragma once

#include <windows.h>

#include <string>

// The registry views of Setup's keys. On 64-bit Windows, HKEY_LOCAL_MACHINE\Software (and with
// it HKEY_CLASSES_ROOT) has a view for 64-bit programs and one for 32-bit programs
// (Wow6432Node), and each program is led to its own unless it names one; 32-bit Windows has one
// view and ignores the names. Setup names the views, so that the 32-bit release and the 64-bit
// build see the same keys:
// - HKEY_CLASSES_ROOT\OrvelleMath.Path, an earlier installation's directory: Setup never writes
//   it; an earlier version wrote it in the view of its own kind. Read in the 64-bit view first,
//   then the 32-bit view; deleted in both. (Windows 7 and later share most of
//   HKEY_CLASSES_ROOT between the views, this key with it; earlier 64-bit Windows and Wine keep
//   the views apart.)
// - HKEY_LOCAL_MACHINE\...\Uninstall\OrvelleMath, the suite's entry in Settings (Apps &
//   Features, Installed apps): written in the 64-bit view by either build, so that there is one
//   entry whichever Setup installed; deleted in both views.
// The shell's folders are known folders, the same for either kind (GetShellFolder).
constexpr REGSAM kSetupKeyViews[] = {KEY_WOW64_64KEY, KEY_WOW64_32KEY};  // in reading order

// The REG_SZ value name (null: the key's default value) of subkey of root in view, as UTF-8,
// of any length; false when the key or the value is missing or the value is of another type.
// A value stored without its terminating NUL reads as written.
bool ReadRegistryText(HKEY root, const char* subkey, const wchar_t* name, REGSAM view,
                      std::string* text);

// Deletes subkey of root, in the registry view given (0: the process's own), with all its
// subkeys; true when it is gone from that view or was never there.
bool DeleteRegistryTree(HKEY root, const char* subkey, REGSAM view = 0);

// The key of an earlier installation's directory, under HKEY_CLASSES_ROOT.
constexpr const char* kInstallPathKey = "OrvelleMath.Path";

// The installed suite's entry in Windows' list of installed programs, under HKEY_LOCAL_MACHINE.
constexpr char kUninstallEntryKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\OrvelleMath";

// Deletes Setup's keys in both views: the last step of a removal, once the installation
// directory is gone, and of an upgrade's removal of an older installation.
void DeleteSetupKeys();

// DeleteSetupKeys when the entry describes the installation in directory (or names none):
// the erase copy's last step, which must not take the entry of another installation.
void DeleteSetupKeysOf(const std::string& directory);

// Deletes HKEY_CLASSES_ROOT\OrvelleMath.Path in both views, then pumps and pauses. The entry
// stays: a removal that cannot delete the folder leaves it for another try.
void RemoveRegistrySettings();
