// Element tests 53 to 106 (81 and 103 have none and are never reported).
#include "engine/scoring/TestyPremii.h"

#include "engine/scoring/NumeryPremii.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/Wiatr.h"

using namespace testy;

namespace {

// True only when the condition holds for exactly five of the hand's melds, the count LiczUklady
// returns. Tests that use this are registered with the five-meld scope.
bool WszystkieUklady(const KAnalizaReki& a, bool (*warunek)(const KUkladPremii&)) {
    return LiczUklady(a, warunek) == 5;
}
// Looks up the hand's i-th chow. The index goes through a.chowy, which holds positions in
// a.uklady, so i must be below the number of chows listed.
const KUkladPremii& Chow(const KAnalizaReki& a, int i) { return a.uklady[a.chowy[i]]; }

// The kind of each wind's tiles, by wind.
constexpr std::array<KodRodzaju, 4> kodyWiatrow = {kodWe, kodWs, kodWw, kodWn};
// A letter that WiatrZTekstu does not read as a wind gives kodObcy. PungWiatru treats that as no
// pung at all.
KodRodzaju KodWiatru(char litera) {
    const std::optional<Wiatr> wiatr = WiatrZTekstu(litera);
    return wiatr ? kodyWiatrow[IndeksWiatru(*wiatr)] : kodObcy;
}
// Whether the hand holds a bonus tile of the wind written as litera.
int PremiowyWiatru(const KAnalizaReki& a, char litera) {
    // Tests the bit at the wind's index in wiatryPremiowych. The bool result becomes 0 or 1, and a
    // letter that is not a wind gives 0.
    const std::optional<Wiatr> wiatr = WiatrZTekstu(litera);
    return wiatr && (a.wiatryPremiowych & (1u << IndeksWiatru(*wiatr)));
}
// A wind's pung or kong is recognised by its first tile's kind.
bool PungWiatru(const KAnalizaReki& a, char wiatr) {
    const KodRodzaju kod = KodWiatru(wiatr);
    if (kod == kodObcy) return false;
    // A pung or kong counts only when every tile is of the first tile's kind (ileJakPierwszy
    // equals ileKamieni) and that kind is the wind's.
    for (const auto& u : a.uklady)
        if ((u.typ == UKLAD_PUNG || u.typ == UKLAD_KONG) && u.kodPierwszego == kod && u.ileJakPierwszy == u.ileKamieni)
            return true;
    return false;
}

// How many tiles of the meld are of the kind written in the first two characters of wzor.
int IleRodzaju(std::string_view uklad, std::string_view wzor) {
    int n = 0;
    // Reads the meld two characters at a time, one tile each, and drops a trailing odd character.
    // For example, a chow text whose middle tile matches wzor's first two characters gives 1.
    for (std::size_t i = 0; i + 1 < uklad.size(); i += 2)
        if (uklad[i] == wzor[0] && uklad[i + 1] == wzor[1]) ++n;
    return n;
}

// Three chows whose numbers, sorted, read 1 to 9 (suits are not compared), with v of the
// hand's chows concealed.
int Waz(const KAnalizaReki& a, int v) {
    // With fewer than three chows, no three can cover nine numbers.
    if (a.naLiscieChowow < 3) return 0;
    // The count of concealed chows must equal v exactly: 2 for OdkrytyWaz, 3 for UkrytyWaz. So the
    // two tests cannot both score the same hand.
    if (LiczUklady(a, [](const KUkladPremii& u) { return u.typ == UKLAD_CHOW && u.zakryty; }) != v) return 0;
    // With exactly three chows, only trojkiChowow's first triple is tried. With four chows, its
    // first four entries are tried.
    const int ileTrojek = a.naLiscieChowow == 3 ? 1 : 4;
    for (int t = 0; t < ileTrojek; ++t) {
        std::array<char, 9> numery{};
        int n = 0;
        for (const int c : trojkiChowow[t]) {
            const std::string_view tekst = Chow(a, c).tekst;
            // Characters 1, 3 and 5 of a chow's text are the numbers of its three tiles.
            numery[n++] = tekst[1];
            numery[n++] = tekst[3];
            numery[n++] = tekst[5];
        }
        std::sort(numery.begin(), numery.end());
        // Any repeated number breaks the sequence. For example, chows 1-2-3, 3-4-5 and 7-8-9 sort
        // to 123345789 and fail, while 1-2-3, 4-5-6 and 7-8-9 in any suits pass.
        if (std::string_view(numery.data(), 9) == "123456789") return 1;
    }
    return 0;
}

int OdkrytaReka(const KAnalizaReki& a) {
    return WszystkieUklady(a, [](const KUkladPremii& u) { return u.odkryty; });
}
int DwaSmoki(const KAnalizaReki& a) {
    // A meld with three or four dragon tiles is a dragon pung or kong. Two of them are needed.
    return LiczUklady(a, [](const KUkladPremii& u) { return Smoki(u) == 3 || Smoki(u) == 4; }) >= 2;
}
int ZewnetrznaReka(const KAnalizaReki& a) {
    return WszystkieUklady(a, [](const KUkladPremii& u) { return (u.rodzaje & zbiorTH13) != 0; });
}
int CalkowicieUkrytaReka(const KAnalizaReki& a) {
    return WszystkieUklady(a, [](const KUkladPremii& u) { return u.zakryty; });
}
int DwaOdkryteKong(const KAnalizaReki& a) {
    return LiczUklady(a, [](const KUkladPremii& u) { return u.typ == UKLAD_KONG && u.odkryty; }) >= 2;
}
int OstatniKamienTypu(const KAnalizaReki& a) { return a.sytuacja->czyOstatniZTypu; }
int PungSmokow(const KAnalizaReki& a) {
    return LiczUklady(a, [](const KUkladPremii& u) { return Smoki(u) > 2; }) >= 1;
}
int WiatrRundy(const KAnalizaReki& a) { return PungWiatru(a, a.wiatrRundy); }
int WiatrGracza(const KAnalizaReki& a) { return PungWiatru(a, a.wiatrGracza); }
int UkryteUkladyOdkrytePary(const KAnalizaReki& a) {
    // Every meld must pass: the pair must be open, and every other meld must be concealed.
    return WszystkieUklady(a, [](const KUkladPremii& u) { return u.typ == UKLAD_PARA ? u.odkryty : u.zakryty; });
}
int SameChow(const KAnalizaReki& a) {
    // Needs exactly four chows and one pair.
    if (a.ileChowow != 4 || a.ilePar != 1) return 0;
    // Returns on the first pair found, which must hold no kind in zbiorH7.
    for (const auto& u : a.uklady)
        if (u.typ == UKLAD_PARA) return (u.rodzaje & zbiorH7) == 0;
    return 0;
}
// A kind held four times counts only when no kong of the hand is that kind.
int ZajecieTypu(const KAnalizaReki& a) {
    int razy = 0;
    // Only the kinds held are looked at, a hand's ten or so of the playing kinds.
    for (const int k : KazdyBit(a.kamienie.obecne & (Bit(PIERWSZY_KWIAT) - 1))) {
        // Only a kind held exactly four times is looked at.
        if (a.kamienie.ile[k] != 4) continue;
        bool kong = false;
        for (int i = 0; i < a.naLiscieKongow; ++i) {
            const KUkladPremii& u = a.uklady[a.kongi[i]];
            // Such a kind is taken as a kong when a kong's tiles are all of it. For example, a
            // pung of 5s plus a chow using a fifth 5 counts once, but a kong of 5s does not count.
            kong = kong || (u.kodPierwszego == k && u.ileJakPierwszy == u.ileKamieni);
        }
        if (!kong) ++razy;
    }
    return razy;
}
// Once for each number held as a pung in two suits or more.
int PodwojnyPung(const KAnalizaReki& a) {
    // PungiKoloru gives one bitmask of pung numbers per suit.
    if (a.naLisciePungow < 2) return 0;
    const std::uint32_t k = PungiKoloru(a, 0), l = PungiKoloru(a, 1), b = PungiKoloru(a, 2);
    // A bit survives when it is set in at least two of the three suit masks. For example, pungs of
    // 3 in suits 0 and 1 leave one bit, and the result is 1.
    return LiczBity((k & l) | (k & b) | (l & b));
}
int DwaUkrytePung(const KAnalizaReki& a) {
    return LiczUklady(a, [](const KUkladPremii& u) { return u.typ == UKLAD_PUNG && u.zakryty; }) >= 2;
}
int UkrytyKong(const KAnalizaReki& a) {
    return LiczUklady(a, [](const KUkladPremii& u) { return u.typ == UKLAD_KONG && u.zakryty; }) >= 1;
}
int SameProsteKamienie(const KAnalizaReki& a) { return KamienieZeZbioru(a.kamienie, zbiorTH13) == 0; }
int CzystePodwojneChow(const KAnalizaReki& a) {
    if (a.naLiscieChowow < 2) return 0;
    // Only i up to 2 is tried, since a fourth chow has nothing after it to match. The loop counts
    // the chows from i onward whose key equals chow i's key, and the result is at most 1 even when
    // two matching pairs exist.
    for (int i = 0; i < 3 && i < a.naLiscieChowow; ++i) {
        int rowne = 0;
        for (int j = i; j < a.naLiscieChowow; ++j)
            if (a.kluczeChowow[j] == a.kluczeChowow[i]) ++rowne;
        if (rowne >= 2) return 1;
    }
    return 0;
}
// Once for each start held as a chow in two suits or more.
int MieszanePodwojneChow(const KAnalizaReki& a) {
    if (a.naLiscieChowow < 2) return 0;
    // Same bitwise rule as PodwojnyPung, applied to the start numbers of chows in each suit.
    const std::uint32_t k = ChowyKoloru(a, 0), l = ChowyKoloru(a, 1), b = ChowyKoloru(a, 2);
    return LiczBity((k & l) | (k & b) | (l & b));
}
// Once for each suit with chows from s and s+3, s being 1 to 4.
int KrotkiStrit(const KAnalizaReki& a) {
    if (a.naLiscieChowow < 2) return 0;
    int razy = 0;
    for (int p = 0; p < 3; ++p) {
        const std::uint32_t c = ChowyKoloru(a, p);
        // Bit s of c & c >> 3 is set when the suit has chows starting at s and at s+3. The 0xF
        // mask keeps starts 1 to 4. For example, chows from 2 and 5 set bits 1 and 4, and shifting
        // brings bit 4 down onto bit 1. A suit counts once even if it has two such pairs.
        if ((c & c >> 3 & 0xFu) != 0) ++razy;
    }
    return razy;
}
int DwaBrzegoweChow(const KAnalizaReki& a) {
    if (a.naLiscieChowow < 2) return 0;
    constexpr std::uint32_t brzegowe = 1u << 0 | 1u << 6;  // from 1 and from 7
    int razy = 0;
    for (int p = 0; p < 3; ++p)
        if ((ChowyKoloru(a, p) & brzegowe) == brzegowe) ++razy;
    return razy;
}
int PungBrzegowychLubHonorow(const KAnalizaReki& a) {
    return LiczUklady(a, [](const KUkladPremii& u) {
        // Counts each pung or kong whose kinds all lie in zbiorTH13.
        return (u.typ == UKLAD_PUNG || u.typ == UKLAD_KONG) && (u.rodzaje & ~zbiorTH13) == 0;
    });
}
int OdkrytyKong(const KAnalizaReki& a) {
    return LiczUklady(a, [](const KUkladPremii& u) { return u.typ == UKLAD_KONG && u.odkryty; }) >= 1;
}
int BrakJednegoKoloru(const KAnalizaReki& a) {
    // Adds 1 for each of the three suit letters the hand lacks, so the result is 0 to 3.
    return !(a.litery & literaK) + !(a.litery & literaL) + !(a.litery & literaB);
}
int BezHonorow(const KAnalizaReki& a) { return (a.litery & (literaS | literaW)) == 0; }
int CzekanieBrzegowe(const KAnalizaReki& a) { return a.sytuacja->czyCzekanieBrzegowe; }
int CzekanieZamkniete(const KAnalizaReki& a) { return a.sytuacja->czyCzekanieZamkniete; }
int CzekaniePojedyncze(const KAnalizaReki& a) { return a.sytuacja->czyCzekaniePojedyncze; }
int WygranaZMuru(const KAnalizaReki& a) { return a.sytuacja->czyWygranaZMuru; }
int BrakKamieniPremiowych(const KAnalizaReki& a) { return a.ilePremiowych == 0; }
int PremiowyWiatruGracza(const KAnalizaReki& a) { return PremiowyWiatru(a, a.wiatrGracza); }
int PremiowyWiatruRundy(const KAnalizaReki& a) { return PremiowyWiatru(a, a.wiatrRundy); }
int Para258(const KAnalizaReki& a) {
    for (const auto& u : a.uklady)
        if (u.typ == UKLAD_PARA && (u.tekst[1] == '2' || u.tekst[1] == '5' || u.tekst[1] == '8')) return 1;
    return 0;
}
int OdkrytyWaz(const KAnalizaReki& a) { return Waz(a, 2); }
int WszystkiePremiowe(const KAnalizaReki& a) {
    // Scores when all four flowers, or all four seasons, are among the bonus kinds.
    return LiczBity(a.rodzajePremiowych & zbiorKwiatow) == 4 || LiczBity(a.rodzajePremiowych & zbiorPorRoku) == 4;
}
int UkrytyWaz(const KAnalizaReki& a) { return Waz(a, 3); }
int TylkoNumery1Do5(const KAnalizaReki& a) { return WszystkieW(a, NumeryKolorow(1, 5)); }
int PiecRogow(const KAnalizaReki& a) {
    return WszystkieUklady(a, [](const KUkladPremii& u) { return (u.rodzaje & zbiorT6) != 0; });
}
int Kamienie3Do7(const KAnalizaReki& a) { return WszystkieW(a, NumeryKolorow(3, 7)); }
int Kamienie5Do9(const KAnalizaReki& a) { return WszystkieW(a, NumeryKolorow(5, 9)); }
int KongNaKongu(const KAnalizaReki& a) { return a.sytuacja->czyWygranaPoKongu; }
int JedenNumer(const KAnalizaReki& a) {
    // 0x3FE has bits 1 to 9 set. ANDing in every meld's cyfry leaves the numbers found in every
    // meld, so the test passes if at least one number is shared by all melds.
    std::uint16_t wspolne = 0x3FE;
    for (const auto& u : a.uklady) wspolne &= u.cyfry;
    return wspolne != 0;
}
int TrzyNumery(const KAnalizaReki& a) { return a.drugieZnakiPozaH7 == 3; }
int BlogoslawienstwoNiebios(const KAnalizaReki& a) { return a.sytuacja->czyBlogoslawienstwoNiebios; }
int BlogoslawienstwoZiemii(const KAnalizaReki& a) { return a.sytuacja->czyBlogoslawienstwoZiemii; }
int BlogoslawienstwoLudzi(const KAnalizaReki& a) { return a.sytuacja->czyBlogoslawienstwoLudzi; }
int Riichi(const KAnalizaReki& a) { return a.sytuacja->czyRiichi; }
// At least one chow is needed, on top of every meld holding a kind of zbiorT6.
int BrzegoweWeWszystkich(const KAnalizaReki& a) { return a.ileChowow >= 1 && PiecRogow(a); }
int DwaCzystePodwojneChow(const KAnalizaReki& a) {
    // Chow(a, i) with i up to 3 needs four chows.
    if (a.ileChowow != 4) return 0;
    int u = 0, v = 0;
    std::array<bool, 4> policzony{};
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            // u counts the chows j that share chow i's first number. policzony stops a chow j from
            // being counted twice when several earlier chows match it.
            if (Chow(a, i).tekst[1] == Chow(a, j).tekst[1] && !policzony[j]) {
                ++u;
                policzony[j] = true;
            }
            // v counts pairs of chows with equal keys. For example, two identical 1-2-3 chows plus
            // two 4-5-6 chows give u = 2 and v at least 1.
            if (a.kluczeChowow[i] == a.kluczeChowow[j]) ++v;
        }
    }
    return u >= 2 && v >= 1;
}
int NagashiMangan(const KAnalizaReki& a) { return a.sytuacja->czyNagashiMangan; }
int Pinfu(const KAnalizaReki& a) {
    // All four chows must be concealed, and the situation must mark a two-sided wait.
    return LiczUklady(a, [](const KUkladPremii& u) { return u.typ == UKLAD_CHOW && u.zakryty; }) == 4 &&
           a.sytuacja->czyDwudrozneOczekiwanie;
}
int ZajeciePungIChow(const KAnalizaReki& a) {
    int razy = 0;
    // Every pung is paired with every chow.
    for (int p = 0; p < a.naLisciePungow; ++p)
        for (int c = 0; c < a.naLiscieChowow; ++c)
            if (IleRodzaju(Chow(a, c).tekst, a.uklady[a.pungi[p]].tekst) == 1) ++razy;
    return razy;
}
int ZajecieDwaChowIPara(const KAnalizaReki& a) {
    const KUkladPremii* para = nullptr;
    // If the hand holds more than one pair, the last one in uklady is used.
    for (const auto& u : a.uklady)
        if (u.typ == UKLAD_PARA) para = &u;
    if (para == nullptr || a.naLiscieChowow < 2) return 0;
    int chowy = 0;
    for (int c = 0; c < a.naLiscieChowow; ++c)
        if (IleRodzaju(Chow(a, c).tekst, para->tekst) == 1) ++chowy;
    return chowy >= 2;
}

