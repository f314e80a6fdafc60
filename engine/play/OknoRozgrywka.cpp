#include "engine/play/OknoRozgrywka.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>

#include "engine/Nazwy.h"
#include "engine/play/WalidatorRuchow.h"
#include "engine/scoring/Punktacja.h"

namespace {
constexpr int LICZBA_LICYTACJI = 3;  // every seat but the discarder bids once

// Seat types are read at every step.
bool CzyBot(const KGracz& g) { return g.typ == RodzajGracza::bot; }

// A number as decimal text, kept on the stack: most move lines carry one.
class KLiczba {
public:
    explicit KLiczba(int n)
        : dlugosc_(static_cast<std::size_t>(std::to_chars(cyfry_, cyfry_ + sizeof cyfry_, n).ptr - cyfry_)) {}
    operator std::string_view() const { return {cyfry_, dlugosc_}; }

private:
    char cyfry_[12];
    std::size_t dlugosc_;
};

// A bid into the record: the discard's list of bids and the seat's own. A pass, most bids,
// is written from the literal, whose length is known here: no library copy is called.
void DodajLicytacje(KRozgrywka& r, int gracz, std::string_view uklad) {
    std::string& licytuje = r.gracze[gracz].licytuje;
    if (uklad == "pas") {
        r.licytacja.emplace_back("pas");
        licytuje = "pas";
    } else {
        r.licytacja.emplace_back(uklad);
        licytuje = uklad;
    }
}

// The tile in the seat's last hand slot that holds a concealed tile, -1 when none does.
int OstatniZakryty(const KRozgrywka& r, int gracz) {
    const KGracz& g = r.gracze[gracz];
    for (int slot = SLOTY_REKI - 1; slot >= 0; --slot)
        if (const int nr = g.reka[slot]; nr >= 0 && r.kamienie[nr].stan == Stan::zakr) return nr;
    return -1;
}

}  // namespace

void KZapisRuchu::DopiszLinie(std::string& tekst) const {
    const KLiczba nr(gracz);
    const std::string_view n = nr;
    const KLiczba liczbaArgumentu(liczba);
    const std::string_view a = czyLiczba ? std::string_view(liczbaArgumentu) : argument;
    const std::size_t od = tekst.size();
    tekst.resize(od + polecenie.size() + n.size() + a.size() + 2);
    char* p = tekst.data() + od;
    p = std::copy(polecenie.begin(), polecenie.end(), p);
    *p++ = ';';
    p = std::copy(n.begin(), n.end(), p);
    *p++ = ';';
    std::copy(a.begin(), a.end(), p);
}

std::string KZapisRuchu::Linia() const {
    std::string linia;
    DopiszLinie(linia);
    return linia;
}

TFOknoRozgrywka::TFOknoRozgrywka(KRozgrywka& rozgrywka, const KUstawienia& ustawienia, KKonsola& konsola,
                                 KZrodloLosowe& los, KZaznaczenie& zaznaczenie, IRegulyGry& reguly,
                                 IWidokRozgrywki& widok, ISiecRozgrywki& siec)
    : KRozdanie(rozgrywka, ustawienia, konsola, los, zaznaczenie, tmRozgrywka),
      boty(rozgrywka, ustawienia, reguly, los),
      reguly_(reguly),
      widok_(widok),
      siec_(siec) {}

void TFOknoRozgrywka::InicjujRozgrywke() {
    KRozdanie::InicjujRozgrywke();
    czyKonczyPartie_ = false;
}

void TFOknoRozgrywka::RysujPlansze() { widok_.RysujPlansze(); }

void TFOknoRozgrywka::Zapisz(std::string_view polecenie, int gracz, std::string_view argument) {
    if (!przyRuchu) return;
    przyRuchu(KZapisRuchu{polecenie, gracz, argument});
}

void TFOknoRozgrywka::Zapisz(std::string_view polecenie, int gracz, int liczba) {
    if (przyRuchu) przyRuchu(KZapisRuchu{polecenie, gracz, {}, liczba, true});
}

