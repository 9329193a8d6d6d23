// The erase mode of the self-erase copy: deletes an installation directory from outside it.
#include <string>

#include "setup/erase_rules.h"
#include "setup/install_ops.h"
#include "setup/setup_command_line.h"
#include "setup/setup_paths.h"
#include "setup/setup_texts.h"
#include "setup/uninstall.h"
#include "setup/wide_strings.h"

namespace {

constexpr UINT kEraseBoxStyle = MB_ICONWARNING | MB_SYSTEMMODAL | MB_SETFOREGROUND | MB_TOPMOST;

void ShowEraseError(const std::wstring& text) {
  ShowSetupBox(nullptr, text, kUninstallErrorCaption, kEraseBoxStyle);
}

void ShowInvalidDirectory(const std::string& directory) {
  ShowEraseError(TextWithPath("Invalid out-of-process directory \"%s\"", directory));
}

bool RemoveEmptyDirectory(const char* path, void*) {
  return RemoveDirectoryW(FileSystemPath(path).c_str()) != 0;
}

}  // namespace

int EraseInstallation(const char* commandLine, const EraseAttempts& attempts) {
  std::string directory;
  switch (ParseEraseCommandLine(commandLine, directory)) {
    case EraseCommandLine::NoLeadingQuote:
      ShowEraseError(L"Invalid out-of-process command line - no leading quotation mark");
      return kEraseExitCode;
    case EraseCommandLine::NoTrailingQuote:
      ShowEraseError(L"Invalid out-of-process command line - no trailing quotation mark");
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
      RemoveMakerParents(directory.c_str(), RemoveEmptyDirectory, nullptr);
      return kEraseExitCode;
    }
  }
  ShowInvalidDirectory(directory);
  return kEraseExitCode;
}
