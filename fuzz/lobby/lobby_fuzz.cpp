// A host's answer to the lobby's question and the files the search reads: a row is either
// refused or listed within its ranges, and the neighbour table and the list file give
// only non-empty names, each once, whatever their bytes.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Nazwy.h"
#include "lobby/WierszStolu.h"
#include "lobby/Wyszukiwanie.h"
#include "protokol/Komunikaty.h"

namespace {

void Sprawdz(bool warunek) {
    if (!warunek) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
    for (const std::string& kawalek : KawalkiOdczytu(tekst)) {
        const std::vector<std::string> pola = PolaKawalka(kawalek);
        const std::array<std::string, 8> w = WierszPokoju(pola, "127.0.0.1");
        std::array<QString, 8> wiersz;
        for (std::size_t i = 0; i < w.size(); ++i) wiersz[i] = QString::fromStdString(w[i]);
        if (!SprawdzWierszStolu(wiersz)) continue;
        bool ok = false;
        const int partie = wiersz[3].toInt(&ok);
        Sprawdz(ok && partie >= 1 && partie <= 4);
        Sprawdz(wiersz[4] == QStringLiteral("∞") || (wiersz[4].toInt(&ok) <= 3600 && ok && wiersz[4].toInt() >= 0));
        Sprawdz(wiersz[6] == "0" || wiersz[6] == "1");
        Sprawdz(TypMahjongaZTekstu(wiersz[2].toStdString()).has_value());
        Sprawdz(!wiersz[0].isEmpty() && wiersz[0].size() <= MAKS_NAZWA_STOLU);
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
