/*
 * Turns a won hand into the 4×5 payment matrix under one of four rule sets. PoliczPlatnosci marks
 * the diagonal, dispatches to the rule set's function, then fills column 4 with each row's sum.
 * Each rule set's function reads element values through Wartosci, picks a payment, and writes
 * every payer pair through Zaplac, so the two sides of a pair always cancel. PoliczMahjonga adds
 * the row sums to the seats' scores.
 */
#include "engine/scoring/Platnosci.h"

#include <algorithm>
#include <cmath>

#include "engine/scoring/KatalogPremii.h"

namespace {

constexpr int WSCHOD = 0;
// A payment far above any real hand, low enough that a row and a score stay in range.
constexpr double NAJWIEKSZA_PLATNOSC = 1 << 28;

// The winner receives p from the payer.
void Zaplac(tabWynikPartii& w, int zwyciezca, int placacy, int p) {
    // Overwrites rather than adds, so each winner–payer pair must be written once. A negative p
    // means the winner pays, which is how the Chinese penalty is entered.
    w[zwyciezca * 5 + placacy] = p;
    w[placacy * 5 + zwyciezca] = -p;
}

// Values of the reached elements under the rule set (unknown numbers count nothing).
std::vector<int> Wartosci(const KWygranaReka& reka, TypMahjonga typ) {
    std::vector<int> wartosci;
    for (const auto& tekst : reka.premie)
        if (const KWpisPremii* p = PremiaZTekstu(tekst)) wartosci.push_back(p->punkty[IndeksZasad(typ)]);
    return wartosci;
}

// Adds only the values that appear in liczone. For example, values {2, 5, 88} with liczone {1, 2,
// 3, 5} give 7.
int SumaWybranych(const std::vector<int>& wartosci, std::initializer_list<int> liczone) {
    int suma = 0;
    for (int w : wartosci)
        if (std::find(liczone.begin(), liczone.end(), w) != liczone.end()) suma += w;
    return suma;
}

// 2^han x fu x m, rounded down.
int Bazowa(int han, int fu, int m) {
    // ldexp multiplies by 2^han. For han 3, fu 30 and m 4: 30·4·8 = 960. A huge han overflows to
    // infinity, and the clamp then caps it at the limit; a negative product becomes 0.
    const double b = std::floor(std::ldexp(static_cast<double>(fu) * m, han));
    return static_cast<int>(std::clamp(b, 0.0, NAJWIEKSZA_PLATNOSC));
}

template <typename F>
void KazdyPlacacy(const KWygranaReka& reka, F&& f) {
    // The three winds other than the winner's are the candidates; each rule set decides which of
    // them actually pays.
    for (int c = 0; c < 4; ++c)
        if (c != reka.wiatrZwyciezcy) f(c);
}

}  // namespace

int StawkaHongkong(int fan, int wiersz, bool czySelfDrawn, bool czyWschodWygrywa) {
    static constexpr std::array<int, 11> odrzucajacy = {2, 4, 8, 16, 32, 32, 32, 64, 64, 64, 128};
    static constexpr std::array<int, 11> inny = {1, 2, 4, 8, 16, 16, 16, 32, 32, 32, 64};
    static constexpr std::array<int, 11> selfDrawn = {0, 4, 8, 16, 32, 32, 32, 64, 64, 64, 128};
    // Fan below 0 pays as 0. For example, fan 3 on the discarder row gives 16, or 32 for an East
    // winner; a self-drawn win at fan 0 pays 0.
    const int i = std::clamp(fan, 0, 10);
    const int kwota = czySelfDrawn ? selfDrawn[i] : wiersz == 0 ? odrzucajacy[i] : inny[i];
    return czyWschodWygrywa ? 2 * kwota : kwota;
}

