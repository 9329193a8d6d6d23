// The installation wizard: Welcome, Licence and Settings pages, the installation steps with
// their status texts, the desktop question and the Finish page.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "resources/setup_resources.h"
#include "setup/desktop_start.h"
#include "setup/install_ops.h"
#include "setup/setup_flow.h"
#include "setup/setup_paths.h"
#include "setup/setup_texts.h"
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
void DefaultBaseDirectory(char* out, size_t size) {
  char windows[kSetupPathChars] = {};
  char drive = 'C';
  UINT length = GetWindowsDirectoryA(windows, sizeof windows);
  if (length > 0 && length < sizeof windows && windows[1] == ':') drive = windows[0];
  std::snprintf(out, size, "%c:\\Program Files", drive);
}

// The Settings page until its entry gives a directory Setup may write to: the installation
// directory in installDirectory. False for Prev (or closing the page).
bool ChooseInstallationDirectory(SetupContext& context, char* installDirectory, size_t size) {
  for (;;) {
    char base[kBaseDirectoryBytes] = {};
    DefaultBaseDirectory(base, sizeof base);
    if (!ShowSettingsPage(context, base)) return false;
    TrimBaseDirectory(base);
    if (!JoinPathInto(installDirectory, size, base, kInstallSubdirectory)) continue;
    // A relative entry ("Apps", "C:Apps", "\Apps", or none at all) would install relative to
    // whatever folder Setup happens to run in, with shortcuts to relative targets.
    if (!IsAbsolutePath(installDirectory)) {
      MessageBoxA(context.background, kInvalidBaseText, kInvalidBaseTitle,
                  MB_OK | MB_ICONWARNING | MB_TOPMOST | MB_SYSTEMMODAL);
      continue;
    }
    char probe[kSetupPathChars];
    if (JoinPathInto(probe, sizeof probe, installDirectory, "test")) CreatePathDirectories(probe);
    if (ProbeWriteAccess(installDirectory)) return true;
    MessageBoxA(context.background, kAccessDeniedText, kAccessDeniedTitle,
                MB_OK | MB_TOPMOST | MB_SYSTEMMODAL);
  }
}

// The error ending: the file that could not be written is named, and Setup ends.
int FailInstallationWith(SetupContext& context, const char* text) {
  DestroySetupWindow(context.pleaseWait);
  MessageBoxA(context.background, text, kInstallErrorTitle, MB_OK | MB_TOPMOST | MB_SYSTEMMODAL);
  DestroySetupWindows(context);
  return 0;
}

int FailInstallation(SetupContext& context, const char* path) {
  char text[kSetupPathChars + 100];
  std::snprintf(text, sizeof text, kInstallErrorFormat, LastPathComponent(path));
  return FailInstallationWith(context, text);
}

// The carried files and a copy of Setup itself; the path that failed, or null.
const char* InstallFiles(SetupContext& context, const char* directory, char* path, size_t size) {
  for (const CarriedFile& file : kCarriedFiles) {
    PumpSetupMessages(false);
    if (!JoinPathInto(path, size, directory, file.name)) return path;
    if (!InstallResourceFile(context, file.resource, path)) return path;
  }
  if (!JoinPathInto(path, size, directory, "Setup.exe")) return path;
  if (std::strcmp(path, context.ownPath) != 0) {
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    if (!CopyFileA(context.ownPath, path, FALSE)) return path;
  }
  return nullptr;
}

void CreateShortcutIn(const char* folder, const Shortcut& shortcut, const char* directory) {
  char link[kSetupPathChars];
  char target[kSetupPathChars];
  if (!JoinPathInto(link, sizeof link, folder, shortcut.link) ||
      !JoinPathInto(target, sizeof target, directory, shortcut.target)) {
    return;
  }
  CreateShortcut(link, target, shortcut.arguments, shortcut.description);
}

// The program-menu shortcuts; a menu folder that cannot be found gets none.
void CreateMenuShortcuts(const char* directory) {
  char folder[kSetupPathChars] = {};
  if (!GetShellFolder(folder, sizeof folder, "Programs", false)) return;
  if (!JoinPath(folder, sizeof folder, kInstallSubdirectory)) return;
  for (const Shortcut& shortcut : kMenuShortcuts) CreateShortcutIn(folder, shortcut, directory);
}

void OfferDesktopShortcut(SetupContext& context, const char* directory) {
  if (context.pleaseWait) ShowWindow(context.pleaseWait, SW_HIDE);
  if (MessageBoxA(context.background, kDesktopText, kDesktopTitle,
                  MB_YESNO | MB_TOPMOST) != IDYES) {
    return;
  }
  char folder[kSetupPathChars] = {};
  if (GetShellFolder(folder, sizeof folder, "Desktop", false)) CreateShortcutIn(folder, kDesktopShortcut, directory);
}

void Finish(SetupContext& context, const char* directory) {
  int flags = ShowFinishPage(context);
  if (flags == 0) return;
  PumpSetupMessages(true);
  if (flags & kFinishRunCalculator) {
    ShowSetupStatus(context, kStatusLaunching);
    PumpSetupMessages(true);
    char calculator[kSetupPathChars];
    if (JoinPathInto(calculator, sizeof calculator, directory, "Calculator.exe")) {
      StartAsDesktopUser(calculator, "/firstrun");
    }
  }
}

// Yes to the newer-version question: Setup ends and the installed version stays.
bool KeepNewerVersion(SetupContext& context) {
  if (!IsNewerVersionInstalled()) return false;
  ShowWindow(context.pleaseWait, SW_HIDE);
  int answer = MessageBoxA(context.background, kNewerVersionText, kNewerVersionTitle,
                           MB_YESNO | MB_ICONINFORMATION | MB_TOPMOST);
  if (answer == IDYES) return true;
  ShowWindow(context.pleaseWait, SW_SHOW);
  return false;
}

}  // namespace

int RunInstallationWizard(SetupContext& context) {
  if (!ShowWelcomePage(context)) return EndSetup(context);
  char directory[kSetupPathChars] = {};
  for (;;) {
    if (!ShowLicensePage(context)) return EndSetup(context);
    if (ChooseInstallationDirectory(context, directory, sizeof directory)) break;
  }

  ShowPleaseWait(context, kStatusPreparing);
  ShowSetupStatus(context, kStatusLooking);
  if (KeepNewerVersion(context)) return EndSetup(context);
  // Writing into a directory that the old Setup's erase copy is still deleting would lose files.
  if (RemoveOldInstallation(context) == OldInstallation::StillBeingRemoved) {
    return FailInstallationWith(context, kOldRemovalUnfinishedText);
  }
  RemoveRegistrySettings();
  PumpSetupMessages(false);
  ShowSetupStatus(context, kStatusInstalling);

  char failed[kSetupPathChars] = {};
  if (InstallFiles(context, directory, failed, sizeof failed)) {
    return FailInstallation(context, failed);
  }
  PumpSetupMessages(false);
  ShowSetupStatus(context, kStatusShortcuts);
  CreateMenuShortcuts(directory);
  OfferDesktopShortcut(context, directory);
  WriteUninstallEntry(directory);  // like the shortcuts, not reported when it fails
  Finish(context, directory);
  return EndSetup(context);
}
