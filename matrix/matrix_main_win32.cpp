// Matrix's entry. The command line is not read; the exit code is always 0.
#include <windows.h>

#include "matrix/matrix_window.h"
#include "shell/program_startup.h"

namespace {

// Static storage keeps the record alive for all of RunProgram, whose startup holds pointers to it.
MatrixWindow matrix;

// Reports success whatever becomes of the scratch canvas, which is why ShutDown tests the canvas
// before destroying it.
bool Prepare(void* context) {
  CreateScratchCanvas(*static_cast<MatrixWindow*>(context));
  return true;
}

HWND CreateWindows(HINSTANCE instance, Theme& theme, void* context) {
  return CreateMatrixWindows(instance, theme, static_cast<MatrixWindow*>(context));
}

void ShutDown(void* context) {
  MatrixWindow* state = static_cast<MatrixWindow*>(context);
  if (CanvasIsValid(&state->scratchCanvas)) CanvasDestroy(&state->scratchCanvas);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  ProgramStartup startup = {};
  startup.mainProcedure = MatrixWindowProc;
  startup.programDir = matrix.programDir;
  startup.prepare = Prepare;
  startup.createWindows = CreateWindows;
  startup.shutDown = ShutDown;
  // The callbacks cast this pointer back to MatrixWindow unchecked, so it must point to one.
  startup.context = &matrix;
  startup.showCommand = showCommand;
  return RunProgram(instance, startup);
}
