// Reading a window's accessible object as assistive technology does, for the GUI tests: from
// another process with the probe program (accessible_probe_win32.cpp), and the events a window
// raises, recorded in this process with a WinEvent hook.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// One line of the probe: the client object (id 0) or one of its children. Texts are UTF-8;
// the location is in screen pixels; role and state are the platform's numbers (-1 when the
// object gave none).
struct ProbedElement {
  long id;
  long role;
  std::string name;
  std::string value;
  RECT location;  // right and bottom exclusive
  long state;
};

// What the probe program at probeExe (a path of the build) reads of window, pumping this
// thread's messages meanwhile (so windows of this process answer too). Empty when the probe
// failed; its exit code then goes to *exitCode when given.
std::vector<ProbedElement> ProbeAccessible(const char* probeExe, HWND window,
                                           int* exitCode = nullptr);

// Parses the probe's output (one element a line; see accessible_probe_win32.cpp).
std::vector<ProbedElement> ParseProbeOutput(const std::string& output);

// The first element named name; null when there is none.
const ProbedElement* FindProbed(const std::vector<ProbedElement>& elements,
                                const std::string& name);
// The first element of role; null when there is none.
const ProbedElement* FindProbedRole(const std::vector<ProbedElement>& elements, long role);

// One event as the hook heard it.
struct HeardEvent {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
};

// Records the accessibility events (EVENT_OBJECT_REORDER to EVENT_OBJECT_VALUECHANGE) that
// windows of this process raise, from construction to destruction. The hook is out of context:
// events arrive while this thread pumps messages (PumpFor, PumpUntil).
class AccessibleEventRecorder {
 public:
  AccessibleEventRecorder();
  ~AccessibleEventRecorder();
  AccessibleEventRecorder(const AccessibleEventRecorder&) = delete;
  AccessibleEventRecorder& operator=(const AccessibleEventRecorder&) = delete;

  bool Hooked() const { return hook_ != nullptr; }
  const std::vector<HeardEvent>& Events() const { return events_; }
  void Clear() { events_.clear(); }
  // How many events of kind event were heard for (window, OBJID_CLIENT, child).
  int Count(DWORD event, HWND window, LONG child) const;
  // Pumps messages until such an event has been heard or the time is over; whether it was.
  bool WaitFor(DWORD event, HWND window, LONG child, DWORD timeoutMilliseconds = 2000);

  // Called by the hook's procedure.
  void Hear(const HeardEvent& heard) { events_.push_back(heard); }

 private:
  HWINEVENTHOOK hook_;
  std::vector<HeardEvent> events_;
};
