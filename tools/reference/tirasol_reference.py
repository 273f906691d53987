#!/usr/bin/env python3
"""Independent reference for Tirasol's expected test values.

Written from the formulas (Snyder, USGS Professional Paper 1395: forward (8-9),
(8-10), inverse (8-17) to (8-25); haversine distance with the Gaussian mean
radius; cotangent azimuth), evaluating every expression in the same order and
with the same single-precision steps as the program defines them. Python floats
are IEEE doubles and its math module calls the same C library, so the values
printed here are the exact doubles the C++ code must produce. Single precision
comes from struct's 'f' format, which rounds to nearest, ties to even.

Usage:
  tools/reference/tirasol_reference.py forward LAT LON ZONE
  tools/reference/tirasol_reference.py inverse EASTING NORTHING ZONE
  tools/reference/tirasol_reference.py distance LAT1 LON1 LAT2 LON2 [clarke|wgs]
  tools/reference/tirasol_reference.py search-double   # a point where single precision shows
  tools/reference/tirasol_reference.py tables          # every value the tests hard-code
"""

import math
import struct
import sys

UTM_PI = 3.1415927
DISTANCE_PI = 3.14159265
K0 = 0.9996
CLARKE = (6378206.4, 0.00676866)
WGS = (6378137.0, 0.00669438)


def single(x):
    """Nearest single-precision value (ties to even), as a double."""
    try:
        return struct.unpack('f', struct.pack('f', x))[0]
    except OverflowError:
        return math.copysign(math.inf, x)


def rad(deg, pi):
    return (deg * pi) / 180


def round_half_up(v, n):
    s = 10.0 ** n
    return math.floor(v * s + 0.5) / s


def text(v):
    """Plain decimal text with at most 15 significant digits, no trailing zeros."""
    if v == 0:
        return '0'
    s = '%.14e' % abs(v)
    mant, exp = s.split('e')
    exp = int(exp)
    digits = mant.replace('.', '').rstrip('0')
    if exp < 0:
        out = '0.' + '0' * (-exp - 1) + digits
    elif len(digits) <= exp + 1:
        out = digits + '0' * (exp + 1 - len(digits))
    else:
        out = digits[:exp + 1] + '.' + digits[exp + 1:]
    return ('-' if v < 0 else '') + out


def meridian_arc(phid):
    s2 = math.sin(rad(2 * phid, UTM_PI))
    s4 = math.sin(rad(4 * phid, UTM_PI))
    s6 = math.sin(rad(6 * phid, UTM_PI))
    return ((111132.0894 * phid - 16216.94 * s2) + 17.21 * s4) - 0.02 * s6


def forward(phid, lamd, zone, sgl=single):
    """Easting, northing; sgl=lambda x: x gives the all-double variant."""
    a, e2 = CLARKE
    lam0 = ((zone - 1) * 6) - 177
    ep2 = e2 / (1 - e2)
    phi = rad(phid, UTM_PI)
    N = a / (1 - e2 * math.sin(phi) ** 2) ** 0.5
    T = math.tan(phi) ** 2
    C = sgl(ep2 * math.cos(phi) ** 2)
    A = sgl(math.cos(phi) * rad(lamd - lam0, UTM_PI))
    M = meridian_arc(phid)
    C72, C9, C600 = sgl(C * 72), sgl(C * 9), sgl(C * 600)
    term3 = (((1 - T) + C) * A ** 3) / 6
    term5 = ((((5 - 18 * T) + T ** 2) + C72) - 58 * ep2) * (A ** 5 / 120)
    x = sgl((K0 * N) * ((A + term3) + term5))
    easting = sgl(x + 500000)
    h = A ** 2 / 2
    term4 = (((5 - T) + C9) + C ** 2 * 4) * (A ** 4 / 24)
    term6 = ((((61 - 58 * T) + T ** 2) + C600) - 330 * ep2) * (A ** 6 / 720)
    northing = sgl(K0 * ((M - 0) + (N * math.tan(phi)) * ((h + term4) + term6)))
    return easting, northing


