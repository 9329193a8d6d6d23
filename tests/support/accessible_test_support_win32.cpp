/*
 * Runs the accessibility probe as a child process and turns its printed lines into elements the
 * tests can search, and separately records the accessibility events this process raises. The
 * probe's output comes back through a pipe, is split at line feeds and tabs, and only then has its
 * escapes undone. Recorders are found through a shared map keyed by hook, and a test waits on one
 * by pumping until a matching event is in its list.
 */
#include "tests/support/accessible_test_support_win32.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "tests/support/win32_test_support.h"

namespace {

// Undoes the probe's escapes in one pass, so an escaped backslash followed by t stays a backslash
// and a t. A backslash at the very end is kept as it is.
std::string Unescaped(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : next;
  }
  return out;
}

// Keeps empty fields, so an element without a name or value still has its columns in place: "3",
// tab, tab, "x" gives "3", "" and "x".
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    fields.push_back(
        line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// The hook's procedure has no context of its own: the recorders, by hook.
std::map<HWINEVENTHOOK, AccessibleEventRecorder*>& Recorders() {
  static std::map<HWINEVENTHOOK, AccessibleEventRecorder*> recorders;
  return recorders;
}

// Looks up with find, since operator[] would insert a null recorder for an unknown hook.
void CALLBACK HearEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child,
                        DWORD, DWORD) {
  auto found = Recorders().find(hook);
  if (found != Recorders().end()) found->second->Hear({event, window, object, child});
}

}  // namespace

std::vector<ProbedElement> ParseProbeOutput(const std::string& output) {
  std::vector<ProbedElement> elements;
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    std::string line =
        output.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? output.size() : end + 1;
    // A child writing in text mode ends its lines with CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields = Fields(line);
    if (fields.size() != 6) continue;
    ProbedElement element = {};
    element.id = std::strtol(fields[0].c_str(), nullptr, 10);
    element.role = std::strtol(fields[1].c_str(), nullptr, 10);
    element.name = Unescaped(fields[2]);
    element.value = Unescaped(fields[3]);
    long left = 0, top = 0, width = 0, height = 0;
    std::sscanf(fields[4].c_str(), "%ld,%ld,%ld,%ld", &left, &top, &width, &height);
    // The probe gives a size, the rectangle wants edges: 10,20,300,40 becomes 10,20,310,60.
    element.location = {left, top, left + width, top + height};
    element.state = std::strtol(fields[5].c_str(), nullptr, 10);
    elements.push_back(element);
  }
  return elements;
}

// Returns an empty list unless the probe ends in time with exit code 0. exitCode, which may be
// null, gets -1 when the probe could not be started or ran out of time.
std::vector<ProbedElement> ProbeAccessible(const char* probeExe, HWND window, int* exitCode) {
  if (exitCode) *exitCode = -1;
  std::string path = WindowsPathOf(probeExe);
  char handle[32];
  std::snprintf(handle, sizeof handle, "%llu",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window)));
  std::string commandLine = "\"" + path + "\" " + handle;
  SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
  HANDLE output = nullptr, itsOutput = nullptr;
  if (!CreatePipe(&output, &itsOutput, &inherited, 0)) return {};
  // The child should inherit only the writing end, so the reading end is taken out of inheritance.
  SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = itsOutput;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process = {};
  bool started = CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, TRUE,
                                CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
  CloseHandle(itsOutput);
  if (!started) {
    CloseHandle(output);
    return {};
  }
  std::string said;
  // Peeks first because ReadFile on an empty pipe would block and stop the waiting loop. Emptying
  // it regularly also keeps the probe from stalling on a full pipe.
  auto drain = [&] {
    DWORD waiting = 0;
    char text[4096];
    DWORD read = 0;
    while (PeekNamedPipe(output, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0 &&
           ReadFile(output, text, sizeof text, &read, nullptr) && read > 0) {
      said.append(text, read);
    }
  };
  bool ended = PumpUntil(
      [&] {
        drain();
        return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
      },
      20000);
  // Picks up what the probe wrote between the last drain and its exit.
  drain();
  DWORD code = 1;
  if (!ended) TerminateProcess(process.hProcess, 1);
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  CloseHandle(output);
  if (exitCode) *exitCode = ended ? static_cast<int>(code) : -1;
  if (!ended || code != 0) return {};
  return ParseProbeOutput(said);
}

// The result points into elements, so it holds only while that vector lives unchanged. Of several
// equal names the first wins.
const ProbedElement* FindProbed(const std::vector<ProbedElement>& elements,
                                const std::string& name) {
  for (const ProbedElement& element : elements) {
    if (element.name == name) return &element;
  }
  return nullptr;
}

const ProbedElement* FindProbedRole(const std::vector<ProbedElement>& elements, long role) {
  for (const ProbedElement& element : elements) {
    if (element.role == role) return &element;
  }
  return nullptr;
}

// Out-of-context events arrive through this thread's message loop, so none can be delivered before
// the map entry is made below. The map keeps this object's address.
AccessibleEventRecorder::AccessibleEventRecorder()
    : hook_(SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_VALUECHANGE, nullptr, HearEvent,
                            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT)) {
  if (hook_) Recorders()[hook_] = this;
}

AccessibleEventRecorder::~AccessibleEventRecorder() {
  if (!hook_) return;
  UnhookWinEvent(hook_);
  Recorders().erase(hook_);
}

// Counts only events for the window's client object; each comparison adds 0 or 1.
int AccessibleEventRecorder::Count(DWORD event, HWND window, LONG child) const {
  int count = 0;
  for (const HeardEvent& heard : events_) {
    count += heard.event == event && heard.window == window && heard.object == OBJID_CLIENT &&
             heard.child == child;
  }
  return count;
}

// Events recorded before the call count too, since the list is not cleared here.
bool AccessibleEventRecorder::WaitFor(DWORD event, HWND window, LONG child,
                                      DWORD timeoutMilliseconds) {
  return PumpUntil([&] { return Count(event, window, child) > 0; }, timeoutMilliseconds);
}
