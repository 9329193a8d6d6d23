// The removal page and the removal it starts: shortcuts, data folder and registry key go, then
// a temporary copy of Setup erases the installation directory.
#include <windows.h>

#include "setup/registry_ops.h"
#include "setup/setup_pump.h"
#include "setup/setup_flow.h"
#include "setup/setup_texts.h"
#include "setup/uninstall.h"
#include "setup/wizard_pages.h"

namespace {

// A status text between two pumps, so the Please-Wait window shows it at once.
void Announce(SetupContext& context, const char* text) {
  PumpSetupMessages(false);
  ShowSetupStatus(context, text);
  PumpSetupMessages(false);
}

}  // namespace

int RunRemovalPage(SetupContext& context) {
  if (!ShowUninstallPage(context)) return EndSetup(context);
  PumpSetupMessages(true);
  ShowPleaseWait(context, kStatusLoading);
  ShowSetupStatus(context, kStatusRemovingShortcuts);
  PumpSetupMessages(false);
  RemoveInstalledItems(context);
  Announce(context, kStatusRemovingRegistry);
  RemoveRegistrySettings();
  Announce(context, kStatusRemovingFiles);
  StartSelfErase(context, context.ownDirectory, SelfEraseFailure::Say);
  return 0;
}
