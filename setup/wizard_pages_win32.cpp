// The Welcome, Settings, Finish and removal pages. The licence page and the Please-Wait
// window have files of their own.
#include "setup/wizard_pages.h"

#include "resources/setup_resources.h"
#include "setup/wide_strings.h"
#include "setup/wizard_page_common.h"

namespace {

// ---- Welcome and removal: a page with two buttons, 1 and 0 ---------------------------------

INT_PTR OnInstallPageInit(HWND dialog, LPARAM lParam) {
  // BeginPage is an argument here, so caption, font and banner are set before EndPageOpening
  // centres the page.
  return EndPageOpening(dialog, BeginPage(dialog, lParam, kInstallCaption, kHeadingPoints));
}

INT_PTR OnUninstallInit(HWND dialog, LPARAM lParam) {
  return EndPageOpening(dialog,
                        BeginPage(dialog, lParam, kUninstallCaption, kUninstallHeadingPoints));
}

// The number given to EndDialog is what ShowPage returns. Esc and the close box also arrive as
// IDCANCEL, so they count as 0; other ids do nothing.
INT_PTR OnTwoButtonCommand(HWND dialog, int id) {
  if (id == IDOK) EndDialog(dialog, 1);
  if (id == IDCANCEL) EndDialog(dialog, 0);
  return TRUE;
}

// ---- Settings ------------------------------------------------------------------------------

INT_PTR OnSettingsInit(HWND dialog, LPARAM lParam) {
  WizardPage* page = BeginPage(dialog, lParam, kInstallCaption, kHeadingPoints);
  if (page && page->baseDirectory) {
    // The entry is filled through the W function, so a folder name outside the system's code page
    // is shown intact.
    SetDlgItemTextW(dialog, IDC_BASE_DIRECTORY, WideFromUtf8(*page->baseDirectory).c_str());
  }
  return EndPageOpening(dialog, page);
}

INT_PTR OnSettingsCommand(HWND dialog, int id) {
  if (id == IDOK) {
    WizardPage* page = PageOf(dialog);
    if (page && page->baseDirectory) {
      // One more than the 119 characters, for the terminator, which GetDlgItemTextW counts in its
      // capacity. Zeroed, so an empty entry or a failed read stores "".
      wchar_t entry[kBaseDirectoryChars + 1] = {};
      GetDlgItemTextW(dialog, IDC_BASE_DIRECTORY, entry, kBaseDirectoryChars + 1);
      *page->baseDirectory = Utf8FromWide(entry);
    }
    // The entry is read before the page ends, while its control still exists. Cancelling skips the
    // read and leaves the caller's string as it was.
    EndDialog(dialog, 1);
  }
  if (id == IDCANCEL) EndDialog(dialog, 0);
  return TRUE;
}

// ---- Finish: the same result whichever way it closes ---------------------------------------

// The line that takes the place of the offer, below the box, in the page's font.
void AddCalculatorNote(HWND dialog) {
  // MapDialogRect turns these units into pixels from the dialog's font, so the line keeps its
  // place beside the template's controls: 7 to 222 across, 99 to 123 down.
  RECT line = {7, 99, 7 + 215, 99 + 24};  // dialog units
  MapDialogRect(dialog, &line);
  // For a child window the menu parameter carries the control id. As a child, the note is
  // destroyed together with the page.
  HWND note = CreateWindowExW(0, L"STATIC", WideFromText(kCalculatorNote).c_str(),
                              WS_CHILD | WS_VISIBLE, line.left, line.top, line.right - line.left,
                              line.bottom - line.top, dialog,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCalculatorNoteId)),
                              nullptr, nullptr);
  // The dialog manager gives its font only to the template's controls; one created afterwards
  // would keep the system font.
  SendMessageW(note, WM_SETFONT, SendMessageW(dialog, WM_GETFONT, 0, 0), FALSE);
}

INT_PTR OnFinishInit(HWND dialog, LPARAM lParam) {
  WizardPage* page = BeginPage(dialog, lParam, kInstallCaption, kHeadingPoints);
  // Setup runs with administrator rights: Calculator is started only as the desktop's user
  // (setup/desktop_start.h), never from Setup's own process.
  bool offer = !page || page->calculatorCanStart;
  // Without a record the offer stands. When it is withdrawn, the box is both unticked and
  // disabled, so the user cannot tick it and OnFinishCommand ends with 0.
  CheckDlgButton(dialog, IDC_RUN_CALCULATOR, offer ? BST_CHECKED : BST_UNCHECKED);
  if (!offer) {
    EnableWindow(GetDlgItem(dialog, IDC_RUN_CALCULATOR), FALSE);
    AddCalculatorNote(dialog);
  }
  return EndPageOpening(dialog, page);
}

// Both ids take the same path, so closing the page with the box still ticked gives 1 as well.
INT_PTR OnFinishCommand(HWND dialog, int id) {
  if (id == IDOK || id == IDCANCEL) {
    EndDialog(dialog, IsDlgButtonChecked(dialog, IDC_RUN_CALCULATOR) == BST_CHECKED ? 1 : 0);
  }
  return TRUE;
}

// The fields are the opening, the commands, the timer, the colouring of static texts and the id of
// the red one. The null timer makes DispatchPageMessage ignore WM_TIMER and skip KillTimer.
constexpr PageBehaviour kWelcome = {OnInstallPageInit, OnTwoButtonCommand, nullptr, true, 0};
constexpr PageBehaviour kSettings = {OnSettingsInit, OnSettingsCommand, nullptr, true, 0};
constexpr PageBehaviour kFinish = {OnFinishInit, OnFinishCommand, nullptr, false, 0};
constexpr PageBehaviour kUninstall = {OnUninstallInit, OnTwoButtonCommand, nullptr, true,
                                      IDC_REMOVE_WARNING};

}  // namespace

INT_PTR CALLBACK WelcomeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchPageMessage(kWelcome, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK SettingsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchPageMessage(kSettings, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK FinishProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchPageMessage(kFinish, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK UninstallProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchPageMessage(kUninstall, dialog, message, wParam, lParam);
}

// The record can live on the stack because the modal call returns only after the page is
// destroyed, and its WM_DESTROY has by then freed the font and banner.
int ShowWelcomePage(const SetupContext& context) {
  WizardPage page;
  return ShowPage(context, IDD_WELCOME, WelcomeProc, &page);
}

int ShowSettingsPage(const SetupContext& context, std::string& baseDirectory) {
  WizardPage page;
  // The page writes through this pointer, so the caller's string is already updated when a result
  // of 1 comes back.
  page.baseDirectory = &baseDirectory;
  return ShowPage(context, IDD_SETTINGS, SettingsProc, &page);
}

int ShowFinishPage(const SetupContext& context, bool calculatorCanStart) {
  WizardPage page;
  page.calculatorCanStart = calculatorCanStart;
  return ShowPage(context, IDD_FINISH, FinishProc, &page);
}

int ShowUninstallPage(const SetupContext& context) {
  WizardPage page;
  return ShowPage(context, IDD_UNINSTALL, UninstallProc, &page);
}
