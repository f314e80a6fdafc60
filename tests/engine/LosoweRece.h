#pragma once
// Random raw hands as the bonus detection reads them: declared melds, then the free tiles
// as one field, with their words; and hands shaped like the special hands, so that those
// are reached often.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Kamien.h"

namespace losowe_rece {

inline std::string Nazwy(const std::vector<std::int8_t>& kody) {
    std::string t;
    for (const int k : kody) t += nazwyKamieni[k];
    return t;
}

// A random meld as the game declares it: a chow, pung or kong of any kind it can have.
inline std::string LosowyUklad(std::mt19937& los) {
    const int rodzaj = static_cast<int>(los() % 34);
    const int ksztalt = static_cast<int>(los() % 3);
    std::string t;
    if (ksztalt == 0 && rodzaj < 27 && rodzaj % 9 <= 6) {
        for (int i = 0; i < 3; ++i) t += nazwyKamieni[rodzaj + i];
    } else {
        for (int i = 0; i < 3 + (ksztalt == 2); ++i) t += nazwyKamieni[rodzaj];
    }
    return t;
}

struct KLosowaReka {
    std::string zestaw, slowa, premiowe;
    std::vector<std::int8_t> wolne;
    std::vector<std::string> zadeklarowane;  // the melds before the free tiles
};

// Declared melds, then the free tiles as one field, with the words the analysis gives.
// The free tiles are often few and alike, so that they also form pairs, pungs, kongs and
// chows, and five-meld hands come up.
inline KLosowaReka LosowaReka(std::mt19937& los) {
    KLosowaReka r;
    const int zadeklarowane = static_cast<int>(los() % 5);
    for (int i = 0; i < zadeklarowane; ++i) {
        r.zadeklarowane.push_back(LosowyUklad(los));
        r.zestaw += r.zadeklarowane.back() + ' ';
        r.slowa += los() % 4 == 0 ? "zakr " : "odkr ";
    }
    const int ile = static_cast<int>(los() % 3 == 0 ? 2 + los() % 3 : los() % 15);
    const int od = static_cast<int>(los() % 42);
    const int rozrzut = static_cast<int>(1 + los() % 42);
    for (int i = 0; i < ile; ++i) {
        const int k = (od + static_cast<int>(los() % static_cast<unsigned>(rozrzut))) % 42;
        r.wolne.push_back(static_cast<std::int8_t>(k));
    }
    if (ile >= 3 && los() % 4 == 0 && r.wolne[0] < 27 && r.wolne[0] % 9 <= 6) {  // a chow
        r.wolne.resize(3);
        r.wolne[1] = static_cast<std::int8_t>(r.wolne[0] + 1);
        r.wolne[2] = static_cast<std::int8_t>(r.wolne[0] + 2);
    }
    r.zestaw += Nazwy(r.wolne);
    const std::size_t slow = r.wolne.size() / 3 + (r.wolne.empty() ? 0 : 1);
    for (std::size_t i = 0; i < slow; ++i) r.slowa += "zakr ";
    const int premiowych = static_cast<int>(los() % 5);
    for (int i = 0; i < premiowych; ++i) r.premiowe += nazwyKamieni[34 + los() % 8];
    return r;
}

// The free tiles of a special hand of one of its shapes, at times with one tile changed:
// seven pairs, seven shifted pairs, thirteen orphans, nine gates, honours and knitted tiles
// (7 + 7, 5 + 9, 6 + 8), the knitted straight with a set and a pair, and pure terminal
// chows (declared, beside a free pair, so that the hand has five melds).
inline KLosowaReka LosowaRekaSpecjalna(std::mt19937& los) {
    const auto losuj = [&los](int n) { return static_cast<int>(los() % static_cast<unsigned>(n)); };
    const int p = losuj(3);
    // the knitted set of a random suit permutation: X1 X4 X7 Y2 Y5 Y8 Z3 Z6 Z9
    std::array<int, 3> kolory{0, 1, 2};
    std::shuffle(kolory.begin(), kolory.end(), los);
    std::vector<int> wiazane;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) wiazane.push_back(kolory[i] * 9 + i + 3 * j);
    std::vector<int> honory{27, 28, 29, 30, 31, 32, 33};
    std::shuffle(honory.begin(), honory.end(), los);
    std::shuffle(wiazane.begin(), wiazane.end(), los);