namespace {

int PlatnosciChinskie(const KWygranaReka& reka, tabWynikPartii& w) {
    int p = 0;
    for (int v : Wartosci(reka, TypMahjonga::chinski)) p += v;
    const int z = reka.wiatrZwyciezcy;
    KazdyPlacacy(reka, [&](int c) {
        // Below the minimum, the winner pays each player 10. For example, p = 6 gives a winner row
        // total of −30.
        if (p < MINIMUM_CHINSKIE)
            Zaplac(w, z, c, -KARA_CHINSKA);
        else if (reka.wiatrOdrzucajacego < 0 || c == reka.wiatrOdrzucajacego)
            Zaplac(w, z, c, p + PODSTAWA_CHINSKA + reka.premiowych);
        else
            Zaplac(w, z, c, PODSTAWA_CHINSKA);
    });
    return p;
}

int PlatnosciHongkong(const KWygranaReka& reka, tabWynikPartii& w) {
    const int fan = SumaWybranych(Wartosci(reka, TypMahjonga::hongkong), {0, 1, 2, 3, 4, 6, 7, 10});
    const bool selfDrawn = reka.wiatrOdrzucajacego < 0;
    const bool wschod = reka.wiatrZwyciezcy == WSCHOD;
    KazdyPlacacy(reka, [&](int c) {
        const int wiersz = c == reka.wiatrOdrzucajacego ? 0 : 1;
        Zaplac(w, reka.wiatrZwyciezcy, c, StawkaHongkong(fan, wiersz, selfDrawn, wschod));
    });
    return fan;
}

int PlatnosciRiichi(const KWygranaReka& reka, tabWynikPartii& w) {
    const int han = SumaWybranych(Wartosci(reka, TypMahjonga::riichi), {1, 2, 3, 5});
    const int z = reka.wiatrZwyciezcy;
    if (reka.wiatrOdrzucajacego < 0) {
        // On a self-drawn win, the multiplier is 2 for a pair involving East, otherwise 1. On a
        // discard, only the discarder pays. For example, han 2 and fu 30 with no East involved
        // gives 30·3·4 = 360.
        KazdyPlacacy(reka, [&](int c) { Zaplac(w, z, c, Bazowa(han, reka.fu, z == WSCHOD || c == WSCHOD ? 2 : 1)); });
    } else {
        const int d = reka.wiatrOdrzucajacego;
        Zaplac(w, z, d, Bazowa(han, reka.fu, z == WSCHOD || d == WSCHOD ? 4 : 3));
    }
    return han;
}

int PlatnosciJaponskie(const KWygranaReka& reka, tabWynikPartii& w) {
    const std::vector<int> wartosci = Wartosci(reka, TypMahjonga::japonski);
    const int han = SumaWybranych(wartosci, {1, 2, 3});
    // Any element valued at exactly the limit forces the limit amount, whatever the han; values
    // equal to the limit are left out of the han count.
    const bool limit = std::find(wartosci.begin(), wartosci.end(), LIMIT_JAPONSKI) != wartosci.end();
    const int z = reka.wiatrZwyciezcy;
    auto kwota = [&](int m, int limitKwoty) {
        return limit ? limitKwoty : std::min(Bazowa(han, reka.fu, m), limitKwoty);
    };
    if (reka.wiatrOdrzucajacego < 0) {
        KazdyPlacacy(reka, [&](int c) {
            const bool wschod = z == WSCHOD || c == WSCHOD;
            Zaplac(w, z, c, wschod ? kwota(2, LIMIT_JAPONSKI_WSCHOD) : kwota(1, LIMIT_JAPONSKI));
        });
    } else {
        // Here only the winner's wind picks the multiplier; an East discarder pays the same as any
        // other.
        Zaplac(w, z, reka.wiatrOdrzucajacego, z == WSCHOD ? kwota(6, LIMIT_JAPONSKI_WSCHOD) : kwota(4, LIMIT_JAPONSKI));
    }
    return han;
}

}  // namespace

int SumaWiersza(const tabWynikPartii& w, int wiatr) {
    int suma = 0;
    for (int c = 0; c < 4; ++c)
        if (c != wiatr) suma += w[wiatr * 5 + c];
    return suma;
}

KPlatnosci PoliczPlatnosci(TypMahjonga typMahjonga, const KWygranaReka& reka, const std::array<bool, 4>& riichiWiatru) {
    KPlatnosci wynik;
    auto& w = wynik.wyniki;
    // The diagonal is marked before any payment; cells that no branch writes keep the value
    // wyniki{} gave them.
    for (int r = 0; r < 4; ++r) w[r * 5 + r] = ZNACZNIK_PRZEKATNEJ;
    switch (typMahjonga) {
        case TypMahjonga::chinski: wynik.punkty = PlatnosciChinskie(reka, w); break;
        case TypMahjonga::hongkong: wynik.punkty = PlatnosciHongkong(reka, w); break;
        case TypMahjonga::riichi: wynik.punkty = PlatnosciRiichi(reka, w); break;
        case TypMahjonga::japonski: wynik.punkty = PlatnosciJaponskie(reka, w); break;
    }
    for (int r = 0; r < 4; ++r) {
        // Runs after all payments, so column 4 includes both sides of every pair.
        w[r * 5 + 4] = SumaWiersza(w, r);
        if (typMahjonga == TypMahjonga::riichi && riichiWiatru[r]) w[r * 5 + 4] -= POTRACENIE_RIICHI;
    }
    return wynik;
}
