#!/usr/bin/env python3
"""Writes real/real_exp_log_tables.cpp: the tables and polynomial coefficients of the
suite's exponential and logarithm, derived here with mpmath and checked.

    python3 tools/real_tables.py > real/real_exp_log_tables.cpp

Exponential: x = k ln2/128 + r, |r| <= ln2/256; e^x = 2^(k/128) e^r with 2^(j/128), j = k mod
128, as a pair of doubles (hi + lo), and e^r - 1 = r + r^2 Q(r), Q of degree 3 fitted.
ln2/128 is split as C1 + C2 with C1 on the grid of 2^-42, so that k C1 is exact for |k| < 2^18.

Logarithm: x = 2^e z with z in [kLogOffset, 2 kLogOffset); the top 8 bits of z above the offset
pick one of 256 intervals, and for each an inverse centre invc with 9 significant bits. Then
r = z invc - 1 is a multiple of 2^-61 below 2^-8, so a double holds it exactly, and it is
computed exactly after z is split in two (44 and 9 bits). log z = -log(invc) + log1p(r);
log1p(r) = r - r^2/2 + r^3 P(r), P fitted on the largest |r| of the intervals.
The interval that holds 1 has invc = 1 exactly, with 1 two thirds of the way through it in bit
space (so as far from either end in value), so that no cancellation happens near 1.
-log(invc) and ln 2 are split into a part on the grid of 2^-42 (so that e ln2hi + logchi is
exact) and a rest.
"""
import struct
import sys

import mpmath as mp

mp.mp.prec = 400


def bits(d):
    return struct.unpack('<Q', struct.pack('<d', d))[0]


def dbl(b):
    return struct.unpack('<d', struct.pack('<Q', b))[0]


def nearest(v):
    """v rounded to the nearest double."""
    return float(mp.mpf(v))


def on_grid(v, exponent):
    """v rounded to a multiple of 2^exponent."""
    return mp.nint(v * mp.mpf(2) ** -exponent) * mp.mpf(2) ** exponent


def significant(v, count):
    """v rounded to count significant bits."""
    m, e = mp.frexp(v)
    return mp.ldexp(mp.nint(mp.ldexp(m, count)), e - count)


def hexd(v):
    return float(v).hex()


LN2 = mp.log(2)
EXP_N = 128
LOG_N = 256
LOG_INDEX_SHIFT = 44          # 52 - 8: the bits above it, below the exponent, index the table
LOG_SPLIT_BITS = 9            # low bits of z split off, and significant bits of invc
GRID = -42                    # grid of ln2hi, logchi and C1

out = []
w = out.append


def check(condition, message):
    if not condition:
        sys.exit('real_tables.py: ' + message)


# ---------------------------------------------------------------------------- exponential
c1 = on_grid(LN2 / EXP_N, GRID)
check(c1 * 2 ** 18 == on_grid(c1 * 2 ** 18, GRID), 'C1 grid')
check(mp.frexp(c1)[0] * 2 ** 35 == mp.nint(mp.frexp(c1)[0] * 2 ** 35), 'C1 has 35 bits')
c2 = nearest(LN2 / EXP_N - c1)
inv_ln2_n = nearest(EXP_N / LN2)
exp_rmax = LN2 / EXP_N / 2 * (1 + mp.mpf(2) ** -40) + mp.mpf(2) ** -60
exp_fit = mp.chebyfit(lambda r: (mp.expm1(r) - r) / r ** 2 if r != 0 else mp.mpf(1) / 2,
                      [-exp_rmax, exp_rmax], 4)
exp_coefficients = [nearest(c) for c in reversed(exp_fit)]  # constant term first


def exp_poly(r):
    p = mp.mpf(0)
    for c in reversed(exp_coefficients):
        p = p * r + c
    return r + r * r * p


worst = max(abs(exp_poly(r) - mp.expm1(r)) for r in mp.linspace(-exp_rmax, exp_rmax, 2001))
check(worst < mp.mpf(2) ** -63, 'exp polynomial error %s' % mp.nstr(worst, 5))
exp_poly_error = worst

# ------------------------------------------------------------------------------ logarithm
one = bits(1.0)
# 1.0 two thirds of the way through interval 149 in bit space.
log_offset = one - (3 * 149 + 2) * 2 ** LOG_INDEX_SHIFT // 3
log_offset &= ~((1 << 32) - 1)  # a round constant
one_interval = (one - log_offset) >> LOG_INDEX_SHIFT
log_rows = []
rmax = mp.mpf(0)
for i in range(LOG_N):
    low = mp.mpf(dbl(log_offset + (i << LOG_INDEX_SHIFT)))
    high = mp.mpf(dbl(log_offset + ((i + 1) << LOG_INDEX_SHIFT)))
    if i == one_interval:
        invc = mp.mpf(1)
    else:
        # Of the neighbours of 1/centre on the grid, the one with the smallest largest |r|.
        centre = significant(2 / (low + high), LOG_SPLIT_BITS)
        step = mp.ldexp(1, mp.frexp(centre)[1] - LOG_SPLIT_BITS)
        invc = min((centre - step, centre, centre + step),
                   key=lambda v: max(abs(low * v - 1), abs(high * v - 1)))
        check(invc == significant(invc, LOG_SPLIT_BITS), 'interval %d: invc bits' % i)
    r_low = low * invc - 1
    r_high = high * invc - 1
    r_worst = max(abs(r_low), abs(r_high))
    # r is a multiple of 2^-61 (z of 2^-53 or 2^-52, invc of 2^-8 or 2^-9): exact below 2^-8.
    check(r_worst < mp.mpf(2) ** -8, 'interval %d: |r| too large for an exact r' % i)
    check(mp.ldexp(low * invc, 61) == mp.nint(mp.ldexp(low * invc, 61)), 'interval %d: grid' % i)
    rmax = max(rmax, r_worst)
    logc = -mp.log(invc)
    logc_hi = on_grid(logc, GRID)
    logc_lo = nearest(logc - logc_hi)
    if i != one_interval:
        # Fast2Sum of e ln2 + logc with r when e = 0 needs |logc| >= |r|.
        check(abs(logc_hi) >= r_worst, 'interval %d: |logc| < |r|' % i)
    log_rows.append((nearest(invc), nearest(logc_hi), logc_lo, i == one_interval))
