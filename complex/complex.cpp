#include "complex/complex.h"

#include <cmath>

#include "real/real_exp_log.h"
#include "real/real_functions.h"

namespace {

bool InDegrees(AngleMode mode) { return mode == DegreeMode; }

// Polar form rebuilt with cosine and sine; the real part is written first.
void FromPolar(Complex& out, double r, double theta) {
  double sine, cosine;
  SineCosine(theta, sine, cosine);
  double re = r * cosine;
  double im = r * sine;
  out.re = re;
  out.im = im;
}

// A real function of the modulus, its argument read as an angle in the mode's unit.
int RealOfAngle(double (*f)(double), Complex& out, const Complex& z, AngleMode mode) {
  double t = ComplexAbs(z);
  if (InDegrees(mode)) t = t / kDegreesPerRadian;
  out.re = f(t);
  out.im = 0.0;
  return 1;
}

// A real angle from a function of the modulus, given in the mode's unit.
int AngleOfReal(double (*f)(double), Complex& out, const Complex& z, AngleMode mode) {
  double v = f(ComplexAbs(z));
  if (InDegrees(mode)) v = v * kDegreesPerRadian;
  out.re = v;
  out.im = 0.0;
  return 1;
}

}  // namespace

int ComplexAdd(Complex& out, const Complex& a, const Complex& b) {
  double re = a.re + b.re;
  double im = a.im + b.im;
  out.re = re;
  out.im = im;
  return 1;
}

int ComplexSubtract(Complex& out, const Complex& a, const Complex& b) {
  double re = a.re - b.re;
  double im = a.im - b.im;
  out.re = re;
  out.im = im;
  return 1;
}

// The sum of squares may leave the double range even when the modulus does not, so outside
// the safe range the larger part is factored out: |z| = m * sqrt(1 + (n/m)^2) with m >= n.
// NaN and infinite parts give what the plain formula gives: NaN if either part is NaN.
double ComplexAbs(const Complex& z) {
  double a = std::fabs(z.re);
  double b = std::fabs(z.im);
  if (std::isnan(a) || std::isnan(b)) return a + b;  // NaN, as the plain sum would give
  if (std::isinf(a) || std::isinf(b)) return INFINITY;
  double m = a > b ? a : b;
  double n = a > b ? b : a;
  if (m == 0.0) return 0.0;
  // Within this range the squares neither overflow nor lose precision to underflow.
  if (m < 1e150 && n > 1e-150) return std::sqrt(a * a + b * b);
  double q = n / m;
  return StoredDouble(m * std::sqrt(1.0 + q * q));
}

double ComplexArg(const Complex& z, AngleMode mode) {
  double theta = ArcTangent2(z.im, z.re);
  if (InDegrees(mode)) theta = theta * kDegreesPerRadian;
  return theta;
}

int ComplexMultiply(Complex& out, const Complex& a, const Complex& b) {
  double r = StoredDouble(ComplexAbs(a) * ComplexAbs(b));
  double theta = ArcTangent2(a.im, a.re) + ArcTangent2(b.im, b.re);
  FromPolar(out, r, theta);
  return 1;
}

int ComplexDivide(Complex& out, const Complex& a, const Complex& b) {
  double r = StoredDouble(ComplexAbs(a) / ComplexAbs(b));
  double theta = ArcTangent2(a.im, a.re) - ArcTangent2(b.im, b.re);
  FromPolar(out, r, theta);
  return 1;
}

int ComplexPower(Complex& out, const Complex& base, const Complex& exponent) {
  double m = ComplexAbs(exponent);
  double r = Power(ComplexAbs(base), m);
  double theta = StoredDouble(ArcTangent2(base.im, base.re) * m);
  FromPolar(out, r, theta);
  return 1;
}

int ComplexExp(Complex& out, const Complex& z) {
  double e = Exponential(z.re);
  double sine, cosine;
  SineCosine(z.im, sine, cosine);
  out.re = e * cosine;
  out.im = e * sine;
  return 1;
}

int ComplexLogBase(double base, Complex& out, const Complex& z) {
  out.re = Logarithm(ComplexAbs(z)) / Logarithm(base);
  out.im = 0.0;
  return 1;
}

int ComplexSin(Complex& out, const Complex& z, AngleMode mode) { return RealOfAngle(Sine, out, z, mode); }
int ComplexCos(Complex& out, const Complex& z, AngleMode mode) { return RealOfAngle(Cosine, out, z, mode); }
int ComplexTan(Complex& out, const Complex& z, AngleMode mode) { return RealOfAngle(Tangent, out, z, mode); }
int ComplexSinh(Complex& out, const Complex& z, AngleMode mode) { return RealOfAngle(HyperbolicSine, out, z, mode); }
int ComplexCosh(Complex& out, const Complex& z, AngleMode mode) { return RealOfAngle(HyperbolicCosine, out, z, mode); }
int ComplexTanh(Complex& out, const Complex& z, AngleMode mode) { return RealOfAngle(HyperbolicTangent, out, z, mode); }
int ComplexAsin(Complex& out, const Complex& z, AngleMode mode) { return AngleOfReal(ArcSine, out, z, mode); }
int ComplexAcos(Complex& out, const Complex& z, AngleMode mode) { return AngleOfReal(ArcCosine, out, z, mode); }
int ComplexAtan(Complex& out, const Complex& z, AngleMode mode) { return AngleOfReal(ArcTangent, out, z, mode); }
