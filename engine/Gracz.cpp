#include "Gracz.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

int KGracz::DodajKamienReka(int nrKamienia) {
    // std::find walks four slots per step: the first gap is usually far in
    const auto wolny = std::find(reka.begin(), reka.end(), -1);
    if (wolny == reka.end()) return -1;
    *wolny = nrKamienia;
    return static_cast<int>(wolny - reka.begin());
}

int KGracz::LiczZakryte(const KKamienie& kamienie) const {
    int n = 0;
    for (int nr : reka) {
        if (nr < 0) continue;
        const KStan s = kamienie.at(nr).stan;
        if (s == Stan::zakr || s == Stan::odrz) ++n;
    }
    return n;
}

int KGracz::NumerKamieniaNaRece(int index) const {
    if (index < 0) return -1;  // -1 marks an empty slot, not a tile
    for (int i = 0; i < SLOTY_REKI; ++i)
        if (reka[i] == index) return i;
    return -1;
}

void KGracz::ZnajdzUkladyOdkryte(std::vector<std::string>& list) const {
    list.clear();
    for (const auto& u : ukladyOdkryte)
        if (!u.kamienie.empty()) list.push_back(u.kamienie);
}

void KGracz::ZnajdzNumeryOdkrytegoUkladu(const KKamienie& kamienie, int nrUkladu,
                                         std::vector<std::string>& list) const {
    list.clear();
    for (int nr : reka) {
        if (nr < 0) continue;
        const KKamien& k = kamienie.at(nr);
        if (k.nrUkladu == nrUkladu && k.gracz == numer) list.push_back(std::to_string(nr));
    }
}

std::string KGracz::ZnajdzKamienieDoUlepszaniaKongow(const KKamienie& kamienie) const {
    std::array<bool, LICZBA_RODZAJOW> mamPunga{};
    for (const auto& u : ukladyOdkryte) {
        if (TypUkladu(u.kamienie) != UKLAD_PUNG) continue;
        const int kod = KodKamienia(KamienUkladu(u.kamienie, 1));
        if (kod >= 0) mamPunga[kod] = true;
    }
    std::string wynik;
    for (int nr : reka) {
        if (nr < 0) continue;
        const KKamien& k = kamienie.at(nr);
        if (k.stan == Stan::zakr && !k.nazwa.empty() && mamPunga[k.nazwa.kod()]) wynik += k.nazwa.tekst();
    }
    return wynik;
}

namespace {
// A tile's sort group by its state: concealed tiles first, then exposed ones; a tile in any
// other state has a group below zero and leaves the hand.
constexpr int RZEDY_STANOW = 256;  // any value a state byte may hold
constexpr std::array<std::int16_t, RZEDY_STANOW> grupyStanow = [] {
    std::array<std::int16_t, RZEDY_STANOW> g{};
    g.fill(-LICZBA_KAMIENI);
    g[static_cast<int>(Stan::zakr)] = 0;
    g[static_cast<int>(Stan::odkr)] = LICZBA_RODZAJOW;
    return g;
}();
}  // namespace

void KGracz::UstawRekeKorzystnie(const KKamienie& kamienie) {
    // Concealed tiles by kind, then exposed tiles by kind; within a kind the old slot order.
    // Each tile that stays is one word: its group and kind, its old slot (which keeps the
    // order stable) and its number, so the sorted words are the new hand. They are sorted by
    // insertion as the hand is read: a hand is nearly in order already, so that each word
    // moves past few others. Every word is above zero, so the zero in front stops a word
    // moving down without a count.
    std::array<std::uint32_t, SLOTY_REKI + 1> slowa;
    slowa[0] = 0;
    int ile = 0;
    for (int i = 0; i < SLOTY_REKI; ++i) {
        const int nr = reka[i];
        if (static_cast<unsigned>(nr) >= LICZBA_KAMIENI) {
            if (nr < 0) continue;
            throw std::out_of_range("numer kamienia poza zestawem: " + std::to_string(nr));
        }
        const KKamien& k = kamienie[nr];
        const int grupa = grupyStanow[static_cast<std::uint8_t>(k.stan.stan())];
        const int kod = k.nazwa.kod();
        if ((grupa | kod) < 0) continue;  // another state, or no kind
        const auto slowo = static_cast<std::uint32_t>((grupa + kod + 1) << 13 | i << 8 | nr);
        int j = ++ile;
        for (; slowa[j - 1] > slowo; --j) slowa[j] = slowa[j - 1];
        slowa[j] = slowo;
    }
    reka.fill(-1);
    for (int i = 0; i < ile; ++i) reka[i] = static_cast<int>(slowa[i + 1] & 255);
}