bool TFOknoRozgrywka::Rozeslij(std::string_view polecenie, int gracz, std::string_view argument) {
    if (!CzySiec() || !CzyHost()) return true;
    return siec_.UaktualnijDaneGryKlientom(KZapisRuchu{polecenie, gracz, argument}.Linia());
}

bool TFOknoRozgrywka::Rozeslij(std::string_view polecenie, int gracz, int liczba) {
    // the number becomes text only when clients are to hear of the move
    if (!CzySiec() || !CzyHost()) return true;
    return Rozeslij(polecenie, gracz, KLiczba(liczba));
}

void TFOknoRozgrywka::OpoznijGdyBot() {
    if (CzyBot(rozgrywka_.gracze[rozgrywka_.aktywnyGracz])) czyOpoznicBota = true;
}

void TFOknoRozgrywka::Graj() {
    const KRozgrywka& r = rozgrywka_;
    // A finished hand is scored once: nothing that runs while its end is shown (a timer,
    // a network event in a dialog's event loop) may step it again.
    const StanRozgrywki stan = r.stan;
    if (czyKonczyPartie_ || stan == StanRozgrywki::koniec) return;
    if (czyOpoznicBota && CzyBot(r.gracze[r.aktywnyGracz]) && stan != StanRozgrywki::dobieranie && CzyHost()) {
        OpoznijBota();
        return;
    }
    Krok(stan);
}

void TFOknoRozgrywka::Krok(StanRozgrywki stan) {
    KRozgrywka& r = rozgrywka_;
    const int w = r.aktywnyGracz;
    r.czyGraZapisana = false;
    // the state as it is after the wall check; the win flags below leave it as it is
    StanRozgrywki krok = stan;
    if (stan != StanRozgrywki::mahjong && CzyKoniecMuru()) {
        r.stan = StanRozgrywki::gulasz;
        krok = StanRozgrywki::gulasz;
    }
    reguly_.UstawSytuacjeWygranej(r);

    switch (krok) {
        case StanRozgrywki::dobieranie:
            RysujPlansze();
            // The wall's end was asked above and the answer was no; setting the win flags and
            // drawing the table move no tile, so the draw does not ask again.
            if (DobierzPoKoncuMuru(w) >= 0) {
                r.odrzucony = -1;
                r.stan = StanRozgrywki::odrzucanie;
                Zapisz("DOBIERZ", w, r.otrzymany);
                Graj();
            } else if (r.stan == StanRozgrywki::gulasz) {
                // nothing more can come from the wall: the hand ends drawn instead of waiting
                Graj();
            }
            break;
        case StanRozgrywki::licytacja: Licytacja(); break;
        case StanRozgrywki::odrzucanie: Odrzucanie(); break;
        case StanRozgrywki::gulasz:
        case StanRozgrywki::mahjong: KoniecPartii(); break;
        default: break;
    }
}

void TFOknoRozgrywka::Licytacja() {
    KRozgrywka& r = rozgrywka_;
    const int w = r.aktywnyGracz;
    const bool poLicytacji = r.licytacja.size() >= LICZBA_LICYTACJI;
    const bool czyBot = CzyBot(r.gracze[w]);
    // A bot's lists are read only where it acts: its bid reads the four lists of melds it
    // may claim, and its discard and own declarations follow an analysis of their own.
    // The bots, the move validator, the table input and the time-out moves read the active
    // seat's lists only, the table and the time-out moves a person's only, and a seat is
    // analysed first thing whenever it becomes the active one in bidding or discarding.
    // The arbitration reads the winning bidder's lists (PokazZakrytyUklad,
    // UstawSytuacjeWygranej), never the discarder's. Saved games, the network and the
    // simulator's checks hold no lists. So a bot bidding gets the four lists alone, and a
    // bot discarder, active again once the three bids are in, no analysis at all, unless
    // the analysis leaves a trace on the console.
    // Only the first bidder, the seat after the discarder, may chow.
    if (!czyBot)
        reguly_.ZnajdzMozliweUklady(r, w, r.odrzucony, r.licytacja.empty());
    else if (!poLicytacji)
        reguly_.ZnajdzUkladyDoLicytacji(r, w, r.odrzucony, r.licytacja.empty());
    else if (reguly_.CzyAnalizaZostawiaSlad())
        reguly_.ZnajdzMozliweUklady(r, w, r.odrzucony, false);
    RysujPlansze();
    if (poLicytacji) {
        Arbitraz();
        return;
    }
    if (!CzyHost()) return;
    if (czyBot) {
        const std::string bid = boty.WybierzLicytacjeBota(w);
        if (Rozeslij("ZGLOS_UKLAD", w, bid)) ZglosUklad(w, bid);
    } else if (CzySiec()) {
        siec_.WykonajBuforKlientom();
    }
}

