// Systems loaded whole from text in the form `orvelle solve` reads: a file dropped onto the
// window, or the clipboard's text (Edit > Paste System). Both go through the same reader and
// report the same way.

#include <cstdio>
#include <string>

#include "matrix/matrix_model.h"
#include "matrix/matrix_window.h"
#include "matrix/system_text.h"
#include "shell/bubble.h"
#include "shell/clipboard.h"
#include "shell/program_dir.h"
#include "shell/status_bar.h"
#include "shell/status_text.h"

namespace {

constexpr char kFileErrorCaption[] = "Matrix File Error";
constexpr char kClipboardSource[] = "the clipboard";
constexpr UINT kFirstFile = 0;

// The name of the dropped file without its directories, in the code page of the status text:
// cut in UTF-16, where a separator is never the second byte of a double-byte character.
std::string DroppedFileName(HDROP drop) {
  UINT length = DragQueryFileW(drop, kFirstFile, nullptr, 0);
  std::wstring path(length + 1, L'\0');
  path.resize(DragQueryFileW(drop, kFirstFile, &path[0], length + 1));
  std::wstring name = path.substr(FileNameStart(path));
  int bytes = WideCharToMultiByte(CP_ACP, 0, name.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return "";
  std::string text(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, name.c_str(), -1, &text[0], bytes, nullptr, nullptr);
  text.resize(static_cast<size_t>(bytes - 1));
  return text;
}

// The outcome of a load: the refusal in the error box, or the source named in the status bar
// and the window repainted.
void ReportLoad(MatrixWindow& state, bool loaded, const char* message, const char* source) {
  HideBubble();
  if (!loaded) {
    MessageBoxA(state.mainWindow, message, kFileErrorCaption, MB_OK | MB_ICONERROR);
    return;
  }
  char status[kStatusTextLimit + 1];
  std::snprintf(status, sizeof status, "MATRIX\nSystem loaded from %s", source);
  SetStatusText(state.statusBar, status);
  MatrixModelChanged(state);
}

}  // namespace

void LoadDroppedSystem(MatrixWindow& state, HDROP drop) {
  if (state.solve.running) return;  // refused: the solver reads the system
  // Only the first file of a drop is read; a path longer than the suite's paths is refused
  // rather than cut.
  char path[kProgramPathSize];
  UINT length = DragQueryFileA(drop, kFirstFile, nullptr, 0);
  if (length == 0) return;
  std::string text;
  char message[kSystemMessageSize];
  bool loaded = false;
  if (length >= sizeof path) {
    std::snprintf(message, sizeof message, "the file's path is longer than %d characters",
                  kProgramPathSize - 1);
  } else {
    DragQueryFileA(drop, kFirstFile, path, sizeof path);
    loaded = ReadSystemFile(path, text, message) && ReadSystemText(text, state.model, message);
  }
  ReportLoad(state, loaded, message, DroppedFileName(drop).c_str());
}

void PasteSystem(MatrixWindow& state) {
  // One character past the reader's limit lets it say that the text is too large.
  std::string text;
  char message[kSystemMessageSize];
  bool loaded = false;
  if (!ReadClipboardText(state.mainWindow, kSystemTextLimit + 1, text)) {
    std::snprintf(message, sizeof message, "%s holds no text", kClipboardSource);
  } else {
    loaded = ReadSystemText(text, state.model, message);
  }
  ReportLoad(state, loaded, message, kClipboardSource);
}
