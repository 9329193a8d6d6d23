// Setup's install operations: its message pump, status text and windows, files and
// directories, the shell's special folders and shortcuts, the carried files, the version test
// against an installed copy, running programs, the one registry key Setup knows and the
// removal of an older installation through its own Setup. Paths are UTF-8 of any length
// (setup/setup_paths.h), handed to Windows as UTF-16 (setup/wide_strings.h).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "setup/setup_context.h"
#include "setup/setup_version.h"

// The installed copy of Setup, in the installation directory: the removal's way in.
constexpr const char* kInstalledSetupFile = "Setup.exe";

// ---- pump, status and windows -------------------------------------------------------------------

// Translates and dispatches every waiting message; with pause, sleeps 100 ms and does so once
// more. A quit message is posted back and ends the pump with false at once; else true.
bool PumpSetupMessages(bool pause);

// Shows text (Windows-1252, or UTF-16) in the Please-Wait window of context while there is
// one; nowhere otherwise.
void ShowSetupStatus(SetupContext& context, const char* text);
void ShowSetupStatus(SetupContext& context, const std::wstring& text);

// A message box over owner with text (UTF-16: it may name a path) and one of Setup's captions
// (Windows-1252); the button pressed.
int ShowSetupBox(HWND owner, const std::wstring& text, const char* caption, UINT style);

// Destroys window when it still is one, and forgets it.
void DestroySetupWindow(HWND& window);

// The end of Setup's windows: the Please-Wait window, then the background window, each
// destroyed when there and forgotten in context.
void DestroySetupWindows(SetupContext& context);

// ---- files and directories -----------------------------------------------------------------

// Creates the directory named by the text before each backslash of path, ignoring failures:
// "C:\a\b\test" creates "C:\a" and "C:\a\b", not "test".
void CreatePathDirectories(const std::string& path);

// Whether path (3 characters or more) names a file that can be opened for reading with read
// sharing; a file held open without read sharing counts as absent.
bool FileExists(const std::string& path);

// Whether "test.tmp" can be created (unshared, replacing) and deleted in directory.
bool ProbeWriteAccess(const std::string& directory);

// Deletes everything in directory and then the directory itself (read-only files too); true
// when the directory itself is gone. Links (junctions, symbolic links) are removed as links,
// never followed. The process's current directory is "C:\" afterwards. With keepUntilLast,
// that file directly in directory is deleted only once everything else is gone: an
// installation that cannot be removed whole keeps its Setup.exe, which can try again.
bool DeleteTree(const std::string& directory, const char* keepUntilLast = nullptr);

// The names directly in directory that are still there ("." and ".." left out).
std::vector<std::string> DirectoryEntries(const std::string& directory);

// ---- shell folders and shortcuts -----------------------------------------------------------

// The special folder name ("Programs", "Desktop" or "AppData") as the shell's known folders
// give it, the same for 32- and 64-bit programs (the "Shell Folders" keys are kept only for old
// programs, and a 32-bit one reads the machine's through the 32-bit registry view): unless
// perUserOnly, first the folder all users share (FOLDERID_CommonPrograms, FOLDERID_PublicDesktop,
// FOLDERID_ProgramData), then the user's own (FOLDERID_Programs, FOLDERID_Desktop,
// FOLDERID_RoamingAppData). Writes it into out; false, with out empty, when neither folder is
// there.
bool GetShellFolder(std::string& out, const char* name, bool perUserOnly);

// Creates a shell link at linkPath (".lnk" appended unless it ends so, its directories
// created) to target, with arguments and description (Windows-1252) when not null, shown
// normally.
bool CreateShortcut(const std::string& linkPath, const std::string& target,
                    const char* arguments, const char* description);

// ---- carried files -------------------------------------------------------------------------

// Writes the FILE_DATA resource id of context.instance to path (its directories created, a
// read-only file replaced), showing "Installing "<name>" ..." first. False when the resource
// is missing or the file cannot be created or written completely.
bool InstallResourceFile(SetupContext& context, int id, const std::string& path);

// ---- versions and installations ------------------------------------------------------------

// The four numbers of the file's version record; false when it has none.
bool QueryFileVersion(const std::string& path, FileVersion& version);

// Finds an installed Setup: "Program Files\Tervane's Lab\Orvelle Math" on the drive of the
// Windows directory, else the directory that HKEY_CLASSES_ROOT\OrvelleMath.Path names (in the
// 64-bit view, else the 32-bit one: see kSetupKeyViews). Fills directory and setupPath; false
// when neither place has a key or value to offer. setupPath may still name a missing file.
bool FindInstalledSetup(std::string& directory, std::string& setupPath);

