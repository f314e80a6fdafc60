#include "engine/bots/OdczytBota.h"

#include "engine/Rozgrywka.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// Both ways of reading, when this processor has AVX2; tile by tile alone otherwise.
std::vector<KSposobLiczenia> Sposoby() {
    if (NajlepszySposobLiczenia() == KSposobLiczenia::wektorami) {
        EXPECT_NE(&OdczytBota(KSposobLiczenia::wektorami), &OdczytBota(KSposobLiczenia::poKolei));
        return {KSposobLiczenia::poKolei, KSposobLiczenia::wektorami};
    }
    return {KSposobLiczenia::poKolei};
}

struct Losowe {
    std::mt19937 los{2024};
    int operator()(int n) { return static_cast<int>(los() % static_cast<unsigned>(n)); }
    std::uint64_t Zbior() { return los() | static_cast<std::uint64_t>(los()) << 32; }
    // Tiles in every state, with kinds, seats and meld slots of every kind, also none.
    void Kamienie(KKamienie& kamienie) {
        for (KKamien& k : kamienie) {
            k.stan = KStan(static_cast<Stan>((*this)(7)));
            k.nazwa = KRodzaj::ZKodu((*this)(43) - 1);
            k.gracz = static_cast<std::int8_t>((*this)(5) - 1);
            k.nrUkladu = static_cast<std::int8_t>((*this)(6) - 1);
        }
    }
};

}  // namespace

// The concealed tiles by slot, each kind byte and the set of kinds, as the rule reads them
// from the hand: a slot with a tile in state "zakr" counts, any other slot is left at zero.
TEST(OdczytBota, ConcealedTilesOfRandomHandsEitherWay) {
    Losowe losuj;
    KKamienie kamienie;
    std::array<int, 18> reka;
    for (int krok = 0; krok < 3000; ++krok) {
        losuj.Kamienie(kamienie);
        for (int& t : reka) t = losuj(4) == 0 ? -1 : losuj(LICZBA_KAMIENI);
        KZakryteBota oczekiwane;
        for (int s = 0; s < 18; ++s) {
            if (reka[s] < 0 || kamienie[reka[s]].stan != Stan::zakr) continue;
            const int kod = kamienie[reka[s]].nazwa.kod();
            oczekiwane.zakryte |= 1U << s;
            oczekiwane.rodzaje[s] = static_cast<std::uint8_t>(kod);
            oczekiwane.wRece |= std::uint64_t{1} << (kod < 0 ? 63 : kod);
        }
        for (const KSposobLiczenia sposob : Sposoby()) {
            const KZakryteBota z = OdczytBota(sposob).CzytajZakryte(reka, kamienie);
            ASSERT_EQ(z.zakryte, oczekiwane.zakryte) << krok;
            ASSERT_EQ(z.rodzaje, oczekiwane.rodzaje) << krok;
            ASSERT_EQ(z.wRece, oczekiwane.wRece) << krok;

            const std::uint64_t zbior = losuj.Zbior() & (losuj(2) == 0 ? z.wRece : ~std::uint64_t{0});
            const std::uint8_t rodzaj = z.rodzaje[static_cast<std::size_t>(losuj(18))];
            std::uint32_t zeZbioru = 0, tegoRodzaju = 0;
            for (int s = 0; s < 18; ++s) {
                if ((z.zakryte >> s & 1U) == 0) continue;
                if ((zbior >> (z.rodzaje[s] & 63) & 1U) != 0) zeZbioru |= 1U << s;
                if (z.rodzaje[s] == rodzaj) tegoRodzaju |= 1U << s;
            }
            ASSERT_EQ(OdczytBota(sposob).SlotyZbioru(z, zbior), zeZbioru) << krok;
            ASSERT_EQ(OdczytBota(sposob).SlotyRodzaju(z, rodzaj), tegoRodzaju) << krok;
        }
    }
}

// Kept dead entries against the list and the tiles: the same, one number changed, one
// tile's byte changed, and changes past the entries read, which do not count; every length
// from none to a full list, so that the last partial eight is tried at each size.
TEST(OdczytBota, KeptDeadEntriesCheckedEitherWay) {
    Losowe losuj;
    KKamienie kamienie;
    for (int krok = 0; krok < 6000; ++krok) {
        losuj.Kamienie(kamienie);
        const int ile = krok % (LICZBA_KAMIENI + 1);
        std::array<int, LICZBA_KAMIENI> martwe, numery;
        std::array<std::uint32_t, LICZBA_KAMIENI> obrazy;
        for (int i = 0; i < LICZBA_KAMIENI; ++i) {
            martwe[i] = numery[i] = losuj(LICZBA_KAMIENI);
            std::memcpy(&obrazy[i], &kamienie[numery[i]], sizeof(obrazy[i]));
        }
        bool rowne = true;
        const int gdzie = losuj(LICZBA_KAMIENI);
        switch (losuj(4)) {
            case 0:
                martwe[gdzie] = (martwe[gdzie] + 1 + losuj(LICZBA_KAMIENI - 1)) % LICZBA_KAMIENI;
                rowne = gdzie >= ile;
                break;
            case 1: {
                KKamien& k = kamienie[numery[gdzie]];
                const int bajt = losuj(4);
                auto* bajty = reinterpret_cast<unsigned char*>(&k);
                bajty[bajt] = static_cast<unsigned char>(bajty[bajt] ^ (1U << losuj(8)));
                // the tile may stand in other entries read as well
                for (int i = 0; i < ile; ++i) rowne = rowne && numery[i] != numery[gdzie];
                break;
            }
            default: break;
        }
        for (const KSposobLiczenia sposob : Sposoby())
            ASSERT_EQ(OdczytBota(sposob).CzyTeSameMartwe(martwe.data(), numery.data(), obrazy.data(), ile, kamienie),
                      rowne)
                << krok << " ile " << ile;
    }
}

TEST(OdczytBota, TilesInTheWallEitherWay) {
    Losowe losuj;
    KRozgrywka r;
    for (int krok = 0; krok < 500; ++krok) {
        losuj.Kamienie(r.kamienie);
        if (krok % 50 == 0)
            for (KKamien& k : r.kamienie) k.stan = krok % 100 == 0 ? Stan::mur : Stan::zakr;
        for (const KSposobLiczenia sposob : Sposoby())
            ASSERT_EQ(OdczytBota(sposob).LiczWMurze(r.kamienie), r.LiczKamienieMuru()) << krok;
    }
}
