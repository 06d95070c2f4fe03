#pragma once

// Whether the upper halves of the 256-bit vector registers are in use, as the
// processor reports it (XGETBV with ECX=1, bit 2), and a way to put them in use.
namespace VectorStateProbe {

#if defined(__x86_64__)
inline bool available()
{
    if (!__builtin_cpu_supports("avx"))
        return false;
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    __asm__ volatile("cpuid" : "=a"(eax), "=b"(ebx), "=c"(ecx), "=d"(edx) : "a"(0xD), "c"(1));
    return (eax & 0x4) != 0;
}

inline bool upperHalvesInUse()
{
    unsigned int low = 0;
    unsigned int high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & 0x4) != 0;
}

// What the toolkit's hash leaves behind: a 256-bit write and no clearing.
inline void putUpperHalvesInUse()
{
    __asm__ volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
}
#else
inline bool available()
{
    return false;
}
inline bool upperHalvesInUse()
{
    return false;
}
inline void putUpperHalvesInUse()
{ }
#endif

} // namespace VectorStateProbe
