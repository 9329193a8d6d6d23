#include "setup/wizard_page_common.h"

#include "resources/setup_resources.h"
#include "setup/background_window.h"
#include "setup/banner.h"
#include "shell/dpi_scale.h"
#include "shell/fonts.h"
#include "shell/window_placement.h"

namespace {

constexpr char kHeadingFace[] = "Times New Roman";
constexpr int kPointsPerInch = 72;

// Every static text transparent; the heading (and the control warningId, when it is not 0)
// coloured on a hollow brush, the others with their default colours.
INT_PTR OnCtlColorStatic(WPARAM dc, LPARAM control, int warningId) {
  HDC context = reinterpret_cast<HDC>(dc);
  SetBkMode(context, TRANSPARENT);
  int id = GetDlgCtrlID(reinterpret_cast<HWND>(control));
  // GetDlgCtrlID returns 0 when it fails, so the test for 0 keeps such a control from matching a
  // page without a warning.
  if (id == IDC_PAGE_HEADING || (warningId != 0 && id == warningId)) {
    SetTextColor(context, id == IDC_PAGE_HEADING ? kHeadingColour : kWarningColour);
    // A stock brush belongs to the system, so nobody has to delete it.
    return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
  }
  return FALSE;
}

INT_PTR OnDestroy(HWND dialog, const PageBehaviour& behaviour) {
  WizardPage* page = PageOf(dialog);
  if (behaviour.onTimer) KillTimer(dialog, kPageTimer);
  if (page && page->headingFont) {
    DeleteObject(page->headingFont);
    page->headingFont = nullptr;
  }
  if (page && page->banner) {
    DeleteObject(page->banner);
    page->banner = nullptr;
  }
  return FALSE;
}

// The heading font and the banner at dpi; the font replaced is deleted once the heading has
// the new one.
void ApplyPageDpi(HWND dialog, WizardPage* page, int32_t dpi) {
  HFONT font = CreateHeadingFont(page->headingPoints, dpi);
  SendDlgItemMessageA(dialog, IDC_PAGE_HEADING, WM_SETFONT, reinterpret_cast<WPARAM>(font),
                      TRUE);
  if (page->headingFont) DeleteObject(page->headingFont);
  page->headingFont = font;
  page->banner = ShowBannerAtDpi(dialog, dpi, page->banner);
}

// Moved to a monitor of another DPI: the dialog manager rescales the page and its controls;
// the page's own font and bitmap follow here. Not handled, so that the default scaling runs.
INT_PTR OnDpiChanged(HWND dialog, WPARAM wParam) {
  WizardPage* page = PageOf(dialog);
  if (page) ApplyPageDpi(dialog, page, UsableDpi(LOWORD(wParam)));
  return FALSE;
}

}  // namespace

WizardPage* PageOf(HWND dialog) {
  return reinterpret_cast<WizardPage*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

HFONT CreateHeadingFont(int headingPoints, int32_t dpi) {
  return CreateUiFont(kHeadingFace, MulDiv(headingPoints, dpi, kPointsPerInch), true, true,
                      false, false, false, true);
}

WizardPage* BeginPage(HWND dialog, LPARAM lParam, const char* caption, int headingPoints) {
  WizardPage* page = reinterpret_cast<WizardPage*>(lParam);
  SetWindowLongPtrA(dialog, DWLP_USER, lParam);
  SetWindowTextA(dialog, caption);
  // Without a record nothing could delete them later: the heading keeps the dialog's font.
  if (page) {
    page->headingPoints = headingPoints;
    ApplyPageDpi(dialog, page, SetupBackgroundDpi(page->background));
  }
  return page;
}

INT_PTR EndPageOpening(HWND dialog, const WizardPage* page) {
  CenterWindowOver(dialog, page ? page->background : nullptr);
  // TRUE lets Windows give the focus to the page's first suitable control.
  return TRUE;
}

INT_PTR DispatchPageMessage(const PageBehaviour& behaviour, HWND dialog, UINT message,
                            WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return behaviour.onInitDialog(dialog, lParam);
    case WM_CTLCOLORSTATIC:
      return behaviour.coloursStatics ? OnCtlColorStatic(wParam, lParam, behaviour.warningId)
                                      : FALSE;
    case WM_TIMER:
      return behaviour.onTimer ? behaviour.onTimer(dialog, wParam) : FALSE;
    case WM_COMMAND:
      return behaviour.onCommand(dialog, LOWORD(wParam));
    case WM_DPICHANGED:
      return OnDpiChanged(dialog, wParam);
    case WM_DESTROY:
      return OnDestroy(dialog, behaviour);
    default:
      return FALSE;
  }
}

int ShowPage(const SetupContext& context, int templateId, DLGPROC procedure, WizardPage* page) {
  page->instance = context.instance;
  page->background = context.background;
  // Unicode pages: the Settings page's entry may name any folder.
  INT_PTR result = DialogBoxParamW(context.instance, MAKEINTRESOURCEW(templateId),
                                   context.background, procedure,
                                   reinterpret_cast<LPARAM>(page));
  return result == -1 ? 0 : static_cast<int>(result);
}
