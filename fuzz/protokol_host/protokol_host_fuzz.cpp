// What clients send a host in play: three connections (a person at seat 0, a person at
// seat 1 whose turn it is not, one holding seat 3 that a bot plays) on a table at the
// person's discard. The first
// byte picks, line by line, the connection each line comes from; whatever comes, the
// host's reader must neither crash nor leak, and the table must stay sound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/protokol/Ramki.h"
#include "engine/save/Walidacja.h"
#include "fuzz/protokol_wspolne/StolFuzz.h"

namespace {

struct KHostFuzz : KStolFuzz, IZdarzeniaHosta {
    // The table is dealt and played to the person once; each input starts from a copy.
    explicit KHostFuzz(const KRozgrywka* wzor = nullptr) {
        host.UstawSterownik(&okno);
        ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
        ustawienia.trybGracza = TrybGracza::host;
        ustawienia.menuEtap = EtapMenu::rozgrywka;
        for (auto& p : polaczenia) host.DodajPolaczenie(&p);
        if (wzor != nullptr)
            rekord = *wzor;
        else
            RozdajDoCzlowieka(*this, okno);
        rekord.gracze[1].typ = RodzajGracza::czlowiek;
        polaczenia[0].miejsce = 0;
        polaczenia[1].miejsce = 1;
        polaczenia[2].miejsce = 3;
        // play has started: the game was sent and every connection is in the game
        host.RozpocznijTransfer();
        for (int krok = 0; krok < 100 && !host.CzyTransferSkonczony(); ++krok) {
            if (host.KrokTransferu() || host.CzyTransferSkonczony()) continue;
            IPolaczenie& p = *host.Polaczenia()[static_cast<std::size_t>(host.AktualnyKlient())];
            host.CzytajLinie(p, TekstGotDataGame(p.sekcjaWToku));
        }
        for (auto& p : polaczenia) host.CzytajLinie(p, TekstInGame(p.nrKlienta) + "*");
    }
    bool CzyStolOtwarty() override { return otwarty; }
    bool otwarty = false;
    KPolaczenieFuzz polaczenia[3];
    KHostGry host{rekord, ustawienia, *this};
    TFOknoRozgrywka okno{rekord, ustawienia, konsola, los, zaznaczenie, reguly, widok, host};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    if (rozmiar == 0) return 0;
    static const KRozgrywka wzor = KHostFuzz().rekord;
    KHostFuzz h(&wzor);
    h.otwarty = dane[0] & 0x80;
    KBuforLinii bufor;
    std::vector<std::string> linie;
    bufor.Dodaj(std::string_view(reinterpret_cast<const char*>(dane) + 1, rozmiar - 1), linie);
    unsigned wybor = dane[0];
    for (std::size_t i = 0; i < linie.size(); ++i) {
        KPolaczenieFuzz& od = h.polaczenia[(wybor >> (i % 4 * 2)) % 3];
        if (od.przerwane || h.host.IndeksPolaczenia(&od) < 0) continue;
        if (!h.host.CzytajLinie(od, linie[i])) od.Przerwij();
        // the bots answer as the timers would make them
        for (int krok = 0; krok < 500 && h.okno.tmOpoznijBota.CzyWlaczony(); ++krok) h.okno.tmOpoznijBotaTimer();
        if (linie[i] == "#") h.host.KrokTransferu();
        if (linie[i] == "!") {
            h.host.UsunPolaczenie(&h.polaczenia[1]);
            h.host.KrokPytaniaONumery();
        }
    }
    // what was applied leaves a sound table
    const std::string blad = SprawdzRozgrywke(h.rekord);
    if (!blad.empty() && h.rekord.stan != StanRozgrywki::koniec) {
        std::fprintf(stderr, "unsound table: %s\n", blad.c_str());
        std::abort();
    }
    return 0;
}
