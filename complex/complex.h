// Complex values and their arithmetic, computed in polar form, with the elementary functions
// of Calculator's expression language. Every operation with a Complex result writes it
// through the output reference (which may alias an operand) and returns 1.
#pragma once

struct Complex {
  double re;
  double im;
};

// The unit of the angles that the trigonometric and arc operations and the argument take or
// give; the caller passes the one its state holds.
enum AngleMode : int {
  DegreeMode = 0,
  RadianMode = 1,
  ComplexMode = 2,  // acts as RadianMode everywhere
};

// The degree factor is this decimal, not 180/pi to full precision.
constexpr double kDegreesPerRadian = 57.29577951;
// The base that the ln function passes to ComplexLogBase.
constexpr double kNaturalLogBase = 2.7182818284591;
constexpr double kPi = 3.141592653589793;

int ComplexAdd(Complex& out, const Complex& a, const Complex& b);
int ComplexSubtract(Complex& out, const Complex& a, const Complex& b);
int ComplexMultiply(Complex& out, const Complex& a, const Complex& b);
int ComplexDivide(Complex& out, const Complex& a, const Complex& b);
int ComplexPower(Complex& out, const Complex& base, const Complex& exponent);
double ComplexAbs(const Complex& z);
double ComplexArg(const Complex& z, AngleMode mode);
int ComplexExp(Complex& out, const Complex& z);
int ComplexLogBase(double base, Complex& out, const Complex& z);
int ComplexSin(Complex& out, const Complex& z, AngleMode mode);
int ComplexCos(Complex& out, const Complex& z, AngleMode mode);
int ComplexTan(Complex& out, const Complex& z, AngleMode mode);
int ComplexSinh(Complex& out, const Complex& z, AngleMode mode);
int ComplexCosh(Complex& out, const Complex& z, AngleMode mode);
int ComplexTanh(Complex& out, const Complex& z, AngleMode mode);
int ComplexAsin(Complex& out, const Complex& z, AngleMode mode);
int ComplexAcos(Complex& out, const Complex& z, AngleMode mode);
int ComplexAtan(Complex& out, const Complex& z, AngleMode mode);
