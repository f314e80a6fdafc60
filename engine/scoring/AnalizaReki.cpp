#include "engine/scoring/AnalizaReki.h"

#include "engine/Kamien.h"
#include "engine/Wiatr.h"

#include <string>

namespace {

// The text of up to 8 characters packed into one number, so that melds compare in one step.
constexpr std::uint64_t KluczTekstu(std::string_view tekst) {
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < tekst.size() && i < 8; ++i)
        k |= std::uint64_t{static_cast<unsigned char>(tekst[i])} << (8 * i);
    return k;
}

std::string_view Przytnij(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    return t;
}

// Fields of a trimmed text cut at every blank; an empty text is one empty field. A field is
// a few characters long: it is scanned here, as a library search costs more to set up.
class KPola {
public:
    explicit KPola(std::string_view t) : tekst_(t) {}
    bool Nastepne(std::string_view& pole) {
        if (koniec_) return false;
        std::size_t spacja = poz_;
        while (spacja < tekst_.size() && tekst_[spacja] != ' ') ++spacja;
        if (spacja == tekst_.size()) {
            pole = tekst_.substr(poz_);
            koniec_ = true;
        } else {
            pole = tekst_.substr(poz_, spacja - poz_);
            poz_ = spacja + 1;
        }
        return true;
    }

private:
    std::string_view tekst_;
    std::size_t poz_ = 0;
    bool koniec_ = false;
};

// The bit of KAnalizaReki::litery for every character, read once per tile.
constexpr std::array<std::uint8_t, 256> bityLiter = [] {
    std::array<std::uint8_t, 256> t{};
    t['K'] = literaK;
    t['L'] = literaL;
    t['B'] = literaB;
    t['S'] = literaS;
    t['W'] = literaW;
    return t;
}();

std::uint8_t BitLitery(char c) { return bityLiter[static_cast<unsigned char>(c)]; }

