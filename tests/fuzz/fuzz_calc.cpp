// Any bytes, up to the longest line, tokenized and evaluated: the evaluator must neither
// crash nor touch memory outside the token array. ASan and UBSan report what it finds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "calc/calculator_state.h"
#include "calc/evaluator.h"
#include "calc/graph_samples.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > static_cast<size_t>(kMaxExpressionLength)) size = kMaxExpressionLength;
  std::vector<char> text(data, data + size);
  text.push_back('\0');

  ResetCalculatorState(calculatorState);
  calculatorState.angleMode = size % 2 ? DegreeMode : RadianMode;
  char message[kEvalMessageSize] = "";
  Complex result;
  SolveExpression(text.data(), result, message);
  if (std::strlen(message) >= static_cast<size_t>(kEvalMessageSize)) __builtin_trap();

  // A second evaluation of a copy, as the graph plot does, must behave the same.
  static Token tokens[kTokenCapacity];
  static Token copy[kTokenCapacity];
  char warning[kEvalMessageSize] = "";
  Tokenize(text.data(), tokens, warning);
  std::memcpy(copy, tokens, sizeof tokens);
  char error[kEvalMessageSize] = "";
  Evaluate(copy, error);
  return 0;
}
