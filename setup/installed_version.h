// The version test against an installed Setup, and what makes a directory recognisably an
// installation of this suite.
#pragma once

#include <string>

#include "setup/setup_version.h"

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
