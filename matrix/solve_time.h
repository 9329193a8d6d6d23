// The time model behind the long-operation question: one 10×10 determinant counts as one
// second, and the work grows with the factorial of the order.
#pragma once

// n! ÷ 10! seconds, formed in floating point as 1 × n × (n − 1) × … × 11; 1 up to order 10.
double EstimateSolveSeconds(int n);

// Expresses seconds in the largest unit that they exceed ("YEARS" of 365.25 days, "DAYS",
// "hours", "minutes"), else in "seconds"; a value exactly on a limit takes the smaller unit.
// The caller prints value with "%.4g". Always 1.
int ScaleSolveTime(double seconds, double& value, const char*& unit);
