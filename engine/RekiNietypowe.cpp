#include "RekiNietypowe.h"

#include "KodyKamieni.h"
#include "TestyPremii.h"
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

// How many of nine kinds in a row are held: a suit's, or (shifted down) the honours'.
constexpr auto ileZDziewieciu = [] {
    std::array<std::uint8_t, 512> t{};
    for (int i = 0; i < 512; ++i) t[i] = static_cast<std::uint8_t>(LiczBity(static_cast<std::uint64_t>(i)));
    return t;
}();
int IleKoloru(ZbiorKodow rodzaje, int p) { return ileZDziewieciu[rodzaje >> (9 * p) & 511]; }
int IleHonorow(ZbiorKodow rodzaje) { return ileZDziewieciu[rodzaje >> PIERWSZY_HONOR & 127]; }

// Numbers 1, 2 and 3 of each suit: the lowest kind of each knitted run n, n + 3, n + 6.
constexpr ZbiorKodow poczatkiWiazanych = NumeryKolorow(1, 3);

// The kinds of the declared melds into rodzaje and the number of their tiles into ile;
// false when one is not a run of tile names.
bool RodzajeUkladow(std::span<const std::string_view> zadeklarowane, ZbiorKodow& rodzaje, std::size_t& ile) {
    for (const std::string_view u : zadeklarowane) {
        if (u.empty() || u.size() % 2 != 0) return false;
        for (std::size_t i = 0; i < u.size(); i += 2) {
            const KodRodzaju k = KodKamieniaZ(u[i], u[i + 1]);
            if (k == kodObcy) return false;
            rodzaje |= bityKodow[k];
        }
        ile += u.size() / 2;
    }
    return true;
}

// The kinds of which at least two free tiles are held.
ZbiorKodow Pary(std::span<const std::int8_t> wolne) {
    ZbiorKodow obecne = 0, pary = 0;
    for (const int k : wolne) {
        pary |= obecne & bityKodow[k];
        obecne |= bityKodow[k];
    }
    return pary;
}

// Whether no free kind is held three times, nor twice where a declared meld holds it, nor
// once where none does.
bool CzyWolneDoPar(std::span<const std::int8_t> wolne, ZbiorKodow zadeklarowane) {
    ZbiorKodow obecne = 0, pary = 0;
    for (const int k : wolne) {
        if (pary & bityKodow[k]) return false;
        pary |= obecne & bityKodow[k];
        obecne |= bityKodow[k];
    }
    return (obecne & ~(pary | zadeklarowane)) == 0 && (pary & zadeklarowane) == 0;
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

std::uint64_t OsiagalneElementySpecjalne(std::span<const std::int8_t> wolne,
                                         std::span<const std::string_view> zadeklarowane) {
    // The detection counts the declared melds' tiles with the free ones. Each condition
    // below is one that every hand the element's test accepts meets, read from the kinds
    // held, free or declared, and the number of tiles.
    ZbiorKodow obecne = 0;
    for (const int k : wolne) obecne |= bityKodow[k];
    ZbiorKodow zadeklarowaneRodzaje = 0;
    std::size_t zadeklarowanych = 0;  // tiles
    if (!zadeklarowane.empty() && !RodzajeUkladow(zadeklarowane, zadeklarowaneRodzaje, zadeklarowanych))
        return elementyRekSpecjalnych;
    const ZbiorKodow wszystkie = obecne | zadeklarowaneRodzaje;
    const std::size_t ileWolnych = wolne.size();

    std::uint64_t wynik = 0;
    // Thirteen orphans holds every terminal and honour kind; the honours-and-knitted hands
    // seven honour kinds (20), or five or six (34).
    const int honory = IleHonorow(wszystkie);
    if (honory >= 5) {
        if ((wszystkie & zbiorTH13) == zbiorTH13) wynik |= Bit(7);
        wynik |= honory == 7 ? Bit(20) : Bit(34);
    }
    // Seven pairs: every kind held exactly twice, twice as many tiles as kinds; then no free
    // kind is held three times, nor twice beside a declared tile, nor once without one.
    if (ileWolnych + zadeklarowanych == 2 * static_cast<std::size_t>(LiczBity(wszystkie)) &&
        CzyWolneDoPar(wolne, zadeklarowaneRodzaje))
        wynik |= Bit(19);
    // The knitted straight: every kind of a knitted set, three runs n, n + 3, n + 6.
    if ((wszystkie & wszystkie >> 3 & wszystkie >> 6 & poczatkiWiazanych) != 0) {
        for (const ZbiorKodow z : testy::zbioryWiazane)
            if ((wszystkie & z) == z) wynik |= Bit(35);
    }
    // Nine gates and seven shifted pairs are tested on concealed hands only: twelve to
    // fourteen free tiles. Nine gates holds every kind of its suit; seven shifted pairs
    // seven kinds of one suit and seven kinds held twice, each a free pair or declared.
    if (ileWolnych >= 12 && ileWolnych <= 14) {
        for (int p = 0; p < 3; ++p) {
            const int ile = IleKoloru(wszystkie, p);
            if (ile == 9) wynik |= Bit(4);
            if (ile >= 7 && LiczBity(Pary(wolne) | zadeklarowaneRodzaje) >= 7) wynik |= Bit(6);
        }
    }
    return wynik;
}
