// The erase mode of the self-erase copy: deletes an installation directory from outside it.
#include <cstdio>

#include "setup/erase_rules.h"
#include "setup/install_ops.h"
#include "setup/setup_command_line.h"
#include "setup/setup_paths.h"
#include "setup/setup_texts.h"
#include "setup/uninstall.h"

namespace {

constexpr UINT ERASE_BOX_STYLE = MB_ICONWARNING | MB_SYSTEMMODAL | MB_SETFOREGROUND | MB_TOPMOST;
constexpr size_t ERASE_DIRECTORY_SIZE = 256;  // the directory of the erase mode, and its message

void ShowEraseError(const char* text) { MessageBoxA(nullptr, text, kUninstallErrorCaption, ERASE_BOX_STYLE); }

void ShowInvalidDirectory(const char* directory) {
  char text[ERASE_DIRECTORY_SIZE + 64];
  std::snprintf(text, sizeof text, "Invalid out-of-process directory \"%.255s\"", directory);
  ShowEraseError(text);
}

bool RemoveEmptyDirectory(const char* path, void*) { return RemoveDirectoryA(path) != 0; }

}  // namespace

int EraseInstallation(const char* commandLine, const EraseAttempts& attempts) {
  char directory[ERASE_DIRECTORY_SIZE];
  switch (ParseEraseCommandLine(commandLine, directory, sizeof directory)) {
    case EraseCommandLine::NoLeadingQuote:
      ShowEraseError("Invalid out-of-process command line - no leading quotation mark");
      return ERASE_EXIT_CODE;
    case EraseCommandLine::NoTrailingQuote:
      ShowEraseError("Invalid out-of-process command line - no trailing quotation mark");
      return ERASE_EXIT_CODE;
    case EraseCommandLine::TooLong:
      ShowInvalidDirectory(directory);
      return ERASE_EXIT_CODE;
    case EraseCommandLine::Valid:
      break;
  }
  // Decided once, before the Setup that started this copy can have deleted anything: the
  // Setup.exe its version record is read from may be going already on the next attempt.
  if (!IsSuiteInstallation(directory)) {
    ShowInvalidDirectory(directory);
    return ERASE_EXIT_CODE;
  }
  for (int attempt = 0; attempt < attempts.count; ++attempt) {
    Sleep(attempts.pauseMilliseconds);
    if (DeleteTree(directory)) {
      RemoveMakerParents(directory, RemoveEmptyDirectory, nullptr);
      return ERASE_EXIT_CODE;
    }
  }
  ShowInvalidDirectory(directory);
  return ERASE_EXIT_CODE;
}
