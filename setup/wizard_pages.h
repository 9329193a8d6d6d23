// Setup's wizard pages (resources 115 to 120) and the caption-less Please-Wait window (114),
// each in front of the background window that owns it.
#pragma once

#include <windows.h>

#include <string>

#include "setup/setup_context.h"

constexpr int kBaseDirectoryChars = 119;  // the Settings page's entry: 119 characters at most

// What a page works with while it is shown: lives on the stack of the function that shows
// the page and is kept in the dialog's user data.
struct WizardPage {
  HINSTANCE instance = nullptr;   // holds the licence text
  HWND background = nullptr;      // the page is centred over it
  std::string* baseDirectory = nullptr;  // Settings: UTF-8, shown and read back
  HFONT headingFont = nullptr;    // control 1000's font, made when the page opens
  int headingPoints = 0;          // its size, scaled to the page's DPI (the background's when
                                  // the page opens, then its own on WM_DPICHANGED)
  HBITMAP banner = nullptr;       // the banner at that DPI; null: the template's (96 DPI)
  int countdown = 0;              // Licence: seconds still to wait after the next tick
  bool calculatorCanStart = true;  // Finish: whether its box may offer to start Calculator
};

// Each shows its page modally, owned by context.background, and returns the page's result:
// Welcome 1 for Next; Licence 1 for "YES, I Agree"; Settings 1 for Next (baseDirectory then
// holds the entry); Finish 1 when the Calculator box is ticked, whichever way it closes;
// Uninstall 1 for Remove. Everything else, and a page that cannot be shown, gives 0.
int ShowWelcomePage(const SetupContext& context);
int ShowLicensePage(const SetupContext& context);
int ShowSettingsPage(const SetupContext& context, std::string& baseDirectory);
// Finish, when Calculator cannot be started as the desktop's user (calculatorCanStart false):
// its box unticked and disabled, and a line (kCalculatorNoteId) saying where to start it.
int ShowFinishPage(const SetupContext& context, bool calculatorCanStart = true);
constexpr int kCalculatorNoteId = 1007;
constexpr char kCalculatorNote[] =
    "Setup cannot start Calculator for you here: start it from the program menu.";
int ShowUninstallPage(const SetupContext& context);

// The Please-Wait window, modeless and hidden, owned by context.background. Setting its
// window text shows the text inside it. Null when it cannot be created.
HWND CreatePleaseWait(const SetupContext& context);

// The pages' procedures. The modal pages take their WizardPage as the creation parameter;
// Please-Wait takes the window to centre over.
INT_PTR CALLBACK WelcomeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK LicenseProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SettingsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FinishProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK UninstallProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PleaseWaitProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
