#include "calc/graph_samples.h"

#include "calc/eval_program.h"

// The evaluation of the tokens is recorded once and replayed for every sample: the replay
// computes exactly what Evaluate computes on a fresh copy with that sample's x, and fails
// exactly where it would fail.
int SampleGraph(CalculatorState& state, const Token* tokens, double xStep, Complex* samples,
                char* evalError) {
  EvalProgram program;
  RecordEvaluation(state, tokens, program);
  for (int k = 0; k < kGraphSampleCount; ++k) {
    state.x = Complex{k * xStep / kSamplesPerDivision, 0.0};
    Complex value;
    int hasValue = 0;
    if (!RunEvalProgram(program, state.x, state.angleMode, value, hasValue, evalError)) return 0;
    if (hasValue) samples[k] = value;
  }
  return 1;
}
