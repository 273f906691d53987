#!/usr/bin/env python3
"""Times tirasol-cli against PROJ's cs2cs and GeographicLib's GeoConvert and
GeodSolve on the same generated points, whole process, and prints the ratios.

The machine is shared and noisy: absolute times move from run to run, so each
command runs several times, the median counts, and the figures that matter are
ratios measured side by side in the same run.
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import time


def dms(value):
    """Whole degrees, whole minutes and seconds with four decimals."""
    degrees = int(value)
    rest = (value - degrees) * 60
    minutes = int(rest)
    seconds = round((rest - minutes) * 60, 4)
    if seconds >= 60:
        seconds = 59.9999
    return degrees, minutes, seconds


def generate(folder, count):
    """Points of zone 13, latitudes 14° to 33° N, in each tool's input form."""
    os.makedirs(folder, exist_ok=True)
    stamp = os.path.join(folder, f"points-{count}.done")
    if os.path.exists(stamp):
        return
    rng = random.Random(13)
    files = {name: open(os.path.join(folder, name), "w") for name in
             ("geo.txt", "geo-proj.txt", "geo-geoconvert.txt", "utm.txt", "utm-geoconvert.txt",
              "distance.txt", "distance-geodsolve.txt")}
    for _ in range(count):
        lat, lon = rng.uniform(14, 33), -rng.uniform(102, 108)
        (ld, lm, ls), (od, om, os_) = dms(lat), dms(-lon)
        lat_dec = ld + lm / 60 + ls / 3600
        lon_dec = -(od + om / 60 + os_ / 3600)
        files["geo.txt"].write(f"{ld} {lm} {ls} -{od} {om} {os_}\n")
        files["geo-proj.txt"].write(f"{lon_dec:.9f} {lat_dec:.9f}\n")
        files["geo-geoconvert.txt"].write(f"{lat_dec:.9f} {lon_dec:.9f}\n")
        easting, northing = rng.uniform(200000, 800000), rng.uniform(1550000, 3650000)
        files["utm.txt"].write(f"{easting:.2f} {northing:.2f}\n")
        files["utm-geoconvert.txt"].write(f"13n {easting:.2f} {northing:.2f}\n")
        lat2, lon2 = rng.uniform(14, 33), -rng.uniform(86, 118)
        (ad, am, as_), (bd, bm, bs) = dms(lat2), dms(-lon2)
        lat2_dec = ad + am / 60 + as_ / 3600
        lon2_dec = -(bd + bm / 60 + bs / 3600)
        files["distance.txt"].write(f"{ld} {lm} {ls} -{od} {om} {os_} {ad} {am} {as_} -{bd} {bm} {bs}\n")
        files["distance-geodsolve.txt"].write(f"{lat_dec:.9f} {lon_dec:.9f} {lat2_dec:.9f} {lon2_dec:.9f}\n")
    for f in files.values():
        f.close()
    open(stamp, "w").close()


def run_once(command, input_path):
    """Seconds of wall time and peak resident memory in KiB of one process.

    The memory comes from GNU time, a small C program: the rusage of a child
    forked from Python itself would carry Python's own high-water mark.
    """
    report = os.path.join(os.path.dirname(input_path), "time.out")
    with open(input_path, "rb") as source, open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        status = subprocess.call(["/usr/bin/time", "-f", "%M", "-o", report, *command],
                                 stdin=source, stdout=sink, stderr=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
    if status not in (0, 1):
        sys.exit(f"{' '.join(command)} failed with status {status}")
    with open(report) as f:
        memory = int(f.read().split()[-1])
    return elapsed, memory


def median_run(command, input_path, repeats):
    runs = [run_once(command, input_path) for _ in range(repeats)]
    return statistics.median(r[0] for r in runs), max(r[1] for r in runs)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--points", type=int, default=1_000_000)
    parser.add_argument("--repeats", type=int, default=5)
    args = parser.parse_args()

    generate(args.data, args.points)
    data = lambda name: os.path.join(args.data, name)
    clarke13 = "+proj=utm +zone=13 +ellps=clrk66"
    comparisons = [
        ("geo2utm", [args.cli, "geo2utm", "--zone", "13"], data("geo.txt"),
         "cs2cs", ["cs2cs", "+proj=longlat", "+ellps=clrk66", "+to", *clarke13.split(), "-f", "%.2f"],
         data("geo-proj.txt"), 0.20),
        ("utm2geo", [args.cli, "utm2geo", "--zone", "13"], data("utm.txt"),
         "cs2cs -I", ["cs2cs", "-I", "+proj=longlat", "+ellps=clrk66", "+to", *clarke13.split()],
         data("utm.txt"), 0.20),
        ("distance", [args.cli, "distance"], data("distance.txt"),
         "GeodSolve -i", ["GeodSolve", "-i"], data("distance-geodsolve.txt"), 0.05),
        ("geo2utm", [args.cli, "geo2utm", "--zone", "13"], data("geo.txt"),
         "GeoConvert -u", ["GeoConvert", "-u", "-z", "13"], data("geo-geoconvert.txt"), None),
        ("utm2geo", [args.cli, "utm2geo", "--zone", "13"], data("utm.txt"),
         "GeoConvert -g", ["GeoConvert", "-g"], data("utm-geoconvert.txt"), None),
    ]
    print(f"{args.points} points, median of {args.repeats} runs, whole process")
    for name, ours, our_input, peer_name, peer, peer_input, target in comparisons:
        peer_time, _ = median_run(peer, peer_input, args.repeats)
        our_time, our_memory = median_run(ours, our_input, args.repeats)
        ratio = our_time / peer_time
        verdict = ""
        if target is not None:
            verdict = f"  target <= {target:.2f}: {'holds' if ratio <= target else 'MISSED'}"
        print(f"{name:9} {our_time:6.2f} s (peak {our_memory / 1024:5.1f} MiB)  vs {peer_name:14} {peer_time:6.2f} s"
              f"  ratio {ratio:5.3f}{verdict}")


if __name__ == "__main__":
    main()
