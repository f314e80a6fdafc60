/*
 * Chooses AVX2 vectors only when the build enables them and the processor reports AVX2.
 */
#include "engine/analysis/SposobLiczenia.h"

KSposobLiczenia NajlepszySposobLiczenia() {
#ifdef QUORVANE_WEKTORY_AVX2
    // Fills in the processor facts that the supports check below reads.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return KSposobLiczenia::wektorami;
#endif
    return KSposobLiczenia::poKolei;
}
