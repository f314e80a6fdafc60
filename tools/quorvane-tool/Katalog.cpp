// quorvane-tool catalogue: every catalogue row as numer|nazwa|odmiany|p0|p1|p2|p3|opis.
#include "engine/scoring/KatalogPremii.h"
#include "tools/quorvane-tool/Polecenia.h"

// Writes katalogPremii in its own order, one '|'-separated field per entry of punkty after the
// variants text; any argument at all is refused with exit code 2.
int PolecenieCatalogue(std::span<const std::string_view> argumenty, std::ostream& out, std::ostream& err) {
    if (!argumenty.empty()) {
        err << "quorvane-tool catalogue: takes no arguments\n";
        return kodZlychArgumentow;
    }
    for (const KWpisPremii& p : katalogPremii) {
        out << p.numer << '|' << p.nazwa << '|' << p.odmiany.Tekst();
        for (const int punkty : p.punkty) out << '|' << punkty;
        out << '|' << p.opis << '\n';
    }
    return 0;
}
