#include "shell/message_pump.h"

#include <algorithm>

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

// The request that a thrown-away message makes, if any.
WorkRequest RequestOf(const MSG& message) {
  if (message.message == WM_CLOSE) return WorkRequest::Close;
  if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) return WorkRequest::Stop;
  return WorkRequest::None;
}

// The pump of PumpMessages and PumpWork; request, when given, gathers what the thrown-away
// input asked for.
void Pump(HWND mainWindow, int32_t limit, bool dropInput, WorkRequest* request) {
  DWORD start = GetTickCount();
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    // A stoppable computation's pump (request given) lets the frame's mouse input through.
    const bool dropped = dropInput && IsDroppedWhileWorking(message.message) &&
                         !(request && IsWindowFrameInput(message.message));
    if (!dropped) {
      DispatchGuarded(&message, mainWindow, nullptr);
    } else {
      if (request) *request = std::max(*request, RequestOf(message));
      // Thrown away, but a drop's memory is the receiver's.
      if (message.message == WM_DROPFILES) DiscardDroppedFiles(message.wParam);
    }
    if (limit > 0) {
      if (GetTickCount() - start >= static_cast<DWORD>(limit)) break;
      Sleep(0);
    }
  }
  UpdateWindow(mainWindow);
}

}  // namespace

int DispatchGuarded(MSG* message, HWND mainWindow, HACCEL accelerators) {
  DispatchStep step = {message, mainWindow, accelerators};
  return RunFaultGuarded(TranslateAndDispatch, &step, mainWindow);
}

bool PumpMessages(HWND mainWindow, int32_t limit, bool dropInput) {
  Pump(mainWindow, limit, dropInput, nullptr);
  return true;
}

WorkRequest PumpWork(HWND mainWindow, int32_t limit) {
  WorkRequest request = WorkRequest::None;
  Pump(mainWindow, limit, true, &request);
  return request;
}

WPARAM RunMessageLoop(HWND mainWindow, HACCEL accelerators) {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    DispatchGuarded(&message, mainWindow, accelerators);
  }
  return message.wParam;
}
