#include "engine/bots/Boty.h"

#include <array>
#include <bit>
#include <charconv>
#include <vector>

#include "engine/KodyKamieni.h"
#include "engine/Nazwy.h"
#include "engine/scoring/PremieGracza.h"
#include "engine/play/RegulyGry.h"
#include "engine/play/Rozdanie.h"
#include "engine/Rozgrywka.h"
#include "engine/play/ZrodloLosowe.h"

namespace {

constexpr int MINIMUM_CHINSKIE = 8;
constexpr int MUR_PO_ROZDANIU = 91;

// A set of kinds, bit k for code k: a bot reads its sets at every discard.
using ZbiorRodzajow = ZbiorKodow;

// Whether the kind code (-1 for a tile without a kind) is in the set.
bool CzyWZbiorze(ZbiorRodzajow zbior, int kod) { return kod >= 0 && kod < LICZBA_RODZAJOW && (zbior >> kod & 1U) != 0; }

// The bit a dead tile adds: its kind's, or bit 63 (which no set of kinds holds) for a
// tile without a kind (-1) or without a seat.
ZbiorRodzajow BitMartwego(const KKamien& k) { return ZbiorRodzajow{k.gracz >= 0} << (k.nazwa.kod() & 63); }

}  // namespace

ZbiorRodzajow KMartweRodzaje::Rodzaje(const KRozgrywka& gra) {
    const KKamien* const kamienie = gra.kamienie.data();
    int i = znane_;
    if (!odczyt_->CzyTeSameMartwe(gra.martwe.data(), numery_.data(), obrazy_.data(), znane_, gra.kamienie)) {
        i = 0;
        rodzaje_ = 0;
    }
    for (; i < LICZBA_KAMIENI; ++i) {
        const int t = gra.martwe[i];
        if (t < 0) break;
        numery_[i] = t;
        obrazy_[i] = SlowoKamienia(kamienie[t]);
        rodzaje_ |= BitMartwego(kamienie[t]);
    }
    znane_ = i;
    return rodzaje_ & wszystkieRodzaje;
}

KBoty::KBoty(KRozgrywka& gra, const KUstawienia& ustawienia, IRegulyGry& reguly, KZrodloLosowe& los)
    : gra_(gra), reguly_(reguly), ustawienia_(ustawienia), los_(los) {}

int KBoty::FazaGry() const {
    const int mur = odczyt_->LiczWMurze(gra_.kamienie);
    const int rezerwa = progMuru[IndeksZasad(ustawienia_.setTypMahjonga)];
    // The share of the wall drawn, p = floor(100 n / d), is at most k exactly when
    // 100 n < (k + 1) d, d being positive: compared so in whole numbers, which also floors
    // (not truncates) the negative shares of a fresh chinski wall.
    const int n = MUR_PO_ROZDANIU - mur - rezerwa, d = MUR_PO_ROZDANIU - rezerwa;
    if (100 * n < 21 * d) return 1;
    return 100 * n < 61 * d ? 2 : 3;
}

std::string KBoty::NajlepszyMahjong(int gracz) {
    KGracz& g = gra_.gracze[gracz];
    std::string premiowe;
    for (int t : g.premiowe)
        if (t >= 0) premiowe += gra_.NazwaKamienia(t).tekst();

    const TypMahjonga typ = ustawienia_.setTypMahjonga;
    std::size_t najlepszy = 0;
    int maksimum = 0;
    for (std::size_t i = 0; i < g.mozliweMahjongi.size(); ++i) {
        // The bonus search refills only the seat's mozliwePremie and fu: the list it is
        // read from stays as it is.
        const std::string& kandydat = g.mozliweMahjongi[i];
        SlowaWygranejReki(kandydat, g.ukladyOdkryte, slowa_);
        reguly_.ZnajdzMozliwePremie(gra_, gracz, kandydat, slowa_, premiowe);
        int suma = 0;
        for (const std::string& nr : g.mozliwePremie) {
            int n = -1;
            std::from_chars(nr.data(), nr.data() + nr.size(), n);
            if (n >= 0 && n < LICZBA_PREMII) suma += gra_.premieSpecjalne[n].punkty[IndeksZasad(typ)];
        }
        if (suma > maksimum) {
            maksimum = suma;
            najlepszy = i;
        }
    }
    if (typ == TypMahjonga::chinski && maksimum < MINIMUM_CHINSKIE) return {};
    return g.mozliweMahjongi[najlepszy];
}

int KBoty::KamienLosowy(const KGracz& g) {
    std::array<int, SLOTY_REKI> sloty{};
    int n = 0;
    for (int s = 0; s < SLOTY_REKI; ++s)
        if (g.reka[s] >= 0 && gra_.kamienie[g.reka[s]].stan == Stan::zakr) sloty[n++] = s;
    const int wybor = los_.Losuj(n);
    return wybor >= 1 ? sloty[wybor - 1] : 0;
}

