// Setup's message pump, status text and the end of its windows.
#include "setup/setup_pump.h"
#include "setup/wide_strings.h"

namespace {

constexpr DWORD kPumpPauseMilliseconds = 100;

// Handles the waiting messages; false when a quit message was taken (and posted back).
bool HandleWaitingMessages() {
  MSG message;
  // PeekMessageA returns at once when the queue is empty, so the loop ends instead of waiting.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // PM_REMOVE has taken the quit message off the queue. Posting it again with the same exit
      // code lets an outer message loop see it and end too.
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return true;
}

}  // namespace

bool PumpSetupMessages(bool pause) {
  if (!HandleWaitingMessages()) return false;
  if (!pause) return true;
  Sleep(kPumpPauseMilliseconds);
  return HandleWaitingMessages();
}

void ShowSetupStatus(SetupContext& context, const std::wstring& text) {
  // The handle may outlive its window, so IsWindow is asked besides the null test.
  if (context.pleaseWait && IsWindow(context.pleaseWait)) {
    SetWindowTextW(context.pleaseWait, text.c_str());
  }
}

// Converts the text and passes it to the UTF-16 overload, which holds the only window test.
void ShowSetupStatus(SetupContext& context, const char* text) {
  ShowSetupStatus(context, WideFromText(text));
}

int ShowSetupBox(HWND owner, const std::wstring& text, const char* caption, UINT style) {
  return MessageBoxW(owner, text.c_str(), WideFromText(caption).c_str(), style);
}

void DestroySetupWindow(HWND& window) {
  if (window && IsWindow(window)) DestroyWindow(window);
  // Cleared through the reference, so a second call with the same variable does nothing.
  window = nullptr;
}

void DestroySetupWindows(SetupContext& context) {
  DestroySetupWindow(context.pleaseWait);
  DestroySetupWindow(context.background);
}
