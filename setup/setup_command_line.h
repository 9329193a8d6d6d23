// Setup's command line: the mode it selects and the directory of the erase mode.
#pragma once

#include <string>

enum class SetupMode {
  Erase,             // "/erase_me" and a quoted directory: the self-erase copy
  RemoveForUpgrade,  // "/remove_for_upgrade": a newer Setup removes this installation
  RepairOrRemove,    // "/repair_or_remove": the removal page
  Plain,             // none: install, or the removal page when run from an installation
};

constexpr const char* kEraseSwitch = "/erase_me";
constexpr const char* kRemoveForUpgradeSwitch = "/remove_for_upgrade";
constexpr const char* kRepairOrRemoveSwitch = "/repair_or_remove";
// After the erase mode's quoted directory: the erase is part of an upgrade, whose newer Setup
// deals with what cannot be deleted; nothing is shown.
constexpr const char* kUpgradeEraseSwitch = "/upgrade";

// The switches are found anywhere in the command line (case-sensitive), tested in the order
// erase, remove for upgrade, repair or remove. A null command line is a plain start.
SetupMode SetupModeFromCommandLine(const char* commandLine);

enum class EraseCommandLine {
  Valid,
  NoLeadingQuote,   // no double quote after "/erase_me" (or no "/erase_me" at all)
  NoTrailingQuote,  // no double quote after the first one
};

// The directory of the erase mode: the text between the first double quote after "/erase_me"
// and the last double quote after that one, written into dir (empty unless Valid).
EraseCommandLine ParseEraseCommandLine(const char* commandLine, std::string& dir);

// Whether kUpgradeEraseSwitch follows the erase mode's directory (after its last double quote).
bool IsUpgradeErase(const char* commandLine);
