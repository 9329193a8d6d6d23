// Removing an older installation through its own Setup.
#include <cstring>

#include "setup/install_ops.h"
#include "setup/setup_paths.h"

namespace {

constexpr const char* REMOVE_FOR_UPGRADE_ARGUMENTS = " /remove_for_upgrade ";
constexpr int WAIT_ROUNDS = 5;             // one wait: five rounds of pump and 200 ms
constexpr DWORD WAIT_ROUND_MILLISECONDS = 200;
constexpr int PASSES_BEFORE_TERMINATE = 21;
constexpr DWORD TERMINATE_RETRY_MILLISECONDS = 2500;
constexpr DWORD CLEAN_UP_POLL_MILLISECONDS = 500;
constexpr int CLEAN_UP_POLLS = 10;

void WaitAboutOneSecond() {
  for (int round = 0; round < WAIT_ROUNDS; ++round) {
    PumpSetupMessages(false);
    Sleep(WAIT_ROUND_MILLISECONDS);
  }
}

// Waits for the old Setup to end by itself, ending it on the 21st pass.
void WaitForOldSetup(HANDLE process) {
  for (int pass = 1;; ++pass) {
    DWORD code = 0;
    if (!GetExitCodeProcess(process, &code) || code != STILL_ACTIVE) return;
    WaitAboutOneSecond();
    if (pass == PASSES_BEFORE_TERMINATE) {
      if (!TerminateProcess(process, 0)) {
        Sleep(TERMINATE_RETRY_MILLISECONDS);
        TerminateProcess(process, 0);
      }
      return;
    }
  }
}

bool StartOldSetup(const char* setupPath, PROCESS_INFORMATION& process) {
  char commandLine[64];
  std::strcpy(commandLine, REMOVE_FOR_UPGRADE_ARGUMENTS);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  return CreateProcessA(setupPath, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process) != 0;
}

// The old Setup's self-erase copy deletes its program file: wait a little for that.
void WaitForOldSetupFile(const char* setupPath) {
  Sleep(CLEAN_UP_POLL_MILLISECONDS);
  for (int poll = 0; poll < CLEAN_UP_POLLS; ++poll) {
    PumpSetupMessages(true);
    if (!FileExists(setupPath)) break;
    Sleep(CLEAN_UP_POLL_MILLISECONDS);
  }
  PumpSetupMessages(true);
}

}  // namespace

bool RemoveOldInstallation(SetupContext& context) {
  char directory[SETUP_PATH_SIZE];
  char setupPath[SETUP_PATH_SIZE];
  if (!FindInstalledSetup(directory, setupPath) || !FileExists(setupPath)) return false;
  // Decided before the old Setup starts erasing its own file, which the test may look at.
  bool ours = IsSuiteInstallation(directory);
  if (ours) {
    PumpSetupMessages(true);
    PROCESS_INFORMATION process = {};
    if (StartOldSetup(setupPath, process)) {
      CloseHandle(process.hThread);
      ShowSetupStatus(context, "Removing old Orvelle Math installation...");
      WaitAboutOneSecond();
      WaitForOldSetup(process.hProcess);
      CloseHandle(process.hProcess);
      PumpSetupMessages(true);
      ShowSetupStatus(context, "Waiting for old EXE to be cleaned up...");
      WaitForOldSetupFile(setupPath);
    }
    DeleteTree(directory);
  }
  DeleteRegistryTree(HKEY_CLASSES_ROOT, INSTALL_PATH_KEY);
  return true;
}
