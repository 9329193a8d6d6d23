// The erase mode of the self-erase copy: deletes an installation directory from outside it.
#include <string>
#include <vector>

#include "setup/erase_rules.h"
#include "setup/file_ops.h"
#include "setup/installed_version.h"
#include "setup/registry_ops.h"
#include "setup/setup_paths.h"
#include "setup/setup_pump.h"
#include "setup/setup_command_line.h"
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

constexpr size_t kLeftNamesShown = 12;

// What is left of an installation that could not be deleted, and where.
void ShowRemovalIncomplete(const std::string& directory) {
  std::wstring text = TextWithPath(kRemovalIncompleteFormat, directory);
  std::vector<std::string> left = DirectoryEntries(directory);
  for (size_t i = 0; i < left.size() && i < kLeftNamesShown; ++i) {
    text += (i == 0 ? L"" : L"\n") + WideFromUtf8(left[i]);
  }
  if (left.size() > kLeftNamesShown) text += L"\n...";
  ShowEraseError(text + WideFromText(kRemovalIncompleteAdvice));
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
  // Setup.exe goes last: while anything else is in use it stays with the entry in Windows' list
  // of installed programs, through which the removal can be tried again.
  for (int attempt = 0; attempt < attempts.count; ++attempt) {
    Sleep(attempts.pauseMilliseconds);
    if (DeleteTree(directory, kInstalledSetupFile)) {
      DeleteSetupKeysOf(directory);  // the entry goes last, once the folder is gone
      RemoveMakerParents(directory.c_str(), RemoveEmptyDirectory, nullptr);
      return kEraseExitCode;
    }
  }
  if (IsUpgradeErase(commandLine)) return kEraseExitCode;
  if (DirectoryEntries(directory).empty()) {
    ShowInvalidDirectory(directory);  // not there at all, or held as it is
  } else {
    ShowRemovalIncomplete(directory);
  }
  return kEraseExitCode;
}
