#include "shell/message_pump.h"

#include "shell/fault_guard.h"
#include "shell/window_support.h"

namespace {

struct DispatchStep {
  MSG* message;
  HWND acceleratorWindow;
  HACCEL accelerators;
};

void TranslateAndDispatch(void* context) {
  DispatchStep* step = static_cast<DispatchStep*>(context);
  if (step->accelerators &&
      TranslateAcceleratorA(step->acceleratorWindow, step->accelerators, step->message)) {
    return;
  }
  TranslateMessage(step->message);
  DispatchMessageA(step->message);
}

}  // namespace

int DispatchGuarded(MSG* message, HWND acceleratorWindow, HACCEL accelerators) {
  DispatchStep step = {message, acceleratorWindow, accelerators};
  return RunFaultGuarded(TranslateAndDispatch, &step);
}

bool PumpMessages(HWND window, int32_t limit, bool dropInput) {
  DWORD start = GetTickCount();
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (!(dropInput && IsDroppedWhileWorking(message.message))) {
      DispatchGuarded(&message, nullptr, nullptr);
    } else if (message.message == WM_DROPFILES) {
      DiscardDroppedFiles(message.wParam);  // thrown away, but its memory is the receiver's
    }
    if (limit > 0) {
      if (GetTickCount() - start >= static_cast<DWORD>(limit)) break;
      Sleep(0);
    }
  }
  UpdateWindow(window);
  return true;
}

WPARAM RunMessageLoop(HWND acceleratorWindow, HACCEL accelerators) {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    DispatchGuarded(&message, acceleratorWindow, accelerators);
  }
  return message.wParam;
}
