// The plain-words names of exceptions and the report box the fault guard shows.
#include "shell/fault_report.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "shell/fault_guard.h"

namespace {

constexpr DWORD kAccessViolationCode = 0xC0000005;
constexpr char kReportCaption[] = "Internal Error Report";

struct ExceptionName {
  DWORD code;
  const char* text;
};

// Access violations are absent because DescribeException answers them before it searches here; a
// code that matches no entry gets the unknown-exception text.
constexpr ExceptionName kExceptionNames[] = {
    {0x80000002, "Datatype Misaligned"},
    {0x80000003, "Breakpoint"},
    {0x80000004, "Trace Single Step"},
    {0xC0000006, "In-page Error"},
    {0xC000001D, "Illegal Instruction"},
    {0xC0000025, "Noncontinuable Exception"},
    {0xC0000026, "Invalid Disposition"},
    {0xC000008C, "Array Bounds Exceeded"},
    {0xC000008D, "Denormal Float Operand"},
    {0xC000008E, "Float Divide By Zero"},
    {0xC000008F, "Float Inexact Result"},
    {0xC0000090, "Float Invalid Operation"},
    {0xC0000091, "Float Overflow"},
    {0xC0000092, "Float Stack O/U-flow"},
    {0xC0000093, "Float Underflow"},
    {0xC0000094, "Integer Divide By Zero"},
    {0xC0000095, "Integer Overflow"},
    {0xC0000096, "Priviledged Instruction"},
    {0xC00000FD, "Stack Overflow"},
};

// Addresses print with at least eight digits: exactly eight in the 32-bit programs, more only
// where a 64-bit build has a wider address.
void FormatAddress(char* buffer, size_t size, const void* address) {
  // PRIXPTR follows the pointer width of the build, and short addresses are padded with zeros:
  // 0x1234 prints as 0x00001234.
  std::snprintf(buffer, size, "0x%08" PRIXPTR, reinterpret_cast<uintptr_t>(address));
}

}  // namespace

bool DescribeException(const EXCEPTION_RECORD* record, char* buffer) {
  // The text is cut to 127 characters although the buffer holds 256 bytes, so that the description
  // and the wording FormatFaultReport puts around it fit together in 255.
  constexpr size_t size = kExceptionTextLimit + 1;
  DWORD code = record->ExceptionCode;
  // For this code the record's first parameter is zero for a read, and the second is the data
  // address that was touched, not the address of the instruction.
  if (code == kAccessViolationCode) {
    char address[32];
    FormatAddress(address, sizeof address,
                  reinterpret_cast<const void*>(record->ExceptionInformation[1]));
    std::snprintf(buffer, size, "Access Violation %s at %s",
                  record->ExceptionInformation[0] ? "Writing" : "Reading", address);
    return true;
  }
  for (const ExceptionName& name : kExceptionNames) {
    if (name.code == code) {
      std::snprintf(buffer, size, "%s", name.text);
      return true;
    }
  }
  std::snprintf(buffer, size, "Unknown Exception/Error 0x%lX", static_cast<unsigned long>(code));
  return true;
}

bool FormatFaultReport(const EXCEPTION_RECORD* record, char* buffer) {
  char description[256];
  DescribeException(record, description);
  constexpr size_t size = kFaultReportLimit + 1;
  // The flag selects the wording and, through the result, whether ReportFault beeps. The
  // instruction's address appears only in the other report.
  if (record->ExceptionFlags & EXCEPTION_NONCONTINUABLE) {
    std::snprintf(buffer, size, "Fatal Error Detected:\n   %s\n\nCANNOT CONTINUE EXECUTION!!!",
                  description);
    return true;
  }
  char address[32];
  FormatAddress(address, sizeof address, record->ExceptionAddress);
  std::snprintf(buffer, size, "Error at %s:\n   %s\n\nAttempting to continue execution...",
                address, description);
  return false;
}

void ReportFault(HWND mainWindow) {
  char text[256];
  // Beep returns when its tone has ended, so the three tones, about 900 milliseconds together, are
  // over before the box appears.
  if (FormatFaultReport(&lastException, text)) {
    Beep(4000, 300);
    Beep(400, 300);
    Beep(4000, 300);
  }
  // The box is owned by the main window's topmost child. If there is none the owner is null, and
  // MB_TASKMODAL still disables this thread's top-level windows.
  MessageBoxA(GetTopWindow(mainWindow), text, kReportCaption,
              MB_ICONWARNING | MB_TASKMODAL | MB_TOPMOST);
}
