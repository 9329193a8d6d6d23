// The removal of everything outside the installation directory, and the hand-over to the
// self-erase copy.
#include "setup/uninstall.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "setup/install_ops.h"
#include "setup/setup_paths.h"
#include "setup/setup_texts.h"

namespace {

constexpr const char* kMakerFolder = "Tervane's Lab";
constexpr const char* kDataFolder = "Orvelle Math";
constexpr const char* kDesktopLinks[] = {"Orvelle Math.lnk", "Graphing Calculator.lnk",
                                          "Matrix Evaluator.lnk"};
constexpr const char* kSelfEraseFile = "erase_me.exe";
constexpr DWORD kTempPathSize = 256;
constexpr DWORD kCopyRetryMilliseconds = 1000;

// Writes folder joined with tail into path; false when the folder is unknown or it does not fit.
bool FolderPath(char* path, const char* folder, const char* tail) {
  if (!folder) return false;
  std::snprintf(path, kSetupPathSize, "%s", folder);
  return JoinPath(path, kSetupPathSize, tail);
}

// The program-menu folder of the suite, its maker folder when empty, and the data folder.
void RemoveMenuAndData(bool perUserOnly) {
  char folder[kSetupPathSize];
  char path[kSetupPathSize];
  if (!GetShellFolder(folder, sizeof folder, "Programs", perUserOnly)) return;
  if (FolderPath(path, folder, kInstallSubdirectory)) DeleteTree(path);
  if (FolderPath(path, folder, kMakerFolder)) RemoveDirectoryA(path);
  char data[kSetupPathSize];
  if (FolderPath(path, GetShellFolder(data, sizeof data, "AppData", false), kDataFolder)) {
    DeleteTree(path);
  }
}

void RemoveDesktopLinks(bool perUserOnly) {
  char folder[kSetupPathSize];
  if (!GetShellFolder(folder, sizeof folder, "Desktop", perUserOnly)) return;
  for (const char* link : kDesktopLinks) {
    char path[kSetupPathSize];
    if (FolderPath(path, folder, link)) DeleteFileA(path);
  }
}

bool CopySelf(const SetupContext& context, const char* copy) {
  if (CopyFileA(context.ownPath, copy, FALSE)) return true;
  Sleep(kCopyRetryMilliseconds);
  return CopyFileA(context.ownPath, copy, FALSE) != 0;
}

}  // namespace

void RemoveInstalledItems(SetupContext& context) {
  CloseInstalledPrograms(context);
  RemoveMenuAndData(false);
  RemoveMenuAndData(true);
  RemoveDesktopLinks(false);
  RemoveDesktopLinks(true);
}

bool SelfErasePath(char* path, size_t size) {
  char temp[kTempPathSize];
  DWORD length = GetTempPathA(sizeof temp, temp);
  if (length == 0 || length >= sizeof temp) return false;
  return JoinPathInto(path, size, temp, kSelfEraseFile);
}

bool LaunchSelfErase(SetupContext& context, const char* directory) {
  char copy[kSetupPathSize];
  if (!SelfErasePath(copy, sizeof copy) || !CopySelf(context, copy)) return false;

  // At most 255 characters: a directory cut short loses its closing quote, which the copy
  // reports instead of erasing anything.
  char commandLine[kTempPathSize];
  std::snprintf(commandLine, sizeof commandLine, " /erase_me \"%s\"", directory);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(copy, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  DestroySetupWindows(context);
  return true;
}

void StartSelfErase(SetupContext& context, const char* directory, SelfEraseFailure failure) {
  if (LaunchSelfErase(context, directory)) ExitProcess(0);
  if (failure == SelfEraseFailure::Say) {
    char text[kSetupPathSize + 128];
    std::snprintf(text, sizeof text, kSelfEraseFailedFormat, directory);
    MessageBoxA(context.background, text, kUninstallErrorCaption, MB_ICONWARNING | MB_TOPMOST);
  }
  DestroySetupWindows(context);
  ExitProcess(kRemovalFailedExitCode);
}