char Wielka(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

using KDrugieZnaki = std::array<std::uint64_t, 4>;  // bit c: some tile outside H7 has second character c

void DodajKamien(KodRodzaju k, char pierwszy, char drugi, KAnalizaReki& a, KDrugieZnaki& drugie) {
    a.kamienie.Dodaj(k);
    a.litery |= BitLitery(pierwszy);
    if (!(zbiorH7 & Bit(k))) {
        const unsigned z = static_cast<unsigned char>(drugi);
        drugie[z / 64] |= std::uint64_t{1} << (z % 64);
    }
}

// Describes the meld and counts its tiles (its character pairs) into a and drugie.
void OpiszUklad(std::string_view tekst, std::string_view slowo, KUkladPremii& u, KAnalizaReki& a,
                KDrugieZnaki& drugie) {
    u.tekst = tekst;
    u.klucz = KluczTekstu(tekst);
    u.typ = TypUkladu(tekst);
    u.ileKamieni = static_cast<int>(tekst.size() / 2);
    u.zakryty = slowo == "zakr";
    u.odkryty = slowo == "odkr";
    u.kodPierwszego = u.ileKamieni > 0 ? KodKamieniaZ(tekst[0], tekst[1]) : kodObcy;
    u.ileJakPierwszy = 0;
    u.rodzaje = 0;
    u.cyfry = 0;
    u.zPiatka = 0;
    for (std::size_t i = 0; i + 1 < tekst.size(); i += 2) {
        const char p = tekst[i], d = tekst[i + 1];
        if (p == tekst[0] && d == tekst[1]) ++u.ileJakPierwszy;
        const KodRodzaju k = KodKamieniaZ(p, d);
        u.rodzaje |= Bit(k);
        if (d >= '1' && d <= '9') u.cyfry |= static_cast<std::uint16_t>(1u << (d - '0'));
        DodajKamien(k, p, d, a, drugie);
    }
    for (std::size_t i = 0; i + 1 < tekst.size(); ++i) {
        if (tekst[i + 1] != '5') continue;
        const int p = IndeksKoloru(tekst[i]);
        if (p >= 0) u.zPiatka |= static_cast<std::uint8_t>(1u << p);
    }
}

int FuUkladu(const KUkladPremii& u, char wiatrRundy, char wiatrGracza) {
    const bool brzegowy = (zbiorTH13 & Bit(u.kodPierwszego)) != 0;
    switch (u.typ) {
        case UKLAD_PARA: {
            if (u.kodPierwszego == kodSc || u.kodPierwszego == kodSb || u.kodPierwszego == kodSz) return 2;
            const char w = Wielka(u.tekst[1]);
            if (wiatrGracza != 0 && w == wiatrGracza) return 2;
            if (wiatrRundy != 0 && w == wiatrRundy) return 2;
            return 0;
        }
        case UKLAD_PUNG: return brzegowy ? (u.zakryty ? 8 : 4) : (u.zakryty ? 4 : 2);
        case UKLAD_KONG: return brzegowy ? (u.zakryty ? 32 : 16) : (u.zakryty ? 16 : 8);
        default: return 0;
    }
}

// The chow or pung written as the game writes it ("K3K4K5", "B7B7B7"): its bit, else 0.
std::uint32_t BitChowa(std::string_view t) {
    const int p = IndeksKoloru(t[0]);
    if (p < 0 || t[2] != t[0] || t[4] != t[0] || t[1] < '1' || t[1] > '7' || t[3] != t[1] + 1 || t[5] != t[1] + 2)
        return 0;
    return 1u << (p * 9 + t[1] - '1');
}
std::uint32_t BitPunga(std::string_view t) {
    const int p = IndeksKoloru(t[0]);
    if (p < 0 || t[2] != t[0] || t[4] != t[0] || t[1] < '1' || t[1] > '9' || t[3] != t[1] || t[5] != t[1]) return 0;
    return 1u << (p * 9 + t[1] - '1');
}

void Dopisz(std::array<std::uint8_t, 4>& lista, int& ile, int indeks) {
    if (ile < 4) lista[ile++] = static_cast<std::uint8_t>(indeks);
}

// Tiles are character pairs, blanks skipped; an odd last character is ignored.
void PoliczKamienie(std::string_view zestaw, KAnalizaReki& a, KDrugieZnaki& drugie) {
    char pierwszy = 0;
    bool czekaNaDrugi = false;
    for (const char c : zestaw) {
        if (c == ' ') continue;
        if (!czekaNaDrugi) {
            pierwszy = c;
            czekaNaDrugi = true;
            continue;
        }
        czekaNaDrugi = false;
        DodajKamien(KodKamieniaZ(pierwszy, c), pierwszy, c, a, drugie);
    }
}

int IleZnakow(const KDrugieZnaki& drugie) {
    return LiczBity(drugie[0]) + LiczBity(drugie[1]) + LiczBity(drugie[2]) + LiczBity(drugie[3]);
}

void PoliczPremiowe(std::string_view premiowe, KAnalizaReki& a) {
    for (std::size_t i = 0; i + 1 < premiowe.size(); i += 2) {
        const KodRodzaju k = KodKamieniaZ(premiowe[i], premiowe[i + 1]);
        ++a.ilePremiowych;
        a.rodzajePremiowych |= Bit(k);
        // Flowers Cs Co Cc Cb and seasons Pw Pl Pj Pz stand for E, S, W, N in this order.
        if (CzyKodPremiowy(k)) a.wiatryPremiowych |= static_cast<std::uint8_t>(1u << ((k - PIERWSZY_KWIAT) % 4));
    }
}

// Empties l four counts a step: a plain clear of this size becomes a string store, which
// costs one step per word.
void Wyzeruj(KLicznikKamieni& l) {
    std::size_t i = 0;
    for (; i + 4 <= l.ile.size(); i += 4) l.ile[i] = l.ile[i + 1] = l.ile[i + 2] = l.ile[i + 3] = 0;
    for (; i < l.ile.size(); ++i) l.ile[i] = 0;
    l.len = 0;
    l.obecne = 0;
}

// Counts the declared melds into l, which starts empty; false when one is not a run of tile
// names.
bool PoliczNazwy(std::span<const std::string_view> uklady, KLicznikKamieni& l) {
    ZbiorKodow obecne = 0;
    for (const std::string_view u : uklady) {
        if (u.empty() || u.size() % 2 != 0) return false;
        for (std::size_t i = 0; i < u.size(); i += 2) {
            const KodRodzaju k = KodKamieniaZ(u[i], u[i + 1]);
            if (k == kodObcy) return false;
            ++l.ile[k];
            obecne |= bityKodow[k];
        }
        l.len += static_cast<int>(u.size() / 2);
    }
    l.obecne |= obecne;
    return true;
}

// Melds that are not runs of tile names are read as the texts would be, blanks and unknown
// kinds included.
KAnalizaReki PoliczTekstySurowejReki(std::span<const std::string_view> uklady, std::span<const std::int8_t> wolne) {
    std::string zestaw, slowa;
    for (const std::string_view u : uklady) {
        zestaw.append(u).push_back(' ');
        slowa += "odkr ";
    }
    for (const int k : wolne) zestaw += nazwyKamieni[k];
    for (std::size_t i = 0; !wolne.empty() && i <= wolne.size() / 3; ++i) slowa += "zakr ";
    return PoliczKamienieReki(zestaw, slowa);
}

// PoliczSurowaReke for melds that are not runs of tile names, which are rare.
void PoliczSurowaRekeZTekstow(std::span<const std::string_view> uklady, std::span<const std::int8_t> wolne,
                              KAnalizaReki& a) {
    const KAnalizaReki zTekstow = PoliczTekstySurowejReki(uklady, wolne);
    a.kamienie = zTekstow.kamienie;
    a.liczbaUkladow = zTekstow.liczbaUkladow;
    a.liczbaZakr = zTekstow.liczbaZakr;
}

}  // namespace

