/*
 * Replays the recorded operations on the program's own registers; RecordEvaluation gives each
 * operation an output register of its own, so literals and constants survive from run to run.
 */
#include "calc/eval_program.h"

int RunEvalProgram(EvalProgram& program, const Complex& x, AngleMode mode, Complex& result,
                   int& hasResult, char* message) {
  Complex* r = program.registers.data();
  if (program.xRegister >= 0) r[program.xRegister] = x;
  for (const ProgramOperation& o : program.operations) {
    switch (o.step) {
      case ProgramStep::Function:
        r[o.out] = ApplyFunction(o.code, r[o.a], mode);
        break;
      case ProgramStep::Factorial:
        if (!Factorial(r[o.a], r[o.out], message)) return 0;
        break;
      case ProgramStep::Binary:
        r[o.out] = ApplyBinary(static_cast<BinaryOp>(o.code), r[o.a], r[o.b]);
        break;
      case ProgramStep::Negate:
        r[o.out] = Negated(r[o.a]);
        break;
    }
  }
  // Checked after the operations, because a factorial failing among them must report its own text
  // first.
  if (program.failure[0] != '\0') {
    CopyMessage(message, program.failure);
    return 0;
  }
  hasResult = program.result >= 0;
  if (hasResult) result = r[program.result];
  return 1;
}
