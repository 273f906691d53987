/* What glibc's own build defines around its math sources, so that Debian's
   sources of the double functions compile on their own here: no aliases,
   no hidden symbols, no errno (the values are the same), and names of their
   own (glibc_names.h) so that they stand beside the C library's. */
#define _GNU_SOURCE 1
#define IS_IN(lib) 0
#define attribute_hidden
#define libc_hidden_proto(...)
#define libm_hidden_proto(...)
#define libm_hidden_def(name)
#define libc_hidden_def(name)
#define weak_alias(a, b)
#define strong_alias(a, b)
#define libm_alias_double(from, to)
#define libm_alias_double_other(from, to)
#define libm_alias_finite(from, to)
#define __glibc_unlikely(c) __builtin_expect ((c), 0)
#define __glibc_likely(c) __builtin_expect ((c), 1)
#define __set_errno(e) ((void) 0)
#define SECTION
#define LIBM_SVID_COMPAT 0
#ifndef __always_inline
# define __always_inline __inline __attribute__ ((__always_inline__))
#endif
#include "glibc_names.h"
