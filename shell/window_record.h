// The record that a window of the suite's own classes keeps: handed over as the creation
// parameter of CreateWindowEx, attached to the window's user data at WM_NCCREATE, read back
// for every later message.
#pragma once

#include <windows.h>

// The window's record: at WM_NCCREATE the creation parameter, which is attached to the window
// then; for every later message the attached one. Null before WM_NCCREATE (the first messages
// of a window) and for a window created without a record.
template <typename Record>
Record* AttachedRecord(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* record =
        static_cast<Record*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(record));
    return record;
  }
  return reinterpret_cast<Record*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}
