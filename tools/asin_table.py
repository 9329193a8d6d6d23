#!/usr/bin/env python3
"""Prints the table of the arc sine in real/real_arc.cpp: for z = y^2 in [0, 7/16], the
series s (z) = asin (y) / y - 1 as one short polynomial per 1/64 of z, in d = z - j/64.

Row j covers (j - 1/2)/64 <= z <= (j + 1/2)/64 (within [0, 7/16]), a Chebyshev fit around its
centre j/64, so that rounding z 64 to the nearest integer picks the row. Row 0 is fitted as z
times a polynomial, so that its constant is 0 and its error is relative to s. On stderr, each
row's largest error with the coefficients rounded to doubles, as a power of two (absolute; s is
at most 0.093 there).

    python3 tools/asin_table.py
"""
import sys

import mpmath as mp

mp.mp.prec = 200
ROWS = 29
WIDTH = mp.mpf(1) / 64
COEFFICIENTS = 8
LIMIT = mp.mpf(7) / 16


def series(z):
    if z == 0:
        return mp.mpf(0)
    y = mp.sqrt(z)
    return mp.asin(y) / y - 1


def fit(j):
    """Row j: z from (j - 1/2)/64 to (j + 1/2)/64, within [0, 7/16], around mid = j/64."""
    mid = j * WIDTH
    low, high = max(mid - WIDTH / 2, 0), min(mid + WIDTH / 2, LIMIT)
    if j == 0:
        quotient = lambda d: series(d) / d if d != 0 else mp.mpf(1) / 6
        c, _ = mp.chebyfit(quotient, [low, high], COEFFICIENTS - 1, error=True)
        return [0.0] + [float(v) for v in reversed(c)]
    c, _ = mp.chebyfit(lambda d: series(d + mid), [low - mid, high - mid], COEFFICIENTS,
                       error=True)
    return [float(v) for v in reversed(c)]


def largest_error(j, coefficients, points=400):
    mid = j * WIDTH
    low, high = max(mid - WIDTH / 2, 0), min(mid + WIDTH / 2, LIMIT)
    worst = mp.mpf(0)
    for k in range(points + 1):
        z = low + (high - low) * k / points
        p = mp.mpf(0)
        for c in reversed(coefficients):
            p = p * (z - mid) + c
        worst = max(worst, abs(p - series(z)))
    return worst


def text(v):
    return v.hex() if v else "0.0"


for j in range(ROWS):
    c = [text(v) for v in fit(j)]
    print("    {%s,\n     %s}," % (", ".join(c[:4]), ", ".join(c[4:])))
    print("row %2d: 2^%.1f" % (j, mp.log(largest_error(j, fit(j)), 2)), file=sys.stderr)
