/*
 * Records the outcome of hand nrPartii in wynikiPartii. PoliczGulasz writes a hand with no winner:
 * names, an empty list of elements, zero payments and only the riichi deductions in column 4.
 * PoliczMahjonga writes a won hand in this order: it builds the meld words, detects the elements,
 * computes the payments and adds each wind's row sum to its seat's score. Both functions map winds
 * to seats through MiejscaWiatrow.
 */
#include "engine/scoring/Punktacja.h"

#include <string>

#include "engine/Konsola.h"
#include "engine/Nazwy.h"
#include "engine/scoring/Platnosci.h"
#include "engine/scoring/PremieGracza.h"

namespace {

// The first seat of each wind, by wind index; -1 where no seat has it.
std::array<int, 4> MiejscaWiatrow(const KRozgrywka& r) {
    // A wind is filled by the first seat found; if two seats carry the same wind, the later one is
    // ignored.
    std::array<int, 4> miejsca{-1, -1, -1, -1};
    for (int w = 0; w < 4; ++w)
        for (int s = 0; s < LICZBA_GRACZY && miejsca[w] < 0; ++s)
            if (r.gracze[s].strona == strony[w]) miejsca[w] = s;
    return miejsca;
}

void WpiszNazwy(const KRozgrywka& r, const std::array<int, 4>& miejsca, KWynikPartii& wynik) {
    for (int w = 0; w < 4; ++w)
        if (miejsca[w] >= 0) wynik.gracze[w] = r.gracze[miejsca[w]].nazwa;
}

std::array<bool, 4> RiichiWiatrow(const KRozgrywka& r, const std::array<int, 4>& miejsca) {
    std::array<bool, 4> riichi{};
    for (int w = 0; w < 4; ++w) riichi[w] = miejsca[w] >= 0 && r.gracze[miejsca[w]].riichi;
    return riichi;
}

}  // namespace

void WpiszNazwyGraczy(const KRozgrywka& r, KWynikPartii& wynik) { WpiszNazwy(r, MiejscaWiatrow(r), wynik); }

void PoliczGulasz(KRozgrywka& r) {
    // at() throws std::out_of_range for a hand number outside the list.
    KWynikPartii& wynik = r.wynikiPartii.at(r.nrPartii);
    const auto miejsca = MiejscaWiatrow(r);
    WpiszNazwy(r, miejsca, wynik);
    wynik.premie.clear();
    const auto riichi = RiichiWiatrow(r, miejsca);
    for (int w = 0; w < 4; ++w) {
        for (int c = 0; c < 4; ++c) wynik.wyniki[w * 5 + c] = c == w ? ZNACZNIK_PRZEKATNEJ : 0;
        // Seat scores are not touched here; only the recorded row shows the deduction.
        wynik.wyniki[w * 5 + 4] = riichi[w] ? -POTRACENIE_RIICHI : 0;
    }
    wynik.gracz.clear();
    wynik.mahjong.clear();
    wynik.punktyBazowe = 0;
}

void PoliczMahjonga(KRozgrywka& r, const KUstawienia& ustawienia, KKonsola* konsola) {
    KWynikPartii& wynik = r.wynikiPartii.at(r.nrPartii);
    KGracz& zwyciezca = r.gracze.at(r.aktywnyGracz);
    // Nothing below changes a seat's wind, so the seat of each wind is looked up once.
    const auto miejsca = MiejscaWiatrow(r);
    WpiszNazwy(r, miejsca, wynik);

    std::string premiowe;
    int ilePremiowych = 0;
    for (int nr : zwyciezca.premiowe) {
        // Empty slots (negative) are skipped, so ilePremiowych counts only real tiles.
        if (nr < 0) continue;
        premiowe += r.kamienie.at(nr).nazwa.tekst();
        ++ilePremiowych;
    }
    // The words outgrow a short string; their storage is kept from hand to hand, per thread
    // as the simulator plays games side by side.
    thread_local std::string slowa;
    // The words must be ready before detection runs, since it reads them as zakryteOdkryte.
    SlowaWygranejReki(zwyciezca.mahjong, zwyciezca.ukladyOdkryte, slowa);
    ZnajdzMozliwePremie(zwyciezca, r, ustawienia, zwyciezca.mahjong, slowa, premiowe);
    wynik.premie = zwyciezca.mozliwePremie;

    const TypMahjonga typ = ustawienia.setTypMahjonga;
    const int wiatrZwyciezcy = IndexStrony(zwyciezca.strona);
    // The fu comes from punktyBazowe, which ZnajdzMozliwePremie has just refreshed, so this line
    // must follow that call.
    KWygranaReka reka{wynik.premie, zwyciezca.punktyBazowe, ilePremiowych, wiatrZwyciezcy, -1};
    if (!r.czyWygranaZMuru)
        reka.wiatrOdrzucajacego = r.graczOdrzucajacy >= 0 && r.graczOdrzucajacy < LICZBA_GRACZY
                                      ? IndexStrony(r.gracze[r.graczOdrzucajacy].strona)
                                      : NIEZNANA_NAZWA;
    // A hand whose winner or discarder is unknown pays nothing and leaves the
    // rows as they were.
    const bool znaneWiatry =
        wiatrZwyciezcy < 4 &&
        (reka.wiatrOdrzucajacego < 0 || (reka.wiatrOdrzucajacego < 4 && reka.wiatrOdrzucajacego != wiatrZwyciezcy));
    // When the check fails, wynik.punkty, the matrix and the seat scores keep their earlier
    // values.
    if (znaneWiatry) {
        const KPlatnosci platnosci = PoliczPlatnosci(typ, reka, RiichiWiatrow(r, miejsca));
        wynik.punkty = platnosci.punkty;
        wynik.wyniki = platnosci.wyniki;
        for (int w = 0; w < 4; ++w)
            if (miejsca[w] >= 0) r.gracze[miejsca[w]].punkty += SumaWiersza(wynik.wyniki, w);
    }

    wynik.gracz = zwyciezca.nazwa;
    wynik.mahjong = zwyciezca.mahjong;
    wynik.punktyBazowe = zwyciezca.punktyBazowe;

    // Each log line is numbered by the channel's current line count plus one.
    if (konsola)
        konsola->Dodaj(Kanal::wyniki, std::to_string(konsola->LiczLinie(Kanal::wyniki) + 1) + ". mahjong - " +
                                          zwyciezca.nazwa + " (" + zwyciezca.strona +
                                          "): " + std::to_string(wynik.punkty));
}
