#include "analysis/RekiNietypowe.h"

#include <bit>
#include <cstring>

#include "KodyKamieni.h"
#include "scoring/TestyPremii.h"
#include "Uklad.h"

namespace {

constexpr int LICZBA_HONOROW = PIERWSZY_KWIAT - PIERWSZY_HONOR;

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
        // the rest: a set and a pair, or the pair beside a declared set
        if (zadeklarowanych == 0 && ile == 5 && CzyParaIZestawy(reszta, 1)) return true;
        if (zadeklarowanych == 1 && ile == 2 && CzyParaIZestawy(reszta, 0)) return true;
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
// The knitted runs of each suit held whole, as nine bits: bit 3 * suit + n - 1.
unsigned PelneBiegiWiazane(ZbiorKodow pelne) {
    return static_cast<unsigned>((pelne & 7) | (pelne >> 9 & 7) << 3 | (pelne >> 18 & 7) << 6);
}
// For each set of whole runs: whether three of them in three suits start at 1, 2 and 3,
// that is, make a knitted set.
constexpr auto zbiorWiazanyZBiegow = [] {
    std::array<bool, 512> t{};
    for (unsigned biegi = 0; biegi < 512; ++biegi)
        for (const auto& [x, y, z] : testy::permutacjeKolorow)
            if ((biegi >> (3 * x) & 1) != 0 && (biegi >> (3 * y + 1) & 1) != 0 && (biegi >> (3 * z + 2) & 1) != 0)
                t[biegi] = true;
    return t;
}();

// Each kind's name as two bytes read from a text, so that a meld compares a tile at a step.
constexpr auto nazwyJakoSlowa = [] {
    std::array<std::uint16_t, LICZBA_RODZAJOW> t{};
    for (int k = 0; k < LICZBA_RODZAJOW; ++k) {
        const auto a = static_cast<unsigned char>(nazwyKamieni[k][0]);
        const auto b = static_cast<unsigned char>(nazwyKamieni[k][1]);
        t[k] = static_cast<std::uint16_t>(std::endian::native == std::endian::little ? a | b << 8 : a << 8 | b);
    }
    return t;
}();
std::uint16_t Slowo(const char* tekst) {
    std::uint16_t s;
    std::memcpy(&s, tekst, 2);
    return s;
}

constexpr ZbiorKodow startyChowow = NumeryKolorow(1, 7);
// Each suit's kinds.
constexpr std::array<ZbiorKodow, 3> kolory = {NumeryKoloru(0, 1, 9), NumeryKoloru(1, 1, 9), NumeryKoloru(2, 1, 9)};

// The kinds of a pung, kong or chow written as the game writes it, 0 for any other text:
// the melds of play, read without a look-up per tile.
ZbiorKodow RodzajeZestawu(std::string_view u) {
    if (u.size() != 6 && u.size() != 8) return 0;
    const KodRodzaju k = KodKamieniaZ(u[0], u[1]);
    if (k == kodObcy) return 0;
    const std::uint16_t pierwszy = nazwyJakoSlowa[k], drugi = Slowo(u.data() + 2), trzeci = Slowo(u.data() + 4);
    if (u.size() == 8) return drugi == pierwszy && trzeci == pierwszy && Slowo(u.data() + 6) == pierwszy ? Bit(k) : 0;
    if (drugi == pierwszy && trzeci == pierwszy) return Bit(k);
    if ((startyChowow >> k & 1) != 0 && drugi == nazwyJakoSlowa[k + 1] && trzeci == nazwyJakoSlowa[k + 2])
        return ZbiorKodow{7} << k;
    return 0;
}

// The kinds of the declared melds into rodzaje and the number of their tiles into ile;
// false when one is not a run of tile names.
bool RodzajeUkladow(std::span<const std::string_view> zadeklarowane, ZbiorKodow& rodzaje, std::size_t& ile) {
    for (const std::string_view u : zadeklarowane) {
        ile += u.size() / 2;
        const ZbiorKodow zestaw = RodzajeZestawu(u);
        if (zestaw != 0) {
            rodzaje |= zestaw;
            continue;
        }
        if (u.empty() || u.size() % 2 != 0) return false;
        for (std::size_t i = 0; i < u.size(); i += 2) {
            const KodRodzaju k = KodKamieniaZ(u[i], u[i + 1]);
            if (k == kodObcy) return false;
            rodzaje |= bityKodow[k];
        }
    }
    return true;
}

// Whether no free kind is held three times, nor twice where a declared meld holds it, nor
// once where none does.
bool CzyWolneDoPar(const KWolneRodzaje& wolne, ZbiorKodow zadeklarowane) {
    return wolne.co3 == 0 && (wolne.obecne & ~(wolne.co2 | zadeklarowane)) == 0 && (wolne.co2 & zadeklarowane) == 0;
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

KWolneRodzaje PoliczWolneRodzaje(std::span<const std::int8_t> wolne) {
    KWolneRodzaje r;
    for (const int k : wolne) {
        r.co3 |= r.co2 & Bit(k);
        r.co2 |= r.obecne & Bit(k);
        r.obecne |= Bit(k);
    }
    r.ile = static_cast<int>(wolne.size());
    return r;
}

KRodzajeZadeklarowanych PoliczRodzajeZadeklarowanych(std::span<const std::string_view> zadeklarowane) {
    KRodzajeZadeklarowanych z;
    std::size_t ile = 0;
    z.czytelne = zadeklarowane.empty() || RodzajeUkladow(zadeklarowane, z.rodzaje, ile);
    z.ile = static_cast<int>(ile);
    return z;
}

std::uint64_t OsiagalneElementySpecjalne(const KWolneRodzaje& wolne,
                                         std::span<const std::string_view> zadeklarowane) {
    return OsiagalneElementySpecjalne(wolne, PoliczRodzajeZadeklarowanych(zadeklarowane));
}

namespace {

// The conditions every hand meets for which the detection can report a special element:
// one of them holds, or none of the elements is open.
struct KWarunkiSpecjalne {
    ZbiorKodow wszystkie;  // the kinds held, free or declared
    int honory;            // honour kinds among them
    ZbiorKodow biegi;      // the knitted runs held whole
    bool wiazany;          // every kind of a knitted set
    bool pary;             // twice as many tiles as kinds
    bool kolor;            // twelve to fourteen free tiles, seven kinds of a suit or more
};

// The knitted runs (a suit's n, n + 3, n + 6 for n of 1, 2, 3) held whole.
ZbiorKodow BiegiWiazane(ZbiorKodow wszystkie) { return wszystkie & wszystkie >> 3 & wszystkie >> 6 & poczatkiWiazanych; }

bool CzyZbiorWiazany(ZbiorKodow biegi) { return biegi != 0 && zbiorWiazanyZBiegow[PelneBiegiWiazane(biegi)]; }

bool CzyKolorMozliwy(int ileWolnych) { return ileWolnych >= 12 && ileWolnych <= 14; }

KWarunkiSpecjalne Warunki(const KWolneRodzaje& wolne, const KRodzajeZadeklarowanych& zadeklarowane) {
    // The detection counts the declared melds' tiles with the free ones. Each condition
    // is one that every hand the element's test accepts meets, read from the kinds held,
    // free or declared, and the number of tiles.
    KWarunkiSpecjalne w;
    w.wszystkie = wolne.obecne | zadeklarowane.rodzaje;
    // Thirteen orphans holds every terminal and honour kind; the honours-and-knitted hands
    // seven honour kinds (20), or five or six (34).
    w.honory = IleHonorow(w.wszystkie);
    // The knitted straight: every kind of a knitted set.
    w.biegi = BiegiWiazane(w.wszystkie);
    w.wiazany = CzyZbiorWiazany(w.biegi);
    // Seven pairs: every kind held exactly twice, twice as many tiles as kinds.
    w.pary = wolne.ile + zadeklarowane.ile == 2 * LiczBity(w.wszystkie);
    // Nine gates and seven shifted pairs are tested on concealed hands only, twelve to
    // fourteen free tiles, and hold seven kinds of a suit or more.
    w.kolor = CzyKolorMozliwy(wolne.ile) &&
              (IleKoloru(w.wszystkie, 0) >= 7 || IleKoloru(w.wszystkie, 1) >= 7 || IleKoloru(w.wszystkie, 2) >= 7);
    return w;
}

}  // namespace

std::uint64_t OsiagalneElementySpecjalne(const KWolneRodzaje& wolne, const KRodzajeZadeklarowanych& zadeklarowane) {
    if (!zadeklarowane.czytelne) return elementyRekSpecjalnych;
    const KWarunkiSpecjalne w = Warunki(wolne, zadeklarowane);
    // Nearly every hand is done here.
    if (w.honory < 5 && !w.wiazany && !w.pary && !w.kolor) return 0;

    const ZbiorKodow wszystkie = w.wszystkie;
    std::uint64_t wynik = 0;
    if (w.honory >= 5) {
        if ((wszystkie & zbiorTH13) == zbiorTH13) wynik |= Bit(7);
        wynik |= w.honory == 7 ? Bit(20) : Bit(34);
    }
    if (w.wiazany) wynik |= Bit(35);
    // Seven pairs also holds no free kind three times, nor twice beside a declared tile,
    // nor once without one.
    if (w.pary && CzyWolneDoPar(wolne, zadeklarowane.rodzaje)) wynik |= Bit(19);
    if (w.kolor) {
        // Nine gates holds every kind of its suit; seven shifted pairs seven kinds of one
        // suit and seven kinds held twice, each a free pair or declared.
        for (int p = 0; p < 3; ++p) {
            const int ile = IleKoloru(wszystkie, p);
            if (ile == 9) wynik |= Bit(4);
            if (ile >= 7 && LiczBity(wolne.co2 | zadeklarowane.rodzaje) >= 7) wynik |= Bit(6);
        }
    }
    return wynik;
}

std::uint64_t RodzajeOtwierajaceSpecjalne(const KWolneRodzaje& wolne, const KRodzajeZadeklarowanych& zadeklarowane) {
    if (!zadeklarowane.czytelne) return wszystkieRodzaje;
    // The hand with the tile joined meets a condition when it meets it already, or when the
    // tile is of a kind not yet held that completes it. Anything else is one more tile of
    // a kind held, which adds no kind.
    KWolneRodzaje zJednym = wolne;
    ++zJednym.ile;
    const KWarunkiSpecjalne w = Warunki(zJednym, zadeklarowane);
    if (w.honory >= 5 || w.wiazany || w.kolor) return wszystkieRodzaje;
    const ZbiorKodow brak = wszystkieRodzaje & ~w.wszystkie;
    ZbiorKodow wynik = 0;
    // the same number of kinds: one more of a kind held; one kind more: a new one
    if (w.pary) wynik |= w.wszystkie;
    if (zJednym.ile + zadeklarowane.ile == 2 * (LiczBity(w.wszystkie) + 1)) wynik |= brak;
    if (w.honory == 4) wynik |= brak & zbiorH7;
    if (CzyKolorMozliwy(zJednym.ile))
        for (int p = 0; p < 3; ++p)
            if (IleKoloru(w.wszystkie, p) == 6) wynik |= brak & kolory[p];
    // A knitted run held but for one kind, whose tile completes a knitted set. A knitted set
    // is three whole runs: with fewer than two held, one more makes none.
    const ZbiorKodow biegi = w.biegi;
    if ((biegi & (biegi - 1)) == 0) return wynik;
    const ZbiorKodow a = w.wszystkie & poczatkiWiazanych, b = w.wszystkie >> 3 & poczatkiWiazanych,
                     c = w.wszystkie >> 6 & poczatkiWiazanych;
    const ZbiorKodow bezPierwszej = ~a & b & c & poczatkiWiazanych, bezDrugiej = a & ~b & c, bezTrzeciej = a & b & ~c;
    for (ZbiorKodow s = bezPierwszej | bezDrugiej | bezTrzeciej; s != 0; s &= s - 1) {
        const ZbiorKodow start = s & (~s + 1);
        if (!CzyZbiorWiazany(biegi | start)) continue;
        wynik |= (bezPierwszej & start) | (bezDrugiej & start) << 3 | (bezTrzeciej & start) << 6;
    }
    return wynik;
}
