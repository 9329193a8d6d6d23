#!/usr/bin/env python3
"""Prints the table of the arc tangent in real/real_arc.cpp: atan (j/64) for j = 0 ... 64,
each as the nearest double and the nearest double to the rest.

    python3 tools/atan_table.py
"""
import mpmath as mp

mp.mp.prec = 300
POINTS = 64

for j in range(POINTS + 1):
    v = mp.atan(mp.mpf(j) / POINTS)
    hi = float(v)
    lo = float(v - mp.mpf(hi))
    print("    {%s, %s}," % (hi.hex() if hi else "0.0", lo.hex() if lo else "0.0"))
