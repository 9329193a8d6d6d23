// The C library's functions as the suite's arithmetic uses them: every result is a double
// (see StoredDouble), so the 32-bit build's x87 code computes with the values that the
// 64-bit build's code computes with.
#pragma once

#include <cmath>

#include "complex/fpu.h"

inline double Cosine(double t) { return StoredDouble(std::cos(t)); }
inline double Sine(double t) { return StoredDouble(std::sin(t)); }
inline double Tangent(double t) { return StoredDouble(std::tan(t)); }
inline double ArcTangent2(double y, double x) { return StoredDouble(std::atan2(y, x)); }
inline double Exponential(double t) { return StoredDouble(std::exp(t)); }
inline double NaturalLog(double t) { return StoredDouble(std::log(t)); }
inline double RaisedTo(double base, double exponent) { return StoredDouble(std::pow(base, exponent)); }
