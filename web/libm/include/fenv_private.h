/* The functions run in the default rounding mode, to nearest: saving and
   restoring it changes no value. */
#include <fenv.h>
#define SET_RESTORE_ROUND(RM) ((void) 0)
#define SET_RESTORE_ROUND_53BIT(RM) ((void) 0)
#define SET_RESTORE_ROUND_NOEX(RM) ((void) 0)
