// Any bytes, up to the longest line, tokenized, evaluated and typeset: the evaluator must
// neither crash nor touch memory outside the token array; its recorded form, replayed as the
// graph plot replays it, must give what evaluating a fresh copy gives, at more than one x; and
// the typeset layout must place every piece, a terminated text, at or right of x0 on a line at
// or below y0. ASan and UBSan report what it finds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "calc/calculator_state.h"
#include "calc/eval_program.h"
#include "calc/evaluator.h"
#include "calc/graph_samples.h"
#include "calc/typeset_layout.h"

namespace {

constexpr int32_t kLeft = 16;
constexpr int32_t kTop = 8;
constexpr int32_t kRight = 1248;

TypesetExtent MeasureFixed(void*, TypesetFont font, const char* text) {
  int32_t height = font == kTypesetNormal || font == kTypesetSerif ? 32 : 19;
  return {static_cast<int32_t>(std::strlen(text)) * height / 2, height};
}

void CheckPiece(void*, const TypesetPiece& piece) {
  if (std::memchr(piece.text, '\0', sizeof piece.text) == nullptr) __builtin_trap();
  if (piece.x < kLeft || piece.y < kTop || piece.font >= kTypesetFontCount) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > static_cast<size_t>(kMaxExpressionLength)) size = kMaxExpressionLength;
  std::vector<char> text(data, data + size);
  text.push_back('\0');

  CalculatorState state = kCalculatorStartUp;
  state.angleMode = size % 2 ? DegreeMode : RadianMode;
  char message[kEvalMessageSize] = "";
  Complex result;
  SolveExpression(state, text.data(), result, message);
  if (std::strlen(message) >= static_cast<size_t>(kEvalMessageSize)) __builtin_trap();

  static Token tokens[kTokenCapacity];
  static Token copy[kTokenCapacity];
  char warning[kEvalMessageSize] = "";
  Tokenize(text.data(), tokens, warning);
  static EvalProgram program;
  RecordEvaluation(state, tokens, program);
  for (double x : {1.0, -0.3}) {
    state.x = Complex{x, 0.0};
    std::memcpy(copy, tokens, sizeof tokens);
    char error[kEvalMessageSize] = "";
    const int live = Evaluate(state, copy, error);
    char replayError[kEvalMessageSize] = "";
    Complex replayed;
    int hasValue = 0;
    const int replay =
        RunEvalProgram(program, state.x, state.angleMode, replayed, hasValue, replayError);
    if (replay != live) {
      __builtin_trap();
    }
    if (!live) {
      if (std::strcmp(error, replayError) != 0) __builtin_trap();
      continue;
    }
    const Token* value = FirstValue(copy);
    if ((value != nullptr) != (hasValue != 0)) __builtin_trap();
    if (hasValue && std::memcmp(&value->value, &replayed, sizeof replayed) != 0) __builtin_trap();
  }

  TypesetSurface surface = {nullptr, MeasureFixed, CheckPiece};
  if (LayOutExpression(surface, kLeft, kTop, kRight, text.data(), warning,
                       state.angleMode) < kTop) {
    __builtin_trap();
  }
  return 0;
}
