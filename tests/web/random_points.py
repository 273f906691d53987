#!/usr/bin/env python3
"""Random files of points for comparing two builds of tirasol-cli.

Writes, into FOLDER, for each command a file of degrees, minutes and seconds
and one of decimal degrees, LINES lines each, from a fixed seed: points over
Mexico and beyond it, in every zone the tool takes, named in a first column
(for --id), with a header line, a comment, a blank line and a refused line
here and there, so that every reading path and every output form is met.

Usage: random_points.py FOLDER [LINES]
"""
import os
import random
import sys

folder = sys.argv[1]
lines = int(sys.argv[2]) if len(sys.argv) > 2 else 10_000
rng = random.Random(20261213)


def dms(value):
    sign = "-" if value < 0 else ""
    a = abs(value)
    d = int(a)
    m = int((a - d) * 60)
    s = ((a - d) * 60 - m) * 60
    return f"{sign}{d} {m} {s:.{rng.choice((0, 2, 4))}f}"


def latitude():
    return rng.uniform(14, 33) if rng.random() < 0.9 else rng.uniform(0.0001, 89.9)


def longitude():
    return rng.uniform(-118, -86) if rng.random() < 0.9 else rng.uniform(-179.9, -0.0001)


def write(name, header, make):
    with open(os.path.join(folder, name), "w") as f:
        f.write(header + "\n")
        for i in range(lines):
            r = rng.random()
            if r < 0.002:
                f.write("# a comment\n")
            elif r < 0.004:
                f.write("\n")
            elif r < 0.008:
                f.write(f"P{i} 24 30 W104 x\n")
            else:
                f.write(f"P{i} {make()}\n")


os.makedirs(folder, exist_ok=True)
write("geo.txt", "id lat lon", lambda: f"{dms(latitude())} {dms(longitude())}")
write("geo-decimal.txt", "id lat lon", lambda: f"{latitude():.9f} {longitude():.9f}")
write("utm.txt", "id easting northing",
      lambda: f"{rng.uniform(100_000, 900_000):.{rng.choice((0, 2, 3))}f} {rng.uniform(1_000_000, 3_900_000):.2f}")
write("distance.txt", "id station1 station2",
      lambda: f"{dms(latitude())} {dms(longitude())} {dms(latitude())} {dms(longitude())}")
write("distance-decimal.txt", "id station1 station2",
      lambda: f"{latitude():.9f} {longitude():.9f} {latitude():.9f} {longitude():.9f}")
