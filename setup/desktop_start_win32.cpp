// The desktop shell's own ShellExecute: the shell windows' desktop entry leads to the desktop's
// folder view, whose application object starts programs in the shell's process, with the
// rights of the user who runs the desktop.
#include "setup/desktop_start.h"

#include <windows.h>
#include <exdisp.h>
#include <shellapi.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>

#include <string>

#include "setup/wide_strings.h"

namespace {

// Releases a COM interface when the scope ends.
template <typename Interface>
struct Held {
  // Null until a call fills it, so a scope left early releases just what was obtained. Pass a Held
  // by reference: a copy would release the same pointer twice.
  Interface* p = nullptr;
  ~Held() {
    if (p) p->Release();
  }
  // The address in the form QueryInterface and its relatives write to. Use it on an empty Held,
  // since overwriting p would lose the reference it holds.
  void** out() { return reinterpret_cast<void**>(&p); }
};

// The desktop shell's application object (IShellDispatch2), or false.
bool DesktopShellDispatch(Held<IShellDispatch2>& dispatch) {
  Held<IShellWindows> windows;
  // Needs COM initialised on this thread, which both public functions see to before they get here.
  if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                              windows.out()))) {
    return false;
  }
  VARIANT location;
  VariantInit(&location);
  location.vt = VT_I4;
  location.lVal = CSIDL_DESKTOP;
  VARIANT root;
  VariantInit(&root);
  long desktopWindow = 0;
  Held<IDispatch> desktop;
  // Compared with S_OK itself, because other success codes such as S_FALSE do not mean that a
  // window was found. SWFO_NEEDDISPATCH asks for the IDispatch from which the chain below starts.
  if (windows.p->FindWindowSW(&location, &root, SWC_DESKTOP, &desktopWindow, SWFO_NEEDDISPATCH,
                              &desktop.p) != S_OK ||
      !desktop.p) {
    return false;
  }
  Held<IServiceProvider> services;
  Held<IShellBrowser> browser;
  Held<IShellView> view;
  Held<IDispatch> background;
  Held<IShellFolderViewDual> folderView;
  Held<IDispatch> application;
  // Each step uses the pointer the step before it filled, and && stops at the first failure. The
  // intermediate interfaces are released on return; dispatch belongs to the caller and stays.
  return SUCCEEDED(desktop.p->QueryInterface(IID_IServiceProvider, services.out())) &&
         SUCCEEDED(services.p->QueryService(SID_STopLevelBrowser, IID_IShellBrowser,
                                            browser.out())) &&
         SUCCEEDED(browser.p->QueryActiveShellView(&view.p)) && view.p &&
         SUCCEEDED(view.p->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.out())) &&
         SUCCEEDED(background.p->QueryInterface(IID_IShellFolderViewDual, folderView.out())) &&
         SUCCEEDED(folderView.p->get_Application(&application.p)) && application.p &&
         SUCCEEDED(application.p->QueryInterface(IID_IShellDispatch2, dispatch.out()));
}

VARIANT TextVariant(const std::wstring& text) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR;
  // SysAllocString copies the text and gives null when memory runs out, so callers test bstrVal.
  // They also free the copy with VariantClear.
  value.bstrVal = SysAllocString(text.c_str());
  return value;
}

bool StartThroughDesktop(const std::string& program, const char* parameters) {
  // Held in this function rather than in StartAsDesktopUser, so that it is released before
  // CoUninitialize runs there.
  Held<IShellDispatch2> dispatch;
  if (!DesktopShellDispatch(dispatch)) return false;
  BSTR file = SysAllocString(WideFromUtf8(program).c_str());
  VARIANT arguments = TextVariant(WideFromText(parameters));
  VARIANT directory;
  // Left empty: no working directory is given.
  VariantInit(&directory);
  VARIANT verb = TextVariant(L"open");
  VARIANT show;
  VariantInit(&show);
  show.vt = VT_I4;
  show.lVal = SW_SHOWNORMAL;
  bool started = file && arguments.bstrVal && verb.bstrVal &&
                 SUCCEEDED(dispatch.p->ShellExecute(file, arguments, directory, verb, show));
  // Reached on success and failure alike; freeing a null string is harmless. directory and show
  // own no memory and need no clearing.
  SysFreeString(file);
  VariantClear(&arguments);
  VariantClear(&verb);
  return started;
}

}  // namespace

bool StartAsDesktopUser(const std::string& program, const char* parameters) {
  HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  bool started = StartThroughDesktop(program, parameters);
  // S_FALSE, for a thread already initialised, is a success too and must be balanced. A failure,
  // such as a thread in another threading mode, must not be.
  if (SUCCEEDED(initialised)) CoUninitialize();
  return started;
}

bool CanStartAsDesktopUser() {
  HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  bool reachable = false;
  {
    // The inner block releases the interface before CoUninitialize; releasing it afterwards would
    // call into COM after its shutdown.
    Held<IShellDispatch2> dispatch;
    reachable = DesktopShellDispatch(dispatch);
  }
  if (SUCCEEDED(initialised)) CoUninitialize();
  return reachable;
}
