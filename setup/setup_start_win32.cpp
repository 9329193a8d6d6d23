// Setup's entry routine: the single-instance test, its own path, and the choice of mode.
#include <windows.h>

#include <string>

#include "setup/background_picture.h"
#include "setup/background_window.h"
#include "setup/file_ops.h"
#include "setup/installed_version.h"
#include "setup/registry_ops.h"
#include "setup/setup_pump.h"
#include "setup/setup_flow.h"
#include "setup/setup_command_line.h"
#include "setup/setup_paths.h"
#include "setup/setup_texts.h"
#include "setup/single_instance.h"
#include "setup/uninstall.h"
#include "setup/wide_strings.h"

namespace {

// Setup's own program file and its directory; false when the path has no separator.
bool FindOwnPath(SetupContext& context) {
  std::wstring path = AskedText([](wchar_t* buffer, DWORD capacity) {
    DWORD length = GetModuleFileNameW(nullptr, buffer, capacity);
    return length == capacity ? capacity + 1 : length;  // cut short: ask for more
  });
  context.ownPath = Utf8FromWide(path);
  return !context.ownPath.empty() && OwnDirectoryFromPath(context.ownPath, context.ownDirectory);
}

// Started from an installation: both programs lie beside Setup and the folder is not a
// build's "\Bin\" folder.
bool StartedFromInstallation(const SetupContext& context) {
  std::string matrix = JoinPath(context.ownDirectory, "Matrix.exe");
  return FileExists(JoinPath(context.ownDirectory, "Calculator.exe")) && FileExists(matrix) &&
         matrix.find("\\Bin\\") == std::string::npos;
}

// Every removal starts here: Setup removes only the installation it runs from, and decides that
// once, before anything is removed, by the rule the erase copy applies.
bool RefusedOutsideAnInstallation(const SetupContext& context) {
  if (IsSuiteInstallation(context.ownDirectory)) return false;
  ShowSetupBox(context.background, TextWithPath(kNotAnInstallationFormat, context.ownDirectory),
               kUninstallErrorCaption, MB_ICONWARNING | MB_TOPMOST);
  return true;
}

int RunWithBackground(SetupContext& context, SetupMode mode) {
  BackgroundPicture picture;
  if (!LoadBackgroundPicture(context.instance, &picture)) return 0;
  SetupBackground background;
  background.picture = &picture;
  CreateSetupBackground(context, &background);
  PumpSetupMessages(true);
  int code = 0;
  if (mode == SetupMode::RepairOrRemove || StartedFromInstallation(context)) {
    if (RefusedOutsideAnInstallation(context)) {
      EndSetup(context);
      code = kRemovalFailedExitCode;
    } else {
      code = RunRemovalPage(context);
    }
  } else {
    code = RunInstallationWizard(context);
  }
  ReleaseBackgroundPicture(&picture);
  return code;
}

}  // namespace

int SetupMain(HINSTANCE instance, const char* commandLine) {
  SetupMode mode = SetupModeFromCommandLine(commandLine);
  bool interactive = mode == SetupMode::Plain || mode == SetupMode::RepairOrRemove;
  // The interactive modes hold the mutex for the whole run, so that a second Setup that a user
  // starts meanwhile ends at once, silently. The erase and upgrade-removal runs are started by
  // a running Setup and pass: they take no part in the test.
  bool alreadyRunning = false;
  HANDLE mutex = TakeSingleInstanceMutex(&alreadyRunning);
  if (alreadyRunning && interactive) return 0;
  if (!interactive && mutex) {
    CloseHandle(mutex);
    mutex = nullptr;
  }

  SetupContext context;
  context.instance = instance;
  context.mutex = mutex;
  int code = 0;
  if (!FindOwnPath(context)) {
    code = 0;
  } else if (mode == SetupMode::Erase) {
    code = EraseInstallation(commandLine);
    ScheduleEraseCopyRemoval(context);
  } else if (mode == SetupMode::RemoveForUpgrade) {
    if (RefusedOutsideAnInstallation(context)) {
      code = kRemovalFailedExitCode;
    } else {
      RemoveInstalledItems(context);
      RemoveRegistrySettings();
      StartSelfErase(context, context.ownDirectory, SelfEraseFailure::Quiet);
    }
  } else {
    RemoveLeftEraseCopies();
    code = RunWithBackground(context, mode);
  }
  if (context.mutex) CloseHandle(context.mutex);
  return code;
}
