#include "calc/graph_samples.h"

#include <cstring>

#include "calc/calculator_state.h"
#include "calc/evaluator.h"

int SampleGraph(const Token* tokens, double xStep, Complex* samples, char* evalError) {
  // Only the used part of the array, end token included, needs copying for each sample.
  int used = 0;
  while (used < kTokenCapacity - 1 && tokens[used].kind != kTokenEnd) ++used;
  Token work[kTokenCapacity];

  for (int k = 0; k < kGraphSampleCount; ++k) {
    calculatorState.x = Complex{k * xStep / kSamplesPerDivision, 0.0};
    std::memcpy(work, tokens, sizeof(Token) * static_cast<size_t>(used));
    work[used] = Token{{0.0, 0.0}, 0, kTokenEnd};
    if (!Evaluate(work, evalError)) return 0;
    for (const Token* t = work; t->kind != kTokenEnd; ++t) {
      if (t->kind == kTokenNumber) {
        samples[k] = t->value;
        break;
      }
    }
  }
  return 1;
}
