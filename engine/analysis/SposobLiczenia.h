#pragma once
// A few hot readings of the record are written twice: an entry at a time, and with the
// processor's 32-byte (AVX2) vectors. Both give the same answers; the way is chosen once,
// by what the processor has.

// The build has the vector code (GCC or Clang on x86-64).
#if defined(__GNUC__) && defined(__x86_64__)
#define QUORVANE_WEKTORY_AVX2 1
#endif

enum class KSposobLiczenia { poKolei, wektorami };

// AVX2 vectors where this build and this processor have them, else an entry at a time.
KSposobLiczenia NajlepszySposobLiczenia();
