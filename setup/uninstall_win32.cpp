// The removal of everything outside the installation directory, and the hand-over to the
// self-erase copy.
#include "setup/uninstall.h"

#include <sddl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "setup/file_ops.h"
#include "setup/process_ops.h"
#include "setup/setup_pump.h"
#include "setup/shell_links.h"
#include "setup/setup_command_line.h"
#include "setup/setup_paths.h"
#include "setup/setup_texts.h"
#include "setup/wide_strings.h"

namespace {

// Must stay the first component of kInstallSubdirectory, since RemoveMenuAndData deletes the
// suite's folder by that path and then its parent by this name.
constexpr const char* kMakerFolder = "Tervane's Lab";
constexpr const char* kDataFolder = "Orvelle Math";
constexpr const char* kDesktopLinks[] = {"Orvelle Math.lnk", "Graphing Calculator.lnk",
                                          "Matrix Evaluator.lnk"};
constexpr DWORD kCopyRetryMilliseconds = 1000;

// The program-menu folder of the suite, its maker folder when empty, and the data folder.
void RemoveMenuAndData(bool perUserOnly) {
  std::string folder;
  // GetShellFolder gives one folder per call, which is why RemoveInstalledItems calls this once
  // for all users and once for the current user.
  if (!GetShellFolder(folder, "Programs", perUserOnly)) return;
  DeleteTree(JoinPath(folder, kInstallSubdirectory));
  // RemoveDirectoryW deletes only an empty directory, so a maker folder that still holds something
  // else stays.
  RemoveDirectoryW(FileSystemPath(JoinPath(folder, kMakerFolder)).c_str());
  std::string data;
  if (GetShellFolder(data, "AppData", false)) DeleteTree(JoinPath(data, kDataFolder));
}

void RemoveDesktopLinks(bool perUserOnly) {
  std::string folder;
  if (!GetShellFolder(folder, "Desktop", perUserOnly)) return;
  for (const char* link : kDesktopLinks) {
    // The result is ignored: a link that the user declined or has deleted already is no error.
    DeleteFileW(FileSystemPath(JoinPath(folder, link)).c_str());
  }
}

bool CopySelf(const SetupContext& context, const std::string& copy) {
  std::wstring from = FileSystemPath(context.ownPath);
  std::wstring to = FileSystemPath(copy);
  // FALSE lets the copy overwrite an existing file, so the second try also works when the first
  // left a partial one.
  if (CopyFileW(from.c_str(), to.c_str(), FALSE)) return true;
  Sleep(kCopyRetryMilliseconds);
  return CopyFileW(from.c_str(), to.c_str(), FALSE) != 0;
}

// The folder the erase directories lie in: the program data folder of all users, whose
// subfolders only their creators may change (never a folder of the user's own, where the user
// could rename Setup's directory away and put another in its place).
bool EraseParent(std::string& folder) {
  std::string shared;
  std::string user;
  // When the shared folder is unknown, GetShellFolder falls back to the user's own and still
  // returns true. Comparing it with the user's folder uncovers that case, and the erase directory
  // is then not made at all.
  if (!GetShellFolder(shared, "AppData", false) || !GetShellFolder(user, "AppData", true) ||
      shared == user) {
    return false;
  }
  folder = shared;
  return true;
}

// A name that is new with every call of every process; made unique in the end by creating the
// directory, which fails when the name is taken.
std::string UniqueEraseName(int attempt) {
  LARGE_INTEGER counter = {};
  QueryPerformanceCounter(&counter);
  char name[64];
  // Process 0x1a2c, counter 0x12d687 and attempt 3 give the prefix followed by
  // "00001a2c0012d68703". That is 19 + 18 = 37 characters, well within the buffer; a longer prefix
  // has to fit too.
  std::snprintf(name, sizeof name, "%s%08lx%08lx%02x", kEraseDirectoryPrefix,
                static_cast<unsigned long>(GetCurrentProcessId()),
                static_cast<unsigned long>(counter.LowPart), static_cast<unsigned>(attempt));
  return name;
}

// A name shorter than the prefix compares as unequal. The comparison minds case.
bool IsEraseDirectoryName(const std::string& name) {
  return name.compare(0, std::strlen(kEraseDirectoryPrefix), kEraseDirectoryPrefix) == 0;
}

constexpr int kEraseNameAttempts = 16;

}  // namespace

void RemoveInstalledItems(SetupContext& context) {
  // Comes first, because Windows does not delete the file of a program that is still running.
  CloseInstalledPrograms(context);
  RemoveMenuAndData(false);
  RemoveMenuAndData(true);
  RemoveDesktopLinks(false);
  RemoveDesktopLinks(true);
}

