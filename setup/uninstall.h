// Removing the suite: the items outside the installation directory, the hand-over to a copy
// of Setup in the temporary folder, and that copy's erase mode, which deletes the
// installation directory once the Setup inside it has ended.
#pragma once

#include <windows.h>

#include <string>

#include "setup/setup_context.h"

// Ends the installed programs and removes the program-menu folders (all users and the
// current user), the data folder and the desktop shortcuts. Nothing is reported.
void RemoveInstalledItems(SetupContext& context);

// The self-erase copy: "erase_me.exe" in the temporary folder. False when the temporary
// folder is unknown.
bool SelfErasePath(std::string& path);

// Copies Setup's own file to the self-erase copy (once more after a second when that fails),
// starts it with " /erase_me "<directory>"" and destroys the Please-Wait and background windows.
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
