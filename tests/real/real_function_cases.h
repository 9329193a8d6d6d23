// The real functions of the complex library as cases for the accuracy, identity and speed
// checks: each function with the ranges its arguments are drawn from and the hash of its
// results over a fixed stream of arguments. The streams are made from integers only, so every
// build (64-bit, x87, Windows) draws the same arguments and must give the same results.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "tests/support/fnv1a.h"

// How the arguments of a range are spread between its ends.
enum class Spread {
  Representable,  // every double between the ends equally likely (log-uniform in effect)
  Uniform,        // uniform in value
  Integer,        // the whole numbers between the ends, equally likely (|ends| < 2^53)
};

// A closed range of arguments; for Representable both ends have the same sign.
struct ArgumentRange {
  const char* name;
  double low;
  double high;
  Spread spread;
};

struct RangePair {
  ArgumentRange x;
  ArgumentRange y;
};

using UnaryReal = double (*)(double);
using BinaryReal = double (*)(double, double);

// One row per function. The name is the C library's (and MPFR's) name of the function.
// identityHash is the FNV-1a hash of the result bits over the identity stream (see
// UnaryIdentityHash); every build must compute it.
struct UnaryFunctionCase {
  const char* name;
  UnaryReal f;
  std::vector<ArgumentRange> ranges;
  uint64_t identityHash;
};

struct BinaryFunctionCase {
  const char* name;
  BinaryReal f;
  std::vector<RangePair> ranges;
  uint64_t identityHash;
};

// Test parameters print as the function's name.
void PrintTo(const UnaryFunctionCase& c, std::ostream* os);
void PrintTo(const BinaryFunctionCase& c, std::ostream* os);

const std::vector<UnaryFunctionCase>& UnaryFunctionCases();
const std::vector<BinaryFunctionCase>& BinaryFunctionCases();

// A small, fast generator whose sequence is the same on every platform (SplitMix64).
struct ArgumentStream {
  uint64_t state;
  uint64_t Next();
  double Draw(const ArgumentRange& range);
};

// The stream of a function's range: seeded from the function's name and the range's, so that
// adding a range or a function leaves the other streams alone. A pair's stream gives x, then
// y, then the next x.
ArgumentStream StreamFor(const char* function, const ArgumentRange& range);
ArgumentStream StreamFor(const char* function, const RangePair& pair);

// The hash of the results: FNV-1a over the bits of doubles (or the bytes of texts).
using ResultHash = Fnv1a;

// The number of arguments per range in the identity stream.
constexpr int kIdentityArgumentsPerRange = 4000;

uint64_t UnaryIdentityHash(const UnaryFunctionCase& c);
uint64_t BinaryIdentityHash(const BinaryFunctionCase& c);

// The bits of a double, for comparing results exactly.
uint64_t DoubleBits(double v);
double DoubleFromBits(uint64_t bits);
