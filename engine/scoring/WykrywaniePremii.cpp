/*
 * Works out which scoring elements a hand earns under a rule set. The first call to Rejestr builds
 * a registry from both test tables and the catalogue, sorting tests by rule set and by hand kind
 * (Odmiana), and indexing each element's exclusion entry. ZnajdzPremie analyses the hand, runs the
 * tests whose needed features the hand has, and records each element as many times as its test
 * returns. It then drops excluded elements, or falls back to the chicken hand when nothing is
 * earned. ZnajdzPremieZKamieni works on bitmasks of elements below 64 taken from premieZKamieni,
 * and runs the excluders' tests only when something was reached. ZnajdzPremieSurowejReki feeds it
 * a raw hand.
 */
#include "engine/scoring/WykrywaniePremii.h"

#include "engine/scoring/AnalizaReki.h"
#include "engine/scoring/KatalogPremii.h"
#include "engine/scoring/NumeryPremii.h"
#include "engine/scoring/TestyPremii.h"
#include "engine/Wiatr.h"

#include <bit>
#include <bitset>
#include <cassert>

namespace {

// An element left out when any single excluder, or both of a pair, is among the elements
// the rule set counts, by the names of the elements.
struct KWykluczajace {
    int numer = 0;
    // When zNumerem is set, the element is excluded only if numer and zNumerem are both present.
    int zNumerem = 0;  // the pair's other element; 0 for a single excluder
};
struct KWykluczenie {
    int numer;
    // The list ends at the first entry whose numer is 0, since CzyWykluczona stops there. Unused
    // slots stay zero.
    std::array<KWykluczajace, 8> gdy;
};
// clang-format off
constexpr KWykluczenie wykluczenia[] = {
    {premia::siedemPar, {{{premia::czysteBrzegoweChow}}}},
    {premia::pelenCzystyKolor, {{{premia::dziewiecBram}, {premia::siedemPostepujacychPar},
      {premia::czysteBrzegoweChow}}}},
    {premia::czystePotrojneChow, {{{premia::poczworneChow}, {premia::czteryCzystePostepujaceChow}}}},
    {premia::czysteWiazanePung, {{{premia::poczworneChow}, {premia::czystePotrojneChow}}}},
    {premia::trzyUkrytePung, {{{premia::czteryUkrytePung}}}},
    {premia::dolnaCzworka, {{{premia::dolneKamienie}}}},
    {premia::wielkieTrzyWiatry, {{{premia::wielkieCzteryWiatry}, {premia::maleCzteryWiatry}}}},
    {premia::samePung, {{{premia::wielkieCzteryWiatry}, {premia::sameKamienieBrzegowe},
      {premia::sameKamienieHonorow}, {premia::czteryUkrytePung}, {premia::czteryCzystePostepujaceChow},
      {premia::sameBrzegoweIHonory}, {premia::sameParzystePung}}}},
    {premia::polKolor, {{{premia::pelenCzystyKolor}}}},
    {premia::wszystkieTypy, {{{premia::trzynascieSierot}, {premia::wiekszeHonoryIWiazaneKamienie},
      {premia::mniejszeHonoryIWiazaneKamienie}}}},
    {premia::dwaSmoki, {{{premia::wielkieTrzySmoki}, {premia::maleTrzySmoki}}}},
    {premia::zewnetrznaReka, {{{premia::sameKamienieBrzegowe}, {premia::sameKamienieHonorow},
      {premia::sameBrzegoweIHonory}}}},
    {premia::ostatniKamienTypu, {{{premia::kradziezKonga}}}},
    {premia::pungSmokow, {{{premia::wielkieTrzySmoki}, {premia::maleTrzySmoki}}}},
    {premia::wiatrRundy, {{{premia::wielkieCzteryWiatry}}}},
    {premia::wiatrGracza, {{{premia::wielkieCzteryWiatry}}}},
    {premia::ukrytaReka, {{{premia::dziewiecBram}, {premia::siedemPostepujacychPar},
      {premia::trzynascieSierot}, {premia::czteryUkrytePung}, {premia::siedemPar},
      {premia::wiekszeHonoryIWiazaneKamienie}, {premia::mniejszeHonoryIWiazaneKamienie},
      {premia::calkowicieUkrytaReka}}}},
    {premia::sameChow, {{{premia::czysteBrzegoweChow}, {premia::brzegoweChowWTrzechKolorach}}}},
    {premia::zajecieTypu, {{{premia::wszystkoWZieleni, premia::siedemPar},
      {premia::sameKamienieBrzegowe, premia::siedemPar}, {premia::poczworneChow}}}},
    {premia::dwaUkrytePung, {{{premia::czteryUkrytePung}, {premia::trzyUkrytePung}}}},
    {premia::sameProsteKamienie, {{{premia::siedemPostepujacychPar}, {premia::sameParzystePung},
      {premia::srodkoweKamienie}, {premia::wszystkoZPiatka}}}},
    {premia::czystePodwojneChow, {{{premia::czysteBrzegoweChow}, {premia::poczworneChow},
      {premia::czystePotrojneChow}}}},
    {premia::mieszanePodwojneChow, {{{premia::czysteBrzegoweChow}, {premia::brzegoweChowWTrzechKolorach}}}},
    {premia::krotkiStrit, {{{premia::czteryPostepujaceChow}, {premia::czystyStrit}}}},
    {premia::dwaBrzegoweChow, {{{premia::czysteBrzegoweChow}, {premia::brzegoweChowWTrzechKolorach}}}},
    {premia::pungBrzegowychLubHonorow, {{{premia::wielkieCzteryWiatry}, {premia::dziewiecBram},
      {premia::maleCzteryWiatry}, {premia::sameKamienieHonorow}, {premia::sameBrzegoweIHonory}}}},
    {premia::brakJednegoKoloru, {{{premia::pelenCzystyKolor}, {premia::polKolor}}}},
    {premia::bezHonorow, {{{premia::sameKamienieBrzegowe}, {premia::pelenCzystyKolor},
      {premia::gorneKamienie}, {premia::srodkoweKamienie}, {premia::dolneKamienie}, {premia::sameChow}}}},
    {premia::czekanieBrzegowe, {{{premia::dziewiecBram}, {premia::wiazanyStrit}}}},
    {premia::czekanieZamkniete, {{{premia::dziewiecBram}, {premia::wiazanyStrit}}}},
    {premia::czekaniePojedyncze, {{{premia::dziewiecBram}, {premia::czteryKongi},
      {premia::siedemPostepujacychPar}, {premia::trzynascieSierot}, {premia::siedemPar},
      {premia::odkrytaReka}, {premia::calkowicieUkrytaReka}}}},
    {premia::wygranaZMuru, {{{premia::ostatniKamienMuru}, {premia::wygranaPoWymianie}}}},
};
// clang-format on

using KObecne = std::bitset<LICZBA_PREMII>;

bool CzyWykluczona(const KWykluczenie& w, const KObecne& obecne) {
    for (const auto& [a, b] : w.gdy) {
        if (a == 0) break;
        // For example, zajecieTypu is dropped when wszystkoWZieleni and siedemPar are both
        // present, or when poczworneChow is present alone.
        if (obecne[a] && (b == 0 || obecne[b])) return true;
    }
    return false;
}

bool CzyBiegnie(KZakresTestu zakres, bool piecUkladow, bool ukrytaReka) {
    switch (zakres) {
        case KZakresTestu::PiecUkladow: return piecUkladow;
        case KZakresTestu::UkrytaReka: return ukrytaReka;
        case KZakresTestu::DowolnaReka: return true;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

// Which of the lists below a hand takes: whether it is five melds, whether it is concealed.
int Odmiana(const KAnalizaReki& a) { return (a.PiecUkladow() ? 2 : 0) + (a.UkrytaReka() ? 1 : 0); }

// The tests each rule set counts, in ascending element number, for each kind of hand only
// those that run for it; and the exclusion of each element. Prepared once from the
// catalogue's masks.
struct KRejestr {
    // Odmiana runs 0 to 3: adding 2 means a five-meld hand, adding 1 means a concealed hand.
    std::array<std::array<std::vector<KTestPremii>, 4>, 4> testy;          // [rule set][Odmiana]
    // Only elements numbered below 64 whose bit is set in premieZKamieni go here, for
    // ZnajdzPremieZKamieni.
    std::array<std::array<std::vector<KTestPremii>, 4>, 4> testyZKamieni;  // those of premieZKamieni
    // Indexed by element number and null where there is no entry, so every numer in wykluczenia
    // must be below LICZBA_PREMII.
    std::array<const KWykluczenie*, LICZBA_PREMII> wykluczenie{};
    // For each element below 64: it and the elements that can exclude it, bit n for n.
    std::array<std::uint64_t, 64> zWykluczajacymi{};

    KRejestr() {
        // Each test is offered to every rule set and every Odmiana. It is kept where the catalogue
        // counts the element and its scope runs for that kind of hand. Lists follow table order.
        for (const auto czesc : {TestyPremiiOd1Do52(), TestyPremiiOd53Do106()})
            for (const KTestPremii& t : czesc)
                for (const TypMahjonga typ : typyMahjonga)
                    for (int o = 0; o < 4; ++o)
                        if (CzyPremiaWOdmianie(t.numer, typ) && CzyBiegnie(t.zakres, o >= 2, o % 2 == 1)) {
                            const std::size_t r = IndeksZasad(typ);
                            testy[r][o].push_back(t);
                            if (t.numer < 64 && (premieZKamieni >> t.numer & 1u) != 0) testyZKamieni[r][o].push_back(t);
                        }
        // If two entries shared a numer, the later one would win.
        for (const KWykluczenie& w : wykluczenia) wykluczenie[w.numer] = &w;
        for (int n = 0; n < 64; ++n) {
            zWykluczajacymi[n] = std::uint64_t{1} << n;
            if (wykluczenie[n] == nullptr) continue;
            for (const auto& para : wykluczenie[n]->gdy)
                for (const int e : {para.numer, para.zNumerem})
                    if (e > 0) zWykluczajacymi[n] |= e < 64 ? std::uint64_t{1} << e : ~std::uint64_t{0};
        }
    }
};

// Built on the first call. C++ makes this initialisation happen once, even across threads.
const KRejestr& Rejestr() {
    static const KRejestr rejestr;
    return rejestr;
}

}  // namespace

KWynikPremii ZnajdzPremie(const KOcenianaReka& reka, const KSytuacjaWygranej& sytuacja) {
    KWynikPremii wynik;
    const std::size_t r = IndeksZasad(reka.typMahjonga);
    const KRejestr& rejestr = Rejestr();

    // Partie numbers 0 to 3 map to a wind letter, the first character of its text. Any other
    // number gives '\0'.
    const char wiatrRundy =
        reka.nrPartii >= 0 && reka.nrPartii < 4 ? Tekst(static_cast<Wiatr>(reka.nrPartii))[0] : '\0';
    const KAnalizaReki a =
        PrzeanalizujReke(reka.zestaw, reka.zakryteOdkryte, reka.premiowe, wiatrRundy, reka.wiatrGracza, sytuacja);

    // Only the tests of elements the rule set counts run: that is the mask, applied early.
    // A test the hand lacks a feature for would return 0: it is not called.
    KPremieReki osiagniete;
    KObecne obecne;
    const std::uint64_t cechy = CechyReki(a);
    // Only the list for this hand's kind is walked, so a test never runs outside its scope.
    for (const KTestPremii& t : rejestr.testy[r][Odmiana(a)]) {
        if ((t.wymaga & ~cechy) != 0) continue;
        const int razy = t.test(a);
        // The element is added as often as the test returns. For example, a PodwojnyPung result of
        // 2 adds it twice.
        for (int i = 0; i < razy; ++i) osiagniete.Dodaj(t.numer);
        // obecne records presence only, which is what the exclusion check needs.
        if (razy > 0) obecne.set(t.numer);
    }
    // The riichi and japonski rule sets also take the fu as base points.
    if (reka.typMahjonga == TypMahjonga::riichi || reka.typMahjonga == TypMahjonga::japonski) wynik.punktyBazowe = a.fu;

    if (osiagniete.empty()) {
        // The chicken hand is added only when nothing else was earned. It skips the exclusion
        // pass.
        if (CzyPremiaWOdmianie(premia::kurzaReka, reka.typMahjonga)) wynik.premie.Dodaj(premia::kurzaReka);
        return wynik;
    }
    // Walks from the end, so the result lists elements in the reverse order. Exclusion looks at
    // every earned element, including excluded ones. For example, dwaUkrytePung is dropped by
    // trzyUkrytePung even when czteryUkrytePung in turn drops trzyUkrytePung.
    for (int i = osiagniete.size() - 1; i >= 0; --i) {
        const int numer = osiagniete[i];
        const KWykluczenie* w = rejestr.wykluczenie[numer];
        if (w == nullptr || !CzyWykluczona(*w, obecne)) wynik.premie.Dodaj(numer);
    }
    return wynik;
}

// ktore may name only elements of premieZKamieni. The result holds the elements of ktore reached
// and not excluded, one bit each.
std::uint64_t ZnajdzPremieZKamieni(TypMahjonga typMahjonga, const KAnalizaReki& a, std::uint64_t ktore) {
    assert((ktore & ~premieZKamieni) == 0);
    const KRejestr& rejestr = Rejestr();
    const std::vector<KTestPremii>& testy = rejestr.testyZKamieni[IndeksZasad(typMahjonga)][Odmiana(a)];
    // Runs only the tests whose number is in numery, and records whether each was reached, not how
    // many times.
    const auto uruchom = [&](std::uint64_t numery) {
        std::uint64_t osiagniete = 0;
        for (const KTestPremii& t : testy)
            if ((numery >> t.numer & 1u) != 0 && t.test(a) > 0) osiagniete |= std::uint64_t{1} << t.numer;
        return osiagniete;
    };
    // Most hands reach none of the elements asked about: their excluders are not needed then.
    const std::uint64_t osiagniete = uruchom(ktore);
    if (osiagniete == 0) return 0;
    std::uint64_t wykluczajace = 0;
    // Collects each reached element together with everything that can exclude it.
    for (const int k : KazdyBit(osiagniete)) wykluczajace |= rejestr.zWykluczajacymi[k];
    assert((wykluczajace & ~premieZKamieni) == 0);
    // Excluders inside ktore already ran, and their results are in osiagniete, so only the rest
    // are run here.
    const KObecne obecne(osiagniete | uruchom(wykluczajace & ~ktore));
    std::uint64_t wynik = 0;
    // Only elements reached from ktore can appear in the result. Excluders that were run serve
    // only to drop them.
    for (const int numer : KazdyBit(osiagniete)) {
        const KWykluczenie* w = rejestr.wykluczenie[numer];
        if (w == nullptr || !CzyWykluczona(*w, obecne)) wynik |= std::uint64_t{1} << numer;
    }
    return wynik;
}

std::uint64_t ZnajdzPremieSurowejReki(TypMahjonga typMahjonga, std::span<const std::string_view> zadeklarowane,
                                      std::span<const std::int8_t> wolne, std::uint64_t ktore) {
    // One analysis per thread, reused and overwritten on every call, so it avoids building a new
    // one each time.
    thread_local KAnalizaReki policzone;
    PoliczSurowaReke(zadeklarowane, wolne, policzone);
    return ZnajdzPremieZKamieni(typMahjonga, policzone, ktore);
}