def inverse(E, Nn, zone):
    a, e2 = CLARKE
    lam0 = ((zone - 1) * 6) - 177
    x = E - 500000
    y = Nn
    ep2 = e2 / (1 - e2)
    M = 0 + y / K0
    e1 = single((1 - (1 - e2) ** 0.5) / (1 + (1 - e2) ** 0.5))
    mu = M / (a * (((1 - e2 / 4) - (3 * e2 ** 2) / 64) - (5 * e2 ** 3) / 256))
    phi1 = ((mu + ((3 * e1) / 2 - (27 * e1 ** 3) / 32) * math.sin(2 * mu))
            + ((21 * e1 ** 2) / 16 - (55 * e1 ** 4) / 32) * math.sin(4 * mu)) \
        + ((151 * e1 ** 3) / 96) * math.sin(6 * mu)
    phi1d = (phi1 * 180) / UTM_PI
    p = rad(phi1d, UTM_PI)
    C1 = ep2 * math.cos(p) ** 2
    T1 = math.tan(p) ** 2
    N1 = a / (1 - e2 * math.sin(p) ** 2) ** 0.5
    R1 = (a * (1 - e2)) / (1 - e2 * math.sin(p) ** 2) ** 1.5
    D = x / (N1 * K0)
    lat_series = (D ** 2 / 2 - ((((5 + 3 * T1) + 10 * C1) - 4 * C1 ** 2) - 9 * ep2) * D ** 4 / 24) \
        + (((((61 + 90 * T1) + 298 * C1) + 45 * T1 ** 2) - 252 * ep2) - 3 * C1 ** 2) * D ** 6 / 720
    lat = phi1d - (((N1 * math.tan(p)) / R1) * lat_series * 180) / UTM_PI
    lon_series = (D - (((1 + 2 * T1) + C1) * D ** 3) / 6) \
        + ((((((5 - 2 * C1) + 28 * T1) - 3 * C1 ** 2) + 8 * ep2) + 24 * T1 ** 2) * D ** 5) / 120
    lon = lam0 + ((lon_series / math.cos(p)) * 180) / UTM_PI
    return lat, lon


def lat_dms(v):
    d = math.floor(v)
    m1 = (v - d) * 60
    m = math.floor(m1)
    return d, m, math.floor((m1 - m) * 60)


def lon_dms(v):
    d = math.trunc(v)
    m1 = abs((v - d) * 60)
    m = math.floor(m1)
    return d, m, math.floor((m1 - m) * 60)


def gaussian_radius(ell, phid):
    a, e2 = ell
    s = math.sin(rad(phid, DISTANCE_PI)) ** 2
    M = (a * (1 - e2)) / (1 - e2 * s) ** 1.5
    N = a / (1 - e2 * s) ** 0.5
    return math.sqrt(M * N)


def distance(p1, l1, p2, l2, ell):
    """(km, azimuth or None)."""
    dl = abs(l1 - l2)
    dp = abs(p1 - p2)
    r = lambda d: rad(d, DISTANCE_PI)
    h = math.sin(r(dp / 2)) ** 2 + math.cos(r(p2)) * math.cos(r(p1)) * math.sin(r(dl / 2)) ** 2
    # Antipodal stations: rounding can put h at or above 1; taken as 1, where
    # the quotient is +inf and the central angle pi.
    h = min(1.0, h)
    q = math.inf if h == 1 else math.sqrt(h) / math.sqrt(1 - h)
    c = 2 * math.atan(q)
    cd = (c * 180) / DISTANCE_PI
    R = gaussian_radius(ell, (p1 + p2) / 2)
    D = ((cd * R) * DISTANCE_PI) / 180
    km = round_half_up(D, 6) / 1000
    if p1 == p2 or l1 == l2:
        return km, None
    T = math.cos(r(p1)) * math.tan(r(p2)) * (1 / math.sin(r(dl))) - math.sin(r(p1)) * (1 / math.tan(r(dl)))
    # T exactly zero: due east or west, the limit of atan(1/T) is 90 degrees.
    A0 = 90.0 if T == 0 else (math.atan(1 / T) * 180) / DISTANCE_PI
    Ar = abs(round_half_up(A0, 4))
    if p1 < p2:
        az = Ar if l1 < l2 else 360 - Ar
    else:
        az = 180 - Ar if l1 < l2 else 180 + Ar
    return km, az


def dms(d, m, s):
    return d + (m + s / 60) / 60


def west(d, m, s):
    return d - (m + s / 60) / 60


def shown(v):
    return text(round_half_up(v, 2))


def search_double():
    """Points whose displayed northing changes when every step is double."""
    found = []
    for lat_min in range(0, 60 * 10, 7):
        for lon_min in range(0, 60 * 3, 11):
            phid = dms(20, lat_min, 0)
            lamd = west(-104, lon_min, 0)
            e_s, n_s = forward(phid, lamd, 13)
            e_d, n_d = forward(phid, lamd, 13, sgl=lambda x: x)
            if shown(n_s) != shown(n_d):
                found.append((20, lat_min, -104, lon_min, shown(n_s), shown(n_d), n_d))
    return found