KAnalizaReki PoliczKamienieReki(std::string_view zestaw, std::string_view zakryteOdkryte) {
    KAnalizaReki a;
    zestaw = Przytnij(zestaw);
    KDrugieZnaki drugie{};
    PoliczKamienie(zestaw, a, drugie);
    a.drugieZnakiPozaH7 = IleZnakow(drugie);
    KPola uklady(zestaw);
    std::string_view pole;
    while (uklady.Nastepne(pole)) ++a.liczbaUkladow;
    KPola slowa(Przytnij(zakryteOdkryte));
    while (slowa.Nastepne(pole))
        if (pole == "zakr") ++a.liczbaZakr;
    return a;
}

void PoliczSurowaReke(std::span<const std::string_view> zadeklarowane, std::span<const std::int8_t> wolne,
                      KAnalizaReki& a) {
    KLicznikKamieni& l = a.kamienie;
    Wyzeruj(l);
    if (!PoliczNazwy(zadeklarowane, l)) {
        PoliczSurowaRekeZTekstow(zadeklarowane, wolne, a);
        return;
    }
    ZbiorKodow obecne = l.obecne;
    for (const std::int8_t k : wolne) {
        ++l.ile[k];
        obecne |= bityKodow[k];
    }
    l.len += static_cast<int>(wolne.size());
    l.obecne = obecne;
    const int pola = static_cast<int>(zadeklarowane.size()) + (wolne.empty() ? 0 : 1);
    a.liczbaUkladow = pola > 0 ? pola : 1;  // an empty text is one empty field
    a.liczbaZakr = wolne.empty() ? 0 : static_cast<int>(wolne.size()) / 3 + 1;
}

KAnalizaReki PrzeanalizujReke(std::string_view zestaw, std::string_view zakryteOdkryte, std::string_view premiowe,
                              char wiatrRundy, char wiatrGracza, const KSytuacjaWygranej& sytuacja) {
    // The melds are described and their tiles counted in one pass over the fields; the
    // words are read with them, and those past the last meld only for their count.
    KAnalizaReki a;
    a.sytuacja = &sytuacja;
    a.wiatrRundy = WiatrZTekstu(wiatrRundy) ? wiatrRundy : 0;
    a.wiatrGracza = WiatrZTekstu(wiatrGracza) ? wiatrGracza : 0;
    PoliczPremiowe(premiowe, a);

    const std::string_view tekst = Przytnij(zestaw);
    KPola uklady(tekst), slowa(Przytnij(zakryteOdkryte));
    std::string_view pole, slowo;
    KDrugieZnaki drugie{};
    bool parzyste = true;
    KUkladPremii dalszy;  // melds beyond the fifth only add to the fu
    for (int i = 0; uklady.Nastepne(pole); ++i) {
        if (!slowa.Nastepne(slowo)) slowo = {};
        KUkladPremii& u = i < 5 ? a.uklady[i] : dalszy;
        OpiszUklad(pole, slowo, u, a, drugie);
        parzyste = parzyste && pole.size() % 2 == 0;
        a.fu += FuUkladu(u, a.wiatrRundy, a.wiatrGracza);
        ++a.liczbaUkladow;
        a.liczbaZakr += u.zakryty ? 1 : 0;
    }
    while (slowa.Nastepne(slowo))
        if (slowo == "zakr") ++a.liczbaZakr;
    if (parzyste) {
        a.drugieZnakiPozaH7 = IleZnakow(drugie);
    } else {
        // A field of odd length pairs its last character with the next field's first, as
        // the tiles of the whole text are counted: rare, so counted again that way.
        const KAnalizaReki policzone = PoliczKamienieReki(tekst, zakryteOdkryte);
        a.kamienie = policzone.kamienie;
        a.litery = policzone.litery;
        a.drugieZnakiPozaH7 = policzone.drugieZnakiPozaH7;
    }
    a.fu += 20;
    if (sytuacja.czyWygranaZMuru) a.fu += 2;
    if (sytuacja.czyCzekaniePojedyncze) a.fu += 2;

    if (!a.PiecUkladow()) return a;
    for (int i = 0; i < 5; ++i) {
        const KUkladPremii& m = a.uklady[i];
        switch (m.typ) {
            case UKLAD_CHOW:
                ++a.ileChowow;
                if (a.naLiscieChowow < 4) {
                    a.kluczeChowow[a.naLiscieChowow] = m.klucz;
                    a.chowyNaLiscie |= BitChowa(m.tekst);
                }
                Dopisz(a.chowy, a.naLiscieChowow, i);
                break;
            case UKLAD_PUNG:
                ++a.ilePungow;
                if (a.naLisciePungow < 4) a.pungiNaLiscie |= BitPunga(m.tekst);
                Dopisz(a.pungi, a.naLisciePungow, i);
                break;
            case UKLAD_KONG:
                ++a.ileKongow;
                Dopisz(a.kongi, a.naLiscieKongow, i);
                break;
            case UKLAD_PARA: ++a.ilePar; break;
            default: break;
        }
    }
    return a;
}
