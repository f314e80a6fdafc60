/*
 * Prepares the shared game record for a game and for each hand. InicjujGre sets the scores, the
 * first dealer and the winds; InicjujRozgrywke clears the seats and turns the winds. NowaRozgrywka
 * puts every tile back in the wall, rolls the break, shuffles, deals and replaces the bonus tiles.
 * RozpocznijRozgrywke recounts the wall for a dealt or loaded hand, lists the dead tiles and
 * starts the game timer. The wall counter wMurze_ is kept by these operations and by PoliczMur.
 */
#include "engine/play/Rozdanie.h"

#include <string_view>

#include "engine/play/Miejsca.h"
#include "engine/Nazwy.h"

KRozdanie::KRozdanie(KRozgrywka& rozgrywka, const KUstawienia& ustawienia, KKonsola& konsola, KZrodloLosowe& los,
                     KZaznaczenie& zaznaczenie, KZegar& tmRozgrywka)
    : rozgrywka_(rozgrywka),
      ustawienia_(ustawienia),
      konsola_(konsola),
      los_(los),
      zaznaczenie_(zaznaczenie),
      tmRozgrywka_(tmRozgrywka) {
    // The counter is taken from the record as it stands, so it is right even before any deal.
    PoliczMur();
}

void KRozdanie::InicjujGre() {
    const std::size_t r = IndeksZasad(ustawienia_.setTypMahjonga);
    rozgrywka_.czasGry = 0;
    rozgrywka_.nrPartii = 0;
    for (auto& g : rozgrywka_.gracze) g.punkty = punktyStartowe[r];
    for (auto& w : rozgrywka_.wynikiPartii) w.Wyczysc();

    const int d1 = los_.Losuj(6);
    const int d2 = los_.Losuj(6);
    konsola_.Dodaj(Kanal::konsola, "Losowanie strony: " + std::to_string(d1) + "+" + std::to_string(d2));

    // Dice 3+5 give 8 % 4 = 0, so seat 0 starts.
    const int a = (d1 + d2) % 4;
    rozgrywka_.aktywnyGracz = a;
    // The winds go backwards from the dealer: with a = 2, seats 2, 1, 0 and 3 get strony[0] to
    // strony[3].
    for (int krok = 0; krok < 4; ++krok) rozgrywka_.gracze[(a + 4 - krok) % 4].strona = strony[krok];
    konsola_.Dodaj(Kanal::konsola, "Grę rozpoczął gracz nr: " + std::to_string(a + 1));
}

void KRozdanie::InicjujRozgrywke() {
    KRozgrywka& r = rozgrywka_;
    konsola_.Wyczysc(Kanal::analiza);
    r.test_siec_nr_polecenia = 0;

    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) r.kamienie[nr].nazwa = RodzajNumeru(nr);
    r.martwe.fill(-1);
    konsola_.Wyczysc(Kanal::kamienie);
    if (konsola_.CzyZapisuje()) {
        for (int nr = 0; nr < LICZBA_KAMIENI; ++nr)
            konsola_.Dodaj(Kanal::kamienie, std::to_string(nr) + " - " + std::string(r.kamienie[nr].nazwa.tekst()));
    }
    konsola_.Wyczysc(Kanal::braneZMuru);

    for (int i = 0; i < LICZBA_GRACZY; ++i) {
        KGracz& g = r.gracze[i];
        g.mozliweMahjongi.clear();
        g.mozliwePary.clear();
        g.mozliweChowy.clear();
        g.mozliwePungi.clear();
        g.mozliweKongi.clear();
        g.numer = i;
        g.punktyBazowe = 0;
        for (auto& u : g.ukladyOdkryte) u = KUklad{0, "", Stan::zakr};
        g.reka.fill(-1);
        // In the first hand (nrPartii 0) the seats keep their winds; from the second hand on, each
        // wind moves one step along strony.
        const int w = IndexStrony(g.strona) + (r.nrPartii != 0 ? 1 : 0);
        g.strona = strony[w % 4];
        g.mahjong.clear();
        g.riichi = false;
    }

    r.graczOdrzucajacy = -1;
    // czyRiichi is recomputed at every step of play.
    const bool riichi = r.czyRiichi;
    // Resetting the win-situation part by assigning a default would also clear czyRiichi, so it is
    // saved and put back.
    static_cast<KSytuacjaWygranej&>(r) = KSytuacjaWygranej{};
    r.czyRiichi = riichi;

    liczOpoznienieBota = -1;
    czyOpoznicBota = false;
}

