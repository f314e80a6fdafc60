// Bytes from a peer, in reads of any size: cutting them into lines, each line into pieces
// and fields, and reading every field as game data must neither crash nor leak, and the
// limits must hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "protokol/DaneGry.h"
#include "protokol/Komunikaty.h"
#include "protokol/Ramki.h"
#include "save/Walidacja.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    if (rozmiar == 0) return 0;
    // the first byte sets the size of the reads
    const std::size_t krok = dane[0] % 64 + 1;
    const std::string_view bajty(reinterpret_cast<const char*>(dane) + 1, rozmiar - 1);
    KBuforLinii bufor;
    std::vector<std::string> linie;
    for (std::size_t i = 0; i < bajty.size(); i += krok) {
        if (!bufor.Dodaj(bajty.substr(i, krok), linie)) break;
        if (bufor.Oczekujace() > MAKS_DLUGOSC_LINII + 1) std::abort();
    }
    for (const std::string& l : linie) {
        if (l.size() > MAKS_DLUGOSC_LINII || l.find("\r\n") != std::string::npos) std::abort();
        for (const std::string& k : KawalkiOdczytu(l)) {
            const std::vector<std::string> pola = PolaKawalka(k);
            if (pola.empty()) std::abort();
            const KPolaDanych dane(pola);
            for (const std::string& p : pola) {
                const std::string klucz = p.substr(0, p.find(':'));
                if (PobierzWartoscDanych(klucz, pola) != dane.Wartosc(klucz)) std::abort();
                try {
                    if (PobierzLiczbeDanych(klucz, pola) != dane.Liczba(klucz)) std::abort();
                } catch (const KBladDanych&) {}
            }
            WierszPokoju(pola, "127.0.0.1");
            OczyscNazwe(k);
        }
    }
    return 0;
}
