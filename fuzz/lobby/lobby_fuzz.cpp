// A host's answer to the lobby's question and the files the search reads: a table is either
// refused or kept within its ranges, and the neighbour table and the list file give
// only non-empty names, each once, whatever their bytes.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/Nazwy.h"
#include "net/lobby/WierszStolu.h"
#include "net/lobby/Wyszukiwanie.h"
#include "net/protokol/Komunikaty.h"

namespace {

void Sprawdz(bool warunek) {
    if (!warunek) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
    for (const std::string& kawalek : KawalkiOdczytu(tekst)) {
        const std::optional<KPokoj> pokoj = CzytajPokoj(PolaKawalka(kawalek));
        if (!pokoj) continue;
        const KStolWSieci s = StolZPokoju(*pokoj, "127.0.0.1");
        Sprawdz(s.ilePartii >= 1 && s.ilePartii <= 4);
        Sprawdz(s.czasRuchu >= 0 && s.czasRuchu <= 3600);
        Sprawdz(s.ileLudzi >= 0 && s.ileLudzi <= 4);
        Sprawdz(s.rodzaj == 0 || s.rodzaj == 1);
        Sprawdz(TypMahjongaZTekstu(pokoj->reguly) == s.reguly);
        Sprawdz(!s.nazwa.isEmpty() && s.nazwa.size() <= MAKS_NAZWA_STOLU);
        const std::array<QString, 8> komorki = KomorkiStolu(s);
        Sprawdz(komorki[4] == QStringLiteral("∞") || komorki[4].toInt() == s.czasRuchu);
        Sprawdz(komorki[5] == QString::number(s.ileLudzi) + "/4");
    }
    static QTemporaryDir folder;
    const QString plik = folder.filePath("dane");
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(tekst.data(), static_cast<qint64>(tekst.size()));
    f.close();
    const QStringList adresy = KKandydaciSasiedzi(plik, plik).Kandydaci("127.0.0.1");
    for (const QString& a : adresy) Sprawdz(!a.isEmpty() && adresy.count(a) == 1);
    return 0;
}
