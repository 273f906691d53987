#!/usr/bin/env bash
# `make bench`: per-point cost of the computations beside their C library floor,
# then the batch tool against PROJ and GeographicLib on a million points.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
"$build/bench/core_bench" --benchmark_min_time=0.5 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
python3 bench/compare.py --cli "$build/tirasol-cli" --data "$build/data" --points "${POINTS:-1000000}" --repeats "${REPEATS:-5}"
