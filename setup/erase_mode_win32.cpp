// The erase mode of the self-erase copy: deletes an installation directory from outside it.
#include <cstdio>

#include "setup/erase_rules.h"
#include "setup/install_ops.h"
#include "setup/setup_command_line.h"
#include "setup/setup_paths.h"
#include "setup/setup_texts.h"
#include "setup/uninstall.h"

namespace {

constexpr UINT kEraseBoxStyle = MB_ICONWARNING | MB_SYSTEMMODAL | MB_SETFOREGROUND | MB_TOPMOST;
constexpr size_t kEraseDirectorySize = 256;  // the directory of the erase mode, and its message

void ShowEraseError(const char* text) { MessageBoxA(nullptr, text, kUninstallErrorCaption, kEraseBoxStyle); }

void ShowInvalidDirectory(const char* directory) {
  char text[kEraseDirectorySize + 64];
  std::snprintf(text, sizeof text, "Invalid out-of-process directory \"%.255s\"", directory);
  ShowEraseError(text);
}

bool RemoveEmptyDirectory(const char* path, void*) { return RemoveDirectoryA(path) != 0; }

}  // namespace

int EraseInstallation(const char* commandLine, const EraseAttempts& attempts) {
  char directory[kEraseDirectorySize];
  switch (ParseEraseCommandLine(commandLine, directory, sizeof directory)) {
    case EraseCommandLine::NoLeadingQuote:
      ShowEraseError("Invalid out-of-process command line - no leading quotation mark");
      return kEraseExitCode;
    case EraseCommandLine::NoTrailingQuote:
      ShowEraseError("Invalid out-of-process command line - no trailing quotation mark");
      return kEraseExitCode;
    case EraseCommandLine::TooLong:
      ShowInvalidDirectory(directory);
      return kEraseExitCode;
    case EraseCommandLine::Valid:
      break;
  }
  // Decided once, before the Setup that started this copy can have deleted anything: the
  // Setup.exe its version record is read from may be going already on the next attempt.
  if (!IsSuiteInstallation(directory)) {
    ShowInvalidDirectory(directory);
    return kEraseExitCode;
  }
  for (int attempt = 0; attempt < attempts.count; ++attempt) {
    Sleep(attempts.pauseMilliseconds);
    if (DeleteTree(directory)) {
      RemoveMakerParents(directory, RemoveEmptyDirectory, nullptr);
      return kEraseExitCode;
    }
  }
  ShowInvalidDirectory(directory);
  return kEraseExitCode;
}
