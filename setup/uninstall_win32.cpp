// The removal of everything outside the installation directory, and the hand-over to the
// self-erase copy.
#include "setup/uninstall.h"

#include <string>

#include "setup/install_ops.h"
#include "setup/setup_command_line.h"
#include "setup/setup_paths.h"
#include "setup/setup_texts.h"
#include "setup/wide_strings.h"

namespace {

constexpr const char* kMakerFolder = "Tervane's Lab";
constexpr const char* kDataFolder = "Orvelle Math";
constexpr const char* kDesktopLinks[] = {"Orvelle Math.lnk", "Graphing Calculator.lnk",
                                          "Matrix Evaluator.lnk"};
constexpr const char* kSelfEraseFile = "erase_me.exe";
constexpr DWORD kCopyRetryMilliseconds = 1000;

// The program-menu folder of the suite, its maker folder when empty, and the data folder.
void RemoveMenuAndData(bool perUserOnly) {
  std::string folder;
  if (!GetShellFolder(folder, "Programs", perUserOnly)) return;
  DeleteTree(JoinPath(folder, kInstallSubdirectory));
  RemoveDirectoryW(FileSystemPath(JoinPath(folder, kMakerFolder)).c_str());
  std::string data;
  if (GetShellFolder(data, "AppData", false)) DeleteTree(JoinPath(data, kDataFolder));
}

void RemoveDesktopLinks(bool perUserOnly) {
  std::string folder;
  if (!GetShellFolder(folder, "Desktop", perUserOnly)) return;
  for (const char* link : kDesktopLinks) {
    DeleteFileW(FileSystemPath(JoinPath(folder, link)).c_str());
  }
}

bool CopySelf(const SetupContext& context, const std::string& copy) {
  std::wstring from = FileSystemPath(context.ownPath);
  std::wstring to = FileSystemPath(copy);
  if (CopyFileW(from.c_str(), to.c_str(), FALSE)) return true;
  Sleep(kCopyRetryMilliseconds);
  return CopyFileW(from.c_str(), to.c_str(), FALSE) != 0;
}

}  // namespace

void RemoveInstalledItems(SetupContext& context) {
  CloseInstalledPrograms(context);
  RemoveMenuAndData(false);
  RemoveMenuAndData(true);
  RemoveDesktopLinks(false);
  RemoveDesktopLinks(true);
}

bool SelfErasePath(std::string& path) {
  std::wstring temp = AskedText(
      [](wchar_t* buffer, DWORD capacity) { return GetTempPathW(capacity, buffer); });
  if (temp.empty()) return false;
  path = JoinPath(Utf8FromWide(temp), kSelfEraseFile);
  return true;
}

bool LaunchSelfErase(SetupContext& context, const std::string& directory, bool upgrade) {
  std::string copy;
  if (!SelfErasePath(copy) || !CopySelf(context, copy)) return false;

  std::string arguments = std::string(" ") + kEraseSwitch + " \"" + directory + "\"";
  if (upgrade) arguments += std::string(" ") + kUpgradeEraseSwitch;
  std::wstring commandLine = WideFromUtf8(arguments);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(FileSystemPath(copy).c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  DestroySetupWindows(context);
  return true;
}

void StartSelfErase(SetupContext& context, const std::string& directory,
                    SelfEraseFailure failure) {
  if (LaunchSelfErase(context, directory, failure == SelfEraseFailure::Quiet)) ExitProcess(0);
  if (failure == SelfEraseFailure::Say) {
    ShowSetupBox(context.background, TextWithPath(kSelfEraseFailedFormat, directory),
                 kUninstallErrorCaption, MB_ICONWARNING | MB_TOPMOST);
  }
  DestroySetupWindows(context);
  ExitProcess(kRemovalFailedExitCode);
}