// Whether an installed Setup of a version that folds above this build's exists.
bool IsNewerVersionInstalled();

// Whether directory may be deleted as an installation of this suite: it is absolute and lies
// at "...\Tervane's Lab\Orvelle Math", where every installation is made. A Setup.exe of the
// suite is not enough: a folder of the user's that holds one (with the programs beside it,
// Setup offers removal there) must never be erased with everything else in it.
bool IsSuiteInstallation(const std::string& directory);

// What RemoveOldInstallation found and did.
enum class OldInstallation {
  None,               // no installed Setup, or the running Setup itself
  Removed,            // removed (or, not being recognisably the suite's, left but forgotten)
  StillBeingRemoved,  // its erase copy still runs: its directory must not be written to yet
};

// How long the old Setup's erase copy may take after the old Setup has ended.
struct OldRemovalLimits {
  DWORD eraseCopyMilliseconds = 60000;
};

// Removes an older installation: starts its Setup with " /remove_for_upgrade " (the
// single-instance mutex released meanwhile), waits for it (ending it after about 22 seconds),
// for its Setup.exe to disappear and for the erase copies it started to end, then deletes what
// is left and Setup's keys (DeleteSetupKeys). A directory that is not recognisably an
// installation of this suite is neither run nor deleted; nor is the running Setup's own file
// or directory.
OldInstallation RemoveOldInstallation(SetupContext& context,
                                      const OldRemovalLimits& limits = OldRemovalLimits());

// ---- running programs ----------------------------------------------------------------------

// A process whose program file is the file name resolves to (SearchPath), compared as full,
// normalised paths ignoring case, whatever the bitness of either process; opened with the
// rights to query, end and wait for it. Null when none runs.
HANDLE FindProcessByImagePath(const std::string& name);

// Ends every process FindProcessByImagePath finds, at most kKillAttempts of them.
constexpr int kKillAttempts = 32;
void KillProcessesByImage(const std::string& name);

// Ends every help viewer ("hh.exe", from whichever folder) whose command line names helpFile;
// viewers showing other help files, and those whose command line cannot be read, go on.
void EndHelpViewersOf(const std::string& helpFile);

// Waits, pumping, until no process started at startedAfter or later (ProcessStartTime) runs
// the program file path (a bare file name: that file in any folder). False when one still runs
// after milliseconds.
bool WaitForProcessesOfImage(const std::string& path, ULONGLONG startedAfter,
                             DWORD milliseconds);

// Ends Calculator and Matrix of context.ownDirectory and deletes its Help.chm, ending the help
// viewers that show it while the file cannot be deleted (up to 10 tries).
void CloseInstalledPrograms(const SetupContext& context);

// ---- registry ------------------------------------------------------------------------------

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

// Deletes subkey of root, in the registry view given (0: the process's own), with all its
// subkeys; true when it is gone from that view or was never there.
bool DeleteRegistryTree(HKEY root, const char* subkey, REGSAM view = 0);

// The key of an earlier installation's directory, under HKEY_CLASSES_ROOT.
constexpr const char* kInstallPathKey = "OrvelleMath.Path";

// The installed suite's entry in Windows' list of installed programs, under HKEY_LOCAL_MACHINE.
constexpr char kUninstallEntryKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\OrvelleMath";

// Writes that entry in the 64-bit view for the installation in directory: the suite's name,
// version and publisher, the directory, Calculator as its icon, the installed Setup.exe (quoted)
// with /repair_or_remove as the removal command (the removal page, which the user confirms),
// the size of the directory's files in KiB, and neither Modify nor Repair. False when the key
// or a value could not be written.
bool WriteUninstallEntry(const std::string& directory);

// Deletes Setup's keys in both views: the last step of a removal, once the installation
// directory is gone, and of an upgrade's removal of an older installation.
void DeleteSetupKeys();

// DeleteSetupKeys when the entry describes the installation in directory (or names none):
// the erase copy's last step, which must not take the entry of another installation.
void DeleteSetupKeysOf(const std::string& directory);

// Deletes HKEY_CLASSES_ROOT\OrvelleMath.Path in both views, then pumps and pauses. The entry
// stays: a removal that cannot delete the folder leaves it for another try.
void RemoveRegistrySettings();
