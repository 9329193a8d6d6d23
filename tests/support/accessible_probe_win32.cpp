// The accessibility probe: reads a window's accessible object from outside, as a screen reader
// does, and prints it, for the tests that drive the real programs.
//
//   orvelle_accessible_probe HWND            (the window handle in decimal or 0x hexadecimal)
//   orvelle_accessible_probe CLASS [CAPTION] (a top-level window found by class and caption)
//
// Prints one line for the client object (child id 0) and one for each child, in UTF-8:
//   id <TAB> role <TAB> name <TAB> value <TAB> left,top,width,height <TAB> state
// with role and state as decimal numbers, the location in screen pixels, and a backslash, tab,
// carriage return or line feed in a text written as \\, \t, \r or \n. Exits 0 after printing,
// 1 when there is no such window, 2 when it gives no accessible object, 3 on bad arguments.
#include <oleacc.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// {618736E0-3C3D-11CF-810C-00AA00389B71}: the import library's resolves to a thunk on some
// systems.
const IID kAccessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string Escaped(BSTR text) {
  std::string out;
  if (!text) return out;
  int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (length > 0) WideCharToMultiByte(CP_UTF8, 0, text, -1, &utf8[0], length, nullptr, nullptr);
  for (const char c : std::string(utf8.c_str())) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Text(IAccessible* object, const VARIANT& child, bool value) {
  BSTR text = nullptr;
  HRESULT got = value ? object->get_accValue(child, &text) : object->get_accName(child, &text);
  std::string out = SUCCEEDED(got) ? Escaped(text) : std::string();
  SysFreeString(text);
  return out;
}

long Number(IAccessible* object, const VARIANT& child, bool state) {
  VARIANT result;
  VariantInit(&result);
  HRESULT got = state ? object->get_accState(child, &result) : object->get_accRole(child, &result);
  long number = SUCCEEDED(got) && result.vt == VT_I4 ? result.lVal : -1;
  VariantClear(&result);
  return number;
}

void PrintElement(IAccessible* object, long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  LONG left = 0, top = 0, width = 0, height = 0;
  object->accLocation(&left, &top, &width, &height, child);
  std::printf("%ld\t%ld\t%s\t%s\t%ld,%ld,%ld,%ld\t%ld\n", id, Number(object, child, false),
              Text(object, child, false).c_str(), Text(object, child, true).c_str(), left, top,
              width, height, Number(object, child, true));
}

HWND WindowFromArguments(int count, char** arguments) {
  char* end = nullptr;
  unsigned long long handle = std::strtoull(arguments[1], &end, 0);
  if (end && *end == '\0' && handle != 0) {
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(handle));
  }
  return FindWindowA(arguments[1], count > 2 ? arguments[2] : nullptr);
}

}  // namespace

int main(int count, char** arguments) {
  if (count < 2) return 3;
  HWND window = WindowFromArguments(count, arguments);
  if (!window || !IsWindow(window)) return 1;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IAccessible* object = nullptr;
  HRESULT got = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                           kAccessibleInterface, reinterpret_cast<void**>(&object));
  if (FAILED(got) || !object) {
    std::fprintf(stderr, "no accessible object: 0x%08lx\n", static_cast<unsigned long>(got));
    CoUninitialize();
    return 2;
  }
  LONG children = 0;
  object->get_accChildCount(&children);
  for (long id = 0; id <= children; ++id) PrintElement(object, id);
  std::fflush(stdout);
  object->Release();
  CoUninitialize();
  return 0;
}
