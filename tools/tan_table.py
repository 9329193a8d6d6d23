#!/usr/bin/env python3
"""Prints the table of the tangent in real/real_trig.cpp: tan (j/32) for j = 0 ... 26, each
as the nearest double and the nearest double to the rest (the negative steps are their
mirror, built by the compiler). The steps go past pi/4 and a hair (25.5 steps would do).

    python3 tools/tan_table.py
"""
import mpmath as mp

mp.mp.prec = 300
STEPS = 32
REACH = 26

for j in range(REACH + 1):
    v = mp.tan(mp.mpf(j) / STEPS)
    hi = float(v)
    lo = float(v - mp.mpf(hi))
    print("    {%s, %s}," % (hi.hex() if hi else "0.0", lo.hex() if lo else "0.0"))
