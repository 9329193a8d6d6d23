// Calculator's entry. The command line is not read ("/firstrun", which Setup passes after an
// installation, is thereby ignored); the exit code is always 0.
#include <windows.h>

#include "calc/calculator_state.h"
#include "calculator/calculator_window.h"
#include "shell/program_startup.h"

namespace {

// The variables, ans and the angle mode: one for the run, from the start-up contents on.
CalculatorState calculatorState = kCalculatorStartUp;
CalculatorWindow calculatorWindow;

HWND CreateWindows(HINSTANCE instance, Theme& theme, void* context) {
  return CreateCalculatorWindows(instance, theme, static_cast<CalculatorWindow*>(context));
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  calculatorWindow.calculator = &calculatorState;
  ProgramStartup startup = {};
  startup.mainProcedure = CalculatorWindowProc;
  startup.programDir = calculatorWindow.programDir;
  startup.createWindows = CreateWindows;
  startup.context = &calculatorWindow;
  startup.showCommand = showCommand;
  return RunProgram(instance, startup);
}
