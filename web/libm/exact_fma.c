/* a × b + c rounded once, as a fused multiply-add instruction gives it, for
   a target that has none (WebAssembly): Dekker's exact product, Knuth's
   exact sum, and the rounding to odd of S. Boldo and G. Melquiond, "Emulation
   of FMA and correctly-rounded sums: proved algorithms using rounding to
   odd", IEEE Transactions on Computers 57 (2008). Where an operand is so
   large or so small that a step could overflow or underflow, the C library's
   fma, which is exact but slower, takes over. */
#include <math.h>
#include <stdint.h>
#include <string.h>

static inline uint64_t bits (double x) { uint64_t u; memcpy (&u, &x, 8); return u; }
static inline double from_bits (uint64_t u) { double x; memcpy (&x, &u, 8); return x; }

double tirasol_exact_fma (double a, double b, double c)
{
  /* Biased exponents: a and b within 2^±400 of 1, c within 2^±800 (or 0). */
  const uint64_t ea = (bits (a) >> 52) & 0x7ff, eb = (bits (b) >> 52) & 0x7ff, ec = (bits (c) >> 52) & 0x7ff;
  if (ea - 623u > 800u || eb - 623u > 800u || (ec - 223u > 1600u && c != 0))
    return fma (a, b, c);

  /* uh + ul = a b exactly: each factor split in two halves of 26 bits. */
  const double split = 134217729.0; /* 2^27 + 1 */
  const double ta = split * a, ah = ta - (ta - a), al = a - ah;
  const double tb = split * b, bh = tb - (tb - b), bl = b - bh;
  const double uh = a * b;
  const double ul = ((ah * bh - uh) + ah * bl + al * bh) + al * bl;

  /* th + tl = c + uh exactly. */
  const double th = c + uh;
  const double cb = th - c;
  const double tl = (c - (th - cb)) + (uh - cb);

  /* v = tl + ul rounded to odd: where the sum is inexact, of the two doubles
     around it the one whose last bit is 1. */
  double v = tl + ul;
  const double vb = v - tl;
  const double ve = (tl - (v - vb)) + (ul - vb);
  if (ve != 0 && (bits (v) & 1) == 0)
    v = from_bits (bits (v) + (((ve > 0) == (v > 0)) ? 1 : (uint64_t) -1));

  return th + v;
}