void TFOknoRozgrywka::Odrzucanie() {
    KRozgrywka& r = rozgrywka_;
    const int w = r.aktywnyGracz;
    // A win now counts as self-drawn only when the seat got here by a draw or the deal;
    // right after a claimed chow or pung it is a win on that discard.
    r.czyWygranaZMuru = r.otrzymany >= 0 || r.graczOdrzucajacy < 0;
    // A bot on its own turn reads mozliweMahjongi and mozliweKongi for a declaration and the
    // kinds of its melds for the discard, nothing more. Its mozliweUklady, mozliwePary,
    // mozliwePungi and mozliweChowy are read by nobody before its next analysis: the move
    // validator reads only the two lists at a discard and the four a bid takes in bidding,
    // which the seat's analysis for its bid refills; riichi, a pung upgrade and a self-drawn
    // kong read no list; the table, the time-out moves and the demonstration game read a
    // person's; saved games, the network, the simulator's checks and the command-line tool
    // hold no seat's lists. A console that records still gets the full analysis.
    if (CzyBot(r.gracze[w]))
        reguly_.ZnajdzUkladyWlasne(r, w, r.odrzucony);
    else
        reguly_.ZnajdzMozliweUklady(r, w, r.odrzucony, false);
    RysujPlansze();
    if (!CzyHost()) return;
    if (!CzyBot(r.gracze[w])) {
        if (CzySiec()) siec_.WykonajBuforKlientom();
        return;
    }
    const std::string d = boty.WybierzDeklaracjeBota(w);
    if (d.empty()) {
        const int s = boty.WybierzKamienBota(w);
        if (Rozeslij("ODRZUC_KAMIEN", w, s)) OdrzucWybranyKamien(w, s);
    } else if (TypUkladu(d) == UKLAD_MAHJONG) {
        if (Rozeslij("ZGLOS_UKLAD", w, d)) ZglosUklad(w, d);
    } else if (TypUkladu(d) == UKLAD_KONG) {
        if (Rozeslij("POKAZ_SELF_KONG", w, d)) PokazSelfKong(w, d);
    }
}

