#include "AnalizaReki.h"

#include "Kamien.h"

#include <string>

namespace {

std::string_view Przytnij(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    return t;
}

// Fields of a trimmed text cut at every blank; an empty text is one empty field.
class KPola {
public:
    explicit KPola(std::string_view t) : tekst_(t) {}
    bool Nastepne(std::string_view& pole) {
        if (koniec_) return false;
        const std::size_t spacja = tekst_.find(' ', poz_);
        if (spacja == std::string_view::npos) {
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

// What the analysis reads from a tile's two characters, worked out once per kind for the
// tiles that arrive as codes.
struct KOpisKodu {
    std::uint8_t litera = 0;     // BitLitery of the first character
    std::uint16_t cyfra = 0;     // bit d when the second character is the digit d
    std::uint8_t zPiatka = 0;    // bit p when the kind is a five of suit p
    // The second character's bit in KDrugieZnaki, word and mask; no bit for the tiles of H7.
    std::uint8_t slowoDrugiego = 0;
    std::uint64_t maskaDrugiego = 0;
};

constexpr std::array<KOpisKodu, LICZBA_RODZAJOW> opisyKodow = [] {
    std::array<KOpisKodu, LICZBA_RODZAJOW> t{};
    for (int k = 0; k < LICZBA_RODZAJOW; ++k) {
        const char a = nazwyKamieni[k][0], b = nazwyKamieni[k][1];
        t[k].litera = bityLiter[static_cast<unsigned char>(a)];
        if (b >= '1' && b <= '9') t[k].cyfra = static_cast<std::uint16_t>(1u << (b - '0'));
        if (b == '5' && IndeksKoloru(a) >= 0) t[k].zPiatka = static_cast<std::uint8_t>(1u << IndeksKoloru(a));
        const unsigned z = static_cast<unsigned char>(b);
        t[k].slowoDrugiego = static_cast<std::uint8_t>(z / 64);
        if (!(zbiorH7 & Bit(k))) t[k].maskaDrugiego = std::uint64_t{1} << (z % 64);
    }
    return t;
}();

void OpiszUklad(std::string_view tekst, std::string_view slowo, KUkladPremii& u) {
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
        const char a = tekst[i], b = tekst[i + 1];
        if (a == tekst[0] && b == tekst[1]) ++u.ileJakPierwszy;
        u.rodzaje |= Bit(KodKamieniaZ(a, b));
        if (b >= '1' && b <= '9') u.cyfry |= static_cast<std::uint16_t>(1u << (b - '0'));
    }
    for (std::size_t i = 0; i + 1 < tekst.size(); ++i) {
        if (tekst[i + 1] != '5') continue;
        const int p = IndeksKoloru(tekst[i]);
        if (p >= 0) u.zPiatka |= static_cast<std::uint8_t>(1u << p);
    }
}

// OpiszUklad for a field whose tiles are known as codes: the same values without reading
// the text back, which is still kept as the meld's text.
void OpiszUkladZKodow(std::string_view tekst, std::span<const std::int8_t> kody, std::string_view slowo,
                      KUkladPremii& u) {
    u.tekst = tekst;
    u.klucz = KluczTekstu(tekst);
    u.typ = TypUkladu(tekst);
    u.ileKamieni = static_cast<int>(kody.size());
    u.zakryty = slowo == "zakr";
    u.odkryty = slowo == "odkr";
    u.kodPierwszego = static_cast<KodRodzaju>(kody[0]);
    u.ileJakPierwszy = 0;
    u.rodzaje = 0;
    u.cyfry = 0;
    u.zPiatka = 0;
    // every kind's first character is a letter, so a '5' only ever follows a first one
    for (const int k : kody) {
        if (k == kody[0]) ++u.ileJakPierwszy;
        u.rodzaje |= Bit(k);
        u.cyfry |= opisyKodow[k].cyfra;
        u.zPiatka |= opisyKodow[k].zPiatka;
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

using KDrugieZnaki = std::array<std::uint64_t, 4>;  // bit c: some tile outside H7 has second character c

void DodajKamien(KodRodzaju k, char pierwszy, char drugi, KAnalizaReki& a, KDrugieZnaki& drugie) {
    a.kamienie.Dodaj(k);
    a.litery |= BitLitery(pierwszy);
    if (!(zbiorH7 & Bit(k))) {
        const unsigned z = static_cast<unsigned char>(drugi);
        drugie[z / 64] |= std::uint64_t{1} << (z % 64);
    }
}

// True when a character is left without its pair.
bool PoliczKamienie(std::string_view zestaw, KAnalizaReki& a, KDrugieZnaki& drugie) {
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
    return czekaNaDrugi;
}

void PoliczKody(std::span<const std::int8_t> kody, KAnalizaReki& a, KDrugieZnaki& drugie) {
    for (const int k : kody) {
        const KOpisKodu& o = opisyKodow[k];
        a.kamienie.Dodaj(static_cast<KodRodzaju>(k));
        a.litery |= o.litera;
        drugie[o.slowoDrugiego] |= o.maskaDrugiego;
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
        if (k >= 34 && k < 42) a.wiatryPremiowych |= static_cast<std::uint8_t>(1u << ((k - 34) % 4));
    }
}

// The field of the trimmed zestaw read from the codes: its last, when its length agrees with
// them and the text before it pairs up; empty when the whole text is read as text.
std::string_view PoleZKodow(std::string_view zestaw, std::span<const std::int8_t> kody) {
    if (kody.empty()) return {};
    const std::size_t spacja = zestaw.rfind(' ');
    const std::string_view ostatnie = spacja == std::string_view::npos ? zestaw : zestaw.substr(spacja + 1);
    if (ostatnie.size() != 2 * kody.size()) return {};
    // Text before the last field with an odd character pairs across it.
    std::size_t znaki = 0;
    for (const char c : zestaw.substr(0, zestaw.size() - ostatnie.size()))
        if (c != ' ') ++znaki;
    return znaki % 2 == 0 ? ostatnie : std::string_view{};
}

// The tiles, letters and second characters of the trimmed zestaw.
void PoliczWszystkieKamienie(std::string_view zestaw, std::span<const std::int8_t> kody, KAnalizaReki& a) {
    const std::string_view ostatnie = PoleZKodow(zestaw, kody);
    KDrugieZnaki drugie{};
    if (ostatnie.empty()) {
        PoliczKamienie(zestaw, a, drugie);
    } else {
        PoliczKamienie(zestaw.substr(0, zestaw.size() - ostatnie.size()), a, drugie);
        PoliczKody(kody, a, drugie);
    }
    a.drugieZnakiPozaH7 = IleZnakow(drugie);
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
            obecne |= Bit(k);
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
    return PoliczKamienieReki(zestaw, slowa, wolne);
}

}  // namespace

int IndeksWiatru(char wiatr) {
    return wiatr == 'E' ? 0 : wiatr == 'S' ? 1 : wiatr == 'W' ? 2 : wiatr == 'N' ? 3 : -1;
}

KAnalizaReki PoliczKamienieReki(std::string_view zestaw, std::string_view zakryteOdkryte,
                                std::span<const std::int8_t> ostatnieKody) {
    KAnalizaReki a;
    zestaw = Przytnij(zestaw);
    PoliczWszystkieKamienie(zestaw, ostatnieKody, a);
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
    a.kamienie = {};
    if (!PoliczNazwy(zadeklarowane, a.kamienie)) {
        const KAnalizaReki zTekstow = PoliczTekstySurowejReki(zadeklarowane, wolne);
        a.kamienie = zTekstow.kamienie;
        a.liczbaUkladow = zTekstow.liczbaUkladow;
        a.liczbaZakr = zTekstow.liczbaZakr;
        return;
    }
    a.kamienie.DodajKody(wolne);
    const int pola = static_cast<int>(zadeklarowane.size()) + (wolne.empty() ? 0 : 1);
    a.liczbaUkladow = pola > 0 ? pola : 1;  // an empty text is one empty field
    a.liczbaZakr = wolne.empty() ? 0 : static_cast<int>(wolne.size()) / 3 + 1;
}

KAnalizaReki PrzeanalizujReke(std::string_view zestaw, std::string_view zakryteOdkryte,
                              std::string_view premiowe, char wiatrRundy, char wiatrGracza,
                              const KSytuacjaWygranej& sytuacja, std::span<const std::int8_t> ostatnieKody) {
    KAnalizaReki a = PoliczKamienieReki(zestaw, zakryteOdkryte, ostatnieKody);
    a.sytuacja = &sytuacja;
    a.wiatrRundy = IndeksWiatru(wiatrRundy) >= 0 ? wiatrRundy : 0;
    a.wiatrGracza = IndeksWiatru(wiatrGracza) >= 0 ? wiatrGracza : 0;
    PoliczPremiowe(premiowe, a);

    zestaw = Przytnij(zestaw);
    const std::string_view ostatnie = PoleZKodow(zestaw, ostatnieKody);
    KPola uklady(zestaw), slowa(Przytnij(zakryteOdkryte));
    std::string_view tekst, slowo;
    KUkladPremii dalszy;  // melds beyond the fifth only add to the fu
    for (int i = 0; uklady.Nastepne(tekst); ++i) {
        if (!slowa.Nastepne(slowo)) slowo = {};
        KUkladPremii& u = i < 5 ? a.uklady[i] : dalszy;
        if (!ostatnie.empty() && tekst.data() == ostatnie.data()) OpiszUkladZKodow(tekst, ostatnieKody, slowo, u);
        else OpiszUklad(tekst, slowo, u);
        a.fu += FuUkladu(u, a.wiatrRundy, a.wiatrGracza);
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
