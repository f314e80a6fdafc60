#include "RekiNietypowe.h"

#include "Uklad.h"

namespace {

constexpr int PIERWSZY_HONOR = 27;
constexpr int LICZBA_HONOROW = 7;

bool Zawiera(std::uint64_t premie, int numer) { return (premie >> numer & 1u) != 0; }

int RozneHonory(const LicznikRodzajow& kamienie) {
    int n = 0;
    for (int k = PIERWSZY_HONOR; k < PIERWSZY_HONOR + LICZBA_HONOROW; ++k)
        if (kamienie[k] > 0) ++n;
    return n;
}

int RozneZeZbioru(const LicznikRodzajow& kamienie, const std::array<int, 9>& zbior) {
    int n = 0;
    for (int k : zbior)
        if (kamienie[k] > 0) ++n;
    return n;
}

// Three tiles that form a pung or a chow.
bool CzyZestaw(const LicznikRodzajow& kamienie) {
    for (int k = 0; k < LICZBA_RODZAJOW; ++k) {
        if (kamienie[k] == 0) continue;
        if (kamienie[k] == 3) return true;
        // The lowest kind present starts the chow, if there is one.
        return CzyKodNumerowany(k) && k % 9 <= 6 && kamienie[k] == 1 && kamienie[k + 1] == 1 &&
               kamienie[k + 2] == 1;
    }
    return false;
}

// Five tiles that form a set and a pair, or two tiles that form a pair.
bool CzyResztaZPara(LicznikRodzajow reszta, int ile) {
    for (int k = 0; k < LICZBA_RODZAJOW; ++k) {
        if (reszta[k] < 2) continue;
        if (ile == 2) return reszta[k] == 2;
        reszta[k] -= 2;
        const bool zestaw = CzyZestaw(reszta);
        reszta[k] += 2;
        if (zestaw) return true;
    }
    return false;
}

bool CzyWiazanyStrit(const LicznikRodzajow& wolne, int zadeklarowanych) {
    int ileWolnych = 0;
    for (int n : wolne) ileWolnych += n;
    for (int p = 0; p < 6; ++p) {
        LicznikRodzajow reszta = wolne;
        bool pelny = true;
        for (int k : ZbiorWiazany(p)) {
            if (reszta[k] == 0) pelny = false;
            else --reszta[k];
        }
        if (!pelny) continue;
        const int ile = ileWolnych - 9;
        if (zadeklarowanych == 0 && ile == 5 && CzyResztaZPara(reszta, 5)) return true;
        if (zadeklarowanych == 1 && ile == 2 && CzyResztaZPara(reszta, 2)) return true;
    }
    return false;
}

}  // namespace

std::array<int, 9> ZbiorWiazany(int p) {
    static constexpr std::array<std::array<int, 3>, 6> permutacje = {
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    std::array<int, 9> zbior{};
    for (int pozycja = 0; pozycja < 3; ++pozycja)
        for (int i = 0; i < 3; ++i)
            // suit X holds 1 4 7, suit Y 2 5 8, suit Z 3 6 9
            zbior[pozycja * 3 + i] = permutacje[p][pozycja] * 9 + pozycja + 3 * i;
    return zbior;
}

bool CzyRekaSpecjalna(std::uint64_t premie, const LicznikRodzajow& wolne,
                      std::span<const std::string_view> zadeklarowane) {
    // most hands reach none of the special elements: nothing to count then
    if ((premie & elementyRekSpecjalnych) == 0) return false;
    LicznikRodzajow wszystkie = wolne;
    for (const std::string_view uklad : zadeklarowane)
        for (int n = 1; n <= LiczKamienieUkladu(uklad); ++n) {
            const int kod = KodKamienia(KamienUkladu(uklad, n));
            if (kod >= 0) ++wszystkie[kod];
        }

    if (Zawiera(premie, 4) || Zawiera(premie, 6) || Zawiera(premie, 7)) return true;
    if (Zawiera(premie, 19) && zadeklarowane.empty()) return true;

    const int honory = RozneHonory(wszystkie);
    for (int p = 0; p < 6; ++p) {
        const int wiazane = RozneZeZbioru(wszystkie, ZbiorWiazany(p));
        if (Zawiera(premie, 20) && honory == 7 && wiazane == 7) return true;
        if (Zawiera(premie, 34) && ((honory == 5 && wiazane == 9) || (honory == 6 && wiazane == 8)))
            return true;
    }
    return Zawiera(premie, 35) && CzyWiazanyStrit(wolne, static_cast<int>(zadeklarowane.size()));
}
