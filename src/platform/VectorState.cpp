/*
 * Runs vzeroupper from a function compiled for AVX by itself, reached only when the processor
 * reports AVX.
 */
#include "platform/VectorState.h"

#if defined(__x86_64__)
#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void zeroUpperHalves()
{
    _mm256_zeroupper();
}

} // namespace
#endif

void ClearUpperVectorState()
{
#if defined(__x86_64__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        zeroUpperHalves();
#endif
}