// Builds the access list once and tries new names with it until a directory is created. On failure
// directory is left empty, so no caller can take a name that was only tried.
bool CreateEraseDirectory(std::string& directory) {
  std::string parent;
  if (!EraseParent(parent)) return false;
  PSECURITY_DESCRIPTOR access = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kEraseDirectoryAccess,
                                                            SDDL_REVISION_1, &access, nullptr)) {
    return false;
  }
  // Given with the creation, so that no moment passes without it.
  SECURITY_ATTRIBUTES attributes = {sizeof attributes, access, FALSE};
  bool made = false;
  for (int attempt = 0; attempt < kEraseNameAttempts && !made; ++attempt) {
    directory = JoinPath(parent, UniqueEraseName(attempt).c_str());
    made = CreateDirectoryW(FileSystemPath(directory).c_str(), &attributes) != 0;
    // Only a name that is taken is worth another try. Any other error, such as a refused access,
    // would come back with every name.
    if (!made && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  // The conversion allocated the descriptor, and attributes points to it, so it is freed only
  // after the last try.
  LocalFree(access);
  if (!made) directory.clear();
  return made;
}

std::vector<std::string> EraseDirectories() {
  std::vector<std::string> found;
  std::string parent;
  if (!EraseParent(parent)) return found;
  for (const std::string& name : DirectoryEntries(parent)) {
    if (IsEraseDirectoryName(name)) found.push_back(JoinPath(parent, name.c_str()));
  }
  return found;
}

void RemoveLeftEraseCopies() {
  for (const std::string& directory : EraseDirectories()) {
    // Neither goes while its copy runs.
    DeleteFileW(FileSystemPath(JoinPath(directory, kEraseCopyFile)).c_str());
    // Fails while the directory still holds a file, so the directory of a running copy stays along
    // with its program.
    RemoveDirectoryW(FileSystemPath(directory).c_str());
  }
  // GetTempPathW takes the capacity first, unlike the buffer-first order that AskedText passes on.
  std::wstring temp = AskedText(
      [](wchar_t* buffer, DWORD capacity) { return GetTempPathW(capacity, buffer); });
  if (temp.empty()) return;
  DeleteFileW(FileSystemPath(JoinPath(Utf8FromWide(temp), kEraseCopyFile)).c_str());
}

void ScheduleEraseCopyRemoval(const SetupContext& context) {
  // The erase mode can be started from another folder by hand. Without this test that Setup's own
  // file and folder would be marked for deletion.
  if (!IsEraseDirectoryName(LastPathComponent(context.ownDirectory.c_str()))) return;
  // Windows carries out these deletions in the order they were asked for. The file must come
  // first, as the directory can only be deleted when empty.
  MoveFileExW(FileSystemPath(context.ownPath).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  MoveFileExW(FileSystemPath(context.ownDirectory).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

// Each step that fails undoes the ones before it, so a false return leaves no new directory or
// copy behind where they can be deleted. The windows go only after the copy has started, so that
// the caller can still show a box over them.
bool LaunchSelfErase(SetupContext& context, const std::string& directory, bool upgrade) {
  std::string eraseDirectory;
  if (!CreateEraseDirectory(eraseDirectory)) return false;
  std::string copy = JoinPath(eraseDirectory, kEraseCopyFile);
  if (!CopySelf(context, copy)) {
    RemoveDirectoryW(FileSystemPath(eraseDirectory).c_str());
    return false;
  }

  // The arguments begin with a space because the program is named separately in CreateProcessW.
  // The quotes keep a directory with spaces in one piece for EraseInstallation.
  std::string arguments = std::string(" ") + kEraseSwitch + " \"" + directory + "\"";
  if (upgrade) arguments += std::string(" ") + kUpgradeEraseSwitch;
  std::wstring commandLine = WideFromUtf8(arguments);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  // CreateProcessW may write into the command line, so it gets the string's own buffer and not a
  // constant. The copy starts with its erase directory as current directory: a process holds its
  // current directory open, and inheriting the installation directory could block its deletion.
  if (!CreateProcessW(FileSystemPath(copy).c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0,
                      nullptr, WideFromUtf8(eraseDirectory).c_str(), &startup, &process)) {
    DeleteFileW(FileSystemPath(copy).c_str());
    RemoveDirectoryW(FileSystemPath(eraseDirectory).c_str());
    return false;
  }
  // Closing the handles does not end the copy. Nothing waits for it here, since it in turn needs
  // this process to end before it can delete the installed Setup.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  DestroySetupWindows(context);
  return true;
}

void StartSelfErase(SetupContext& context, const std::string& directory,
                    SelfEraseFailure failure) {
  // Quiet stands for an upgrade run and is passed on as such, so the copy keeps silent as well.
  // ExitProcess does not return and runs no destructors of the callers; Windows closes the handles
  // that are still open.
  if (LaunchSelfErase(context, directory, failure == SelfEraseFailure::Quiet)) ExitProcess(0);
  if (failure == SelfEraseFailure::Say) {
    // Shown before the windows are destroyed, because the background window is the owner of the
    // box.
    ShowSetupBox(context.background, TextWithPath(kSelfEraseFailedFormat, directory),
                 kUninstallErrorCaption, MB_ICONWARNING | MB_TOPMOST);
  }
  DestroySetupWindows(context);
  ExitProcess(kRemovalFailedExitCode);
}