using enum KZakresTestu;
// Each entry gives an element number, the hand scope the test runs for, the test, and optionally
// the features it needs. ZnajdzPremie skips a test when any needed feature is missing from
// CechyReki, so entries without features run whenever the scope allows.
constexpr KTestPremii testy2[] = {
    {premia::odkrytaReka, PiecUkladow, OdkrytaReka},
    {premia::dwaSmoki, PiecUkladow, DwaSmoki, cecha::trzySmoki},
    {premia::zewnetrznaReka, PiecUkladow, ZewnetrznaReka, cecha::brzegowyLubHonor},
    {premia::calkowicieUkrytaReka, PiecUkladow, CalkowicieUkrytaReka},
    {premia::dwaOdkryteKong, PiecUkladow, DwaOdkryteKong, cecha::kong},
    {premia::ostatniKamienTypu, DowolnaReka, OstatniKamienTypu, cecha::ostatniZTypu},
    {premia::pungSmokow, PiecUkladow, PungSmokow, cecha::trzySmoki},
    {premia::wiatrRundy, PiecUkladow, WiatrRundy, cecha::pungWiatru},
    {premia::wiatrGracza, PiecUkladow, WiatrGracza, cecha::pungWiatru},
    {premia::ukrytaReka, PiecUkladow, UkryteUkladyOdkrytePary},
    {premia::sameChow, PiecUkladow, SameChow, cecha::czteryChowIPara},
    {premia::zajecieTypu, PiecUkladow, ZajecieTypu},
    {premia::podwojnyPung, PiecUkladow, PodwojnyPung, cecha::pung2},
    {premia::dwaUkrytePung, PiecUkladow, DwaUkrytePung, cecha::pung2},
    {premia::ukrytyKong, PiecUkladow, UkrytyKong, cecha::kong},
    {premia::sameProsteKamienie, DowolnaReka, SameProsteKamienie},
    {premia::czystePodwojneChow, PiecUkladow, CzystePodwojneChow, cecha::chow2},
    {premia::mieszanePodwojneChow, PiecUkladow, MieszanePodwojneChow, cecha::chow2},
    {premia::krotkiStrit, PiecUkladow, KrotkiStrit, cecha::chow2},
    {premia::dwaBrzegoweChow, PiecUkladow, DwaBrzegoweChow, cecha::chow2},
    {premia::pungBrzegowychLubHonorow, PiecUkladow, PungBrzegowychLubHonorow, cecha::pungLubKong},
    {premia::odkrytyKong, PiecUkladow, OdkrytyKong, cecha::kong},
    {premia::brakJednegoKoloru, DowolnaReka, BrakJednegoKoloru},
    {premia::bezHonorow, DowolnaReka, BezHonorow},
    {premia::czekanieBrzegowe, DowolnaReka, CzekanieBrzegowe, cecha::czekanieBrzegowe},
    {premia::czekanieZamkniete, DowolnaReka, CzekanieZamkniete, cecha::czekanieZamkniete},
    {premia::czekaniePojedyncze, DowolnaReka, CzekaniePojedyncze, cecha::czekaniePojedyncze},
    {premia::wygranaZMuru, DowolnaReka, WygranaZMuru, cecha::wygranaZMuru},
    {premia::brakKamieniPremiowych, DowolnaReka, BrakKamieniPremiowych},
    {premia::kamienPremiowyWiatruGracza, DowolnaReka, PremiowyWiatruGracza},
    {premia::kamienPremiowyWiatruRundy, DowolnaReka, PremiowyWiatruRundy},
    {premia::para2Lub5Lub8, PiecUkladow, Para258},
    {premia::odkrytyWaz, PiecUkladow, OdkrytyWaz, cecha::chow3},
    {premia::wszystkieKamieniePremiowe, DowolnaReka, WszystkiePremiowe},
    {premia::ukrytyWaz, PiecUkladow, UkrytyWaz, cecha::chow3},
    {premia::tylkoNumery1Do5, DowolnaReka, TylkoNumery1Do5},
    {premia::piecRogow, PiecUkladow, PiecRogow, cecha::brzegowy},
    {premia::wszystkieKamienie3Do7, DowolnaReka, Kamienie3Do7},
    {premia::wszystkieKamienie5Do9, DowolnaReka, Kamienie5Do9},
    {premia::kongNaKongu, DowolnaReka, KongNaKongu, cecha::wygranaPoKongu},
    {premia::jedenNumer, PiecUkladow, JedenNumer},
    {premia::trzyNumery, DowolnaReka, TrzyNumery},
    {premia::blogoslawienstwoNiebios, DowolnaReka, BlogoslawienstwoNiebios, cecha::niebios},
    {premia::blogoslawienstwoZiemii, DowolnaReka, BlogoslawienstwoZiemii, cecha::ziemi},
    {premia::blogoslawienstwoLudzi, DowolnaReka, BlogoslawienstwoLudzi, cecha::ludzi},
    {premia::riichi, DowolnaReka, Riichi, cecha::riichi},
    {premia::brzegoweWeWszystkichUkladach, PiecUkladow, BrzegoweWeWszystkich, cecha::chow1 | cecha::brzegowy},
    {premia::dwaCzystePodwojneChow, PiecUkladow, DwaCzystePodwojneChow, cecha::chow4},
    {premia::nagashiMangan, DowolnaReka, NagashiMangan, cecha::nagashi},
    {premia::pinfu, PiecUkladow, Pinfu, cecha::chow4 | cecha::dwudrozne},
    {premia::zajecieTypuPungIChow, PiecUkladow, ZajeciePungIChow, cecha::pung1 | cecha::chow1},
    {premia::zajecieTypu2ChowIPara, PiecUkladow, ZajecieDwaChowIPara, cecha::chow2},
};

}  // namespace

// The span views a static table, so it stays valid for the whole program.
std::span<const KTestPremii> TestyPremiiOd53Do106() { return testy2; }
