#include "engine/play/SytuacjeWygranej.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/Nazwy.h"
#include "engine/Uklad.h"

namespace {

// Position (from 1) of the kind in the meld text, 0 when absent; an empty kind is never found.
std::size_t Pozycja(std::string_view rodzaj, std::string_view uklad) {
    if (rodzaj.empty()) return 0;
    const auto p = uklad.find(rodzaj);
    return p == std::string_view::npos ? 0 : p + 1;
}

bool CzySaMartwe(const KRozgrywka& r) {
    for (int t : r.martwe)
        if (t >= 0) return true;
    return false;
}

// Whether any seat declared a meld before this win. The winner's declared winning hand
// stands in its meld slots too, concealed ("zakr"); a meld the winner declared earlier was
// claimed ("odkr") or is a concealed kong, which a winning hand never adds.
bool CzyUkladyPrzedWygrana(const KRozgrywka& r, int zwyciezca) {
    for (int s = 0; s < LICZBA_GRACZY; ++s)
        for (const auto& u : r.gracze[s].ukladyOdkryte) {
            if (u.kamienie.empty()) continue;
            if (s != zwyciezca || u.typ == Stan::odkr || TypUkladu(u.kamienie) == UKLAD_KONG) return true;
        }
    return false;
}

// The last of its kind, for the kinds a and b at once: dead tiles of the kind and melds
// holding it (each meld once). One pass over the dead list, comparing kind codes; an empty
// meld slot holds no kind.
std::array<int, 2> IleWidocznych(const KRozgrywka& r, KRodzaj a, KRodzaj b) {
    std::array<int, 2> n{};
    if (a.empty() && b.empty()) return n;
    for (int t : r.martwe) {
        if (t < 0) continue;
        const KKamien& k = r.kamienie.at(static_cast<std::size_t>(t));
        if (k.gracz < 0) continue;
        n[0] += !a.empty() && k.nazwa == a;
        n[1] += !b.empty() && k.nazwa == b;
    }
    for (const auto& g : r.gracze)
        for (const auto& u : g.ukladyOdkryte) {
            if (u.kamienie.empty()) continue;
            n[0] += CzyZawiera(a, u.kamienie);
            n[1] += CzyZawiera(b, u.kamienie);
        }
    return n;
}

void UstawCzekania(KRozgrywka& r, const KGracz& w) {
    const KRodzaj odrzucony = r.NazwaKamienia(r.odrzucony);
    const KRodzaj otrzymany = r.NazwaKamienia(r.otrzymany);
    for (const KRodzaj rodzaj : {odrzucony, otrzymany}) {
        if (!CzyKamienNumerowany(rodzaj)) continue;
        // Every concealed chow sets the flags anew: the last one in slot order decides.
        for (const auto& u : w.ukladyOdkryte) {
            if (TypUkladu(u.kamienie) != UKLAD_CHOW || u.typ != Stan::zakr) continue;
            const std::size_t p = Pozycja(rodzaj, u.kamienie);
            r.czyCzekanieBrzegowe = p == 1 || p == 5;
            r.czyCzekanieZamkniete = p == 3;
        }
    }
    for (const auto& u : w.ukladyOdkryte) {
        if (TypUkladu(u.kamienie) != UKLAD_PARA || u.typ != Stan::zakr) continue;
        r.czyCzekaniePojedyncze = CzyZawiera(odrzucony, u.kamienie) || CzyZawiera(otrzymany, u.kamienie);
    }
}

// The flags of a declared win, for the winner w.
void UstawSytuacjeMahjonga(KRozgrywka& r, const KUstawienia& ustawienia, const KGracz& w) {
    r.czyOstatniZMuru = r.LiczKamienieMuru() <= progMuru[IndeksZasad(ustawienia.setTypMahjonga)];

    const auto [i, j] = IleWidocznych(r, r.NazwaKamienia(r.odrzucony), r.NazwaKamienia(r.otrzymany));
    r.czyOstatniZTypu = i == 4 || j == 4;
    UstawCzekania(r, w);

    r.czyWygranaPoKongu = false;
    for (const auto& kong : w.mozliweKongi)
        if (CzyZawiera(kong, w.mahjong)) r.czyWygranaPoKongu = true;

    // The blessings: a win before any tile died and before anyone declared a meld. The
    // dealer's win on the deal is Heaven's blessing only, not also Earth's.
    const bool pierwszaKolejka = !CzySaMartwe(r) && !CzyUkladyPrzedWygrana(r, r.aktywnyGracz);
    const bool wschod = pierwszaKolejka && std::string_view(w.strona) == "E";
    r.czyBlogoslawienstwoNiebios = pierwszaKolejka && wschod;
    r.czyBlogoslawienstwoZiemii = pierwszaKolejka && !wschod && r.odrzucony < 0;
    r.czyBlogoslawienstwoLudzi = pierwszaKolejka && r.odrzucony >= 0;
}

}  // namespace

void UstawSytuacjeWygranej(KRozgrywka& r, const KUstawienia& ustawienia) {
    // This runs at every step of play, nearly always with no win declared: then it only
    // clears the flags of a win, and the rule set and the wall are not read. The flags of
    // the waits and of the last tile of a kind keep their values outside a win.
    const StanRozgrywki stan = r.stan;
    const KGracz& w = r.gracze.at(r.aktywnyGracz);
    if (stan == StanRozgrywki::mahjong) {
        UstawSytuacjeMahjonga(r, ustawienia, w);
    } else {
        r.czyOstatniZMuru = false;
        // Kept through the replacement draw and the "odrzucanie" that follows it, so that a
        // win declared on the replacement tile still sees it; the discard clears it.
        if (stan != StanRozgrywki::dobieranie && stan != StanRozgrywki::odrzucanie) r.czyPoWymianie = false;
        r.czyWygranaZMuru = false;
        r.czyWygranaPoKongu = false;
        r.czyBlogoslawienstwoNiebios = false;
        r.czyBlogoslawienstwoZiemii = false;
        r.czyBlogoslawienstwoLudzi = false;
    }
    r.czyRiichi = w.riichi;
}
