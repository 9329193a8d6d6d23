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

// Paths and texts that the driver hands over are UTF-8; Windows is given them as UTF-16.
std::wstring Utf16(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

struct SetupRun {
  PROCESS_INFORMATION process = {};

  // Starts exe (a Windows path) with the text after its quoted name.
  bool Start(const std::string& exe, const std::string& arguments);
  // The page whose heading is heading; null when none shows within the step timeout.
  HWND WaitForPage(const char* heading) const;
  // The message box with this caption; null when none shows in time (milliseconds, 0 for the
  // step timeout of 20 seconds).
  HWND WaitForBox(const char* caption, DWORD milliseconds = 0) const;
  // The exit code, or -1 when the process did not end within milliseconds.
  long WaitForExit(DWORD milliseconds = 60000);
  // Ends the process if it still runs and closes the handles.
  void Stop();
  ~SetupRun() { Stop(); }
};

// The message box with this caption of the process processId; null when none shows within
// milliseconds.
HWND WaitForProcessBox(DWORD processId, const char* caption, DWORD milliseconds);

// The text of control id of a window of another process.
std::string ItemText(HWND dialog, int id);
void Click(HWND dialog, int id);
void SetItemText(HWND dialog, int id, const std::string& text);  // sent as UTF-16

// Windows paths of the build's files (from Unix paths) and of the default installation.
std::string BuildFile(const char* unixPath);
std::string DefaultBaseDirectory();  // "C:\Program Files" on the Windows drive
std::string InstallationIn(const std::string& base);

// The environment variable that may name a directory holding another build's Setup.exe,
// Calculator.exe, Matrix.exe, Help.chm and License.txt (a Windows path, or a Unix one that
// lies on drive Z:), such as the 32-bit release's, to be tested instead of this build's. The
// directory must be a "Bin" folder: Setup takes any other folder with both programs beside
// it for an installation, and offers to remove it.
constexpr char kSuiteFilesVariable[] = "ORVELLE_SETUP_FILES";
// That directory as a Windows path, or "" when the variable is unset or empty.
std::string SuiteFilesDirectory();
// One file of the suite under test: fileName in that directory when the variable is set,
// else the build's file at builtPath (a Unix path).
std::string SuiteFile(const char* fileName, const char* builtPath);

// The environment variable that may name this build's own Setup.exe (a Windows path, or a Unix
// one on drive Z:) where the build's folders are out of reach, as in the release stage, which
// runs the 64-bit build's Setup beside the release's.
constexpr char kBuildSetupVariable[] = "ORVELLE_BUILD_SETUP";
// That file when the variable is set, else the build's file at builtPath (a Unix path).
std::string BuildSetupFile(const char* builtPath);

// The machine a program file is built for (IMAGE_FILE_MACHINE_I386, _AMD64, ...), 0 when it
// is not a program file.
WORD ProgramMachine(const std::string& path);
// The DLLs a program file imports, by the names its import table gives; empty when it is not a
// program file.
std::vector<std::string> ImportedDlls(const std::string& path);
// The 32-bit programs' folder of 64-bit Windows ("C:\Program Files (x86)"), "" elsewhere.
std::string ProgramFilesX86();

// Welcome's Next, the licence accepted once its countdown allows: the Settings page, or null.
HWND ReachSettingsPage(const SetupRun& setup);

// Drives a whole installation with the default answers given: the installed directory.
struct InstallChoices {
  std::string base;            // empty: the default base directory
  bool desktopShortcut = true;
  bool runCalculator = false;
};
bool InstallThrough(const std::string& setupExe, const InstallChoices& choices);

// Setup's key that names an earlier installation's directory, under HKEY_CLASSES_ROOT, and
// the registry views in which either build of Setup reads it, in order (and deletes it). An
// earlier Setup wrote it in the view of its own kind: the 32-bit one (Wow6432Node where the
// system redirects) for a 32-bit Setup under WOW64, the 64-bit one for a 64-bit Setup.
constexpr char kInstallPathKey[] = "OrvelleMath.Path";
constexpr REGSAM kSetupKeyViews[] = {KEY_WOW64_64KEY, KEY_WOW64_32KEY};
// Writes the key in that view as an earlier Setup did, naming directory, with a subkey.
bool WriteInstallPathKey(REGSAM view, const std::string& directory);

// Setup's entry in Windows' list of installed programs (Settings, Apps), under
// HKEY_LOCAL_MACHINE, which either build writes in the 64-bit view.
constexpr char kUninstallEntryKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\OrvelleMath";
// The display names that Wine's list of installed programs gives, one for each entry of either
// registry view: the output of "uninstaller.exe --list" (lines "KEY|||NAME"), read from a file.
std::vector<std::string> InstalledProgramNames();

// Files and folders.
std::string ReadWholeFile(const std::string& path);  // "" when it cannot be read
bool SameBytes(const std::string& a, const std::string& b);
bool PathExists(const std::string& path);
// The special folder "Programs" or "Desktop" as Setup finds it: the shell's known folder that
// all users share, else the user's own (the same for 32- and 64-bit programs).
std::string ShellFolder(const char* name);
void WriteTextFile(const std::string& path, const std::string& text);

// A shell link read back through IShellLinkW, its texts as UTF-8.
struct ShortcutInfo {
  bool found = false;
  std::string target;
  std::string arguments;
  std::string description;
};
ShortcutInfo ReadShortcut(const std::string& link);

// Processes: the ids of running processes whose image is path (case-insensitive full path),
// a process's command line (a 32-bit one's too) and whether a process still runs.
std::vector<DWORD> ProcessesOfImage(const std::string& path);
std::vector<DWORD> ProcessesNamed(const char* fileName);
// The file name of the process that started processId, "" when it is not running.
std::string ParentFileNameOf(DWORD processId);
std::string CommandLineOf(DWORD processId);
bool WaitUntilGone(DWORD processId, DWORD milliseconds, DWORD* exitCode);
void EndProcess(DWORD processId);

// The version of a program file as "a.b.c.d", or "" without a version record.
std::string FileVersionOf(const std::string& path);
