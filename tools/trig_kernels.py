#!/usr/bin/env python3
"""Prints the coefficients of the sine and cosine kernels in real/real_trig.cpp, fitted with
mpmath on the reduced range |r| <= pi/4 and a hair, in z = r^2:

    sin r = r + r^3 (kS1 + kS2 z + ... + kS7 z^6)
    cos r = 1 - z/2 + z^2 (kC1 + kC2 z + ... + kC6 z^5)

Each polynomial is the Chebyshev interpolant of (sin r - r) / r^3 and of (cos r - 1 + z/2) / z^2
on [0, (pi/4 + 2^-20)^2]; its own error is printed as a power of two. tools/kernel_errors.py
measures the kernels' relative errors with the coefficients as rounded to doubles.

    python3 tools/trig_kernels.py
"""
import mpmath as mp

mp.mp.prec = 200
REACH = mp.pi / 4 + mp.mpf(2) ** -20  # a reduced angle can round a hair past pi/4


def sine_rest(z):
    if z == 0:
        return -mp.mpf(1) / 6
    r = mp.sqrt(z)
    return (mp.sin(r) - r) / r ** 3


def cosine_rest(z):
    if z == 0:
        return mp.mpf(1) / 24
    r = mp.sqrt(z)
    return (mp.cos(r) - 1 + z / 2) / (z * z)


for prefix, f, count in (('kS', sine_rest, 7), ('kC', cosine_rest, 6)):
    c, error = mp.chebyfit(f, [0, REACH ** 2], count, error=True)
    for k, v in enumerate(reversed(c), start=1):
        print('constexpr double %s%d = %s;' % (prefix, k, float(v).hex()))
    print('// fit error 2^%.1f' % mp.log(error, 2))
