// The lines solved in this run, for the Up and Down keys of the input line as a command
// console keeps them: newest first, at most kHistoryLines, a line equal to the newest not
// stored again, nothing kept between runs. Portable; the keys are input_history_win32.cpp.
#pragma once

#include <cstddef>

#include "calc/token.h"

constexpr int kHistoryLines = 64;
constexpr size_t kHistoryLineSize = kInputLineLength + 1;  // an input line and its terminator

// All zero is the start: no lines, the line being typed shown.
struct InputHistory {
  char lines[kHistoryLines][kHistoryLineSize];  // lines[0] is the newest
  int count;
  int shown;                     // 0: the line being typed; k: lines[k - 1]
  char typed[kHistoryLineSize];  // the line being typed, kept while older ones are shown
};

// Stores a solved line (not an empty one, nor one equal to the newest; the oldest goes when
// all are taken) and returns to the line being typed.
void RememberLine(InputHistory& history, const char* line);

// Up (older) or Down from the line shown, whose text is current: the line to show, or null
// when there is none further. Leaving the line being typed keeps current as that line, and
// skips the newest stored line when it is the same text (just solved, it is still shown).
const char* StepHistory(InputHistory& history, bool older, const char* current);

// Escape: the line being typed, or null when it is shown already.
const char* LeaveHistory(InputHistory& history);
