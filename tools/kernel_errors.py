#!/usr/bin/env python3
"""Measures the approximation error of the polynomial kernels of the real functions, with the
coefficients exactly as the sources hold them (read from real/trig_kernels.h,
real/real_trig.cpp, real/real_arc.cpp and real/asin_table.h), against mpmath: the largest
relative error over each kernel's interval, as a power of two. Rounding in the evaluation is not counted here; the accuracy tests and
bench/real/accuracy_run measure the functions as a whole.

    python3 tools/kernel_errors.py

The exponential and logarithm are derived and checked by tools/real_tables.py.
"""
import os
import re

import mpmath as mp

mp.mp.prec = 200
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
HEX = r'-?0x[0-9a-fA-F.]+p[-+]?\d+'


def source(name):
    with open(os.path.join(ROOT, 'real', name)) as f:
        return f.read()


def scalars(text, names):
    """The hexadecimal double constants kName = ...; as mpmath numbers, in the order given."""
    values = []
    for name in names:
        m = re.search(r'\b%s\s*=\s*(%s)' % (name, HEX), text)
        values.append(mp.mpf(float.fromhex(m.group(1))))
    return values


def array(text, name):
    """The hexadecimal doubles of the array kName[...] = {...}."""
    m = re.search(r'\b%s\[\w*\]\s*=\s*\{([^}]*)\}' % name, text)
    return [mp.mpf(float.fromhex(v)) for v in re.findall(HEX, m.group(1))]


def rows(text, name):
    """The rows {c0, c1, ...} of the table kName[...][...] = {...}, as mpmath numbers."""
    m = re.search(r'\b%s\[[^]]*\]\[\w*\]\s*=\s*\{(.*?)\n\};' % name, text, re.S)
    return [[mp.mpf(float.fromhex(v)) if v != '0.0' else mp.mpf(0)
             for v in re.findall(HEX + r'|0\.0', row)]
            for row in re.findall(r'\{([^{}]*)\}', m.group(1))]


def poly(coefficients, z):
    s = mp.mpf(0)
    for c in reversed(coefficients):
        s = s * z + c
    return s


def largest_relative_error(approx, exact, low, high, points=4000):
    """The largest |approx/exact - 1| on [low, high]: a grid, then a finer look around the
    largest grid values."""
    def err(x):
        e = exact(x)
        return abs(approx(x) / e - 1) if e != 0 else mp.mpf(0)

    step = (high - low) / points
    grid = [(err(low + k * step), low + k * step) for k in range(points + 1)]
    worst = max(grid)[0]
    for _, x in sorted(grid, reverse=True)[:8]:
        for k in range(-50, 51):
            y = x + k * step / 50
            if low <= y <= high:
                worst = max(worst, err(y))
    return worst


def report(name, interval, approx, exact, low, high):
    e = largest_relative_error(approx, exact, mp.mpf(low), mp.mpf(high))
    print('%-28s %-22s 2^%.1f' % (name, interval, mp.log(e, 2) if e > 0 else -mp.inf))


def main():
    kernels = source('trig_kernels.h')
    trig = source('real_trig.cpp')
    arc = source('real_arc.cpp')
    s = scalars(kernels, ['kS%d' % k for k in range(1, 8)])
    c = scalars(kernels, ['kC%d' % k for k in range(1, 7)])
    t = scalars(trig, ['kT%d' % k for k in range(1, 5)])
    d = array(arc, 'kD')
    a = d[:3]  # the series after the table's reduction: its first three terms
    table = rows(source('asin_table.h'), 'kArcSineRows')
    reach = mp.pi / 4 + mp.mpf(2) ** -20  # a reduced angle can round a hair past pi/4
    print('%-28s %-22s %s' % ('kernel', 'interval', 'largest relative error'))
    report('sin r', '|r| <= pi/4', lambda r: r + r ** 3 * poly(s, r * r), mp.sin,
           mp.mpf(2) ** -30, reach)
    report('cos r', '|r| <= pi/4', lambda r: 1 - r * r / 2 + r ** 4 * poly(c, r * r), mp.cos,
           0, reach)
    report('tan d (after the table)', '|d| <= 1/64', lambda d: d + d ** 3 * poly(t, d * d),
           mp.tan, mp.mpf(2) ** -30, mp.mpf(1) / 64 + mp.mpf(2) ** -20)
    # asin y = y (1 + s (y^2)), row j of the table around y^2 = j/64.
    worst = mp.mpf(0)
    for j, c in enumerate(table):
        mid = mp.mpf(j) / 64
        low = mp.sqrt(max(mid - mp.mpf(1) / 128, mp.mpf(2) ** -60))
        high = mp.sqrt(min(mid + mp.mpf(1) / 128, mp.mpf(7) / 16))
        worst = max(worst, largest_relative_error(
            lambda y: y * (1 + poly(c, y * y - mid)), mp.asin, low, high, points=400))
    print('%-28s %-22s 2^%.1f' % ('asin y (table of 29 rows)', 'y^2 <= 7/16', mp.log(worst, 2)))
    report('atan t (after the table)', '|t| <= 1/120', lambda t: t + t ** 3 * poly(a, t * t),
           mp.atan, mp.mpf(2) ** -30, mp.mpf(1) / 120)
    report('atan q (below the table)', 'q <= 3.5/64', lambda q: q + q ** 3 * poly(d, q * q),
           mp.atan, mp.mpf(2) ** -30, mp.mpf(3.5) / 64 + mp.mpf(2) ** -40)


if __name__ == '__main__':
    main()