ln2_hi = on_grid(LN2, GRID)
ln2_lo = nearest(LN2 - ln2_hi)
check(abs(ln2_hi) * 2 ** 42 < 2 ** 42, 'ln2hi grid')

# P(r) ~ (log1p(r) - r + r^2/2) / r^3 on [-rmax, rmax], rounded to doubles.
LOG_DEGREE = 5
poly, _ = mp.chebyfit(lambda r: (mp.log1p(r) - r + r * r / 2) / r ** 3 if r != 0 else mp.mpf(1) / 3,
                      [-rmax, rmax], LOG_DEGREE + 1, error=True)
log_coefficients = [nearest(c) for c in reversed(poly)]  # constant term first


def log_tail(r):
    p = mp.mpf(0)
    for c in reversed(log_coefficients):
        p = p * r + c
    return r ** 3 * p


log_tail_error = max(abs(log_tail(r) - (mp.log1p(r) - r + r * r / 2)) / max(abs(r), mp.mpf(2) ** -9)
                     for r in mp.linspace(-rmax, rmax, 4001) if r != 0)
check(log_tail_error < mp.mpf(2) ** -70, 'log polynomial error %s' % mp.nstr(log_tail_error, 5))

# ----------------------------------------------------------------------------------- write
w('// Generated by tools/real_tables.py; do not edit. The tables and polynomial coefficients')
w('// of the exponential and the logarithm (see real_exp_log_core.h).')
w('//   exponential polynomial: |p(r) - expm1(r)| < 2^%.1f for |r| <= %s'
  % (float(mp.log(exp_poly_error, 2)), mp.nstr(exp_rmax, 6)))
w('//   logarithm: |r| <= %s; |r^3 P(r) - (log1p(r) - r + r^2/2)| < 2^%.1f max(|r|, 2^-9)'
  % (mp.nstr(rmax, 6), float(mp.log(log_tail_error, 2))))
w('#include "real/real_exp_log_core.h"')
w('')
w('const double kExpInvLn2N = %s;  // %d / ln 2' % (hexd(inv_ln2_n), EXP_N))
w('const double kExpLn2NHi = %s;  // ln 2 / %d on the grid of 2^%d' % (hexd(c1), EXP_N, GRID))
w('const double kExpLn2NLo = %s;' % hexd(c2))
w('// e^r - 1 = r + r^2 (c0 + r (c1 + ...)), the coefficients near 1/n! for n = 2 to 5.')
w('const double kExpPoly[%d] = {' % len(exp_coefficients))
for c in exp_coefficients:
    w('    %s,' % hexd(c))
w('};')
w('')
w('// 2^(j/%d): the nearest double, and the rest.' % EXP_N)
w('const ExpTableEntry kExpTable[%d] = {' % EXP_N)
for j in range(EXP_N):
    v = mp.mpf(2) ** (mp.mpf(j) / EXP_N)
    hi = nearest(v)
    w('    {%s, %s},' % (hexd(hi), hexd(nearest(v - hi))))
w('};')
w('')
w('const uint64_t kLogOffset = 0x%016xull;' % log_offset)
w('const double kLogLn2Hi = %s;  // ln 2 on the grid of 2^%d' % (hexd(ln2_hi), GRID))
w('const double kLogLn2Lo = %s;' % hexd(ln2_lo))
w('// P(r) = c0 + c1 r + ...: log1p(r) = r - r^2/2 + r^3 P(r) for |r| <= %s.' % mp.nstr(rmax, 6))
w('const double kLogPoly[%d] = {' % len(log_coefficients))
for c in log_coefficients:
    w('    %s,' % hexd(c))
w('};')
w('')
w('// Interval i: the inverse centre (%d significant bits), -log(invc) on the grid of 2^%d,'
  % (LOG_SPLIT_BITS, GRID))
w('// and the rest of -log(invc). Interval %d holds 1 and has invc = 1.' % one_interval)
w('const LogTableEntry kLogTable[%d] = {' % LOG_N)
for invc, hi, lo, _ in log_rows:
    w('    {%s, %s, %s},' % (hexd(invc), hexd(hi), hexd(lo)))
w('};')
print('\n'.join(out))
