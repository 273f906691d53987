#!/usr/bin/env python3
"""Mexico's outline for the batch tool's exercises (cli/mexico_outline_data.cpp).

Reads Mexico's polygons from the Digital Chart of the World as GMT ships it
(Debian's gmt-dcw, through GMT's `gmt coast -EMX -M`), keeps the mainland and
the islands of at least MIN_AREA_KM2, simplifies each ring by Douglas and
Peucker's algorithm to within TOLERANCE_KM (keeping more of DCW's vertices
where simplified edges would touch or cross: lagoons' bars, islands near the
coast), rounds the vertices to whole arc-seconds and writes them as a C++
table. Building Tirasol never needs GMT:
the table is kept in the repository, and this script makes it again.

  python3 tools/mexico_outline.py [--dcw-text FILE] [--out cli/mexico_outline_data.cpp]

Needs the Debian packages gmt and gmt-dcw, unless --dcw-text names a file that
`gmt coast -EMX -M` wrote. The output is the same bytes for the same input.
"""
import argparse
import math
import subprocess
import sys
import tempfile

# The rings kept: an island smaller than this holds few points that lie
# some kilometres inside its coast, which is where exercises are drawn.
MIN_AREA_KM2 = 400
# Douglas-Peucker's tolerance: every vertex of DCW's outline lies within it of
# the simplified one. With it the mainland keeps some 700 of DCW's 425,773
# vertices.
TOLERANCE_KM = 4.0
# Kilometres per degree of latitude and, at the equator, of longitude (Clarke
# 1866's; a tolerance of kilometres needs no better).
KM_PER_DEGREE_LATITUDE = 110.57
KM_PER_DEGREE_LONGITUDE = 111.32
AUTHALIC_RADIUS_KM = 6370.997

DCW_PACKAGE = "gmt-dcw"


def read_segments(text):
    """The polygons of `gmt coast -M`'s text: lists of (longitude, latitude), west negative."""
    segments = []
    for line in text.splitlines():
        if line.startswith(">"):
            segments.append([])
            continue
        if not line.strip():
            continue
        longitude, latitude = (float(v) for v in line.split()[:2])
        if longitude > 180:
            longitude -= 360
        segments[-1].append((longitude, latitude))
    # A ring is written closed: its last vertex repeats its first.
    return [s[:-1] if len(s) > 1 and s[0] == s[-1] else s for s in segments]


def local_km(origin, point):
    """A point in kilometres east and north of `origin`, on the plane tangent there."""
    scale = KM_PER_DEGREE_LONGITUDE * math.cos(math.radians(origin[1]))
    return ((point[0] - origin[0]) * scale, (point[1] - origin[1]) * KM_PER_DEGREE_LATITUDE)


def area_km2(ring):
    """A ring's area on the sphere of the same area as Clarke 1866 (6370.997 km): R² Σ (λ2 − λ1)(sin φ1 + sin φ2)/2."""
    twice = 0.0
    for (l1, p1), (l2, p2) in zip(ring, ring[1:] + ring[:1]):
        twice += math.radians(l2 - l1) * (math.sin(math.radians(p1)) + math.sin(math.radians(p2)))
    return abs(twice) / 2 * AUTHALIC_RADIUS_KM ** 2


def distance_to_chord_km(a, b, p):
    """How far p lies from the segment a-b, on the plane tangent at a."""
    bx, by = local_km(a, b)
    px, py = local_km(a, p)
    length2 = bx * bx + by * by
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, (px * bx + py * by) / length2))
    return math.hypot(px - t * bx, py - t * by)


def farthest_between(ring, first, last):
    """The vertex of `ring` strictly between indices first and last (which may pass its end) farthest from their
    chord, and that distance; (None, -1) where they are neighbours."""
    n = len(ring)
    farthest, distance = None, -1.0
    for k in range(first + 1, last):
        d = distance_to_chord_km(ring[first % n], ring[last % n], ring[k % n])
        if d > distance:
            farthest, distance = k, d
    return farthest, distance


