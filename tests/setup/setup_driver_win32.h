// Drives a real Setup.exe from outside, as a user would: its pages and message boxes are found
// among the process's windows, read back and answered by posted clicks. Also the checks the
// end-to-end tests make on what an installation leaves: files, shortcuts, processes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Headings (control 1000) of the wizard pages.
constexpr char kWelcomeHeading[] = "Welcome to Orvelle Math!!";
constexpr char kLicenseHeading[] = "License Agreement";
constexpr char kSettingsHeading[] = "Installation Options";
constexpr char kFinishHeading[] = "Installation Completed Successfully";
constexpr char kRemovalHeading[] = "Remove Orvelle Math";

struct SetupRun {
  PROCESS_INFORMATION process = {};

  // Starts exe (a Windows path) with the text after its quoted name.
  bool Start(const std::string& exe, const std::string& arguments);
  // The page whose heading is heading; null when none shows within the step timeout.
  HWND WaitForPage(const char* heading) const;
  // The message box with this caption; null when none shows in time.
  HWND WaitForBox(const char* caption) const;
  // The exit code, or -1 when the process did not end within milliseconds.
  long WaitForExit(DWORD milliseconds = 60000);
  // Ends the process if it still runs and closes the handles.
  void Stop();
  ~SetupRun() { Stop(); }
};

// The text of control id of a window of another process.
std::string ItemText(HWND dialog, int id);
void Click(HWND dialog, int id);
void SetItemText(HWND dialog, int id, const std::string& text);

// Windows paths of the build's files (from Unix paths) and of the default installation.
std::string BuildFile(const char* unixPath);
std::string DefaultBaseDirectory();  // "C:\Program Files" on the Windows drive
std::string InstallationIn(const std::string& base);

// Welcome's Next, the licence accepted once its countdown allows: the Settings page, or null.
HWND ReachSettingsPage(const SetupRun& setup);

// Drives a whole installation with the default answers given: the installed directory.
struct InstallChoices {
  std::string base;            // empty: the default base directory
  bool desktopShortcut = true;
  bool runCalculator = false;
};
bool InstallThrough(const std::string& setupExe, const InstallChoices& choices);

// Files and folders.
bool SameBytes(const std::string& a, const std::string& b);
bool PathExists(const std::string& path);
std::string ShellFolder(const char* valueName);  // from the "Shell Folders" keys, all users first
void WriteTextFile(const std::string& path, const std::string& text);

// A shell link read back through IShellLinkA.
struct ShortcutInfo {
  bool found = false;
  std::string target;
  std::string arguments;
  std::string description;
};
ShortcutInfo ReadShortcut(const std::string& link);

// Processes: the ids of running processes whose image is path (case-insensitive full path),
// a process's command line, and whether a process still runs.
std::vector<DWORD> ProcessesOfImage(const std::string& path);
std::vector<DWORD> ProcessesNamed(const char* fileName);
std::string CommandLineOf(DWORD processId);
bool WaitUntilGone(DWORD processId, DWORD milliseconds, DWORD* exitCode);
void EndProcess(DWORD processId);

// The version of a program file as "a.b.c.d", or "" without a version record.
std::string FileVersionOf(const std::string& path);

// The application manifest a program file carries, or "".
std::string ManifestOf(const std::string& path);
