// A profiles file of any bytes, read, and when it loads changed as the program changes it:
// a setting written with text taken from the input (any characters), a profile added and
// one removed. A file that loaded must load again after every change, and a setting must
// read back as written, less the characters the file cannot hold.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "app/PlikProfili.h"

namespace {

void Wymagaj(bool warunek) {
    if (!warunek) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    static const QString folder = [] {
        const QString f = QDir::tempPath() + "/quorvane-fuzz-profile-" + QString::number(getpid());
        QDir().mkpath(f);
        return f;
    }();
    const QString plik = folder + "/profiles.xml";
    // The last bytes, up to 24 of them, are the text to write (as UTF-16 code units, so any
    // character, surrogate halves alone included, can come); the rest is the file.
    const std::size_t dlugoscTekstu = std::min<std::size_t>(rozmiar / 4, 24) & ~std::size_t{1};
    const std::size_t dlugoscPliku = rozmiar - dlugoscTekstu;
    {
        QFile f(plik);
        Wymagaj(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char*>(dane), static_cast<qint64>(dlugoscPliku));
    }
    QString tekst;
    for (std::size_t i = dlugoscPliku; i + 1 < rozmiar; i += 2)
        tekst += QChar(static_cast<char16_t>(dane[i] | dane[i + 1] << 8));

    const auto lista = WczytajListeProfili(plik);
    if (!lista) return 0;
    const QString nazwa = lista->empty() || lista->front().isEmpty() ? QString("nowy") : lista->front().front();
    for (int nr = 0; nr < liczbaUstawienGracza; ++nr) XMLPobierzUstawienieGracza(plik, nazwa, nr);

    if (XMLZmienUstawienieGracza(plik, nazwa, usLoginGracza, tekst) == WynikZmiany::Zapisano) {
        Wymagaj(WczytajListeProfili(plik).has_value());
        const QString czysty = BezZnakowSpozaXml(tekst);
        if (!czysty.isEmpty()) Wymagaj(XMLPobierzUstawienieGracza(plik, nazwa, usLoginGracza) == czysty);
    }
    const QString nowa = BezZnakowSpozaXml(tekst).trimmed().isEmpty() ? QString("gracz") : tekst;
    if (DodajProfil(plik, UstawieniaNowegoProfilu(nowa, tekst, "", "")) == WynikZmiany::Zapisano) {
        const auto poDodaniu = WczytajListeProfili(plik);
        Wymagaj(poDodaniu.has_value());
        Wymagaj(poDodaniu->back().value(usNazwa) == BezZnakowSpozaXml(nowa));
    }
    if (UsunProfil(plik, nazwa) == WynikZmiany::Zapisano) Wymagaj(WczytajListeProfili(plik).has_value());
    return 0;
}
