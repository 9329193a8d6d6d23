/*
 * Steps a cursor, shown, through the stored lines. Leaving position 0 saves the typed text, which
 * stepping back down or LeaveHistory returns; RememberLine clears it.
 */
#include "calculator/input_history.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kTypedLine = 0;

void CopyLine(char* line, const char* text) {
  std::snprintf(line, kHistoryLineSize, "%s", text);
}

}  // namespace

void RememberLine(InputHistory& history, const char* line) {
  history.shown = kTypedLine;
  history.typed[0] = '\0';
  if (!line[0]) return;
  if (history.count > 0 && std::strncmp(history.lines[0], line, kHistoryLineSize - 1) == 0) return;
  if (history.count < kHistoryLines) ++history.count;
  // Count is already raised, so a full list moves 63 lines and overwrites the oldest, while a
  // first line moves none.
  std::memmove(history.lines[1], history.lines[0],
               static_cast<size_t>(history.count - 1) * kHistoryLineSize);
  CopyLine(history.lines[0], line);
}

const char* StepHistory(InputHistory& history, bool older, const char* current) {
  int next = history.shown + (older ? 1 : -1);
  if (history.shown == kTypedLine) {
    if (!older) return nullptr;
    CopyLine(history.typed, current);
    // Right after solving "y=x" that text is still in the box, so Up goes straight to lines[1].
    if (history.count > 1 && std::strcmp(history.lines[0], history.typed) == 0) next = 2;
  }
  if (next > history.count) return nullptr;
  history.shown = next;
  return next == kTypedLine ? history.typed : history.lines[next - 1];
}

const char* LeaveHistory(InputHistory& history) {
  if (history.shown == kTypedLine) return nullptr;
  history.shown = kTypedLine;
  return history.typed;
}
