// Removing an older installation through its own Setup.
#pragma once

#include <windows.h>

#include "setup/setup_context.h"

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
