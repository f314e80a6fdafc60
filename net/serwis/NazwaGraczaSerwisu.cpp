#include "serwis/NazwaGraczaSerwisu.h"

#include "Nazwy.h"

QString NazwaGraczaSerwisu(const QString& nazwa, std::string_view typ, int nrGracza, std::string_view poziom)
{
    if (typ == "czlowiek")
        return nazwa;
    // An unknown level has the index 255, so it shows as 256.
    return QStringLiteral("b%1%2").arg(nrGracza).arg(IndexPoziomu(poziom) + 1);
}
