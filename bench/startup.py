#!/usr/bin/env python3
"""Times the program's start to its main menu beside a bare Qt window, on the
X display of the environment (run it under xvfb-run). Prints one JSON object:
the median seconds to the map and the largest peak memory in KiB of each.

The two programs take turns, so that a slow spell of the shared machine falls
on both; one start of each comes first and is not counted (it warms the disk
cache and the font cache).
"""
import argparse
import json
import statistics
import subprocess
import sys


def start_once(map_wait, program):
    done = subprocess.run([map_wait, program], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"startup: {program} did not map a window: {done.stderr.strip()}")
    out = done.stdout.split()
    return float(out[0]), int(out[1])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--map-wait", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    runs = {"program": [], "bare": []}
    for turn in range(args.runs + 1):
        for name in ("bare", "program"):
            result = start_once(args.map_wait, getattr(args, name))
            if turn > 0:
                runs[name].append(result)
    json.dump({name: {"seconds": statistics.median(r[0] for r in results),
                      "peak_kib": max(r[1] for r in results)}
               for name, results in runs.items()}, sys.stdout)
    print()


if __name__ == "__main__":
    main()