def douglas_peucker(ring, tolerance):
    """The indices of a closed ring's vertices that Douglas and Peucker's algorithm keeps: the ring is taken as two
    polylines, from its first vertex to the one farthest from it and back."""
    far = max(range(len(ring)), key=lambda k: math.hypot(*local_km(ring[0], ring[k])))
    kept = {0, far}
    pending = [(0, far), (far, len(ring))]
    while pending:
        first, last = pending.pop()
        farthest, distance = farthest_between(ring, first, last)
        if distance > tolerance:
            kept.add(farthest)
            pending += [(first, farthest), (farthest, last)]
    return sorted(kept)


def in_seconds(point):
    """A vertex in whole arc-seconds."""
    return (round(point[0] * 3600), round(point[1] * 3600))


def orientation(a, b, c):
    value = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    return (value > 0) - (value < 0)


def segments_cross(p1, p2, q1, q2):
    """Whether two segments share a point (whole numbers: exact)."""
    def on(a, b, c):
        return min(a[0], b[0]) <= c[0] <= max(a[0], b[0]) and min(a[1], b[1]) <= c[1] <= max(a[1], b[1])
    d1, d2 = orientation(q1, q2, p1), orientation(q1, q2, p2)
    d3, d4 = orientation(p1, p2, q1), orientation(p1, p2, q2)
    if d1 != d2 and d3 != d4:
        return True
    return ((d1 == 0 and on(q1, q2, p1)) or (d2 == 0 and on(q1, q2, p2)) or
            (d3 == 0 and on(p1, p2, q1)) or (d4 == 0 and on(p1, p2, q2)))


def crossings(rings):
    """The edges (ring, position of the edge's first vertex) that touch or cross another edge, other than their
    neighbours in their own ring."""
    edges = []
    for r, ring in enumerate(rings):
        for i in range(len(ring)):
            edges.append((r, i, ring[i], ring[(i + 1) % len(ring)], len(ring)))
    found = set()
    for x in range(len(edges)):
        ra, ia, a1, a2, na = edges[x]
        for y in range(x + 1, len(edges)):
            rb, ib, b1, b2, _ = edges[y]
            if ra == rb and (ib - ia) % na in (1, na - 1):
                continue
            if max(a1[0], a2[0]) < min(b1[0], b2[0]) or max(b1[0], b2[0]) < min(a1[0], a2[0]):
                continue
            if max(a1[1], a2[1]) < min(b1[1], b2[1]) or max(b1[1], b2[1]) < min(a1[1], a2[1]):
                continue
            if segments_cross(a1, a2, b1, b2):
                found |= {(ra, ia), (rb, ib)}
    return found


def simplify(rings, tolerance):
    """Each ring simplified to within `tolerance` and rounded to whole arc-seconds, without an edge that touches or
    crosses another: where Douglas and Peucker's vertices make two edges cross (a narrow spit, a lagoon's bar, an
    island near the coast), each of those edges keeps the vertex of DCW between its ends farthest from it, as the
    algorithm would with a smaller tolerance there, until none cross."""
    kept = [douglas_peucker(ring, tolerance) for ring in rings]
    while True:
        rounded = [[in_seconds(ring[k % len(ring)]) for k in indices] for ring, indices in zip(rings, kept)]
        crossing = crossings(rounded)
        if not crossing:
            return rounded
        for r, position in sorted(crossing, reverse=True):
            indices, ring = kept[r], rings[r]
            first = indices[position]
            last = indices[position + 1] if position + 1 < len(indices) else indices[0] + len(ring)
            farthest, _ = farthest_between(ring, first, last)
            if farthest is None:
                sys.exit(f"mexico_outline: DCW's own edges touch once rounded to arc-seconds, in ring {r}")
            kept[r] = sorted(set(indices) | {farthest % len(ring)})


def package_version(name):
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", name], capture_output=True, text=True,
                              check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def dms(seconds):
    sign = "-" if seconds < 0 else ""
    seconds = abs(seconds)
    return f"{sign}{seconds // 3600}°{seconds // 60 % 60:02d}′"


