// Calculator's entry. The command line is not read ("/firstrun", which Setup passes after an
// installation, is thereby ignored); the exit code is always 0.
#include <windows.h>

#include "calculator/calculator_window.h"
#include "shell/program_launch.h"
#include "shell/program_startup.h"

namespace {

CalculatorWindow calculator;

HWND CreateWindows(HINSTANCE instance, void* context) {
  return CreateCalculatorWindows(instance, static_cast<CalculatorWindow*>(context));
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  ProgramStartup startup = {};
  startup.programName = kCalculatorName;
  startup.mainProcedure = CalculatorWindowProc;
  startup.programDir = calculator.programDir;
  startup.createWindows = CreateWindows;
  startup.context = &calculator;
  return RunProgram(instance, startup);
}
