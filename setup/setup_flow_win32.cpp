// The pieces both flows share: the Please-Wait window and the common end.
#include <windows.h>

#include "setup/setup_pump.h"
#include "setup/setup_flow.h"
#include "setup/wizard_pages.h"

void ShowPleaseWait(SetupContext& context, const char* text) {
  PumpSetupMessages(true);
  // A window that is already open is reused, so repeated calls only change its text. The text is
  // set before the window is shown, and creation may fail, hence the second check.
  if (!context.pleaseWait) context.pleaseWait = CreatePleaseWait(context);
  ShowSetupStatus(context, text);
  if (context.pleaseWait) ShowWindow(context.pleaseWait, SW_SHOW);
  PumpSetupMessages(false);
}

int EndSetup(SetupContext& context) {
  DestroySetupWindows(context);
  RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  PumpSetupMessages(true);
  return 0;
}
