// The caption-less Please-Wait window: setting its text shows the text inside it. Its record
// (the dialog's user data) is the banner it shows at its DPI, null while it shows the
// template's.
#include "resources/setup_resources.h"
#include "setup/background_window.h"
#include "setup/banner.h"
#include "setup/wizard_pages.h"
#include "shell/dpi_scale.h"
#include "shell/window_placement.h"

namespace {

HBITMAP BannerOf(HWND dialog) {
  return reinterpret_cast<HBITMAP>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void ShowBanner(HWND dialog, int32_t dpi) {
  SetWindowLongPtrA(dialog, DWLP_USER,
                    reinterpret_cast<LONG_PTR>(ShowBannerAtDpi(dialog, dpi, BannerOf(dialog))));
}

INT_PTR OnInitDialog(HWND dialog, LPARAM background) {
  ShowBanner(dialog, SetupBackgroundDpi(reinterpret_cast<HWND>(background)));
  CenterWindowOver(dialog, reinterpret_cast<HWND>(background));
  return TRUE;
}

// The dialog manager rescales the window and its controls; the banner follows here. Not
// handled, so that the default scaling runs.
INT_PTR OnDpiChanged(HWND dialog, WPARAM wParam) {
  ShowBanner(dialog, UsableDpi(LOWORD(wParam)));
  return FALSE;
}

INT_PTR OnDestroy(HWND dialog) {
  if (HBITMAP banner = BannerOf(dialog)) DeleteObject(banner);
  SetWindowLongPtrA(dialog, DWLP_USER, 0);
  return FALSE;
}

// The text goes into control 1000; answered as handled, the caption stays empty. The window is
// a Unicode one: the text comes as UTF-16, whatever path it names.
INT_PTR OnSetText(HWND dialog, LPARAM text) {
  SetDlgItemTextW(dialog, IDC_PAGE_HEADING, reinterpret_cast<const wchar_t*>(text));
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
  return TRUE;
}

INT_PTR OnShowWindow(HWND dialog) {
  SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOSENDCHANGING);
  return FALSE;
}

// Enter ends with 1, Escape with -1; either hides the window.
INT_PTR OnCommand(HWND dialog, int id) {
  if (id == IDOK) EndDialog(dialog, 1);
  if (id == IDCANCEL) EndDialog(dialog, -1);
  return TRUE;
}

}  // namespace

INT_PTR CALLBACK PleaseWaitProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(dialog, lParam);
    case WM_SETTEXT:
      return OnSetText(dialog, lParam);
    case WM_SHOWWINDOW:
      return OnShowWindow(dialog);
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam));
    case WM_DPICHANGED:
      return OnDpiChanged(dialog, wParam);
    case WM_DESTROY:
      return OnDestroy(dialog);
    default:
      return FALSE;
  }
}

HWND CreatePleaseWait(const SetupContext& context) {
  return CreateDialogParamW(context.instance, MAKEINTRESOURCEW(IDD_PLEASE_WAIT),
                            context.background, PleaseWaitProc,
                            reinterpret_cast<LPARAM>(context.background));
}
