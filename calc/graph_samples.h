// Sampling of a "y=" expression over x for the graph plot: the line is tokenized once, its
// evaluation recorded once (eval_program.h) and replayed for every sample, which gives what
// evaluating a fresh copy of the tokens for every sample gives.
#pragma once

#include "calc/calculator_state.h"
#include "calc/token.h"

constexpr int kGraphSampleCount = 4096;
// Samples per graph division: x_k = k * xStep / 16.
constexpr int kSamplesPerDivision = 16;

// For k = 0 ... 4095: sets the state's variable x to x_k + j0 and evaluates a copy of tokens
// with state; sample k becomes the first value left. Stops at the first failed evaluation
// (its text in evalError, kEvalMessageSize bytes), leaving later samples as they were; a
// sample whose evaluation leaves no value keeps its previous value too. Returns 1 when every
// sample evaluated. x keeps the last abscissa evaluated; ans is not changed.
int SampleGraph(CalculatorState& state, const Token* tokens, double xStep, Complex* samples,
                char* evalError);
