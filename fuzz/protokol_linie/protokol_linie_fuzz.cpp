// Bytes from a peer, in reads of any size: cutting them into lines, each line into pieces
// and fields, reading every piece against the message table for each side and every field
// as game data must neither crash nor leak, and the limits must hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/protokol/DaneGry.h"
#include "net/protokol/Komunikaty.h"
#include "net/protokol/Ramki.h"
#include "net/protokol/TabelaKomunikatow.h"
#include "engine/save/Walidacja.h"

namespace {

// A piece read as a message by one side: a kind it takes is the side's own, with at least
// its fields and its checked number within range.
void CzytajJakoKomunikat(const std::vector<std::string>& pola) {
    for (const Strona s : {Strona::host, Strona::klient, Strona::lobby}) {
        KKomunikat k;
        const WynikOdczytu w = CzytajKomunikat(s, pola, k);
        if (w != WynikOdczytu::komunikat) continue;
        const KOpisKomunikatu& o = *k.opis;
        if (o.odbiorca != s || k.pola.size() < o.minPol) std::abort();
        if (o.pole.typ == KPoleKomunikatu::Typ::liczba && (k.liczba < o.pole.min || k.liczba > o.pole.max))
            std::abort();
    }
}

}  // namespace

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
            CzytajJakoKomunikat(pola);
            CzytajPokoj(pola);
            OczyscNazwe(k);
        }
    }
    return 0;
}