    KLosowaReka r;
    std::vector<int> kody;
    switch (losuj(9)) {
        case 0:
            for (int i = 0; i < 7; ++i) kody.insert(kody.end(), 2, losuj(34));
            break;
        case 1: {
            const int od = p * 9 + losuj(3);
            for (int i = 0; i < 7; ++i) kody.insert(kody.end(), 2, od + i);
            break;
        }
        case 2:
            for (const int k : {0, 8, 9, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33}) kody.push_back(k);
            kody.push_back(kody[static_cast<std::size_t>(losuj(13))]);
            break;
        case 3:
            for (const int n : {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}) kody.push_back(p * 9 + n - 1);
            kody.push_back(p * 9 + losuj(9));
            break;
        case 4:
            kody.assign(honory.begin(), honory.end());
            kody.insert(kody.end(), wiazane.begin(), wiazane.begin() + 7);
            break;
        case 5:
        case 6: {
            const int h = 5 + losuj(2);
            kody.assign(honory.begin(), honory.begin() + h);
            kody.insert(kody.end(), wiazane.begin(), wiazane.begin() + (14 - h));
            break;
        }
        case 7: {
            kody = wiazane;
            const int zestaw = losuj(34);
            kody.insert(kody.end(), 3, zestaw);
            kody.insert(kody.end(), 2, losuj(34));
            break;
        }
        default:
            for (const int od : {1, 1, 7, 7}) {
                r.zadeklarowane.emplace_back();
                for (int n = od; n < od + 3; ++n) r.zadeklarowane.back() += nazwyKamieni[p * 9 + n - 1];
                r.zestaw += r.zadeklarowane.back() + ' ';
                r.slowa += "odkr ";
            }
            kody.insert(kody.end(), 2, p * 9 + 4);
            break;
    }
    if (losuj(3) == 0) kody[static_cast<std::size_t>(losuj(static_cast<int>(kody.size())))] = losuj(42);
    std::shuffle(kody.begin(), kody.end(), los);
    // Now and then three of the tiles stand declared instead, as a meld of their own.
    if (r.zestaw.empty() && losuj(4) == 0) {
        r.zadeklarowane.push_back(LosowyUklad(los));
        r.zestaw = r.zadeklarowane.back() + ' ';
        r.slowa = "odkr ";
        kody.resize(kody.size() - 3);
    }
    for (const int k : kody) r.wolne.push_back(static_cast<std::int8_t>(k));
    r.zestaw += Nazwy(r.wolne);
    const std::size_t slow = r.wolne.size() / 3 + 1;
    for (std::size_t i = 0; i < slow; ++i) r.slowa += "zakr ";
    return r;
}

// The texts of a raw hand as the detection reads it: each declared meld with the word
// "odkr", then the free tiles as one field with "zakr" for every three of them and one more.
inline KLosowaReka SurowaReka(const std::vector<std::string>& zadeklarowane, const std::vector<std::int8_t>& wolne) {
    KLosowaReka r;
    r.zadeklarowane = zadeklarowane;
    r.wolne = wolne;
    for (const auto& u : zadeklarowane) {
        r.zestaw += u + ' ';
        r.slowa += "odkr ";
    }
    r.zestaw += Nazwy(wolne);
    for (std::size_t i = 0; !wolne.empty() && i <= wolne.size() / 3; ++i) r.slowa += "zakr ";
    return r;
}

}  // namespace losowe_rece
