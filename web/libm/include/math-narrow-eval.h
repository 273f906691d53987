/* Doubles are evaluated as doubles on both targets (FLT_EVAL_METHOD 0). */
#define math_narrow_eval(x) (x)