int KGracz::PierwszyWolnyUklad() const {
    for (int i = 0; i < SLOTY_UKLADOW; ++i)
        if (ukladyOdkryte[i].kamienie.empty()) return i;
    return -1;
}

void KGracz::OdkryjRodzaj(KKamienie& kamienie, KRodzaj rodzaj, int nrUkladu) const {
    if (rodzaj.empty()) return;
    for (int nr : reka) {
        if (nr < 0) continue;
        KKamien& k = kamienie.at(nr);
        if (k.stan == Stan::zakr && k.nazwa == rodzaj) {
            k.stan = Stan::odkr;
            k.nrUkladu = nrUkladu;
            return;
        }
    }
}

bool KGracz::PokazZakrytyUklad(KKamienie& kamienie, std::string_view uklad, bool czySelfKong,
                               bool czyUlepszanie) {
    if (czyUlepszanie && !uklad.empty()) {
        const KRodzaj k(KamienUkladu(uklad, 1));
        if (k.empty()) return false;
        for (int s = 0; s < SLOTY_UKLADOW; ++s) {
            auto& u = ukladyOdkryte[s];
            if (TypUkladu(u.kamienie) == UKLAD_PUNG && KamienUkladu(u.kamienie, 1) == k.tekst()) {
                u.kamienie += k.tekst();
                OdkryjRodzaj(kamienie, k, s);
                return true;
            }
        }
        return false;  // no pung of that kind to upgrade
    }

    const bool czyMahjong = TypUkladu(uklad) == UKLAD_MAHJONG;
    if (!czyMahjong) {
        // one meld, into the first free slot
        const int wolny = PierwszyWolnyUklad();
        if (wolny >= 0) {
            ukladyOdkryte[wolny].kamienie = std::string(uklad);
            ukladyOdkryte[wolny].typ = czySelfKong ? Stan::zakr : Stan::odkr;
        }
        OdkryjUklad(kamienie, uklad, wolny >= 0 ? wolny : 0);
        return true;
    }
    std::vector<std::string_view> uklady;
    {
        const auto it = std::find(mozliweMahjongi.begin(), mozliweMahjongi.end(), uklad);
        if (it == mozliweMahjongi.end()) return false;
        std::string_view reszta = uklad;
        while (!reszta.empty()) {
            const auto spacja = reszta.find(' ');
            const auto czesc = reszta.substr(0, spacja);
            if (!czesc.empty()) uklady.push_back(czesc);
            if (spacja == std::string_view::npos) break;
            reszta.remove_prefix(spacja + 1);
        }
    }

    // A winning hand repeats the melds declared before it. Each declared meld is matched
    // once, with its last occurrence in the text (a standard hand lists the declared melds
    // last, a special hand first), and stays in its own slot: no concealed copy of it.
    std::vector<bool> pomin(uklady.size(), false);
    for (const auto& slot : ukladyOdkryte) {
        if (slot.kamienie.empty()) continue;
        for (std::size_t i = uklady.size(); i-- > 0;) {
            if (!pomin[i] && uklady[i] == slot.kamienie) {
                pomin[i] = true;
                break;
            }
        }
    }

    int biezacy = 0;
    for (std::size_t i = 0; i < uklady.size(); ++i) {
        if (pomin[i]) continue;
        const std::string_view meld = uklady[i];
        const int wolny = PierwszyWolnyUklad();
        if (wolny >= 0) {
            ukladyOdkryte[wolny].kamienie = std::string(meld);
            biezacy = wolny;
        }
        OdkryjUklad(kamienie, meld, biezacy);
    }
    return true;
}

void KGracz::OdkryjUklad(KKamienie& kamienie, std::string_view meld, int nrUkladu) const {
    const int ile = LiczKamienieUkladu(meld);
    for (int n = 1; n <= ile; ++n) OdkryjRodzaj(kamienie, KRodzaj(KamienUkladu(meld, n)), nrUkladu);
}