void TFOknoRozgrywka::Arbitraz() {
    KRozgrywka& r = rozgrywka_;
    std::array<int, LICZBA_LICYTACJI> typy{};  // each bid's meld type, read once
    for (int i = 0; i < LICZBA_LICYTACJI; ++i) typy[i] = TypUkladu(r.licytacja[i]);
    int n = -1;
    for (int typ : {UKLAD_MAHJONG, UKLAD_KONG, UKLAD_PUNG}) {
        for (int i = 0; i < LICZBA_LICYTACJI && n < 0; ++i)
            if (typy[i] == typ) n = i;
        if (n >= 0) break;
    }
    if (n < 0 && typy[0] == UKLAD_CHOW) n = 0;
    Zapisz("ARBITRAZ", r.aktywnyGracz, n);

    if (n < 0) {
        r.licytacja.clear();
        for (KGracz& g : r.gracze) g.licytuje.clear();
        NastepnyGracz();
        r.stan = StanRozgrywki::dobieranie;
        r.kamienie[r.odrzucony].stan = Stan::mar;
        // A full dead list (only a damaged record has one) keeps what it holds: the discard
        // is not written past its end.
        const int wolne = r.PierwszeWolneMartwe();
        if (wolne < LICZBA_KAMIENI) r.martwe[wolne] = r.odrzucony;
        r.odrzucony = -1;
        OpoznijGdyBot();
        Graj();
        return;
    }

    // after the third bid the discarder is active again; bid n came from n+1 seats on
    r.aktywnyGracz = (r.aktywnyGracz - n + 3) % 4;
    const std::string b = r.licytacja[n];
    r.licytacja.clear();
    for (KGracz& g : r.gracze) g.licytuje.clear();
    KGracz& zwyciezca = r.gracze[r.aktywnyGracz];
    DajKamienGraczowi(r.aktywnyGracz, r.odrzucony);
    zwyciezca.PokazZakrytyUklad(r.kamienie, b, false, false);
    zwyciezca.UstawRekeKorzystnie(r.kamienie);
    const int typ = TypUkladu(b);
    if (typ == UKLAD_MAHJONG) {
        // the scoring reads the declared hand from the winner's seat
        zwyciezca.mahjong = b;
        r.stan = StanRozgrywki::mahjong;
    } else if (typ == UKLAD_KONG) {
        r.czyPoWymianie = true;
        r.stan = StanRozgrywki::dobieranie;
        r.odrzucony = -1;
    } else {
        r.stan = StanRozgrywki::odrzucanie;
        r.odrzucony = -1;
        // As after a draw, a tile is chosen, so the claimant may discard at once (Enter,
        // the arrows); with no drawn tile it is the last concealed one of the sorted hand.
        zaznaczenie_.glOdrzucany = OstatniZakryty(r, r.aktywnyGracz);
    }
    Graj();
}

void TFOknoRozgrywka::KoniecPartii() {
    KRozgrywka& r = rozgrywka_;
    czyKonczyPartie_ = true;
    if (CzySiec() && CzyHost()) siec_.WykonajBuforKlientom();
    tmRozgrywka.Wylacz();
    RysujPlansze();
    const KGracz& w = r.gracze[r.aktywnyGracz];
    if (r.stan == StanRozgrywki::gulasz) {
        Zapisz("GULASZ", r.aktywnyGracz, r.LiczKamienieMuru());
        reguly_.PoliczGulasz(r);
        widok_.PokazKomunikat("Żaden z graczy nie złożył MAHJONGA");
        ZakonczPartie();
        konsola_.Dodaj(Kanal::wyniki, std::to_string(konsola_.LiczLinie(Kanal::wyniki) + 1) +
                                          ". gulasz - mur: " + std::to_string(r.LiczKamienieMuru()));
    } else {
        Zapisz("MAHJONG", r.aktywnyGracz, w.mahjong);
        reguly_.PoliczMahjonga(r);
        widok_.PokazKomunikat("Gracz " + w.nazwa + " (" + w.strona + ") złożył MAHJONGA!");
        ZakonczPartie();
    }
    czyKonczyPartie_ = false;
}

void TFOknoRozgrywka::ZakonczPartie() {
    KRozgrywka& r = rozgrywka_;
    PokazWynikiPartii();
    widok_.PrzetworzZdarzenia();
    r.stan = StanRozgrywki::koniec;
    if (r.nrPartii < ustawienia_.setIlePartii - 1) {
        widok_.PokazUstawieniaMiedzyPartiami();
        return;
    }
    // The table behind the last message shows the final totals the winner is named from.
    RysujPlansze();
    int najlepszy = r.gracze[0].punkty;
    for (const KGracz& g : r.gracze) najlepszy = std::max(najlepszy, g.punkty);
    std::string nazwy;
    int ile = 0;
    for (const KGracz& g : r.gracze)
        if (g.punkty == najlepszy) {
            nazwy += (ile++ ? ", " : "") + g.nazwa;
        }
    // all four level (a drawn hand of a one-hand game): nobody won
    if (ile == LICZBA_GRACZY)
        widok_.PokazKomunikat("Koniec gry. Nikt nie wygrał.");
    else
        widok_.PokazKomunikat((ile == 1 ? "Koniec gry. Wygrał gracz " : "Koniec gry. Wygrali gracze ") + nazwy +
                              ". Gratulacje!");
    if (CzySiec()) siec_.OdlaczGreSieciowa();
    widok_.PokazMenuStartowe();
}

