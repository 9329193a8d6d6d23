// The C library's functions behind the polar product, shared by ComplexMultiply and the
// matrix expansion so that both compute it alike: every result is a double (see
// StoredDouble), so the 32-bit build's x87 code computes with the values that the 64-bit
// build's code computes with.
#pragma once

#include <cmath>

#include "complex/fpu.h"

inline double Cosine(double t) { return StoredDouble(std::cos(t)); }
inline double Sine(double t) { return StoredDouble(std::sin(t)); }
inline double ArcTangent2(double y, double x) { return StoredDouble(std::atan2(y, x)); }
