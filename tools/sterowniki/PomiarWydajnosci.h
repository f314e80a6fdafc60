#pragma once
// The measurement driver of bench/start (quorvane-pomiar start|stol): with "start" the real
// game prints when its start menu was first drawn and its peak memory, then ends; with
// "stol" it starts a single game, waits on the player's turn and prints the CPU the idle
// table used over ten seconds and the peak memory, then ends.
// Lines go to standard output as "key value".
#include <QString>
#include <optional>

enum class TrybPomiaru { start, stol };

// The mode named by the driver's argument; none for another word.
std::optional<TrybPomiaru> TrybPomiaruZeSlowa(const QString& slowo);

// Call before the start-up steps: the start menu may be drawn during them.
void PrzygotujPomiar(TrybPomiaru tryb);

// A memory figure of this process in kB as the kernel counts it: "VmHWM" the peak resident
// memory, "VmRSS" the resident memory now; -1 when it cannot be read.
long long PamiecProcesuKb(const char* pole);
