// The licence page: the licence text up to its section sign, and an accept button that
// counts down three seconds before it can be pressed.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "resources/setup_resources.h"
#include "setup/wide_strings.h"
#include "setup/wizard_page_common.h"
#include "setup/wizard_pages.h"

namespace {

constexpr UINT kCountdownPeriod = 1000;  // milliseconds
constexpr int kCountdownStart = 2;       // ticks that still show "Wait %i sec..."
constexpr char kFirstWait[] = "Wait 3 sec...";
constexpr char kWaitFormat[] = "Wait %i sec...";
constexpr char kAccept[] = "YES, I Agree";
constexpr char kSectionSign = '\xA7';   // the text shown ends before it
constexpr DWORD kLicenseSlack = 4;      // bytes the copy has beyond the resource

// Puts the licence text into the edit box: the resource up to its first section sign, or
// without its last byte when it has none. Nothing when the text cannot be read or copied.
void ShowLicenseText(HWND dialog, HINSTANCE instance) {
  HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(IDR_LICENSE_TEXT), SETUP_FILE_TYPE);
  DWORD size = found ? SizeofResource(instance, found) : 0;
  HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
  const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
  if (!bytes || size == 0) return;
  char* text = static_cast<char*>(std::calloc(size + kLicenseSlack, 1));
  if (!text) return;
  std::memcpy(text, bytes, size);
  char* end = static_cast<char*>(std::memchr(text, kSectionSign, size));
  *(end ? end : text + size - 1) = '\0';
  SetDlgItemTextW(dialog, IDC_LICENSE_TEXT, WideFromText(text).c_str());
  std::free(text);
}

INT_PTR OnInitDialog(HWND dialog, LPARAM lParam) {
  WizardPage* page = BeginPage(dialog, lParam, kInstallCaption, kHeadingPoints);
  ShowLicenseText(dialog, page ? page->instance : GetModuleHandleA(nullptr));
  SetDlgItemTextA(dialog, IDC_LICENSE_ACCEPT, kFirstWait);
  if (SetTimer(dialog, kPageTimer, kCountdownPeriod, nullptr)) {
    EnableWindow(GetDlgItem(dialog, IDC_LICENSE_ACCEPT), FALSE);
    if (page) page->countdown = kCountdownStart;
  }
  return EndPageOpening(dialog, page);
}

INT_PTR OnTimer(HWND dialog, UINT_PTR timer) {
  WizardPage* page = PageOf(dialog);
  if (timer != kPageTimer || !page) return FALSE;
  HWND accept = GetDlgItem(dialog, IDC_LICENSE_ACCEPT);
  if (page->countdown <= 0) {
    SetWindowTextA(accept, kAccept);
    EnableWindow(accept, TRUE);
  } else {
    char text[32];
    std::snprintf(text, sizeof text, kWaitFormat, page->countdown);
    SetWindowTextA(accept, text);
    --page->countdown;
  }
  return TRUE;
}

// The accept button and "NO, I Don't Agree" (and the close box) only: Enter while the accept
// button is disabled arrives as OK and is ignored.
INT_PTR OnCommand(HWND dialog, int id) {
  if (id == IDC_LICENSE_ACCEPT) EndDialog(dialog, 1);
  if (id == IDCANCEL) EndDialog(dialog, 0);
  return TRUE;
}

constexpr PageBehaviour kLicense = {OnInitDialog, OnCommand, OnTimer, true, 0};

}  // namespace

INT_PTR CALLBACK LicenseProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchPageMessage(kLicense, dialog, message, wParam, lParam);
}

int ShowLicensePage(const SetupContext& context) {
  WizardPage page;
  return ShowPage(context, IDD_LICENSE, LicenseProc, &page);
}
