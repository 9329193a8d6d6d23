/*
 * Finds programs and the help file in given directories and opens them through the shell, telling
 * the user in a message box when something is missing or fails to start. OpenHelp builds the
 * directory list and OpenHelpFrom does the work. Both it and LaunchSiblingProgram search with
 * FindInDirectories and start with ShellOpen.
 */
#include "shell/program_launch.h"

#include <shellapi.h>

#include <cstdio>

#include "shell/program_dir.h"

namespace {

constexpr int kSiblingPathSize = 256;
constexpr INT_PTR kShellErrorLimit = 32;  // shell results up to this value are failures

constexpr char kFileNotFoundCaption[] = "File not found!!";
constexpr char kApplicationErrorCaption[] = "Application Error!!";
constexpr char kModuleFailedText[] = "The specified module failed to load!";
constexpr char kHelpFileMissingText[] = "Orvelle Math could not find \"Help.chm\"";
constexpr char kViewerMissingText[] =
    "Orvelle Math could not find \"hh.exe\". Help will not be interactive.";
constexpr char kViewerMissingCaption[] = "HTML Help not found!!";
constexpr char kHelpFailedText[] = "Orvelle Math could not load Help.";
constexpr char kHelpFailedCaption[] = "HTML Help Error!!";

bool ShellOpen(const char* file, const char* parameters, int show) {
  HINSTANCE result = ShellExecuteA(GetDesktopWindow(), "open", file, parameters, nullptr, show);
  // The returned handle is really a number; only values above 32 mean success.
  return reinterpret_cast<INT_PTR>(result) > kShellErrorLimit;
}

// The first of the directories that holds name; its full path in found (size bytes).
bool FindInDirectories(const char* const* directories, int count, const char* name, char* found,
                       DWORD size) {
  for (int i = 0; i < count; ++i) {
    // A null directory would make SearchPathA use the system's own search order, so empty entries
    // are skipped.
    if (!directories[i] || !directories[i][0]) continue;
    DWORD length = SearchPathA(directories[i], name, nullptr, size, found, nullptr);
    // When the buffer is too small, SearchPathA returns the size it needs, so a length of size or
    // more is not a usable path.
    if (length > 0 && length < size) return true;
  }
  found[0] = '\0';
  return false;
}

}  // namespace

void LaunchSiblingProgram(HWND owner, const char* programDir, const char* exeName,
                          const char* programTitle) {
  char path[kSiblingPathSize];
  // The address of the single pointer serves as a list of one directory.
  if (!FindInDirectories(&programDir, 1, exeName, path, sizeof path)) {
    char text[kSiblingPathSize];
    std::snprintf(text, sizeof text, "Orvelle Math | %s is not installed!", programTitle);
    MessageBoxA(owner, text, kFileNotFoundCaption, MB_OK | MB_ICONERROR);
    return;
  }
  if (!ShellOpen(path, nullptr, SW_SHOWNORMAL)) {
    MessageBoxA(owner, kModuleFailedText, kApplicationErrorCaption, MB_OK | MB_ICONERROR);
  }
}

void OpenHelpFrom(HWND owner, const char* const* directories, int count) {
  char viewer[kProgramPathSize];
  char helpFile[kProgramPathSize];
  // The result can be ignored because a failed search leaves viewer empty, which is tested below.
  FindInDirectories(directories, count, kHelpViewerName, viewer, sizeof viewer);
  if (!FindInDirectories(directories, count, kHelpFileName, helpFile, sizeof helpFile)) {
    MessageBoxA(owner, kHelpFileMissingText, kFileNotFoundCaption, MB_OK | MB_ICONERROR);
    return;
  }
  bool opened;
  if (viewer[0]) {
    // The longest help path has 259 characters; with "::/", the 9 of the page name and the
    // terminator that makes 272 bytes, within the 274 here.
    char parameters[kProgramPathSize + sizeof kHelpStartPage + 4];
    std::snprintf(parameters, sizeof parameters, "%s::/%s", helpFile, kHelpStartPage);
    opened = ShellOpen(viewer, parameters, SW_SHOWMAXIMIZED);
  } else {
    MessageBoxA(owner, kViewerMissingText, kViewerMissingCaption, MB_OK | MB_ICONINFORMATION);
    opened = ShellOpen(helpFile, nullptr, SW_SHOWMAXIMIZED);
  }
  if (!opened) MessageBoxA(owner, kHelpFailedText, kHelpFailedCaption, MB_OK | MB_ICONERROR);
}

void OpenHelp(HWND owner, const char* programDir) {
  char systemDir[kProgramPathSize];
  char windowsDir[kProgramPathSize];
  UINT systemLength = GetSystemDirectoryA(systemDir, sizeof systemDir);
  // Zero means failure and a length of at least the buffer size means it did not fit; the emptied
  // entry is then passed over in the search.
  if (systemLength == 0 || systemLength >= sizeof systemDir) systemDir[0] = '\0';
  UINT windowsLength = GetSystemWindowsDirectoryA(windowsDir, sizeof windowsDir);
  if (windowsLength == 0 || windowsLength >= sizeof windowsDir) windowsDir[0] = '\0';
  // The order is the priority: a file beside the program wins over one in the system directories.
  const char* directories[] = {programDir, systemDir, windowsDir};
  OpenHelpFrom(owner, directories, 3);
}
