#!/usr/bin/env python3
"""Prints the table of the arc sine in complex/real_arc.cpp: for z = y^2 in [0, 1/4], the
series s (z) = asin (y) / y - 1 as one short polynomial per 1/64 of z, in d = z - mid.

Row j covers j/64 <= z <= (j + 1)/64 and is a Chebyshev fit around its midpoint; row 16 only
serves z = 1/4 itself. Row 0 is fitted as z times a polynomial, so that its constant is 0 and
its error is relative to s. On stderr, each row's largest error with the coefficients rounded to
doubles, as a power of two (absolute; s is at most 0.048).

    python3 tools/asin_table.py
"""
import sys

import mpmath as mp

mp.mp.prec = 200
ROWS = 17
WIDTH = mp.mpf(1) / 64
COEFFICIENTS = 7


def series(z):
    if z == 0:
        return mp.mpf(0)
    y = mp.sqrt(z)
    return mp.asin(y) / y - 1


def fit(j):
    low, high = j * WIDTH, (j + 1) * WIDTH
    if j == 0:
        quotient = lambda d: series(d) / d if d != 0 else mp.mpf(1) / 6
        c, _ = mp.chebyfit(quotient, [low, high], COEFFICIENTS - 1, error=True)
        return 0.0, [0.0] + [float(v) for v in reversed(c)]
    mid = float((low + high) / 2)
    c, _ = mp.chebyfit(lambda d: series(d + mid), [low - mid, high - mid], COEFFICIENTS,
                       error=True)
    return mid, [float(v) for v in reversed(c)]


def largest_error(j, mid, coefficients, points=400):
    low = j * WIDTH
    worst = mp.mpf(0)
    for k in range(points + 1):
        z = low + WIDTH * k / points
        p = mp.mpf(0)
        for c in reversed(coefficients):
            p = p * (z - mid) + c
        worst = max(worst, abs(p - series(z)))
    return worst


def text(v):
    return v.hex() if v else "0.0"


for j in range(ROWS):
    mid, coefficients = fit(j)
    c = [text(v) for v in coefficients]
    print("    {%s,\n     {%s,\n      %s}}," % (text(mid), ", ".join(c[:4]), ", ".join(c[4:])))
    e = largest_error(j, mid, coefficients)
    print("row %2d: 2^%.1f" % (j, mp.log(e, 2)), file=sys.stderr)
