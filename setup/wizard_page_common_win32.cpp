#include "setup/wizard_page_common.h"

#include "resources/setup_resources.h"
#include "shell/fonts.h"
#include "shell/window_placement.h"

namespace {

constexpr char kHeadingFace[] = "Times New Roman";

// Every static text transparent; the heading (and the control warningId, when it is not 0)
// coloured on a hollow brush, the others with their default colours.
INT_PTR OnCtlColorStatic(WPARAM dc, LPARAM control, int warningId) {
  HDC context = reinterpret_cast<HDC>(dc);
  SetBkMode(context, TRANSPARENT);
  int id = GetDlgCtrlID(reinterpret_cast<HWND>(control));
  if (id == IDC_PAGE_HEADING || (warningId != 0 && id == warningId)) {
    SetTextColor(context, id == IDC_PAGE_HEADING ? kHeadingColour : kWarningColour);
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
  return FALSE;
}

}  // namespace

WizardPage* PageOf(HWND dialog) {
  return reinterpret_cast<WizardPage*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

WizardPage* BeginPage(HWND dialog, LPARAM lParam, const char* caption, int headingPoints) {
  WizardPage* page = reinterpret_cast<WizardPage*>(lParam);
  SetWindowLongPtrA(dialog, DWLP_USER, lParam);
  SetWindowTextA(dialog, caption);
  HFONT font = CreateUiFont(kHeadingFace, headingPoints, true, true, false, false, true, true);
  if (page) page->headingFont = font;
  SendDlgItemMessageA(dialog, IDC_PAGE_HEADING, WM_SETFONT, reinterpret_cast<WPARAM>(font),
                      TRUE);
  return page;
}

INT_PTR EndPageOpening(HWND dialog, const WizardPage* page) {
  CenterWindowOver(dialog, page ? page->background : nullptr);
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
