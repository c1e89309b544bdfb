/* Wine's <math.h> with the C99 functions it does not declare, which libc++'s <cmath> names.
   It sits between libc++'s headers and Wine's on the include path. */
#pragma clang system_header
#include_next <math.h>

#ifndef TINTARO_MSVC_MATH_H
#define TINTARO_MSVC_MATH_H

/* ucrtbase exports these. */
_ACRTIMP double __cdecl erfc(double);
_ACRTIMP float __cdecl erfcf(float);
_ACRTIMP double __cdecl nexttoward(double, long double);
_ACRTIMP float __cdecl nexttowardf(float, long double);

/* In this ABI long double is double, so each long double function is its double one, as
   Microsoft's own <math.h> defines them. */
_Static_assert(sizeof(long double) == sizeof(double), "long double is double in the MSVC ABI");
#define TINTARO_LONG_DOUBLE_1(f) \
  static __inline long double __cdecl f##l(long double x) { return f((double)x); }
#define TINTARO_LONG_DOUBLE_2(f) \
  static __inline long double __cdecl f##l(long double x, long double y) { return f((double)x, (double)y); }
TINTARO_LONG_DOUBLE_1(acos) TINTARO_LONG_DOUBLE_1(acosh) TINTARO_LONG_DOUBLE_1(asin)
TINTARO_LONG_DOUBLE_1(asinh) TINTARO_LONG_DOUBLE_1(atan) TINTARO_LONG_DOUBLE_1(atanh)
TINTARO_LONG_DOUBLE_1(cbrt) TINTARO_LONG_DOUBLE_1(ceil) TINTARO_LONG_DOUBLE_1(cos)
TINTARO_LONG_DOUBLE_1(cosh) TINTARO_LONG_DOUBLE_1(erf) TINTARO_LONG_DOUBLE_1(erfc)
TINTARO_LONG_DOUBLE_1(exp) TINTARO_LONG_DOUBLE_1(exp2) TINTARO_LONG_DOUBLE_1(expm1)
TINTARO_LONG_DOUBLE_1(fabs) TINTARO_LONG_DOUBLE_1(floor) TINTARO_LONG_DOUBLE_1(lgamma)
TINTARO_LONG_DOUBLE_1(log) TINTARO_LONG_DOUBLE_1(log10) TINTARO_LONG_DOUBLE_1(log1p)
TINTARO_LONG_DOUBLE_1(log2) TINTARO_LONG_DOUBLE_1(logb) TINTARO_LONG_DOUBLE_1(nearbyint)
TINTARO_LONG_DOUBLE_1(sin) TINTARO_LONG_DOUBLE_1(sinh) TINTARO_LONG_DOUBLE_1(sqrt)
TINTARO_LONG_DOUBLE_1(tan) TINTARO_LONG_DOUBLE_1(tanh) TINTARO_LONG_DOUBLE_1(tgamma)
TINTARO_LONG_DOUBLE_2(atan2) TINTARO_LONG_DOUBLE_2(fdim) TINTARO_LONG_DOUBLE_2(fmax)
TINTARO_LONG_DOUBLE_2(fmin) TINTARO_LONG_DOUBLE_2(fmod) TINTARO_LONG_DOUBLE_2(hypot)
TINTARO_LONG_DOUBLE_2(nextafter) TINTARO_LONG_DOUBLE_2(pow) TINTARO_LONG_DOUBLE_2(remainder)
#undef TINTARO_LONG_DOUBLE_1
#undef TINTARO_LONG_DOUBLE_2
static __inline int __cdecl ilogbl(long double x) { return ilogb((double)x); }
static __inline long double __cdecl frexpl(long double x, int *e) { return frexp((double)x, e); }
static __inline long double __cdecl ldexpl(long double x, int e) { return ldexp((double)x, e); }
static __inline long double __cdecl scalbnl(long double x, int e) { return scalbn((double)x, e); }
static __inline long double __cdecl scalblnl(long double x, long e) { return scalbln((double)x, e); }
static __inline long double __cdecl nexttowardl(long double x, long double y) { return nexttoward((double)x, y); }
static __inline long double __cdecl remquol(long double x, long double y, int *q) { return remquo((double)x, (double)y, q); }
static __inline long double __cdecl modfl(long double x, long double *i) {
  double whole; double fraction = modf((double)x, &whole); *i = whole; return fraction;
}
#endif
