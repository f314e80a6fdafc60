#pragma once
// A few hot readings of the record are written twice: an entry at a time, and with the
// processor's 32-byte (AVX2) vectors. Both give the same answers; the way is chosen once,
// by what the processor has.

#include "engine/Bity.h"

enum class KSposobLiczenia { poKolei, wektorami };

// AVX2 vectors where this build and this processor have them, else an entry at a time.
KSposobLiczenia NajlepszySposobLiczenia();