void TFOknoRozgrywka::PokazWynikiPartii() {
    const KRozgrywka& r = rozgrywka_;
    const int ostatnia = std::clamp(ustawienia_.setIlePartii, 1, LICZBA_PARTII) - 1;
    const bool czyPartiaTrwa = r.stan != StanRozgrywki::mahjong && r.stan != StanRozgrywki::gulasz;
    int n = std::clamp(r.nrPartii, 0, LICZBA_PARTII - 1);
    for (;;) {
        const int wynik = PokazWynikJednejPartii(czyPartiaTrwa, n);
        if (wynik == 1)
            n = std::max(n - 1, 0);
        else if (wynik == 2)
            n = std::min(n + 1, ostatnia);
        else
            break;
    }
}

int TFOknoRozgrywka::PokazWynikJednejPartii(bool czyPartiaTrwa, int n) {
    KPokazWyniku pokaz;
    pokaz.czyPartiaTrwa = czyPartiaTrwa;
    pokaz.wynik = &rozgrywka_.wynikiPartii[n];
    // The hand in play has no result yet, but its players sit at the table already: their
    // names head its columns as they will once it is scored.
    KWynikPartii wTrakcie;
    if (czyPartiaTrwa && n == rozgrywka_.nrPartii) {
        wTrakcie = rozgrywka_.wynikiPartii[n];
        WpiszNazwyGraczy(rozgrywka_, wTrakcie);
        pokaz.wynik = &wTrakcie;
    }
    pokaz.nrPartii = n;
    pokaz.ostatniaPartia = rozgrywka_.nrPartii;
    pokaz.liczbaPartii = ustawienia_.setIlePartii;
    return widok_.PokazWynikJednejPartii(pokaz);
}

void TFOknoRozgrywka::OdrzucWybranyKamien(int gracz, int numer) {
    KRozgrywka& r = rozgrywka_;
    Zapisz("ODRZUC_KAMIEN", gracz, numer);
    KGracz& g = r.gracze[gracz];
    const int t = g.reka[numer];
    r.odrzucony = t;
    r.kamienie[t].stan = Stan::odrz;
    g.UstawRekeKorzystnie(r.kamienie);
    r.stan = StanRozgrywki::licytacja;
    NastepnyGracz();
    r.graczOdrzucajacy = gracz;
    r.otrzymany = -1;
    OpoznijGdyBot();
    Graj();
}

void TFOknoRozgrywka::LicytujDalej() {
    KRozgrywka& r = rozgrywka_;
    Zapisz("DALEJ", r.aktywnyGracz, "pas");
    DodajLicytacje(r, r.aktywnyGracz, "pas");
    NastepnyGracz();
    OpoznijGdyBot();
    Graj();
}

void TFOknoRozgrywka::LicytujUklad(int gracz, const std::string& uklad) {
    KRozgrywka& r = rozgrywka_;
    Zapisz("LICYTUJ", gracz, uklad);
    DodajLicytacje(r, gracz, uklad);
    NastepnyGracz();
    OpoznijGdyBot();
    Graj();
}

