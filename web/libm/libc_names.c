/* The C library's names for the double functions compiled from glibc, so
   that the program and GeographicLib call them in place of the C library's
   own (in WebAssembly, musl's). */
#define _GNU_SOURCE 1
#include <math.h>

double tirasol_glibc_sin (double), tirasol_glibc_cos (double), tirasol_glibc_tan (double);
double tirasol_glibc_atan (double), tirasol_glibc_atan2 (double, double), tirasol_glibc_pow (double, double);
double tirasol_glibc_exp (double), tirasol_glibc_log (double), tirasol_glibc_log1p (double);
double tirasol_glibc_expm1 (double), tirasol_glibc_asinh (double), tirasol_glibc_atanh (double);
double tirasol_glibc_sinh (double), tirasol_glibc_cosh (double), tirasol_glibc_tanh (double);
double tirasol_glibc_hypot (double, double), tirasol_glibc_cbrt (double);
void tirasol_glibc_sincos (double, double *, double *);

double sin (double x) { return tirasol_glibc_sin (x); }
double cos (double x) { return tirasol_glibc_cos (x); }
void sincos (double x, double *s, double *c) { tirasol_glibc_sincos (x, s, c); }
double tan (double x) { return tirasol_glibc_tan (x); }
double atan (double x) { return tirasol_glibc_atan (x); }
double atan2 (double y, double x) { return tirasol_glibc_atan2 (y, x); }
double pow (double x, double y) { return tirasol_glibc_pow (x, y); }
double exp (double x) { return tirasol_glibc_exp (x); }
double log (double x) { return tirasol_glibc_log (x); }
double log1p (double x) { return tirasol_glibc_log1p (x); }
double expm1 (double x) { return tirasol_glibc_expm1 (x); }
double asinh (double x) { return tirasol_glibc_asinh (x); }
double atanh (double x) { return tirasol_glibc_atanh (x); }
double sinh (double x) { return tirasol_glibc_sinh (x); }
double cosh (double x) { return tirasol_glibc_cosh (x); }
double tanh (double x) { return tirasol_glibc_tanh (x); }
double hypot (double x, double y) { return tirasol_glibc_hypot (x, y); }
double cbrt (double x) { return tirasol_glibc_cbrt (x); }
