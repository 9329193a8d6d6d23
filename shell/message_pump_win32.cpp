/*
 * Runs the thread's messages, either as the main loop or as a short pump nested inside other work.
 * Both take messages from the queue and pass them to DispatchGuarded, which packs its arguments
 * into a DispatchStep for the fault guard's callback.
 */
#include "shell/message_pump.h"

#include "shell/fault_guard.h"
#include "shell/window_support.h"

namespace {

struct DispatchStep {
  MSG* message;
  HWND mainWindow;  // the accelerators' window
  HACCEL accelerators;
};

void TranslateAndDispatch(void* context) {
  DispatchStep* step = static_cast<DispatchStep*>(context);
  if (step->accelerators &&
      TranslateAcceleratorA(step->mainWindow, step->accelerators, step->message)) {
    // A keystroke taken as an accelerator has already been handled and must not be dispatched
    // again.
    return;
  }
  TranslateMessage(step->message);
  DispatchMessageA(step->message);
}

}  // namespace

int DispatchGuarded(MSG* message, HWND mainWindow, HACCEL accelerators) {
  DispatchStep step = {message, mainWindow, accelerators};
  return RunFaultGuarded(TranslateAndDispatch, &step, mainWindow);
}

bool PumpMessages(HWND mainWindow, int32_t limit, bool dropInput) {
  DWORD start = GetTickCount();
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) {
    if (message.message == WM_QUIT) {
      // PM_REMOVE has taken the quit request off the queue; without this the main loop would never
      // end.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (!(dropInput && IsDroppedWhileWorking(message.message))) {
      DispatchGuarded(&message, mainWindow, nullptr);
    } else if (message.message == WM_DROPFILES) {
      DiscardDroppedFiles(message.wParam);  // thrown away, but its memory is the receiver's
    }
    if (limit > 0) {
      // Checked after a message, so at least one is taken. Unsigned subtraction survives the tick
      // counter's wrap: from 0xFFFFFFF0 to 0x10 gives 32 ms.
      if (GetTickCount() - start >= static_cast<DWORD>(limit)) break;
      Sleep(0);
    }
  }
  UpdateWindow(mainWindow);
  return true;
}

WPARAM RunMessageLoop(HWND mainWindow, HACCEL accelerators) {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    DispatchGuarded(&message, mainWindow, accelerators);
  }
  return message.wParam;
}
