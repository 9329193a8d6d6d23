// Prints a seeded stream of random expressions of the whole language, one a line, for the
// release stage: orvelle solves it on the host and, emulated, the 32-bit orvelle.exe, and the
// two outputs must be the same text.
//   orvelle_expression_stream SEED COUNT
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/calc/expression_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: orvelle_expression_stream SEED COUNT\n");
    return 2;
  }
  const uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  const int count = std::atoi(argv[2]);
  constexpr int kDepth = 3;
  ExpressionWriter writer(kWholeLanguage, seed);
  for (int k = 0; k < count; ++k) std::printf("%s\n", writer.Expression(kDepth).c_str());
  return 0;
}
