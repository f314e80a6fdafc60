/*
 * Drives a single game without the setup screen. RozpocznijGrePojedyncza fills in the settings and
 * seats, seeds the random draw, runs the controller's set-up calls in order and starts play.
 * GrajDoZgloszenia then steps that controller by hand, firing bot delays directly, until the local
 * seat may claim.
 */
#include "app/GraPokazowa.h"

#include "app/SesjaGry.h"
#include "common/Losowanie.h"
#include "engine/Nazwy.h"
#include "app/OknoGlowne.h"

namespace {
constexpr int LOKALNY = 2;

// A claim is possible when any of the four lists of possible mahjongs, kongs, pungs or chows is
// non-empty.
bool CzyMozeZglosic(const KGracz& g) {
    return !g.mozliweMahjongi.empty() || !g.mozliweKongi.empty() || !g.mozliwePungi.empty() || !g.mozliweChowy.empty();
}
}  // namespace

void RozpocznijGrePojedyncza(TFOknoGlowne& okno, std::uint32_t ziarno, TypMahjonga zasady, int ilePartii) {
    KUstawienia& u = okno.ustawienia;
    u.setTypMahjonga = zasady;
    u.setIlePartii = ilePartii;
    u.setCzasRuchu = 0;
    u.menuTrybRozgrywki = TrybRozgrywki::pojedyncza;
    u.trybGracza = TrybGracza::host;
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        KGracz& g = okno.rozgrywka.gracze[s];
        g.typ = s == LOKALNY ? RodzajGracza::czlowiek : RodzajGracza::bot;
        g.poziom = s == LOKALNY ? PoziomBota::brak : PoziomBota::adept;
        g.nazwa = s == LOKALNY ? "Gracz" : NazwaBota(s % 3, PoziomBota::adept);
    }
    // The seed is set before the deal, so the same seed deals the same game.
    UstawZiarnoLosowania(ziarno);
    TFOknoRozgrywka& sterownik = *okno.sesja.sterownik;
    sterownik.InicjujGre();
    sterownik.InicjujRozgrywke();
    sterownik.NowaRozgrywka();
    okno.grafika.Inicjuj();
    okno.panRozgrywkaGL->show();
    okno.menuTypOknaStartowego = "rozgrywkowe";
    u.menuEtap = EtapMenu::rozgrywka;
    okno.setFocus();
    sterownik.RozpocznijRozgrywke();
    sterownik.Graj();
}

bool GrajDoZgloszenia(TFOknoGlowne& okno, int limit) {
    TFOknoRozgrywka& sterownik = *okno.sesja.sterownik;
    const KRozgrywka& r = okno.rozgrywka;
    for (int krok = 0; krok < limit; ++krok) {
        if (r.stan != StanRozgrywki::licytacja && r.stan != StanRozgrywki::odrzucanie &&
            r.stan != StanRozgrywki::dobieranie)
            return false;
        if (r.aktywnyGracz == LOKALNY) {
            const KGracz& g = r.gracze[LOKALNY];
            if (r.stan == StanRozgrywki::licytacja) {
                if (CzyMozeZglosic(g)) return true;
                sterownik.LicytujDalej();
            } else if (r.stan == StanRozgrywki::odrzucanie) {
                // Discards the tile just received, found by its number on the hand. When none was
                // received, or it is not found, the first slot is discarded.
                const int slot = r.otrzymany >= 0 ? g.NumerKamieniaNaRece(r.otrzymany) : 0;
                sterownik.OdrzucWybranyKamien(LOKALNY, slot >= 0 ? slot : 0);
            }
        } else if (sterownik.tmOpoznijBota.CzyWlaczony()) {
            sterownik.tmOpoznijBotaTimer();
        } else {
            sterownik.Graj();
        }
    }
    return false;
}
