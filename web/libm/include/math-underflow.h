/* glibc raises the underflow exception here; the values are the same
   without. */
#include <math-barriers.h>
#define math_check_force_underflow(x) ((void) 0)
#define math_check_force_underflow_nonneg(x) ((void) 0)
#define math_check_force_underflow_complex(x) ((void) 0)
