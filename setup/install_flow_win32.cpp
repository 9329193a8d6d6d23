// The installation wizard: Welcome, Licence and Settings pages, the installation steps with
// their status texts, the desktop question and the Finish page.
#include <windows.h>

#include <string>

#include "resources/setup_resources.h"
#include "setup/desktop_start.h"
#include "setup/file_ops.h"
#include "setup/installed_version.h"
#include "setup/old_installation.h"
#include "setup/registry_ops.h"
#include "setup/resource_file.h"
#include "setup/setup_paths.h"
#include "setup/setup_pump.h"
#include "setup/shell_links.h"
#include "setup/uninstall_entry.h"
#include "setup/setup_flow.h"
#include "setup/setup_texts.h"
#include "setup/wide_strings.h"
#include "setup/wizard_pages.h"

namespace {

constexpr int kFinishRunCalculator = 1;   // bit of the Finish page's result

struct CarriedFile {
  int resource;
  const char* name;
};
constexpr CarriedFile kCarriedFiles[] = {{IDR_CALCULATOR_FILE, "Calculator.exe"},
                                         {IDR_MATRIX_FILE, "Matrix.exe"},
                                         {IDR_HELP_FILE, "Help.chm"},
                                         {IDR_LICENSE_TEXT, "License.txt"}};

struct Shortcut {
  const char* link;
  const char* target;
  const char* arguments;
  const char* description;
};
constexpr Shortcut kMenuShortcuts[] = {
    {"Graphing Calculator.lnk", "Calculator.exe", nullptr, "Tervane's Orvelle Math | Calculator"},
    {"Matrix Evaluator.lnk", "Matrix.exe", nullptr, "Tervane's Orvelle Math | Matrix"},
    {"Help for Orvelle Math.lnk", "Help.chm", nullptr, "Help Documentation for Orvelle Math"},
    {"Uninstall or Repair.lnk", "Setup.exe", "/repair_or_remove",
     "Uninstall or Repair Orvelle Math"}};
constexpr Shortcut kDesktopShortcut = {"Orvelle Math.lnk", "Calculator.exe", nullptr,
                                       "Tervane's Orvelle Math Suite"};

// "C:\Program Files" on the drive of the Windows directory.
std::string DefaultBaseDirectory() {
  wchar_t windows[MAX_PATH + 1] = {};
  char drive = 'C';
  UINT length = GetWindowsDirectoryW(windows, MAX_PATH + 1);
  if (length > 0 && windows[1] == L':' && windows[0] < 0x80) drive = static_cast<char>(windows[0]);
  return std::string(1, drive) + ":\\Program Files";
}

// The Settings page until its entry gives a directory Setup may write to: the installation
// directory in installDirectory. False for Prev (or closing the page).
bool ChooseInstallationDirectory(SetupContext& context, std::string& installDirectory) {
  for (;;) {
    std::string base = DefaultBaseDirectory();
    if (!ShowSettingsPage(context, base)) return false;
    TrimBaseDirectory(base);
    installDirectory = JoinPath(base, kInstallSubdirectory);
    // A relative entry ("Apps", "C:Apps", "\Apps", or none at all) would install relative to
    // whatever folder Setup happens to run in, with shortcuts to relative targets.
    if (!IsAbsolutePath(installDirectory.c_str())) {
      ShowSetupBox(context.background, WideFromText(kInvalidBaseText), kInvalidBaseTitle,
                   MB_OK | MB_ICONWARNING | MB_TOPMOST | MB_SYSTEMMODAL);
      continue;
    }
    CreatePathDirectories(JoinPath(installDirectory, "test"));
    if (ProbeWriteAccess(installDirectory)) return true;
    ShowSetupBox(context.background, WideFromText(kAccessDeniedText), kAccessDeniedTitle,
                 MB_OK | MB_TOPMOST | MB_SYSTEMMODAL);
  }
}

// The error ending: the reason is shown, and Setup ends.
int FailInstallationWith(SetupContext& context, const std::wstring& text) {
  DestroySetupWindow(context.pleaseWait);
  ShowSetupBox(context.background, text, kInstallErrorTitle, MB_OK | MB_TOPMOST | MB_SYSTEMMODAL);
  DestroySetupWindows(context);
  return 0;
}

// Whether the user chooses Retry for a file that could not be written; the box names it.
bool AskToRetry(SetupContext& context, const std::string& path) {
  if (context.pleaseWait) ShowWindow(context.pleaseWait, SW_HIDE);
  int answer = ShowSetupBox(context.background,
                            TextWithPath(kFileInUseFormat, LastPathComponent(path.c_str())),
                            kInstallErrorTitle,
                            MB_RETRYCANCEL | MB_ICONWARNING | MB_TOPMOST | MB_SYSTEMMODAL);
  if (context.pleaseWait) ShowWindow(context.pleaseWait, SW_SHOW);
  return answer == IDRETRY;
}

// Setup's own file copied to path (unless it is that file), replacing a read-only one.
bool InstallOwnCopy(const SetupContext& context, const std::string& path) {
  if (path == context.ownPath) return true;
  std::wstring target = FileSystemPath(path);
  SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  return CopyFileW(FileSystemPath(context.ownPath).c_str(), target.c_str(), FALSE) != 0;
}

// The carried files and a copy of Setup itself, each written again while the user chooses
// Retry when it cannot be (a file in use, typically); the path given up on, or "".
std::string InstallFiles(SetupContext& context, const std::string& directory) {
  for (const CarriedFile& file : kCarriedFiles) {
    PumpSetupMessages(false);
    std::string path = JoinPath(directory, file.name);
    while (!InstallResourceFile(context, file.resource, path)) {
      if (!AskToRetry(context, path)) return path;
    }
  }
  std::string path = JoinPath(directory, kInstalledSetupFile);
  while (!InstallOwnCopy(context, path)) {
    if (!AskToRetry(context, path)) return path;
  }
  return "";
}

void CreateShortcutIn(const std::string& folder, const Shortcut& shortcut,
                      const std::string& directory) {
  CreateShortcut(JoinPath(folder, shortcut.link), JoinPath(directory, shortcut.target),
                 shortcut.arguments, shortcut.description);
}

// The program-menu shortcuts; a menu folder that cannot be found gets none.
void CreateMenuShortcuts(const std::string& directory) {
  std::string folder;
  if (!GetShellFolder(folder, "Programs", false)) return;
  folder = JoinPath(folder, kInstallSubdirectory);
  for (const Shortcut& shortcut : kMenuShortcuts) CreateShortcutIn(folder, shortcut, directory);
}

void OfferDesktopShortcut(SetupContext& context, const std::string& directory) {
  if (context.pleaseWait) ShowWindow(context.pleaseWait, SW_HIDE);
  if (ShowSetupBox(context.background, WideFromText(kDesktopText), kDesktopTitle,
                   MB_YESNO | MB_TOPMOST) != IDYES) {
    return;
  }
  std::string folder;
  if (GetShellFolder(folder, "Desktop", false)) {
    CreateShortcutIn(folder, kDesktopShortcut, directory);
  }
}

void Finish(SetupContext& context, const std::string& directory) {
  int flags = ShowFinishPage(context, CanStartAsDesktopUser());
  if (flags == 0) return;
  PumpSetupMessages(true);
  if (flags & kFinishRunCalculator) {
    ShowSetupStatus(context, kStatusLaunching);
    PumpSetupMessages(true);
    StartAsDesktopUser(JoinPath(directory, "Calculator.exe"), "/firstrun");
  }
}

// Yes to the newer-version question: Setup ends and the installed version stays.
bool KeepNewerVersion(SetupContext& context) {
  if (!IsNewerVersionInstalled()) return false;
  ShowWindow(context.pleaseWait, SW_HIDE);
  int answer = ShowSetupBox(context.background, WideFromText(kNewerVersionText),
                            kNewerVersionTitle, MB_YESNO | MB_ICONINFORMATION | MB_TOPMOST);
  if (answer == IDYES) return true;
  ShowWindow(context.pleaseWait, SW_SHOW);
  return false;
}

}  // namespace

