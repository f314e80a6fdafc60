/*
 * Adapters that let the scoring-element tests work on tile texts. They parse two-character kinds
 * into a tile-count object or a bitset of kind codes and hand them to the counting cores of
 * KodyKamieni.h. A few helpers instead scan the text directly for a letter or a repeated kind.
 */
#include "scoring/PomiaryPremii.h"

#include "KodyKamieni.h"

namespace {

ZbiorKodow ZbiorZTekstu(std::string_view zbior) {
    ZbiorKodow z = 0;
    // Reads whole pairs only, so an odd trailing character is ignored. Kinds equal to kodObcy are
    // skipped, and a repeated kind sets one bit: "K1K1" yields a single bit.
    for (std::size_t i = 0; i + 1 < zbior.size(); i += 2) {
        const KodRodzaju k = KodKamieniaZ(zbior[i], zbior[i + 1]);
        if (k != kodObcy) z |= Bit(k);
    }
    return z;
}

int TakieJakPierwszy(std::string_view uklad, char litera) {
    // Returns 0 for a text shorter than one tile. For example, "WnWnWn" gives 3, while a mixed
    // meld counts only tiles equal to its first.
    if (uklad.size() < 2 || uklad[0] != litera) return 0;
    int n = 0;
    for (std::size_t i = 0; i + 1 < uklad.size(); i += 2)
        if (uklad[i] == uklad[0] && uklad[i + 1] == uklad[1]) ++n;
    return n;
}

}  // namespace

bool CzyUkladBrzegowyLubHonor(std::string_view uklad) {
    // A text shorter than two characters is never a terminal or an honour.
    return uklad.size() >= 2 && (zbiorTH13 & Bit(KodKamieniaZ(uklad[0], uklad[1]))) != 0;
}

int LiczKamienieRodzaju(std::string_view kamienie, std::string_view rodzaj) {
    int n = 0;
    for (std::size_t i = 0; i + 1 < kamienie.size(); i += 2)
        if (kamienie.substr(i, 2) == rodzaj) ++n;
    return n;
}

int LiczWiatryUkladu(std::string_view uklad) { return TakieJakPierwszy(uklad, 'W'); }
int LiczSmokiUkladu(std::string_view uklad) { return TakieJakPierwszy(uklad, 'S'); }

int LiczKamienieZeZbioru(std::string_view kamienie, std::string_view zbior) {
    return KamienieZeZbioru(KLicznikKamieni::ZTekstu(kamienie), ZbiorZTekstu(zbior));
}
int LiczRozneZeZbioru(std::string_view kamienie, std::string_view zbior) {
    return RozneZeZbioru(KLicznikKamieni::ZTekstu(kamienie), ZbiorZTekstu(zbior));
}
int LiczPowtorzoneZeZbioru(std::string_view kamienie, std::string_view zbior) {
    return PowtorzoneZeZbioru(KLicznikKamieni::ZTekstu(kamienie), ZbiorZTekstu(zbior));
}
int LiczWspolneKamienie(std::string_view kamienie, std::string_view wzor) {
    return WspolneKamienie(KLicznikKamieni::ZTekstu(kamienie), KLicznikKamieni::ZTekstu(wzor));
}

int LiczWspolneUklady(const std::vector<std::string>& pierwsza, const std::vector<std::string>& druga) {
    // Each tile of the first list may match only once. For example, {A, A} against {A, A, A} gives
    // 2.
    std::vector<bool> uzyty(pierwsza.size(), false);
    int n = 0;
    for (const auto& szukany : druga) {
        for (std::size_t i = 0; i < pierwsza.size(); ++i) {
            if (!uzyty[i] && pierwsza[i] == szukany) {
                uzyty[i] = true;
                ++n;
                break;
            }
        }
    }
    return n;
}

int LiczZieloneKamienie(std::string_view kamienie) {
    return KamienieZeZbioru(KLicznikKamieni::ZTekstu(kamienie), zbiorZielony);
}

int LiczRozneProsteKoloru(std::string_view kamienie, char kolor) {
    const int p = IndeksKoloru(kolor);
    // A letter that is not a suit gives 0. NumeryKoloru(p, 2, 8) builds the set of that suit's
    // numbers 2 to 8.
    return p < 0 ? 0 : RozneZeZbioru(KLicznikKamieni::ZTekstu(kamienie), NumeryKoloru(p, 2, 8));
}
int LiczPowtorzoneProsteKoloru(std::string_view kamienie, char kolor) {
    const int p = IndeksKoloru(kolor);
    return p < 0 ? 0 : PowtorzoneZeZbioru(KLicznikKamieni::ZTekstu(kamienie), NumeryKoloru(p, 2, 8));
}

int LiczPary(std::string_view kamienie) { return Pary(KLicznikKamieni::ZTekstu(kamienie)); }

int LiczSiedemPar(std::string_view kamienie, char kolor) {
    const int p = IndeksKoloru(kolor);
    return p < 0 ? 0 : SiedemPar(KLicznikKamieni::ZTekstu(kamienie), p);
}

bool CzyJestKolor(std::string_view kamienie, char litera) {
    // Looks only at even positions, where each tile's kind letter stands.
    for (std::size_t i = 0; i + 1 < kamienie.size(); i += 2)
        if (kamienie[i] == litera) return true;
    return false;
}