void TFOknoRozgrywka::ZglosUklad(int gracz, const std::string& licUklad) {
    KRozgrywka& r = rozgrywka_;
    if (TypUkladu(licUklad) != UKLAD_MAHJONG) {
        LicytujUklad(gracz, licUklad);
        return;
    }
    // the scoring and the message speak of the active seat
    assert(gracz == r.aktywnyGracz);
    Zapisz("ZGLOS_UKLAD", gracz, licUklad);
    r.licytacja.clear();
    KGracz& g = r.gracze[gracz];
    g.PokazZakrytyUklad(r.kamienie, licUklad, false, false);
    g.UstawRekeKorzystnie(r.kamienie);
    g.mahjong = licUklad;
    r.stan = StanRozgrywki::mahjong;
    Graj();
}

void TFOknoRozgrywka::PokazSelfKong(int gracz, const std::string& uklad) {
    KRozgrywka& r = rozgrywka_;
    Zapisz("POKAZ_SELF_KONG", gracz, uklad);
    KGracz& g = r.gracze[gracz];
    g.PokazZakrytyUklad(r.kamienie, uklad, true, false);
    g.UstawRekeKorzystnie(r.kamienie);
    r.stan = StanRozgrywki::dobieranie;
    r.czyPoWymianie = true;
    Graj();
}

void TFOknoRozgrywka::UlepszPunga(int gracz, const std::string& uklad) {
    KRozgrywka& r = rozgrywka_;
    Zapisz("ULEPSZ_PUNGA", gracz, uklad);
    KGracz& g = r.gracze[gracz];
    g.PokazZakrytyUklad(r.kamienie, uklad, false, true);
    g.UstawRekeKorzystnie(r.kamienie);
    r.stan = StanRozgrywki::dobieranie;
    r.czyPoWymianie = true;
    Graj();
}

void TFOknoRozgrywka::WybierzRiichi(int gracz) {
    KRozgrywka& r = rozgrywka_;
    KGracz& g = r.gracze[gracz];
    if (r.stan != StanRozgrywki::odrzucanie || g.riichi) return;
    Zapisz("RIICHI", gracz, "");
    g.riichi = true;
    reguly_.ZnajdzMozliweUklady(r, gracz, r.odrzucony, false);
}

void TFOknoRozgrywka::OpoznijBota() {
    liczOpoznienieBota = los_.Losuj(1) - 1;
    tmOpoznijBota.Wlacz();
}

void TFOknoRozgrywka::tmOpoznijBotaTimer() {
    if (liczOpoznienieBota > 0) {
        --liczOpoznienieBota;
        return;
    }
    tmOpoznijBota.Wylacz();
    czyOpoznicBota = false;
    Graj();
}

void TFOknoRozgrywka::tmRozgrywkaTimer() {
    KRozgrywka& r = rozgrywka_;
    ++r.czasGry;
    const int w = r.aktywnyGracz;
    if (ustawienia_.setCzasRuchu > 0 && r.gracze[w].typ == RodzajGracza::czlowiek) {
        if (r.liczCzasRuchu != 0)
            --r.liczCzasRuchu;
        else if (CzyHost() && !czyKonczyPartie_)
            RuchPoCzasie(w);
    }
    RysujPlansze();
}

void TFOknoRozgrywka::RuchPoCzasie(int w) {
    // The move is made for the seat whose time ran out, and checked like any move: a
    // chooser left open meanwhile must not turn it into another seat's.
    KRozgrywka& r = rozgrywka_;
    if (r.stan == StanRozgrywki::odrzucanie) {
        const int s = boty.WybierzKamienBota(w);
        if (CzyRuchPoprawny(r, {Polecenie::odrzuc, w, s, {}}) && Rozeslij("ODRZUC_KAMIEN", w, s))
            OdrzucWybranyKamien(w, s);
    } else if (r.stan == StanRozgrywki::licytacja) {
        const std::string bid = boty.WybierzLicytacjeBota(w);
        if (CzyRuchPoprawny(r, {Polecenie::zglosUklad, w, -1, bid}) && Rozeslij("ZGLOS_UKLAD", w, bid))
            ZglosUklad(w, bid);
    }
}
