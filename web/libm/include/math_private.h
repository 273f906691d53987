/* The words of a double, as glibc's math sources read and write them, and
   the functions they call of each other. */
#ifndef TIRASOL_MATH_PRIVATE_H
#define TIRASOL_MATH_PRIVATE_H

#include <stdint.h>
#include <string.h>

static inline uint64_t tirasol_double_bits (double d) { uint64_t u; memcpy (&u, &d, 8); return u; }
static inline double tirasol_bits_double (uint64_t u) { double d; memcpy (&d, &u, 8); return d; }

#define EXTRACT_WORDS(hi, lo, d)                               \
  do { uint64_t w_ = tirasol_double_bits (d);                  \
       (hi) = (uint32_t) (w_ >> 32); (lo) = (uint32_t) w_; } while (0)
#define GET_HIGH_WORD(i, d) do { (i) = (uint32_t) (tirasol_double_bits (d) >> 32); } while (0)
#define GET_LOW_WORD(i, d) do { (i) = (uint32_t) tirasol_double_bits (d); } while (0)
#define EXTRACT_WORDS64(i, d) do { (i) = tirasol_double_bits (d); } while (0)
#define INSERT_WORDS(d, hi, lo)                                                \
  do { (d) = tirasol_bits_double (((uint64_t) (uint32_t) (hi) << 32) | (uint32_t) (lo)); } while (0)
#define INSERT_WORDS64(d, i) do { (d) = tirasol_bits_double (i); } while (0)
#define SET_HIGH_WORD(d, v)                                                       \
  do { (d) = tirasol_bits_double (((uint64_t) (uint32_t) (v) << 32)             \
                                  | (uint32_t) tirasol_double_bits (d)); } while (0)
#define SET_LOW_WORD(d, v)                                                        \
  do { (d) = tirasol_bits_double ((tirasol_double_bits (d) & 0xffffffff00000000ULL) \
                                  | (uint32_t) (v)); } while (0)

extern double __ieee754_exp (double);
extern double __ieee754_log (double);
extern double __ieee754_atan2 (double, double);
extern double __ieee754_sinh (double);
extern double __ieee754_cosh (double);
extern double __ieee754_atanh (double);
extern double __ieee754_hypot (double, double);
extern double __ieee754_pow (double, double);
extern double __log1p (double);
extern double __expm1 (double);
extern double __sin (double);
extern double __cos (double);
extern int __branred (double, double *, double *);

#endif
