/* Which operations call the compiler's builtin. For these exact operations
   the value is the same either way. */
#define USE_NEARBYINT_BUILTIN 0
#define USE_RINT_BUILTIN 0
#define USE_FLOOR_BUILTIN 0
#define USE_CEIL_BUILTIN 0
#define USE_TRUNC_BUILTIN 0
#define USE_ROUND_BUILTIN 0
#define USE_ROUNDEVEN_BUILTIN 0
#define USE_COPYSIGN_BUILTIN 1
#define USE_SQRT_BUILTIN 0
#define USE_FMA_BUILTIN 0
#define USE_FMAX_BUILTIN 0
#define USE_FMIN_BUILTIN 0
#define USE_FABS_BUILTIN 1
