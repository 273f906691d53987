#!/usr/bin/env bash
# Builds every target (core, windows, program, batch tool, all tests including
# the offscreen window tests) with AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs every test. Any report of either
# sanitizer, or a leak, ends the process and fails its test.
#
# The "sanitize" presets carry the flags and the sanitizer options:
#   -fsanitize=address,undefined   out-of-bounds, use-after-free, leaks, signed
#                                  overflow, bad shifts, null, vptr, bounds...
#   -fsanitize=float-cast-overflow a floating value converted to an integer
#                                  type it does not fit (in g++ this check
#                                  covers float-to-integer only; the narrowing
#                                  to single precision goes through toSingle,
#                                  which guards the out-of-range case itself)
#   -fno-sanitize-recover=all      the first report ends the process
# float-divide-by-zero is left off on purpose: the distance of two antipodal
# stations divides by a zero square root and relies on the IEEE infinity
# (atan(inf) = pi/2), and infinities leaving the number range are refused
# afterwards as data errors; neither is undefined for IEEE doubles.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
