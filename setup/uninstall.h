// Removing the suite: the items outside the installation directory, the hand-over to a copy
// of Setup in the temporary folder, and that copy's erase mode, which deletes the
// installation directory once the Setup inside it has ended.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "setup/setup_context.h"

// Ends the installed programs and removes the program-menu folders (all users and the
// current user), the data folder and the desktop shortcuts. Nothing is reported.
void RemoveInstalledItems(SetupContext& context);

// The self-erase copy is "erase_me.exe" in a fresh directory of its own below the program data
// folder that all users share (FOLDERID_ProgramData): named kEraseDirectoryPrefix and a unique
// part, created by Setup with a protected access list that lets only administrators and
// SYSTEM in (kEraseDirectoryAccess), so that no program of the user's can replace the copy
// that Setup starts with its administrator rights. Never in the user's temporary folder.
constexpr const char* kEraseCopyFile = "erase_me.exe";
constexpr const char* kEraseDirectoryPrefix = "Orvelle Math erase ";
constexpr wchar_t kEraseDirectoryAccess[] = L"D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)";

// Creates such a directory and gives its path; false when the program data folder is unknown
// or no directory could be made.
bool CreateEraseDirectory(std::string& directory);

// The erase directories there are (the running copies' and those left by earlier removals).
std::vector<std::string> EraseDirectories();

// What earlier removals left: the erase directories whose copies no longer run, and an
// earlier version's "erase_me.exe" in the user's temporary folder. Every interactive start
// of Setup removes them.
void RemoveLeftEraseCopies();

// The erase copy's own end: its file and directory, which it cannot delete while it runs, are
// marked for deletion at the next start of Windows (and the next Setup removes them sooner).
void ScheduleEraseCopyRemoval(const SetupContext& context);

// Copies Setup's own file to the self-erase copy in a new erase directory (once more after a
// second when that fails), starts it there with " /erase_me "<directory>"" and destroys the
// Please-Wait and background windows.
// False, with the windows kept, when the copy cannot be written or started.
// With upgrade, the copy is told (kUpgradeEraseSwitch) to leave what it cannot delete to the
// newer Setup that runs the upgrade, without a word.
bool LaunchSelfErase(SetupContext& context, const std::string& directory, bool upgrade = false);

// LaunchSelfErase, then ends the process with 0. When the copy could not be written or started
// nothing erases the directory: that is said in an "Uninstall Error" box (unless the run is a
// silent one, whose starter deletes the directory itself) and the process ends with
// kRemovalFailedExitCode.
enum class SelfEraseFailure { Say, Quiet };
[[noreturn]] void StartSelfErase(SetupContext& context, const std::string& directory,
                                 SelfEraseFailure failure);

// The exit code of a removal that did not happen: the self-erase copy could not be started, or
// Setup does not run from an installation of the suite.
constexpr int kRemovalFailedExitCode = 1;
// The exit code of the erase mode, whatever happens.
constexpr int kEraseExitCode = -99;

// How often and how patiently the erase mode tries to delete the directory: the Setup that
// started it takes a moment to end.
struct EraseAttempts {
  int count = 20;
  DWORD pauseMilliseconds = 500;
};

// The erase mode: takes the quoted directory after "/erase_me" from the command line and,
// when it is recognisably an installation of this suite, deletes it with everything in it and
// then its empty parents that carry the maker's name. Malformed command lines, a directory
// that is no installation and one that cannot be deleted are reported in an "Uninstall Error"
// box. commandLine is UTF-8. Returns kEraseExitCode.
int EraseInstallation(const char* commandLine, const EraseAttempts& attempts = EraseAttempts());
