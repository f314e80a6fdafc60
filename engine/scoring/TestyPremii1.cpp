// Element tests 1 to 52.
#include "engine/scoring/TestyPremii.h"

#include "engine/scoring/NumeryPremii.h"

#include "engine/Rozklad.h"
#include "engine/scoring/RekiWyjatkowe.h"

using namespace testy;

namespace {

// What the special hands' looks share (see RekiWyjatkowe.h).
ZbiorKodow Brakujace(const KSurowaReka& r) { return wszystkieRodzaje & ~r.wszystkie; }
// The przyjmij of nine gates, seven shifted pairs and thirteen orphans: once mozeByc and the
// element's test hold, the hand is special whatever its counts or declared melds.
bool ZawszeSpecjalna(const LicznikRodzajow&, const LicznikRodzajow&, int) { return true; }
// Kinds of the knitted set z held, free or declared.
int RozneZWiazanego(const LicznikRodzajow& wszystkie, ZbiorKodow z) {
    int n = 0;
    // Each round clears the lowest set bit of z, so the loop runs once per kind of the set and
    // countr_zero gives that kind's code; a kind adds one however many of its tiles are held.
    for (; z != 0; z &= z - 1) n += wszystkie[std::countr_zero(z)] > 0;
    return n;
}
int RozneHonory(const LicznikRodzajow& wszystkie) {
    int n = 0;
    // Honour codes run from PIERWSZY_HONOR up to, but not including, PIERWSZY_KWIAT; each honour
    // kind held adds one, whatever its count.
    for (int k = PIERWSZY_HONOR; k < PIERWSZY_KWIAT; ++k) n += wszystkie[k] > 0;
    return n;
}
// Thirteen orphans and the honours-and-knitted hands hold five honour kinds or more: with
// four, only a tile of a missing honour may open them.
ZbiorKodow OtwierajaHonory(const KSurowaReka& r) {
    // The five-honour condition is already met, so whatever kind joins, it still holds: every kind
    // may open the looks.
    if (r.honory >= 5) return wszystkieRodzaje;
    // With four honour kinds only a tile of a missing honour raises the count to five; with three
    // or fewer, one tile cannot reach five, so no kind opens them.
    return r.honory == 4 ? Brakujace(r) & zbiorH7 : 0;
}
// Nine gates and seven shifted pairs hold seven kinds of a suit or more: with six, only a
// tile of a missing kind of that suit may open them.
ZbiorKodow OtwierajaKolor(const KSurowaReka& r) {
    // The suit condition already holds, so any joining tile keeps it.
    if (r.kolor) return wszystkieRodzaje;
    // zJednym already counts the joining tile among the free ones, so a count outside 12 to 14
    // stays outside whatever its kind.
    if (!specjalne::CzyKolorMozliwy(r.ileWolnych)) return 0;
    ZbiorKodow wynik = 0;
    // A suit with six kinds reaches seven only through one of its three missing kinds; a suit with
    // five needs two tiles. Two suits may each have six, so their openings are joined.
    for (int p = 0; p < 3; ++p)
        if (r.koloru[p] == 6) wynik |= Brakujace(r) & specjalne::kolory[p];
    return wynik;
}

// The even numbers 2, 4, 6 and 8 of every suit; SameParzystePung asks every held kind to be among
// them.
constexpr ZbiorKodow zbiorParzystych =
    NumeryKolorow(2, 2) | NumeryKolorow(4, 4) | NumeryKolorow(6, 6) | NumeryKolorow(8, 8);
// Numbers 2, 4, 5, 6, 8 and 9 of suit 2, numbers 1 to 5 and 8 of suit 0, and kodSb;
// OdwracaneKamienie asks every held kind to be among them.
constexpr ZbiorKodow zbiorOdwracanych = Bit(KodKoloru(2, 2)) | Bit(KodKoloru(2, 4)) | Bit(KodKoloru(2, 5)) |
                                        Bit(KodKoloru(2, 6)) | Bit(KodKoloru(2, 8)) | Bit(KodKoloru(2, 9)) |
                                        NumeryKoloru(0, 1, 5) | Bit(KodKoloru(0, 8)) | Bit(kodSb);

// The count of number n of suit p among the hand's counted tiles.
int Ile(const KAnalizaReki& a, int p, int n) { return a.kamienie.ile[KodKoloru(p, n)]; }
// Caps a count at what the pattern asks, so surplus tiles of a number neither help nor spoil the
// match.
int DoLimitu(int ile, int limit) { return ile < limit ? ile : limit; }

// Whether the hand's tiles of suit p cover the pattern, wzor[n - 1] tiles of number n for each n;
// it reads tile counts only, not how the hand splits into melds.
bool ChowyOdNumerow(const KAnalizaReki& a, int p, const std::array<int, 9>& wzor) {
    // Every number the pattern asks for must be held at least once: most hands lack one,
    // which the set of held kinds tells without counting.
    ZbiorKodow potrzebne = 0;
    for (int n = 1; n <= 9; ++n)
        if (wzor[n - 1] > 0) potrzebne |= Bit(KodKoloru(p, n));
    if ((a.kamienie.obecne & potrzebne) != potrzebne) return false;
    int wspolne = 0, wszystkie = 0;
    for (int n = 1; n <= 9; ++n) {
        // Example: pattern {2, 2, 2, 0, 2, 0, 2, 2, 2} asks 14 tiles; three 1s add only 2, and a
        // single 5 adds 1, so wspolne stays below 14 and the match fails.
        wspolne += DoLimitu(Ile(a, p, n), wzor[n - 1]);
        wszystkie += wzor[n - 1];
    }
    return wspolne == wszystkie;
}

// How many chows of the list, from position i on, equal chow i.
int RowneOd(const KAnalizaReki& a, int i) {
    // Counting starts at i itself, so the result is at least 1 for any chow on the list; chows
    // compare by their keys.
    int n = 0;
    for (int j = i; j < a.naLiscieChowow; ++j)
        if (a.kluczeChowow[j] == a.kluczeChowow[i]) ++n;
    return n;
}

int WielkieCzteryWiatry(const KAnalizaReki& a) {
    // Wiatry gives the meld's count of tiles alike only when its text starts with 'W'; three or
    // four qualify, a wind pair does not, and exactly four such melds are needed.
    return LiczUklady(a, [](const KUkladPremii& u) { return Wiatry(u) == 3 || Wiatry(u) == 4; }) == 4;
}
int WielkieTrzySmoki(const KAnalizaReki& a) {
    // Exactly three dragon melds of three or four tiles alike.
    return LiczUklady(a, [](const KUkladPremii& u) { return Smoki(u) == 3 || Smoki(u) == 4; }) == 3;
}
// Every kind the hand holds must lie in zbiorZielony.
int WszystkoWZieleni(const KAnalizaReki& a) { return WszystkieW(a, zbiorZielony); }
int DziewiecBram(const KAnalizaReki& a) {
    for (int p = 0; p < 3; ++p) {
        const ZbiorKodow proste = NumeryKoloru(p, 2, 8);
        // Capping 1 and 9 at three each, a sum of 6 means at least three of each; every number 2
        // to 8 must be held too, and PowtorzoneZeZbioru over them must give 1.
        if (DoLimitu(Ile(a, p, 1), 3) + DoLimitu(Ile(a, p, 9), 3) == 6 && RozneZeZbioru(a.kamienie, proste) == 7 &&
            PowtorzoneZeZbioru(a.kamienie, proste) == 1)
            return 1;
    }
    return 0;
}
// Every kind of its suit, from a concealed hand.
bool DziewiecBramMozeByc(const KSurowaReka& r) {
    // r.kolor already gives 12 to 14 free tiles and seven kinds of a suit; nine gates needs all
    // nine kinds of one suit among the kinds held.
    return r.kolor && (r.koloru[0] == 9 || r.koloru[1] == 9 || r.koloru[2] == 9);
}
// Opened by the suit condition's tiles; reaching it is enough to make the hand special.
constexpr KRekaSpecjalna dziewiecBramSpecjalna{warunek::kolor, DziewiecBramMozeByc, OtwierajaKolor, ZawszeSpecjalna};
// The comparison yields 1 or 0, the test's count.
int CzteryKongi(const KAnalizaReki& a) { return a.ileKongow == 4; }
int SiedemPostepujacychPar(const KAnalizaReki& a) {
    // Seven pairs in all are needed whatever the suit; most hands fail here at once.
    if (Pary(a.kamienie) != 7) return 0;
    // With seven pairs held, the element needs SiedemPar of some suit to give 14.
    for (int p = 0; p < 3; ++p)
        if (SiedemPar(a.kamienie, p) == 14) return 1;
    return 0;
}
// Seven kinds of one suit, from a concealed hand, and seven kinds held twice, each a free
// pair or declared.
bool SiedemPostepujacychParMozeByc(const KSurowaReka& r) { return r.kolor && LiczBity(r.co2 | r.zadeklarowane) >= 7; }
// Shares the suit condition and its openings with nine gates.
constexpr KRekaSpecjalna siedemPostepujacychParSpecjalna{warunek::kolor, SiedemPostepujacychParMozeByc, OtwierajaKolor,
                                                         ZawszeSpecjalna};
int TrzynascieSierot(const KAnalizaReki& a) {
    // All thirteen terminal and honour kinds held, with PowtorzoneZeZbioru over them giving 1.
    return RozneZeZbioru(a.kamienie, zbiorTH13) == 13 && PowtorzoneZeZbioru(a.kamienie, zbiorTH13) == 1;
}
// Every terminal and honour kind.
bool TrzynascieSierotMozeByc(const KSurowaReka& r) { return r.honory >= 5 && (r.wszystkie & zbiorTH13) == zbiorTH13; }
// Rides on the five-honour condition, whose openings it shares with the honours-and-knitted hands.
constexpr KRekaSpecjalna trzynascieSierotSpecjalna{warunek::piecHonorow, TrzynascieSierotMozeByc, OtwierajaHonory,
                                                   ZawszeSpecjalna};
// Every held kind lies in zbiorT6.
int SameKamienieBrzegowe(const KAnalizaReki& a) { return WszystkieW(a, zbiorT6); }
int MaleCzteryWiatry(const KAnalizaReki& a) {
    // Only melds of exactly three wind tiles count here, three of them, beside exactly one wind
    // pair.
    return LiczUklady(a, [](const KUkladPremii& u) { return Wiatry(u) == 3; }) == 3 &&
           LiczUklady(a, [](const KUkladPremii& u) { return Wiatry(u) == 2; }) == 1;
}
int MaleTrzySmoki(const KAnalizaReki& a) {
    // Two melds of exactly three dragon tiles and one dragon pair.
    return LiczUklady(a, [](const KUkladPremii& u) { return Smoki(u) == 3; }) == 2 &&
           LiczUklady(a, [](const KUkladPremii& u) { return Smoki(u) == 2; }) == 1;
}
// Every held kind is an honour.
int SameKamienieHonorow(const KAnalizaReki& a) { return WszystkieW(a, zbiorH7); }
int CzteryUkrytePung(const KAnalizaReki& a) {
    // Exactly four melds of pung type marked zakryty.
    return LiczUklady(a, [](const KUkladPremii& u) { return u.typ == UKLAD_PUNG && u.zakryty; }) == 4;
}
int CzysteBrzegoweChow(const KAnalizaReki& a) {
    for (int p = 0; p < 3; ++p)
        if (ChowyOdNumerow(a, p, {2, 2, 2, 0, 2, 0, 2, 2, 2})) return 1;
    return 0;
}
int PoczworneChow(const KAnalizaReki& a) {
    int rowne = 0;
    // Counts from the list's start while the keys match chow 0, stopping at the first that
    // differs, so four equal chows are found only when they open the list.
    for (int i = 0; i < a.naLiscieChowow && a.kluczeChowow[i] == a.kluczeChowow[0]; ++i) ++rowne;
    return rowne == 4;
}
int CzteryCzystePostepujace(const KAnalizaReki& a) {
    // Only four-pung hands; their tiles of four numbers in a row, each capped at 4, must total 12,
    // e.g. pungs of 3, 4, 5 and 6 of one suit give 3 + 3 + 3 + 3.
    if (a.ilePungow != 4) return 0;
    const std::array<int, LICZBA_NUMEROWANYCH> pungi = KamieniePungow(a);
    for (int p = 0; p < 3; ++p) {
        // Starts stop at 6 so that s + 3 stays within 9.
        for (int s = 1; s <= 6; ++s) {
            int wspolne = 0;
            for (int n = s; n < s + 4; ++n) wspolne += DoLimitu(pungi[KodKoloru(p, n)], 4);
            if (wspolne == 12) return 1;
        }
    }
    return 0;
}
int CzteryPostepujaceChow(const KAnalizaReki& a) {
    for (int p = 0; p < 3; ++p)
        if (ChowyOdNumerow(a, p, {1, 2, 3, 3, 2, 1, 0, 0, 0}) || ChowyOdNumerow(a, p, {1, 1, 2, 1, 2, 1, 2, 1, 1}))
            return 1;
    return 0;
}
// Exactly three kongs; four are scored by CzteryKongi instead.
int TrzyKong(const KAnalizaReki& a) { return a.ileKongow == 3; }
// Every held kind is a terminal or an honour.
int SameBrzegoweIHonory(const KAnalizaReki& a) { return WszystkieW(a, zbiorTH13); }
int SiedemParDowolnych(const KAnalizaReki& a) {
    // All in pairs means every kind held exactly twice: most hands fail the count at once.
    if (a.kamienie.len != 2 * LiczBity(a.kamienie.obecne)) return 0;
    // After the check above, every kind appears twice, so the Pary count must cover all tiles: 14
    // tiles in 7 kinds need 7 pairs.
    return 2 * Pary(a.kamienie) == a.kamienie.len;
}
// Twice as many tiles as kinds, no free kind held three times, nor twice beside a declared
// tile, nor once without one.
bool SiedemParMozeByc(const KSurowaReka& r) {
    // Rejects a free kind held three times, a free kind held once without a declared tile of it,
    // and a kind that is both a free pair and declared.
    return r.pary && r.co3 == 0 && (r.obecne & ~(r.co2 | r.zadeklarowane)) == 0 && (r.co2 & r.zadeklarowane) == 0;
}
// The same number of kinds with one more of a kind held; one kind more with a new one.
ZbiorKodow SiedemParOtwieraja(const KSurowaReka& r) {
    // Example: 10 tiles counted with the joining one and 5 kinds: pary holds, so a tile of a held
    // kind keeps the pairing and opens the look.
    ZbiorKodow wynik = r.pary ? r.wszystkie : 0;
    // Example: 12 tiles counted with the joining one but 5 kinds: 12 = 2 * 6, so only a tile of a
    // new kind keeps the pairing.
    if (r.ileWolnych + r.ileZadeklarowanych == 2 * (LiczBity(r.wszystkie) + 1)) wynik |= Brakujace(r);
    return wynik;
}
// Seven pairs is won from a hand with no declared meld.
bool SiedemParPrzyjeta(const LicznikRodzajow&, const LicznikRodzajow&, int zadeklarowanych) {
    // Any declared meld rules seven pairs out as a special winning hand.
    return zadeklarowanych == 0;
}
constexpr KRekaSpecjalna siedemParSpecjalna{warunek::pary, SiedemParMozeByc, SiedemParOtwieraja, SiedemParPrzyjeta};
int WiekszeHonory(const KAnalizaReki& a) {
    // All seven honour kinds must be held first, then seven tiles from one knitted set of some
    // suit permutation.
    if (RozneZeZbioru(a.kamienie, zbiorH7) != 7) return 0;
    for (const ZbiorKodow z : zbioryWiazane)
        if (KamienieZeZbioru(a.kamienie, z) == 7) return 1;
    return 0;
}
// All seven honour kinds held; five or six go to the lesser hand.
bool WiekszeHonoryMozeByc(const KSurowaReka& r) { return r.honory == 7; }
// Each knitted kind counts once.
bool WiekszeHonoryPrzyjeta(const LicznikRodzajow& wszystkie, const LicznikRodzajow&, int) {
    // Counts kinds, not tiles, so a knitted or honour kind held twice counts once: seven honours
    // and seven of the nine kinds of some knitted set.
    if (RozneHonory(wszystkie) != 7) return false;
    for (const ZbiorKodow z : zbioryWiazane)
        if (RozneZWiazanego(wszystkie, z) == 7) return true;
    return false;
}
constexpr KRekaSpecjalna wiekszeHonorySpecjalna{warunek::piecHonorow, WiekszeHonoryMozeByc, OtwierajaHonory,
                                                WiekszeHonoryPrzyjeta};
int SameParzystePung(const KAnalizaReki& a) {
    // Four pungs, one pair, and every held kind an even number of a suit.
    return a.ilePungow == 4 && a.ilePar == 1 && WszystkieW(a, zbiorParzystych);
}
int PelenCzystyKolor(const KAnalizaReki& a) {
    for (int p = 0; p < 3; ++p)
        if (WszystkieW(a, NumeryKoloru(p, 1, 9))) return 1;
    return 0;
}
int CzystePotrojneChow(const KAnalizaReki& a) {
    // Counting equal chows from chow 0 and from chow 1 finds three equal ones that include either
    // of them.
    return a.naLiscieChowow >= 3 && (RowneOd(a, 0) >= 3 || RowneOd(a, 1) >= 3);
}
int CzysteWiazanePung(const KAnalizaReki& a) {
    if (a.naLisciePungow < 3) return 0;
    const std::array<int, LICZBA_NUMEROWANYCH> pungi = KamieniePungow(a);
    for (int p = 0; p < 3; ++p) {
        // Pung tiles of three numbers in a row, each capped at 4, must total 9 or 12; e.g. pungs
        // of 5, 6 and 7 give 9. Starts stop at 7 so n stays within 9.
        for (int s = 1; s <= 7; ++s) {
            int wspolne = 0;
            for (int n = s; n < s + 3; ++n) wspolne += DoLimitu(pungi[KodKoloru(p, n)], 4);
            if (wspolne == 9 || wspolne == 12) return 1;
        }
    }
    return 0;
}
// The three lines below ask every held kind to be among the 7 to 9, the 4 to 6, or the 1 to 3 of
// any suit.
int GorneKamienie(const KAnalizaReki& a) { return WszystkieW(a, NumeryKolorow(7, 9)); }
int SrodkoweKamienie(const KAnalizaReki& a) { return WszystkieW(a, NumeryKolorow(4, 6)); }
int DolneKamienie(const KAnalizaReki& a) { return WszystkieW(a, NumeryKolorow(1, 3)); }
int CzystyStrit(const KAnalizaReki& a) {
    if (a.naLiscieChowow < 3) return 0;
    constexpr std::uint32_t strit = 1u << 0 | 1u << 3 | 1u << 6;  // from 1, 4 and 7
    for (int p = 0; p < 3; ++p)
        if ((ChowyKoloru(a, p) & strit) == strit) return 1;
    return 0;
}
int BrzegoweChowWTrzechKolorach(const KAnalizaReki& a) {
    // Four chows and exactly one pair, so the loop below always finds a pair to point at.
    if (a.ileChowow != 4 || a.ilePar != 1) return 0;
    const KUkladPremii* para = nullptr;
    for (const auto& u : a.uklady)
        if (u.typ == UKLAD_PARA) para = &u;
    constexpr std::uint32_t brzegowe = 1u << 0 | 1u << 6;  // chows from 1 and from 7
    // Chows from 1 and 7 in two suits x and y, and a pair of 5 in the remaining suit z, tried over
    // every order of the suits.
    for (const auto& [x, y, z] : permutacjeKolorow)
        if ((ChowyKoloru(a, x) & brzegowe) == brzegowe && (ChowyKoloru(a, y) & brzegowe) == brzegowe &&
            para->kodPierwszego == KodKoloru(z, 5) && para->ileJakPierwszy == 2)
            return 1;
    return 0;
}
int CzysteWiazaneChow(const KAnalizaReki& a) {
    if (a.naLiscieChowow < 3) return 0;
    for (int p = 0; p < 3; ++p) {
        const std::uint32_t c = ChowyKoloru(a, p);
        // Bit s survives the shifts only when chows from s, s + 1 and s + 2 are all listed: chows
        // from 3, 4 and 5 set bits 2, 3 and 4, and bit 2 remains.
        if ((c & c >> 1 & c >> 2) != 0) return 1;
    }
    return 0;
}
int WszystkoZPiatka(const KAnalizaReki& a) {
    int n = 0;
    // Sums the set bits of every meld's zPiatka; the element needs a total of five.
    for (const auto& u : a.uklady) n += LiczBity(u.zPiatka);
    return n == 5;
}
int PotrojnyPung(const KAnalizaReki& a) {
    if (a.naLisciePungow < 3) return 0;
    // A bit left in all three suits is a number held as a pung in each, and the result counts such
    // numbers.
    return LiczBity(PungiKoloru(a, 0) & PungiKoloru(a, 1) & PungiKoloru(a, 2));
}
int TrzyUkrytePung(const KAnalizaReki& a) {
    // Three or more concealed pungs, so a hand with four also reaches this.
    return LiczUklady(a, [](const KUkladPremii& u) { return u.typ == UKLAD_PUNG && u.zakryty; }) >= 3;
}
int MniejszeHonory(const KAnalizaReki& a) {
    const int h = RozneZeZbioru(a.kamienie, zbiorH7);
    // Five honour kinds must meet nine knitted tiles and six must meet eight, both making 14
    // tiles.
    if (h != 5 && h != 6) return 0;  // most hands: no knitted set to count
    for (const ZbiorKodow z : zbioryWiazane) {
        const int k = KamienieZeZbioru(a.kamienie, z);
        if ((h == 5 && k == 9) || (h == 6 && k == 8)) return 1;
    }
    return 0;
}
// Five or six honour kinds; seven belongs to the greater hand.
bool MniejszeHonoryMozeByc(const KSurowaReka& r) { return r.honory >= 5 && r.honory != 7; }
// Each knitted kind counts once.
bool MniejszeHonoryPrzyjeta(const LicznikRodzajow& wszystkie, const LicznikRodzajow&, int) {
    const int honory = RozneHonory(wszystkie);
    for (const ZbiorKodow z : zbioryWiazane) {
        const int wiazane = RozneZWiazanego(wszystkie, z);
        // Kinds, not tiles: five honours with all nine knitted kinds, or six with eight.
        if ((honory == 5 && wiazane == 9) || (honory == 6 && wiazane == 8)) return true;
    }
    return false;
}
constexpr KRekaSpecjalna mniejszeHonorySpecjalna{warunek::piecHonorow, MniejszeHonoryMozeByc, OtwierajaHonory,
                                                 MniejszeHonoryPrzyjeta};
int WiazanyStrit(const KAnalizaReki& a) {
    for (const ZbiorKodow z : zbioryWiazane)
        if ((a.kamienie.obecne & z) == z) return 1;  // all nine kinds of the set
    return 0;
}
// Every kind of a knitted set.
bool WiazanyStritMozeByc(const KSurowaReka& r) { return r.wiazany; }
// A knitted run held but for one kind, whose tile completes a knitted set. A knitted set is
// three whole runs: with fewer than two held, one more makes none.
ZbiorKodow WiazanyStritOtwieraja(const KSurowaReka& r) {
    using namespace specjalne;
    // The knitted set is already held, so every joining kind keeps it.
    if (r.wiazany) return wszystkieRodzaje;
    const ZbiorKodow biegi = r.biegi;
    // Zero or one whole run: one more run gives at most two, never the three a set needs.
    if ((biegi & (biegi - 1)) == 0) return 0;
    // a, b and c mark each run start whose lowest, middle and top kind is held, all shifted down
    // to the start's bit.
    const ZbiorKodow a = r.wszystkie & poczatkiWiazanych, b = r.wszystkie >> 3 & poczatkiWiazanych,
                     c = r.wszystkie >> 6 & poczatkiWiazanych;
    // Starts whose run lacks exactly one kind, by which kind is missing: holding 4 and 7 of a suit
    // but not 1 puts that suit's 1 in bezPierwszej.
    const ZbiorKodow bezPierwszej = ~a & b & c & poczatkiWiazanych, bezDrugiej = a & ~b & c, bezTrzeciej = a & b & ~c;
    ZbiorKodow wynik = 0;
    for (ZbiorKodow s = bezPierwszej | bezDrugiej | bezTrzeciej; s != 0; s &= s - 1) {
        const ZbiorKodow start = NajnizszyBit(s);
        // The run made whole must complete a knitted set with the runs already held; otherwise
        // that tile opens nothing.
        if (!CzyZbiorWiazany(biegi | start)) continue;
        // Maps the start back to its missing kind: the start itself, three above it, or six above
        // it.
        wynik |= (bezPierwszej & start) | (bezDrugiej & start) << 3 | (bezTrzeciej & start) << 6;
    }
    return wynik;
}
// The free tiles hold a knitted set and the rest form a set and a pair, or the pair beside
// one declared set.
bool WiazanyStritPrzyjeta(const LicznikRodzajow&, const LicznikRodzajow& wolne, int zadeklarowanych) {
    int ileWolnych = 0;
    for (int n : wolne) ileWolnych += n;
    // Sets still to form from the free tiles beyond the knitted nine: one with no declared meld,
    // none with one, and more declared melds reject the hand.
    const int zestawy = zadeklarowanych == 0 ? 1 : zadeklarowanych == 1 ? 0 : -1;
    // The free tiles must be nine knitted ones, a pair and the sets: 14 with no declared meld, 11
    // with one.
    if (zestawy < 0 || ileWolnych - 9 != 2 + 3 * zestawy) return false;
    for (const ZbiorKodow z : zbioryWiazane) {
        // Works on a copy, so each suit permutation starts from the full free counts.
        LicznikRodzajow reszta = wolne;
        bool pelny = true;
        // Takes one tile of each knitted kind; a kind missing from the free tiles spoils this
        // permutation.
        for (const int k : KazdyBit(z)) {
            if (reszta[k] == 0)
                pelny = false;
            else
                --reszta[k];
        }
        // What is left must split into a pair and the sets counted above.
        if (pelny && CzyParaIZestawy(reszta, zestawy)) return true;
    }
    return false;
}
// Rides on the knitted-set condition.
constexpr KRekaSpecjalna wiazanyStritSpecjalna{warunek::wiazany, WiazanyStritMozeByc, WiazanyStritOtwieraja,
                                               WiazanyStritPrzyjeta};
// Every held kind is a 6 to 9, or below a 1 to 4, of any suit.
int GornaCzworka(const KAnalizaReki& a) { return WszystkieW(a, NumeryKolorow(6, 9)); }
int DolnaCzworka(const KAnalizaReki& a) { return WszystkieW(a, NumeryKolorow(1, 4)); }
int WielkieTrzyWiatry(const KAnalizaReki& a) {
    // Three or more wind melds of three or four tiles alike.
    return LiczUklady(a, [](const KUkladPremii& u) { return Wiatry(u) > 2; }) >= 3;
}
int MieszanyStrit(const KAnalizaReki& a) {
    if (a.naLiscieChowow < 3) return 0;
    for (const auto& [x, y, z] : permutacjeKolorow)
        if ((ChowyKoloru(a, x) & ChowyKoloru(a, y) >> 3 & ChowyKoloru(a, z) >> 6 & 1u) != 0) return 1;
    return 0;
}
// Every held kind lies in zbiorOdwracanych.
int OdwracaneKamienie(const KAnalizaReki& a) { return WszystkieW(a, zbiorOdwracanych); }
// Once for each start held as a chow in all three suits.
int MieszanePotrojneChow(const KAnalizaReki& a) {
    if (a.naLiscieChowow < 3) return 0;
    // Each bit common to all three suits is a start held as a chow in every suit.
    return LiczBity(ChowyKoloru(a, 0) & ChowyKoloru(a, 1) & ChowyKoloru(a, 2));
}
// Once for each start s that some order of the suits reaches: bit s-1 of starty.
int MieszanePostepujacePung(const KAnalizaReki& a) {
    if (a.naLisciePungow < 3) return 0;
    std::uint32_t starty = 0;
    for (const auto& [x, y, z] : permutacjeKolorow)
        starty |= PungiKoloru(a, x) & PungiKoloru(a, y) >> 1 & PungiKoloru(a, z) >> 2;
    return LiczBity(starty);
}
// The four lines below read one flag of the winning situation, 1 when it is set.
int OstatniKamienMuru(const KAnalizaReki& a) { return a.sytuacja->czyOstatniZMuru; }
int OstatniOdrzuconyKamien(const KAnalizaReki& a) { return a.sytuacja->czyOstatniOdrzucony; }
int WygranaPoWymianie(const KAnalizaReki& a) { return a.sytuacja->czyPoWymianie; }
int KradziezKonga(const KAnalizaReki& a) { return a.sytuacja->czyKradziezKonga; }
int DwaUkryteKong(const KAnalizaReki& a) {
    // Two or more concealed kongs.
    return LiczUklady(a, [](const KUkladPremii& u) { return u.typ == UKLAD_KONG && u.zakryty; }) >= 2;
}
// Four melds that are pungs or kongs together.
int SamePung(const KAnalizaReki& a) { return a.ilePungow + a.ileKongow == 4; }
int PolKolor(const KAnalizaReki& a) {
    for (int p = 0; p < 3; ++p)
        if (WszystkieW(a, NumeryKoloru(p, 1, 9) | zbiorH7)) return 1;
    return 0;
}
// Reported once even when several starts succeed.
int MieszanePostepujaceChow(const KAnalizaReki& a) {
    if (a.naLiscieChowow < 3) return 0;
    for (const auto& [x, y, z] : permutacjeKolorow)
        if ((ChowyKoloru(a, x) & ChowyKoloru(a, y) >> 1 & ChowyKoloru(a, z) >> 2) != 0) return 1;
    return 0;
}
int WszystkieTypy(const KAnalizaReki& a) {
    constexpr std::uint8_t wszystkie = literaK | literaL | literaB | literaS | literaW;
    // The hand's letters must include every one of the five.
    return (a.litery & wszystkie) == wszystkie;
}

using enum KZakresTestu;
// clang-format off
constexpr KTestPremii testy1[] = {
    {premia::wielkieCzteryWiatry, PiecUkladow, WielkieCzteryWiatry, cecha::trzyWiatry},
    {premia::wielkieTrzySmoki, PiecUkladow, WielkieTrzySmoki, cecha::trzySmoki},
    {premia::wszystkoWZieleni, DowolnaReka, WszystkoWZieleni},
    {premia::dziewiecBram, UkrytaReka, DziewiecBram, 0, &dziewiecBramSpecjalna},
    {premia::czteryKongi, PiecUkladow, CzteryKongi, cecha::kong},
    {premia::siedemPostepujacychPar, UkrytaReka, SiedemPostepujacychPar, 0, &siedemPostepujacychParSpecjalna},
    {premia::trzynascieSierot, DowolnaReka, TrzynascieSierot, cecha::piecHonorow, &trzynascieSierotSpecjalna},
    {premia::sameKamienieBrzegowe, PiecUkladow, SameKamienieBrzegowe},
    {premia::maleCzteryWiatry, PiecUkladow, MaleCzteryWiatry, cecha::trzyWiatry},
    {premia::maleTrzySmoki, PiecUkladow, MaleTrzySmoki, cecha::trzySmoki},
    {premia::sameKamienieHonorow, PiecUkladow, SameKamienieHonorow},
    {premia::czteryUkrytePung, PiecUkladow, CzteryUkrytePung, cecha::pung4},
    {premia::czysteBrzegoweChow, PiecUkladow, CzysteBrzegoweChow},
    {premia::poczworneChow, PiecUkladow, PoczworneChow, cecha::chow4},
    {premia::czteryCzystePostepujaceChow, PiecUkladow, CzteryCzystePostepujace, cecha::pung4},
    {premia::czteryPostepujaceChow, PiecUkladow, CzteryPostepujaceChow},
    {premia::trzyKong, PiecUkladow, TrzyKong, cecha::kong},
    {premia::sameBrzegoweIHonory, PiecUkladow, SameBrzegoweIHonory},
    {premia::siedemPar, DowolnaReka, SiedemParDowolnych, 0, &siedemParSpecjalna},
    {premia::wiekszeHonoryIWiazaneKamienie, DowolnaReka, WiekszeHonory, cecha::piecHonorow,
     &wiekszeHonorySpecjalna},
    {premia::sameParzystePung, PiecUkladow, SameParzystePung, cecha::pung4},
    {premia::pelenCzystyKolor, PiecUkladow, PelenCzystyKolor},
    {premia::czystePotrojneChow, PiecUkladow, CzystePotrojneChow, cecha::chow3},
    {premia::czysteWiazanePung, PiecUkladow, CzysteWiazanePung, cecha::pung3},
    {premia::gorneKamienie, PiecUkladow, GorneKamienie},
    {premia::srodkoweKamienie, PiecUkladow, SrodkoweKamienie},
    {premia::dolneKamienie, PiecUkladow, DolneKamienie},
    {premia::czystyStrit, PiecUkladow, CzystyStrit, cecha::chow3},
    {premia::brzegoweChowWTrzechKolorach, PiecUkladow, BrzegoweChowWTrzechKolorach, cecha::czteryChowIPara},
    {premia::czysteWiazaneChow, PiecUkladow, CzysteWiazaneChow, cecha::chow3},
    {premia::wszystkoZPiatka, PiecUkladow, WszystkoZPiatka, cecha::piatka},
    {premia::potrojnyPung, PiecUkladow, PotrojnyPung, cecha::pung3},
    {premia::trzyUkrytePung, PiecUkladow, TrzyUkrytePung, cecha::pung3},
    {premia::mniejszeHonoryIWiazaneKamienie, DowolnaReka, MniejszeHonory, cecha::piecHonorow,
     &mniejszeHonorySpecjalna},
    {premia::wiazanyStrit, DowolnaReka, WiazanyStrit, 0, &wiazanyStritSpecjalna},
    {premia::gornaCzworka, PiecUkladow, GornaCzworka},
    {premia::dolnaCzworka, PiecUkladow, DolnaCzworka},
    {premia::wielkieTrzyWiatry, PiecUkladow, WielkieTrzyWiatry, cecha::trzyWiatry},
    {premia::mieszanyStrit, PiecUkladow, MieszanyStrit, cecha::chow3},
    {premia::odwracaneKamienie, PiecUkladow, OdwracaneKamienie},
    {premia::mieszanePotrojneChow, PiecUkladow, MieszanePotrojneChow, cecha::chow3},
    {premia::mieszanePostepujacePung, PiecUkladow, MieszanePostepujacePung, cecha::pung3},
    {premia::ostatniKamienMuru, DowolnaReka, OstatniKamienMuru, cecha::ostatniZMuru},
    {premia::ostatniOdrzuconyKamien, DowolnaReka, OstatniOdrzuconyKamien, cecha::ostatniOdrzucony},
    {premia::wygranaPoWymianie, DowolnaReka, WygranaPoWymianie, cecha::poWymianie},
    {premia::kradziezKonga, DowolnaReka, KradziezKonga, cecha::kradziezKonga},
    {premia::dwaUkryteKong, PiecUkladow, DwaUkryteKong, cecha::kong},
    {premia::samePung, PiecUkladow, SamePung},
    {premia::polKolor, PiecUkladow, PolKolor},
    {premia::mieszanePostepujaceChow, PiecUkladow, MieszanePostepujaceChow, cecha::chow3},
    {premia::wszystkieTypy, PiecUkladow, WszystkieTypy},
};
// clang-format on

}  // namespace

// Exposes the table above, in its order, as the registry of tests 1 to 52.
std::span<const KTestPremii> TestyPremiiOd1Do52() { return testy1; }
