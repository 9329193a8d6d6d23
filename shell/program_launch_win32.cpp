#include "shell/program_launch.h"

#include <shellapi.h>

#include <cstdio>

#include "shell/program_dir.h"

namespace {

constexpr int SIBLING_PATH_SIZE = 256;
constexpr INT_PTR SHELL_ERROR_LIMIT = 32;  // shell results up to this value are failures

constexpr char FILE_NOT_FOUND_CAPTION[] = "File not found!!";
constexpr char APPLICATION_ERROR_CAPTION[] = "Application Error!!";
constexpr char MODULE_FAILED_TEXT[] = "The specified module failed to load!";
constexpr char HELP_FILE_MISSING_TEXT[] = "Orvelle Math could not find \"Help.chm\"";
constexpr char VIEWER_MISSING_TEXT[] =
    "Orvelle Math could not find \"hh.exe\". Help will not be interactive.";
constexpr char VIEWER_MISSING_CAPTION[] = "HTML Help not found!!";
constexpr char HELP_FAILED_TEXT[] = "Orvelle Math could not load Help.";
constexpr char HELP_FAILED_CAPTION[] = "HTML Help Error!!";

bool ShellOpen(const char* file, const char* parameters, int show) {
  HINSTANCE result = ShellExecuteA(GetDesktopWindow(), "open", file, parameters, nullptr, show);
  return reinterpret_cast<INT_PTR>(result) > SHELL_ERROR_LIMIT;
}

// The first of the directories that holds name; its full path in found (size bytes).
bool FindInDirectories(const char* const* directories, int count, const char* name, char* found,
                       DWORD size) {
  for (int i = 0; i < count; ++i) {
    if (!directories[i] || !directories[i][0]) continue;
    DWORD length = SearchPathA(directories[i], name, nullptr, size, found, nullptr);
    if (length > 0 && length < size) return true;
  }
  found[0] = '\0';
  return false;
}

}  // namespace

void LaunchSiblingProgram(HWND owner, const char* programDir, const char* exeName,
                          const char* programTitle) {
  char path[SIBLING_PATH_SIZE];
  if (!FindInDirectories(&programDir, 1, exeName, path, sizeof path)) {
    char text[SIBLING_PATH_SIZE];
    std::snprintf(text, sizeof text, "Orvelle Math | %s is not installed!", programTitle);
    MessageBoxA(owner, text, FILE_NOT_FOUND_CAPTION, MB_OK | MB_ICONERROR);
    return;
  }
  if (!ShellOpen(path, nullptr, SW_SHOWNORMAL)) {
    MessageBoxA(owner, MODULE_FAILED_TEXT, APPLICATION_ERROR_CAPTION, MB_OK | MB_ICONERROR);
  }
}

void OpenHelpFrom(HWND owner, const char* const* directories, int count) {
  char viewer[PROGRAM_PATH_SIZE];
  char helpFile[PROGRAM_PATH_SIZE];
  FindInDirectories(directories, count, HELP_VIEWER_NAME, viewer, sizeof viewer);
  if (!FindInDirectories(directories, count, HELP_FILE_NAME, helpFile, sizeof helpFile)) {
    MessageBoxA(owner, HELP_FILE_MISSING_TEXT, FILE_NOT_FOUND_CAPTION, MB_OK | MB_ICONERROR);
    return;
  }
  bool opened;
  if (viewer[0]) {
    char parameters[PROGRAM_PATH_SIZE + sizeof HELP_START_PAGE + 4];
    std::snprintf(parameters, sizeof parameters, "%s::/%s", helpFile, HELP_START_PAGE);
    opened = ShellOpen(viewer, parameters, SW_SHOWMAXIMIZED);
  } else {
    MessageBoxA(owner, VIEWER_MISSING_TEXT, VIEWER_MISSING_CAPTION, MB_OK | MB_ICONINFORMATION);
    opened = ShellOpen(helpFile, nullptr, SW_SHOWMAXIMIZED);
  }
  if (!opened) MessageBoxA(owner, HELP_FAILED_TEXT, HELP_FAILED_CAPTION, MB_OK | MB_ICONERROR);
}

void OpenHelp(HWND owner, const char* programDir) {
  char systemDir[PROGRAM_PATH_SIZE];
  char windowsDir[PROGRAM_PATH_SIZE];
  UINT systemLength = GetSystemDirectoryA(systemDir, sizeof systemDir);
  if (systemLength == 0 || systemLength >= sizeof systemDir) systemDir[0] = '\0';
  UINT windowsLength = GetSystemWindowsDirectoryA(windowsDir, sizeof windowsDir);
  if (windowsLength == 0 || windowsLength >= sizeof windowsDir) windowsDir[0] = '\0';
  const char* directories[] = {programDir, systemDir, windowsDir};
  OpenHelpFrom(owner, directories, 3);
}
