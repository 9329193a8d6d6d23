// Systems dropped onto the window as text files in the form `orvelle solve` reads.

#include <cstdio>
#include <string>

#include "matrix/matrix_model.h"
#include "matrix/matrix_window.h"
#include "matrix/system_text.h"
#include "shell/bubble.h"
#include "shell/program_dir.h"
#include "shell/status_bar.h"
#include "shell/status_text.h"

namespace {

constexpr char FILE_ERROR_CAPTION[] = "Matrix File Error";
constexpr UINT FIRST_FILE = 0;

// The name of the file without its directories.
const char* BaseName(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; ++p) {
    if (*p == '\\' || *p == '/') name = p + 1;
  }
  return name;
}

}  // namespace

void LoadDroppedSystem(MatrixWindow& state, HDROP drop) {
  // Only the first file of a drop is read; a path longer than the suite's paths is refused
  // rather than cut.
  char path[PROGRAM_PATH_SIZE];
  UINT length = DragQueryFileA(drop, FIRST_FILE, nullptr, 0);
  if (length == 0) return;
  std::string text;
  char message[kSystemMessageSize];
  bool loaded = false;
  if (length >= sizeof path) {
    std::snprintf(message, sizeof message, "the file's path is longer than %d characters",
                  PROGRAM_PATH_SIZE - 1);
  } else {
    DragQueryFileA(drop, FIRST_FILE, path, sizeof path);
    loaded = ReadSystemFile(path, text, message) && ReadSystemText(text, matrixModel, message);
  }
  HideBubble();
  if (!loaded) {
    MessageBoxA(state.mainWindow, message, FILE_ERROR_CAPTION, MB_OK | MB_ICONERROR);
    return;
  }
  char status[STATUS_TEXT_LIMIT + 1];
  std::snprintf(status, sizeof status, "MATRIX\nSystem loaded from %s", BaseName(path));
  SetStatusText(status);
  InvalidateMatrix(state);
}
