// The suite's own trigonometric functions of a double. Every result lies within one ulp of
// the correctly rounded value, and every build computes the same bits: plain double
// arithmetic, the x87 unit set to 53-bit precision (UseDoublePrecision), and results that go
// on into further arithmetic stored as doubles. Special values are those of the C library:
// NaN gives NaN, an infinite angle NaN, an arc sine or cosine outside [-1, 1] NaN, signed
// zeros keep their sign, and ArcTangent2 follows the C rules for zeros and infinities.
#pragma once

double Sine(double x);
double Cosine(double x);
double Tangent(double x);
// Sine and cosine of one angle from one argument reduction; the same bits as Sine and Cosine.
void SineCosine(double x, double& sine, double& cosine);

double ArcSine(double x);
double ArcCosine(double x);
double ArcTangent(double x);
// The angle of the point (x, y), in [-pi, pi].
double ArcTangent2(double y, double x);
