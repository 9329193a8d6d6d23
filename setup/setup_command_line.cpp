#include "setup/setup_command_line.h"

#include <cstring>

SetupMode SetupModeFromCommandLine(const char* commandLine) {
  if (!commandLine) return SetupMode::Plain;
  if (std::strstr(commandLine, kEraseSwitch)) return SetupMode::Erase;
  if (std::strstr(commandLine, kRemoveForUpgradeSwitch)) return SetupMode::RemoveForUpgrade;
  if (std::strstr(commandLine, kRepairOrRemoveSwitch)) return SetupMode::RepairOrRemove;
  return SetupMode::Plain;
}

EraseCommandLine ParseEraseCommandLine(const char* commandLine, std::string& dir) {
  dir.clear();
  const char* found = commandLine ? std::strstr(commandLine, kEraseSwitch) : nullptr;
  const char* open = found ? std::strchr(found + std::strlen(kEraseSwitch), '"') : nullptr;
  if (!open) return EraseCommandLine::NoLeadingQuote;
  const char* start = open + 1;
  const char* close = std::strrchr(start, '"');
  if (!close) return EraseCommandLine::NoTrailingQuote;
  dir.assign(start, static_cast<size_t>(close - start));
  return EraseCommandLine::Valid;
}

bool IsUpgradeErase(const char* commandLine) {
  const char* close = commandLine ? std::strrchr(commandLine, '"') : nullptr;
  return close && std::strstr(close, kUpgradeEraseSwitch) != nullptr;
}
