// The suite's own exponential, logarithm, power and hyperbolic functions. Each is within one
// ulp of the exact value for every double argument (half an ulp and a hair in practice), gives
// the C library's special values (infinities, NaN, signed zeros, overflow to infinity,
// underflow through the subnormal range to zero) and computes the same bits on every build:
// 64-bit, x87 with 53-bit precision, and under every C library, which differ in their own
// functions' last bits.
#pragma once

double Exponential(double x);
// The natural logarithm.
double Logarithm(double x);
// x to the power y, with the C library's table of special cases: pow(x, +-0) = 1 for any x,
// pow(1, y) = 1 for any y, negative bases with integer exponents, NaN for negative bases with
// others, signed zeros and infinities of zero and infinite bases.
double Power(double x, double y);
double HyperbolicSine(double x);
double HyperbolicCosine(double x);
double HyperbolicTangent(double x);
