// Setup's entry routine and the two flows it chooses between.
#pragma once

#include <windows.h>

#include "setup/setup_context.h"

// The program: decides the mode from the command line and from where Setup was started, runs
// it and gives the exit code (0, or -99 in the erase mode). commandLine is UTF-8.
int SetupMain(HINSTANCE instance, const char* commandLine);

// The installation wizard, from the Welcome page to the end; the background window exists.
int RunInstallationWizard(SetupContext& context);

// The removal page and, after Remove, the removal of this installation; the background
// window exists. Does not return once the self-erase copy has been started.
int RunRemovalPage(SetupContext& context);

// Pump and pause, then the Please-Wait window, showing text.
void ShowPleaseWait(SetupContext& context, const char* text);

// The common end of every flow that showed the background: the windows go, the desktop is
// repainted, and the exit code is 0.
int EndSetup(SetupContext& context);
