// Removing the suite: the items outside the installation directory, the hand-over to a copy
// of Setup in the temporary folder, and that copy's erase mode, which deletes the
// installation directory once the Setup inside it has ended.
#pragma once

#include <windows.h>

#include "setup/setup_context.h"

// Ends the installed programs and removes the program-menu folders (all users and the
// current user), the data folder and the desktop shortcuts. Nothing is reported.
void RemoveInstalledItems(SetupContext& context);

// Copies Setup's own file to "erase_me.exe" in the temporary folder (once more after a second
// when that fails), destroys the Please-Wait and background windows and starts the copy with
// " /erase_me "<directory>"". False, with nothing started, when the copy cannot be written.
bool LaunchSelfErase(SetupContext& context, const char* directory);

// LaunchSelfErase, then ends the process with 0 whatever came of it.
[[noreturn]] void StartSelfErase(SetupContext& context, const char* directory);

// The exit code of the erase mode, whatever happens.
constexpr int ERASE_EXIT_CODE = -99;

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
// box. Returns ERASE_EXIT_CODE.
int EraseInstallation(const char* commandLine, const EraseAttempts& attempts = EraseAttempts());