int KBoty::KamienPozaUkladami(const KGracz& g) {
    const ZbiorRodzajow wUkladach = g.rodzajeWUkladach;
    std::array<int, SLOTY_REKI> sloty{};
    int n = 0;
    for (int s = 0; s < SLOTY_REKI; ++s) {
        const int t = g.reka[s];
        if (t >= 0 && gra_.kamienie[t].stan == Stan::zakr && !CzyWZbiorze(wUkladach, gra_.kamienie[t].nazwa.kod()))
            sloty[n++] = s;
    }
    if (n == 0) return 0;
    return sloty[los_.Losuj(n) - 1];
}

int KBoty::KamienMistrza(const KGracz& g) {
    // The concealed tiles by slot with their kinds, and the set of those kinds. A tile
    // without a kind (-1) stands on bit 63, which no set of kinds holds.
    const KZakryteBota z = odczyt_->CzytajZakryte(g.reka, gra_.kamienie);
    if (z.zakryte == 0) return 0;
    // A kind weighs 4 outside every possible meld, 2 more when it is dead and 1 more for a
    // terminal or honour. Each part outweighs the ones after it together, so the heaviest
    // kinds are found one part at a time: keep those that have it, if any does. Once one kind
    // is left the later parts change nothing, so the dead list is read only while it can.
    ZbiorRodzajow najciezsze = z.wRece;
    const auto zostaw = [&najciezsze](ZbiorRodzajow czesc) {
        if ((najciezsze & czesc) != 0) najciezsze &= czesc;
    };
    zostaw(~g.rodzajeWUkladach);
    if ((najciezsze & (najciezsze - 1)) != 0) zostaw(martwe_.Rodzaje(gra_));
    zostaw(zbiorTH13);
    // The heaviest tiles in slot order; the chosen one's kind, and its first slot. Counted
    // inline: std::popcount is a library call in a build for every x86-64 processor.
    std::uint32_t ciezkie = odczyt_->SlotyZbioru(z, najciezsze);
    for (int i = los_.Losuj(LiczBity(ciezkie)); i > 1; --i) ciezkie &= ciezkie - 1;
    if (ciezkie == 0) return 0;  // only for a random answer past the range asked
    const std::uint8_t rodzaj = z.rodzaje[static_cast<std::size_t>(std::countr_zero(ciezkie))];
    return std::countr_zero(odczyt_->SlotyRodzaju(z, rodzaj));
}

int KBoty::WybierzKamienBota(int gracz) {
    const KGracz& g = gra_.gracze[gracz];
    switch (g.poziom) {
        case PoziomBota::amator:
        case PoziomBota::adept: return KamienPozaUkladami(g);
        case PoziomBota::mistrz: return KamienMistrza(g);
        default: return KamienLosowy(g);
    }
}

std::string KBoty::UkladLosowy(int gracz) {
    const KGracz& g = gra_.gracze[gracz];
    std::array<const std::vector<std::string>*, 4> listy{};
    int m = 0;
    for (const auto* lista : {&g.mozliweMahjongi, &g.mozliweKongi, &g.mozliwePungi, &g.mozliweChowy})
        if (!lista->empty()) listy[m++] = lista;
    if (m == 0) return "pas";
    const std::vector<std::string>& lista = *listy[los_.Losuj(m) - 1];
    return lista[los_.Losuj(static_cast<int>(lista.size())) - 1];
}

std::string KBoty::UkladZachlanny(int gracz) {
    const KGracz& g = gra_.gracze[gracz];
    if (!g.mozliweMahjongi.empty()) {
        std::string mahjong = NajlepszyMahjong(gracz);
        return mahjong.empty() ? "pas" : mahjong;
    }
    for (const auto* lista : {&g.mozliweKongi, &g.mozliwePungi, &g.mozliweChowy})
        if (!lista->empty()) return (*lista)[los_.Losuj(static_cast<int>(lista->size())) - 1];
    return "pas";
}

std::string KBoty::LicytacjaPoziomu(int gracz) {
    switch (gra_.gracze[gracz].poziom) {
        case PoziomBota::amator: return UkladZachlanny(gracz);
        case PoziomBota::adept:
        case PoziomBota::mistrz:
            // adept and mistrz take what comes early and play for value later
            return FazaGry() == 1 ? UkladLosowy(gracz) : UkladZachlanny(gracz);
        default: return UkladLosowy(gracz);
    }
}

std::string KBoty::UkladWlasny(int gracz) {
    const KGracz& g = gra_.gracze[gracz];
    if (!g.mozliweMahjongi.empty()) return NajlepszyMahjong(gracz);
    if (!g.mozliweKongi.empty()) return g.mozliweKongi[los_.Losuj(static_cast<int>(g.mozliweKongi.size())) - 1];
    return {};
}
