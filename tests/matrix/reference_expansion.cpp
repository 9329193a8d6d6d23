/*
 * Expands determinants along the first row by recursion and builds Cramer solutions from them, in
 * complex arithmetic or on the real parts alone. The public functions differ in whether a memo is
 * handed down: with a null pointer every minor is computed afresh. Reference picks the arithmetic
 * and starts from a bit set of all columns, which loses one bit per level together with the packed
 * minor. Each step rounds, so the order of operations is part of the result.
 */
#include "tests/matrix/reference_expansion.h"

#include <cstdint>
#include <map>
#include <vector>

#include "real/fpu.h"

namespace {

Complex Times(const Complex& x, const Complex& y) {
  Complex p;
  ComplexMultiply(p, x, y);
  return p;
}

Complex Minus(const Complex& x, const Complex& y) {
  Complex d;
  ComplexSubtract(d, x, y);
  return d;
}

Complex Plus(const Complex& x, const Complex& y) {
  Complex s;
  ComplexAdd(s, x, y);
  return s;
}

// Rows 1 … size−1 without column j, packed with stride size − 1.
std::vector<Complex> MinorWithout(int size, const Complex* a, int j) {
  std::vector<Complex> minor;
  for (int r = 1; r < size; ++r) {
    for (int c = 0; c < size; ++c) {
      if (c != j) minor.push_back(a[r * size + c]);
    }
  }
  return minor;
}

// The columns of the top block that a minor keeps, as bits; with a memo, the determinant of
// each set is computed once and looked up after that.
using Memo = std::map<uint32_t, Complex>;

// The set without its j-th column (counted from 0 in ascending order).
uint32_t WithoutPlace(uint32_t columns, int j) {
  // With columns 1011 in binary and j = 1, bit 0 uses up the count and bit 1 is removed, leaving
  // 1001. j must be below the number of set bits, because finding that bit is the loop's only
  // exit.
  for (uint32_t bit = 1;; bit <<= 1) {
    if ((columns & bit) && j-- == 0) return columns & ~bit;
  }
}

Complex ComplexReference(int size, const Complex* a, uint32_t columns, Memo* memo) {
  // A minor of order k always consists of the last k rows of the top block, so its columns are
  // enough as a key.
  if (memo) {
    auto known = memo->find(columns);
    if (known != memo->end()) return known->second;
  }
  auto at = [&](int r, int c) -> const Complex& { return a[r * size + c]; };
  // Orders 2 and 3 return before the memo is written, so it holds only determinants of order 4 and
  // up.
  if (size == 2) return Minus(Times(at(0, 0), at(1, 1)), Times(at(1, 0), at(0, 1)));
  if (size == 3) {
    Complex t0 = Times(at(0, 0), Minus(Times(at(1, 1), at(2, 2)), Times(at(2, 1), at(1, 2))));
    Complex t1 = Times(at(0, 1), Minus(Times(at(1, 0), at(2, 2)), Times(at(2, 0), at(1, 2))));
    Complex t2 = Times(at(0, 2), Minus(Times(at(1, 0), at(2, 1)), Times(at(2, 0), at(1, 1))));
    return Plus(Minus(t0, t1), t2);
  }
  Complex sum{0.0, 0.0};
  for (int j = 0; j < size; ++j) {
    std::vector<Complex> minor = MinorWithout(size, a, j);
    Complex p =
        Times(ComplexReference(size - 1, minor.data(), WithoutPlace(columns, j), memo), at(0, j));
    if (j % 2 == 1) p = Complex{-p.re, -p.im};
    sum = Plus(sum, p);
  }
  if (memo) (*memo)[columns] = sum;
  return sum;
}

// Each operation's result is a double before it is used again, as on the 64-bit build.
double Mul(double x, double y) { return StoredDouble(x * y); }
double Sub(double x, double y) { return StoredDouble(x - y); }
double Add(double x, double y) { return StoredDouble(x + y); }

double RealReference(int size, const Complex* a, uint32_t columns, Memo* memo) {
  if (memo) {
    auto known = memo->find(columns);
    if (known != memo->end()) return known->second.re;
  }
  auto at = [&](int r, int c) { return a[r * size + c].re; };
  if (size == 2) return Sub(Mul(at(0, 0), at(1, 1)), Mul(at(0, 1), at(1, 0)));
  if (size == 3) {
    // Grouped as (t0 - t1) + t2, like the complex form; another grouping could round differently
    // in the last bits.
    return Add(Sub(Mul(Sub(Mul(at(2, 2), at(1, 1)), Mul(at(2, 1), at(1, 2))), at(0, 0)),
                   Mul(Sub(Mul(at(2, 2), at(1, 0)), Mul(at(1, 2), at(2, 0))), at(0, 1))),
               Mul(Sub(Mul(at(2, 1), at(1, 0)), Mul(at(1, 1), at(2, 0))), at(0, 2)));
  }
  double sum = 0.0;
  for (int j = 0; j < size; ++j) {
    std::vector<Complex> minor = MinorWithout(size, a, j);
    double q = Mul(RealReference(size - 1, minor.data(), WithoutPlace(columns, j), memo), at(0, j));
    if (j % 2 == 1) {
      sum = Sub(sum, q);
    } else {
      sum = Add(sum, q);
    }
  }
  // The value is kept in re beside a zero im, so both modes share the Memo type, but a memo filled
  // in one mode must not serve the other.
  if (memo) (*memo)[columns] = Complex{sum, 0.0};
  return sum;
}

Complex Reference(int size, const Complex* elements, bool complexMode, Memo* memo) {
  if (size <= 1) return elements[0];
  // Shifting a 32-bit value by 32 is undefined, so size 32 takes all ones directly; size 4 gives
  // 1111 in binary.
  const uint32_t all = size == 32 ? ~0u : (1u << size) - 1;
  if (complexMode) return ComplexReference(size, elements, all, memo);
  return Complex{RealReference(size, elements, all, memo), 0.0};
}

// result must not overlap the inputs, which are read again for each column.
void Cramer(int size, const Complex* elements, const Complex& det, const Complex* rhs,
            bool complexMode, bool memoised, Complex* result) {
  for (int i = 0; i < size; ++i) {
    std::vector<Complex> column(elements, elements + size * size);
    for (int r = 0; r < size; ++r) column[r * size + i] = rhs[r];
    // The column bits are the same for every i while the values behind them change, so a shared
    // memo would return minors of another matrix.
    Memo memo;  // a column of its own: nothing is shared between columns
    const Complex d = Reference(size, column.data(), complexMode, memoised ? &memo : nullptr);
    ComplexDivide(result[i], d, det);
  }
}

}  // namespace

Complex ReferenceDeterminant(int size, const Complex* elements, bool complexMode) {
  return Reference(size, elements, complexMode, nullptr);
}

void ReferenceCramer(int size, const Complex* elements, const Complex& det, const Complex* rhs,
                     bool complexMode, Complex* result) {
  Cramer(size, elements, det, rhs, complexMode, false, result);
}

Complex MemoisedReferenceDeterminant(int size, const Complex* elements, bool complexMode) {
  Memo memo;
  return Reference(size, elements, complexMode, &memo);
}

void MemoisedReferenceCramer(int size, const Complex* elements, const Complex& det,
                             const Complex* rhs, bool complexMode, Complex* result) {
  Cramer(size, elements, det, rhs, complexMode, true, result);
}
