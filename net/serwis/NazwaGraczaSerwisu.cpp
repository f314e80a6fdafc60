#include "net/serwis/NazwaGraczaSerwisu.h"

QString NazwaGraczaSerwisu(const QString& nazwa, RodzajGracza typ, int nrGracza, PoziomBota poziom) {
    if (typ == RodzajGracza::czlowiek) return nazwa;
    // A level no game's bot has shows as 256, as the service has always been told.
    return QStringLiteral("b%1%2").arg(nrGracza).arg(CzyPoziomGry(poziom) ? static_cast<int>(poziom) + 1 : 256);
}
