// Removing an older installation through its own Setup.
#include <string>

#include "setup/file_ops.h"
#include "setup/installed_version.h"
#include "setup/old_installation.h"
#include "setup/process_ops.h"
#include "setup/registry_ops.h"
#include "setup/setup_pump.h"
#include "setup/path_identity.h"
#include "setup/process_query.h"
#include "setup/setup_paths.h"
#include "setup/single_instance.h"
#include "setup/uninstall.h"
#include "setup/wide_strings.h"

namespace {

constexpr const char* kRemoveForUpgradeArguments = " /remove_for_upgrade ";
constexpr int kWaitRounds = 5;             // one wait: five rounds of pump and 200 ms
constexpr DWORD kWaitRoundMilliseconds = 200;
constexpr int kPassesBeforeTerminate = 21;
constexpr DWORD kTerminateRetryMilliseconds = 2500;
constexpr DWORD kCleanUpPollMilliseconds = 500;
constexpr int kCleanUpPolls = 10;

void WaitAboutOneSecond() {
  for (int round = 0; round < kWaitRounds; ++round) {
    PumpSetupMessages(false);
    Sleep(kWaitRoundMilliseconds);
  }
}

// Waits for the old Setup to end by itself, ending it on the 21st pass.
void WaitForOldSetup(HANDLE process) {
  for (int pass = 1;; ++pass) {
    DWORD code = 0;
    if (!GetExitCodeProcess(process, &code) || code != STILL_ACTIVE) return;
    WaitAboutOneSecond();
    if (pass == kPassesBeforeTerminate) {
      if (!TerminateProcess(process, 0)) {
        Sleep(kTerminateRetryMilliseconds);
        TerminateProcess(process, 0);
      }
      return;
    }
  }
}

bool StartOldSetup(const std::string& setupPath, PROCESS_INFORMATION& process) {
  std::wstring commandLine = WideFromText(kRemoveForUpgradeArguments);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  return CreateProcessW(FileSystemPath(setupPath).c_str(), &commandLine[0], nullptr, nullptr,
                        FALSE, 0, nullptr, nullptr, &startup, &process) != 0;
}

// The old Setup's self-erase copy deletes its program file: wait a little for that.
void WaitForOldSetupFile(const std::string& setupPath) {
  Sleep(kCleanUpPollMilliseconds);
  for (int poll = 0; poll < kCleanUpPolls; ++poll) {
    PumpSetupMessages(true);
    if (!FileExists(setupPath)) break;
    Sleep(kCleanUpPollMilliseconds);
  }
  PumpSetupMessages(true);
}

// The old Setup's self-erase copies, started after it (its own removal, not an earlier one):
// until they end, the old directory is still being erased.
bool WaitForEraseCopies(ULONGLONG oldSetupStarted, DWORD milliseconds) {
  return WaitForProcessesOfImage(kEraseCopyFile, oldSetupStarted, milliseconds);
}

// Runs the old Setup's own removal and waits until it is over; false when its erase copy is
// still at work after the limit.
bool RunOldSetupRemoval(SetupContext& context, const std::string& setupPath,
                        const OldRemovalLimits& limits) {
  SingleInstancePause pause(context);
  PROCESS_INFORMATION process = {};
  if (!StartOldSetup(setupPath, process)) return true;
  CloseHandle(process.hThread);
  ULONGLONG started = ProcessStartTime(process.hProcess);
  ShowSetupStatus(context, "Removing old Orvelle Math installation...");
  WaitAboutOneSecond();
  WaitForOldSetup(process.hProcess);
  CloseHandle(process.hProcess);
  PumpSetupMessages(true);
  ShowSetupStatus(context, "Waiting for old EXE to be cleaned up...");
  WaitForOldSetupFile(setupPath);
  return WaitForEraseCopies(started, limits.eraseCopyMilliseconds);
}

}  // namespace

OldInstallation RemoveOldInstallation(SetupContext& context, const OldRemovalLimits& limits) {
  std::string directory;
  std::string setupPath;
  if (!FindInstalledSetup(directory, setupPath) || !FileExists(setupPath)) {
    return OldInstallation::None;
  }
  // Setup started from an installation (its Calculator.exe gone, say) finds itself: its own
  // removal would erase the files it is about to install.
  if (SamePath(setupPath, context.ownPath) || SamePath(directory, context.ownDirectory)) {
    return OldInstallation::None;
  }
  // Decided before the old Setup starts erasing its own file, which the test may look at.
  if (IsSuiteInstallation(directory)) {
    PumpSetupMessages(true);
    if (!RunOldSetupRemoval(context, setupPath, limits)) return OldInstallation::StillBeingRemoved;
    DeleteTree(directory);
  }
  DeleteSetupKeys();
  return OldInstallation::Removed;
}
