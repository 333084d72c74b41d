// AVX2 code for x86 processors: compiled into functions of their own (KIV_TARGET_AVX2, where
// KIV_HAVE_AVX2 is defined) and chosen at run time where the processor has it.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define KIV_HAVE_AVX2 1
#define KIV_TARGET_AVX2 __attribute__((target("avx2")))
#endif

// Whether the processor runs the AVX2 code; false where none is built. Asked once.
inline bool ProcessorHasAvx2() {
#if defined(KIV_HAVE_AVX2)
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
#else
    return false;
#endif
}