void KRozdanie::NowaRozgrywka() {
    KRozgrywka& r = rozgrywka_;
    konsola_.Wyczysc(Kanal::konsola);
    for (auto& k : r.kamienie) {
        k.stan = Stan::mur;
        k.gracz = -1;
        k.nrUkladu = -1;
    }
    // Every tile was just set to the wall state, so the count is the full set and needs no
    // recount.
    wMurze_ = LICZBA_KAMIENI;
    for (auto& g : r.gracze) {
        g.licytuje.clear();
        g.reka.fill(-1);
        g.premiowe.fill(-1);
    }
    r.odrzucony = -1;
    r.otrzymany = -1;

    const int d1 = los_.Losuj(6);
    const int d2 = los_.Losuj(6);
    konsola_.Dodaj(Kanal::konsola, "Losowanie wyrwy: " + std::to_string(d1) + "+" + std::to_string(d2));
    // The break lies between two stacks; the back pointer starts on the stack before it.
    r.wyrwaLewa = (d1 + d2 + 36 * r.aktywnyGracz) % LICZBA_KAMIENI;
    // The front pointer must start on a stack's even position. Example: dice 4+5 with dealer 1
    // give 9 + 36 = 45, which rounds up to 46. In a 144-tile wall the back pointer then becomes
    // (46 + 142) % 144 = 44, the stack before the break.
    if (r.wyrwaLewa % 2 != 0) r.wyrwaLewa = (r.wyrwaLewa + 1) % LICZBA_KAMIENI;
    r.wyrwaPrawa = (r.wyrwaLewa + 142) % LICZBA_KAMIENI;
    konsola_.Dodaj(Kanal::konsola, "Wyrwa: " + std::to_string(r.wyrwaLewa / 2));

    Potasuj();

    // Each seat takes a run of thirteen, seat 0 first; the dealer then takes a 14th.
    for (int gracz = 0; gracz < LICZBA_GRACZY; ++gracz)
        for (int i = 0; i < 13; ++i) Rozdaj(gracz, i);
    Rozdaj(r.aktywnyGracz, 13);

    // Passes are repeated until no replacement draws another bonus tile.
    while (!WymienPremiowe()) {}

    r.licytacja.clear();
    r.stan = StanRozgrywki::odrzucanie;
}

void KRozdanie::Rozdaj(int gracz, int slot) {
    // The hands were emptied before the deal, so a tile's slot is its place in the seat's run.
    KRozgrywka& r = rozgrywka_;
    const int nr = r.wyrwaLewa;
    r.gracze[gracz].reka[slot] = nr;
    KKamien& k = r.kamienie[nr];
    // The tile is counted out of the wall before its state changes, as WezZMuru requires.
    WezZMuru(k);
    k.stan = Stan::zakr;
    k.gracz = gracz;
    r.wyrwaLewa = (nr + 1) % LICZBA_KAMIENI;
}

void KRozdanie::Potasuj() {
    // The tile objects stay in place; tile i takes the contents of tile perm[i], so after
    // the shuffle a tile's number is its position in the wall.
    std::array<int, LICZBA_KAMIENI> perm{};
    los_.PotasujTablice(perm, LICZBA_KAMIENI - 1);
    // The copy is needed because the tiles are overwritten in place; without it, a later tile
    // could take contents that were already moved.
    const KKamienie kopia = rozgrywka_.kamienie;
    for (int i = 0; i < LICZBA_KAMIENI; ++i) rozgrywka_.kamienie[i].Copy(kopia.at(perm[i]));
}

void KRozdanie::RozpocznijRozgrywke() {
    KRozgrywka& r = rozgrywka_;
    PoliczMur();
    r.martwe.fill(-1);
    int n = 0;
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr)
        if (r.kamienie[nr].stan == Stan::mar) r.martwe[n++] = nr;
    for (auto& g : r.gracze) g.UstawRekeKorzystnie(r.kamienie);
    r.liczCzasRuchu = ustawienia_.setCzasRuchu;
    tmRozgrywka_.Wlacz();
}

void KRozdanie::NastepnyGracz() {
    zaznaczenie_.glNajechany = -1;
    zaznaczenie_.glOdrzucany = -1;
    rozgrywka_.aktywnyGracz = NastepneMiejsce(rozgrywka_.aktywnyGracz);
    // Only a person's move clock is restarted, and only when a move time is set; a bot's turn
    // leaves the clock as it was.
    if (ustawienia_.setCzasRuchu != 0 && rozgrywka_.gracze[rozgrywka_.aktywnyGracz].typ == RodzajGracza::czlowiek)
        rozgrywka_.liczCzasRuchu = ustawienia_.setCzasRuchu;
}
