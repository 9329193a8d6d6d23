/*
 * Runs a modal dialog around one InputRequest. ShowInputDialog fills the record and passes its
 * address to WM_INITDIALOG, which keeps it in DWLP_USER; OK writes the edit field back through
 * that pointer. The address stays valid because DialogBoxParamA returns only after the dialog has
 * ended.
 */
#include "shell/input_dialog.h"

#include <cstring>

#include "resources/shell_resources.h"
#include "shell/bubble.h"
#include "shell/shell_program.h"
#include "shell/window_placement.h"

namespace {

// Copies at most size - 1 characters and terminates.
void CopyCut(char* destination, const char* source, int size) {
  // strncpy writes no terminator when the source fills the count, hence the next line.
  std::strncpy(destination, source, static_cast<size_t>(size - 1));
  destination[size - 1] = '\0';
}

BOOL OnInitDialog(HWND dialog, InputRequest* request) {
  CenterWindowOver(dialog, GetParent(dialog));  // the owner
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(request));
  if (request) {
    SetWindowTextA(dialog, request->caption);
    SetDlgItemTextA(dialog, IDC_INPUT_QUERY, request->query);
    SetDlgItemTextA(dialog, IDC_INPUT_VALUE, request->value);
    HideBubble();
    HWND edit = GetDlgItem(dialog, IDC_INPUT_VALUE);
    SetFocus(edit);
    // Posted rather than sent, so the text is selected once the dialog's message loop runs.
    PostMessageA(edit, EM_SETSEL, 0, -1);
  }
  // FALSE keeps the focus set above; TRUE would let the system give it to the default control.
  return FALSE;
}

BOOL OnCommand(HWND dialog, int id) {
  if (id == IDOK) {
    InputRequest* request =
        reinterpret_cast<InputRequest*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (request) GetDlgItemTextA(dialog, IDC_INPUT_VALUE, request->value, kInputValueSize);
    EndDialog(dialog, 1);
  } else if (id == IDCANCEL) {
    EndDialog(dialog, 0);
  }
  return TRUE;
}

}  // namespace

bool ShowInputDialog(HWND owner, const char* caption, const char* query, char* text, int size) {
  if (!caption || !query || !text || size < 1) return false;
  // Terminating first bounds the strlen below. With size 32, an initial text of 29 characters is
  // kept and one of 30 is dropped.
  text[size - 1] = '\0';
  if (static_cast<int>(std::strlen(text)) >= size - 2) text[0] = '\0';
  InputRequest request;
  request.caption = caption;
  request.query = query;
  CopyCut(request.value, text, kInputValueSize);
  INT_PTR result = DialogBoxParamA(ShellInstance(), MAKEINTRESOURCEA(IDD_INPUT), owner,
                                   InputDialogProc, reinterpret_cast<LPARAM>(&request));
  // Cancel gives 0 and a dialog that could not be created gives -1; either way no result is copied
  // to text.
  if (result == 0 || result == -1) return false;
  CopyCut(text, request.value, size);
  return true;
}

INT_PTR CALLBACK InputDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(dialog, reinterpret_cast<InputRequest*>(lParam));
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam));
    default:
      return FALSE;
  }
}
