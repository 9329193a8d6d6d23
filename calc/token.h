// The token model of Calculator's expression language and its tokenizer.
#pragma once

#include <cstdint>

#include "calc/expression_functions.h"
#include "complex/complex.h"

struct Token {
  Complex value;
  uint8_t code;  // function number, constant code; 0 for every other kind
  char kind;     // one of the Token kinds below
};

// Token kinds: printable characters, so that an array reads as a string of kinds.
constexpr char kTokenNumber = '1';
constexpr char kTokenConstant = 'c';
constexpr char kTokenFunction = 'a';
constexpr char kTokenMarker = 'm';
constexpr char kTokenDeleted = ' ';
constexpr char kTokenEnd = 0;

// Function numbers (the code of a function token) are those of the table in
// calc/expression_functions.h. Constant codes:
enum ConstantCode : uint8_t {
  kConstPi = 0,
  kConstAns = 239,
  kConstX = 240,
  kConstA = 250,  // a to f are 250 to 255
};

// Capacity of a token array, end token included, and the longest text that fits it.
constexpr int kTokenCapacity = 4096;
constexpr int kMaxExpressionLength = kTokenCapacity - 1;
// Calculator's input line holds at most this many characters, well within a token array.
constexpr int kInputLineLength = 255;
static_assert(kInputLineLength <= kMaxExpressionLength, "an input line fits a token array");

// The message buffer shared by the tokenizer and the evaluator: the longest text that can
// land in it is the postfix warning (50 characters).
constexpr int kEvalMessageSize = 51;
constexpr const char* kPostfixWarning = "TOKEN WARNING\nPostfix complex detected, Use prefix";

// Whether a text fits a message buffer with its terminating zero (checked at compile time for
// every message), and the copy into one, which cuts what would not fit and always ends it.
constexpr bool FitsMessage(const char* text) {
  int length = 0;
  while (text[length] != '\0') ++length;
  return length < kEvalMessageSize;
}
inline void CopyMessage(char* message, const char* text) {
  int n = 0;
  for (; n < kEvalMessageSize - 1 && text[n] != '\0'; ++n) message[n] = text[n];
  message[n] = '\0';
}
static_assert(FitsMessage(kPostfixWarning), "the postfix warning fits the message buffer");

// Splits a lower-cased line of at most 4095 characters into tokens (filled from tokens[0],
// ended by an end token). Never fails; writes only the postfix warning into message.
// A longer text is cut where the array is full.
int Tokenize(const char* text, Token* tokens, char* message);
