// Argument reduction of the trigonometric functions: a finite a >= 0 written as
// a = k * pi/2 + r with |r| <= pi/4 (a hair more when a rounds onto the boundary), r returned
// as a DoubleDouble whose relative error stays below 2^-66 for every double a, however close a
// lies to a multiple of pi/2.
#pragma once

#include "complex/double_double.h"

// Returns k mod 4, the quarter turn that r is measured from.
int ReduceQuarterTurns(double a, DoubleDouble& r);