int RunInstallationWizard(SetupContext& context) {
  if (!ShowWelcomePage(context)) return EndSetup(context);
  std::string directory;
  for (;;) {
    if (!ShowLicensePage(context)) return EndSetup(context);
    if (ChooseInstallationDirectory(context, directory)) break;
  }

  ShowPleaseWait(context, kStatusPreparing);
  ShowSetupStatus(context, kStatusLooking);
  if (KeepNewerVersion(context)) return EndSetup(context);
  // Writing into a directory that the old Setup's erase copy is still deleting would lose files.
  if (RemoveOldInstallation(context) == OldInstallation::StillBeingRemoved) {
    return FailInstallationWith(context, WideFromText(kOldRemovalUnfinishedText));
  }
  RemoveRegistrySettings();
  PumpSetupMessages(false);
  ShowSetupStatus(context, kStatusInstalling);

  std::string failed = InstallFiles(context, directory);
  if (!failed.empty()) {
    // Given up: the installation keeps its Setup.exe and its entry in Windows' list of
    // installed programs, from which it can be repaired or removed; never a folder without.
    InstallOwnCopy(context, JoinPath(directory, kInstalledSetupFile));
    WriteUninstallEntry(directory);
    return EndSetup(context);
  }
  PumpSetupMessages(false);
  ShowSetupStatus(context, kStatusShortcuts);
  CreateMenuShortcuts(directory);
  OfferDesktopShortcut(context, directory);
  WriteUninstallEntry(directory);  // like the shortcuts, not reported when it fails
  Finish(context, directory);
  return EndSetup(context);
}