def cpp_table(kept, version):
    out = []
    total = sum(len(r["vertices"]) for r in kept)
    out.append(f"""// Mexico's outline, where the batch tool's exercises draw their points: the
// mainland and the islands of at least {MIN_AREA_KM2} km², each ring's vertices in
// order as {{longitude, latitude}} in whole arc-seconds (west negative), {total}
// vertices in all.
//
// Made by tools/mexico_outline.py from the Digital Chart of the World as GMT
// ships it (DCW-GMT, Debian's package {DCW_PACKAGE} {version}; Copyright 2014 The GMT
// Team, GNU LGPL version 3 or later), read with `gmt coast -EMX -M`: each ring
// simplified by Douglas and Peucker's algorithm to within {TOLERANCE_KM:g} km (every
// vertex of DCW's outline lies within {TOLERANCE_KM:g} km of it), with more of DCW's
// vertices kept where simplified edges would touch or cross, then rounded to
// whole arc-seconds. This file is under the LGPL like the data it comes from (see
// debian/copyright); run the script again rather than edit it.
#include "cli/mexico_outline.h"

namespace tirasol::cli {{
namespace {{
""")
    for ring in kept:
        vertices = ring["vertices"]
        lon = [v[0] for v in vertices]
        lat = [v[1] for v in vertices]
        out.append(f"// {ring['name']}: {ring['area']:,.0f} km², {ring['dcw_vertices']:,} vertices in DCW; "
                   f"{dms(min(lat))} to {dms(max(lat))} N, {dms(max(lon))[1:]} to {dms(min(lon))[1:]} W.\n")
        out.append(f"constexpr OutlineVertex {ring['symbol']}[] = {{\n")
        for start in range(0, len(vertices), 6):
            row = ", ".join(f"{{{x}, {y}}}" for x, y in vertices[start:start + 6])
            out.append(f"    {row},\n")
        out.append("};\n\n")
    out.append("constexpr OutlineRing rings[] = {\n")
    for ring in kept:
        out.append(f"    {{\"{ring['name']}\", {ring['symbol']}}},\n")
    out.append("};\n\n}  // namespace\n\n")
    out.append("std::span<const OutlineRing> mexicoOutline() { return rings; }\n\n}  // namespace tirasol::cli\n")
    return "".join(out)


# The islands kept, told apart by a point inside each (longitude, latitude).
ISLAND_NAMES = [
    ("Isla Tiburón", (-112.4, 29.0)),
    ("Isla Ángel de la Guarda", (-113.35, 29.3)),
    ("Isla Cozumel", (-86.9, 20.45)),
]


def name_of(ring, is_mainland):
    if is_mainland:
        return "Mainland", "mainland"
    lon = [p[0] for p in ring]
    lat = [p[1] for p in ring]
    for name, (x, y) in ISLAND_NAMES:
        if min(lon) <= x <= max(lon) and min(lat) <= y <= max(lat):
            symbol = name.split()[-1].lower().replace("ó", "o").replace("á", "a")
            return name, symbol
    sys.exit(f"mexico_outline: an island kept has no name here, near {lon[0]:.2f}, {lat[0]:.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dcw-text", help="the text of `gmt coast -EMX -M`, instead of running it")
    parser.add_argument("--out", default="cli/mexico_outline_data.cpp")
    args = parser.parse_args()
    if args.dcw_text:
        with open(args.dcw_text) as f:
            text = f.read()
    else:
        # In a folder of its own: GMT leaves its gmt.history where it runs.
        with tempfile.TemporaryDirectory() as folder:
            text = subprocess.run(["gmt", "coast", "-EMX", "-M"], capture_output=True, text=True, check=True,
                                  cwd=folder).stdout
    segments = read_segments(text)
    areas = [area_km2(s) for s in segments]
    mainland = max(range(len(segments)), key=lambda i: areas[i])
    chosen = [i for i in sorted(range(len(segments)), key=lambda i: -areas[i]) if areas[i] >= MIN_AREA_KM2]
    simplified = simplify([segments[i] for i in chosen], TOLERANCE_KM)
    kept = []
    for i, vertices in zip(chosen, simplified):
        name, symbol = name_of(segments[i], i == mainland)
        kept.append({"name": name, "symbol": symbol, "area": areas[i], "dcw_vertices": len(segments[i]),
                     "vertices": vertices})
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(cpp_table(kept, package_version(DCW_PACKAGE)))
    summary = ", ".join(f"{r['name']} {len(r['vertices'])}" for r in kept)
    print(f"mexico_outline: {len(segments)} DCW rings, kept {len(kept)} ({summary} vertices) into {args.out}")


if __name__ == "__main__":
    main()