def tables():
    print('# forward, zone 13, 24 30 0 / -104 40 0')
    e, n = forward(24.5, west(-104, 40, 0), 13)
    print(repr(e), repr(n), shown(e), shown(n))
    print('# forward rows (lat d m s, lon d m s, zone): easting northing repr and shown')
    rows = [
        ((14, 30, 0), (-92, 15, 0), 15), ((16, 45, 30), (-99, 50, 15), 14),
        ((19, 26, 0), (-99, 8, 0), 14), ((20, 40, 0), (-103, 20, 0), 13),
        ((25, 40, 0), (-100, 18, 0), 14), ((29, 5, 0), (-110, 57, 0), 12),
        ((32, 31, 0), (-117, 2, 0), 11), ((32, 40, 0), (-115, 28, 0), 11),
        ((30, 0, 0), (-125, 0, 0), 10), ((21, 0, 0), (-86, 50, 0), 16),
        ((21, 10, 0), (-82, 0, 0), 17), ((18, 30, 0), (-77, 0, 0), 18),
        ((0, 0, 1), (-105, 0, 0), 13), ((45, 0, 0), (-105, 0, 0), 13),
    ]
    for la, lo, z in rows:
        phid, lamd = dms(*la), west(*lo)
        e, n = forward(phid, lamd, z)
        print(la, lo, z, repr(e), repr(n), shown(e), shown(n), '  lon', repr(lamd))
    print('# symmetry about the origin meridian, 20 N, zone 14 (+-1.5 deg)')
    print(forward(20.0, -97.5, 14), forward(20.0, -100.5, 14))
    print('# inverse rows')
    for E, N, z in [(500000, 2709470.75, 13), (533772.125, 2709470.75, 13), (431234.56, 2345678.9, 14),
                    (612345.67, 3456789.01, 12), (250000, 1600000, 16), (700000, 3600000, 11)]:
        la, lo = inverse(E, N, z)
        print(E, N, z, repr(la), repr(lo), lat_dms(la), lon_dms(lo))
    print('# distance rows (p1 l1 p2 l2): wgs km, az; clarke km, az')
    for p1, l1, p2, l2 in [
        (dms(19, 26, 0), west(-99, 8, 0), dms(20, 40, 0), west(-103, 20, 0)),
        (dms(20, 40, 0), west(-103, 20, 0), dms(19, 26, 0), west(-99, 8, 0)),
        (dms(19, 26, 0), west(-99, 8, 0), dms(16, 45, 30), west(-93, 7, 0)),
        (dms(25, 40, 0), west(-100, 18, 0), dms(21, 0, 0), west(-86, 50, 0)),
        (dms(16, 45, 30), west(-93, 7, 0), dms(19, 26, 0), west(-99, 8, 0)),
        (dms(21, 0, 0), west(-86, 50, 0), dms(32, 31, 0), west(-117, 2, 0)),
        (dms(20, 0, 0), west(-100, 0, 0), dms(20, 0, 0), west(-101, 0, 0)),
        (dms(20, 0, 0), west(-100, 0, 0), dms(21, 0, 0), west(-100, 0, 0)),
    ]:
        w = distance(p1, l1, p2, l2, WGS)
        c = distance(p1, l1, p2, l2, CLARKE)
        print(repr(p1), repr(l1), repr(p2), repr(l2), repr(w[0]), repr(w[1]), text(w[0]),
              w[1] is not None and text(w[1]), repr(c[0]), text(c[0]))


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    cmd, args = argv[0], [float(a) for a in argv[1:5]]
    if cmd == 'forward':
        e, n = forward(args[0], args[1], args[2])
        print(repr(e), repr(n), shown(e), shown(n))
    elif cmd == 'inverse':
        la, lo = inverse(args[0], args[1], args[2])
        print(repr(la), repr(lo), lat_dms(la), lon_dms(lo))
    elif cmd == 'distance':
        ell = CLARKE if len(argv) > 5 and argv[5] == 'clarke' else WGS
        km, az = distance(args[0], args[1], args[2], args[3], ell)
        print(repr(km), repr(az), text(km), az is not None and text(az))
    elif cmd == 'search-double':
        for row in search_double()[:20]:
            print(row)
    elif cmd == 'tables':
        tables()
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
