// Other processes as the system describes them. The snapshot functions are looked up by name,
// as systems without them still run Setup; so is the command-line query, which older systems
// and Wine do not answer.
#include "setup/process_query.h"

#include <tlhelp32.h>
#include <winternl.h>

#include <vector>

#include "setup/wide_strings.h"

namespace {

constexpr ULONG kCommandLineInformation = 60;  // ProcessCommandLineInformation, Windows 8.1
constexpr ULONG kMaxCommandLineBytes = 65536;  // a command line holds at most 32767 characters

typedef HANDLE(WINAPI* CreateSnapshotFunction)(DWORD, DWORD);
typedef BOOL(WINAPI* ProcessWalkFunction)(HANDLE, PROCESSENTRY32W*);
typedef LONG(WINAPI* QueryProcessFunction)(HANDLE, ULONG, void*, ULONG, ULONG*);

// Finds the function only in a DLL that is already loaded, as GetModuleHandleA loads nothing. On
// failure function is null and must not be called.
template <typename Function>
bool LookUp(const char* dll, const char* name, Function& function) {
  HMODULE module = GetModuleHandleA(dll);
  function = module ? reinterpret_cast<Function>(
                          reinterpret_cast<void*>(GetProcAddress(module, name)))
                    : nullptr;
  return function != nullptr;
}

// True for a 32-bit process on 64-bit Windows; a failed query counts as false.
bool IsWow64(HANDLE process) {
  BOOL wow64 = FALSE;
  return IsWow64Process(process, &wow64) && wow64;
}

// Another process's memory, whole or not at all.
bool ReadRemote(HANDLE process, const void* address, void* out, SIZE_T bytes) {
  SIZE_T read = 0;
  // A partial copy counts as failure, so callers do not use half-filled structures.
  return ReadProcessMemory(process, address, out, bytes, &read) && read == bytes;
}

std::wstring ReadRemoteText(HANDLE process, const UNICODE_STRING& text) {
  // Length counts bytes, not characters: 20 bytes make a string of 10. Buffer is an address in the
  // other process, so it can be read only through ReadRemote.
  if (!text.Buffer || text.Length == 0 || text.Length % 2 != 0) return L"";
  std::wstring out(text.Length / 2, L'\0');
  return ReadRemote(process, text.Buffer, &out[0], text.Length) ? out : L"";
}

// The system's own answer: the UNICODE_STRING header, then the text.
std::wstring AskedCommandLine(QueryProcessFunction query, HANDLE process) {
  ULONG bytes = 0;
  // The call without a buffer is made only for the size it stores, so its status is ignored. If
  // bytes stays 0, the check below gives "".
  query(process, kCommandLineInformation, nullptr, 0, &bytes);
  if (bytes < sizeof(UNICODE_STRING) || bytes > kMaxCommandLineBytes) return L"";
  // ULONG_PTR elements align the buffer for the UNICODE_STRING at its start, and the extra one
  // makes up for the division: 100 bytes at 8 each give 12, plus 1, so 104 bytes.
  std::vector<ULONG_PTR> buffer(bytes / sizeof(ULONG_PTR) + 1);
  if (query(process, kCommandLineInformation, buffer.data(), bytes, &bytes) != 0) return L"";
  const UNICODE_STRING* text = reinterpret_cast<const UNICODE_STRING*>(buffer.data());
  // The text shares the buffer with its header: with 100 bytes and a 16-byte header, Length may be
  // at most 84.
  if (text->Length > bytes - sizeof(UNICODE_STRING)) return L"";
  return std::wstring(text->Buffer, text->Length / 2);
}

// From the process's environment block, whose layout is this process's own only when both
// are of one kind.
std::wstring BlockCommandLine(QueryProcessFunction query, HANDLE process) {
  if (IsWow64(process) != IsWow64(GetCurrentProcess())) return L"";
  PROCESS_BASIC_INFORMATION basic = {};
  if (query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0 ||
      !basic.PebBaseAddress) {
    return L"";
  }
  PEB block = {};
  RTL_USER_PROCESS_PARAMETERS parameters = {};
  // Two hops: the block holds the address of the parameters, and these hold the command line. Each
  // address belongs to the other process, so each structure is copied here before its fields are
  // used.
  if (!ReadRemote(process, basic.PebBaseAddress, &block, sizeof block) ||
      !ReadRemote(process, block.ProcessParameters, &parameters, sizeof parameters)) {
    return L"";
  }
  return ReadRemoteText(process, parameters.CommandLine);
}

}  // namespace

std::vector<RunningProcess> RunningProcesses() {
  std::vector<RunningProcess> processes;
  CreateSnapshotFunction createSnapshot;
  ProcessWalkFunction first;
  ProcessWalkFunction next;
  if (!LookUp("kernel32.dll", "CreateToolhelp32Snapshot", createSnapshot) ||
      !LookUp("kernel32.dll", "Process32FirstW", first) ||
      !LookUp("kernel32.dll", "Process32NextW", next)) {
    return processes;
  }
  HANDLE snapshot = createSnapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return processes;
  PROCESSENTRY32W entry;
  // The walk fails unless dwSize is set before the first call.
  entry.dwSize = sizeof entry;
  DWORD self = GetCurrentProcessId();
  for (BOOL more = first(snapshot, &entry); more; more = next(snapshot, &entry)) {
    // Leaving out this process keeps the callers that end programs by file from ending Setup
    // itself.
    if (entry.th32ProcessID == 0 || entry.th32ProcessID == self) continue;
    processes.push_back({entry.th32ProcessID, entry.szExeFile});
  }
  CloseHandle(snapshot);
  return processes;
}

std::wstring ProcessImagePath(HANDLE process) {
  return AskedText([process](wchar_t* buffer, DWORD capacity) -> DWORD {
    DWORD length = capacity;
    if (QueryFullProcessImageNameW(process, 0, buffer, &length)) return length;
    return GetLastError() == ERROR_INSUFFICIENT_BUFFER ? capacity * 2 : 0;  // ask for more
  });
}

std::wstring ProcessCommandLine(HANDLE process) {
  QueryProcessFunction query;
  if (!LookUp("ntdll.dll", "NtQueryInformationProcess", query)) return L"";
  // The system's answer comes first because it does not depend on bitness; the environment block
  // is read only when that answer is empty.
  std::wstring commandLine = AskedCommandLine(query, process);
  return commandLine.empty() ? BlockCommandLine(query, process) : commandLine;
}

ULONGLONG ProcessStartTime(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  // Joins the halves into one number of 100-nanosecond units, so that start times compare
  // directly: high 1 and low 5 give 4294967301.
  return (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}
