// The installed suite's entry in Windows' list of installed programs (Settings, Apps).
#pragma once

#include <string>

// Writes that entry in the 64-bit view for the installation in directory: the suite's name,
// version and publisher, the directory, Calculator as its icon, the installed Setup.exe (quoted)
// with /repair_or_remove as the removal command (the removal page, which the user confirms),
// the size of the directory's files in KiB, and neither Modify nor Repair. False when the key
// or a value could not be written.
bool WriteUninstallEntry(const std::string& directory);
