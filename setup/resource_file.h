// Writing a carried file out of Setup's own resources.
#pragma once

#include <string>

#include "setup/setup_context.h"

// Writes the FILE_DATA resource id of context.instance to path (its directories created, a
// read-only file replaced), showing "Installing "<name>" ..." first. False when the resource
// is missing or the file cannot be created or written completely.
bool InstallResourceFile(SetupContext& context, int id, const std::string& path);
