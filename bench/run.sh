#!/usr/bin/env bash
# `make bench`: every speed and memory target, one line each (bench/compare.py).
set -euo pipefail
cd "$(dirname "$0")/.."
python3 bench/compare.py --build build/bench --data build/bench/data --web build/web/tirasol-cli.mjs \
    --page-bench tests/web/bench.mjs \
    --points "${POINTS:-1000000}" --repeats "${REPEATS:-5}" --startup-runs "${STARTUP_RUNS:-21}"
