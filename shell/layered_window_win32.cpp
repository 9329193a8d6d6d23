// Layered-window opacity, looked up by name: systems without it show the bubble opaque.
#include "shell/bubble.h"

namespace {

// Alpha is a single byte, so 256 lies just above its range and means no layering at all, while 255
// still takes the layered path.
constexpr int kOpaqueOpacity = 256;

typedef BOOL(WINAPI* SetLayeredAttributes)(HWND, COLORREF, BYTE, DWORD);

SetLayeredAttributes LayeredAttributesFunction() {
  // Records the attempt separately from its result, so a failed lookup is not repeated on every
  // call.
  static bool looked = false;
  static SetLayeredAttributes function = nullptr;
  if (!looked) {
    looked = true;
    HMODULE user = GetModuleHandleA("user32.dll");
    if (user) {
      function = reinterpret_cast<SetLayeredAttributes>(
          reinterpret_cast<void*>(GetProcAddress(user, "SetLayeredWindowAttributes")));
    }
  }
  return function;
}

}  // namespace

bool SetBubbleOpacity(HWND window, int opacity) {
  SetLayeredAttributes setAttributes = LayeredAttributesFunction();
  if (!setAttributes) return false;
  LONG_PTR style = GetWindowLongPtrA(window, GWL_EXSTYLE);
  if (opacity >= kOpaqueOpacity) {
    if (style & WS_EX_LAYERED) SetWindowLongPtrA(window, GWL_EXSTYLE, style & ~WS_EX_LAYERED);
    return true;
  }
  if (opacity < 0) opacity = 0;
  // The style has to be in place first: setting the attributes fails on a window that is not
  // layered.
  if (!(style & WS_EX_LAYERED)) SetWindowLongPtrA(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
  return setAttributes(window, 0, static_cast<BYTE>(opacity), LWA_ALPHA) != 0;
}
