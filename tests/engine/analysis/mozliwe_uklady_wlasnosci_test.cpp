// Properties of the hand analysis over many random hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/analysis/MozliweUklady.h"
#include "engine/analysis/RekiNietypowe.h"
#include "tests/engine/StolAnalizy.h"

using namespace analiza_test;

namespace {

std::uint64_t BezPremii(std::span<const std::string_view>, std::span<const std::int8_t>, std::uint64_t) { return 0; }

// Four sets and a pair can be made from the counted tiles (a plain search, independent of
// the analysis' lists).
bool CzyCzteryZestawyIPara(LicznikRodzajow& k, int zestawy, bool para) {
    int i = 0;
    while (i < LICZBA_RODZAJOW && k[i] == 0) ++i;
    if (i == LICZBA_RODZAJOW) return zestawy == 0 && !para;
    if (para && k[i] >= 2) {
        k[i] -= 2;
        const bool ok = CzyCzteryZestawyIPara(k, zestawy, false);
        k[i] += 2;
        if (ok) return true;
    }
    if (zestawy > 0 && k[i] >= 3) {
        k[i] -= 3;
        const bool ok = CzyCzteryZestawyIPara(k, zestawy - 1, para);
        k[i] += 3;
        if (ok) return true;
    }
    if (zestawy > 0 && i < 27 && i % 9 <= 6 && k[i + 1] > 0 && k[i + 2] > 0) {
        --k[i], --k[i + 1], --k[i + 2];
        const bool ok = CzyCzteryZestawyIPara(k, zestawy - 1, para);
        ++k[i], ++k[i + 1], ++k[i + 2];
        if (ok) return true;
    }
    return false;
}

// A random hand of 14 playing tiles, half of them built as sets and a pair so that many
// are winning hands.
std::string LosowaReka(std::mt19937& los) {
    LicznikRodzajow ile{};
    std::vector<std::string> kamienie;
    auto dodaj = [&](int kod) {
        if (kod < 0 || kod >= 34 || ile[kod] >= 4) return false;
        ++ile[kod];
        kamienie.emplace_back(nazwyKamieni[kod]);
        return true;
    };
    std::uniform_int_distribution<int> rodzaj(0, 33), suitowy(0, 26), moneta(0, 1);
    if (moneta(los)) {
        while (kamienie.size() < 14) dodaj(rodzaj(los));
    } else {
        int k = suitowy(los) % 9;  // kinds packed into one or two suits give many decompositions
        while (!dodaj(k) || !dodaj(k)) kamienie.clear(), ile.fill(0), k = rodzaj(los);
        while (kamienie.size() < 14) {
            const int start = suitowy(los) % 18;
            if (moneta(los) && start % 9 <= 6) {
                if (ile[start] < 4 && ile[start + 1] < 4 && ile[start + 2] < 4) {
                    dodaj(start), dodaj(start + 1), dodaj(start + 2);
                }
            } else if (ile[start] <= 1) {
                dodaj(start), dodaj(start), dodaj(start);
            }
        }
    }
    std::string opis;
    for (const auto& t : kamienie) opis += t + ' ';
    return opis;
}

// The winning hands the listed melds (mozliweUklady) make, in the order the analysis lists
// them: each listed pair in the list's order with every choice of grupy - 1 listed sets
// that takes the free tiles exactly, the choices by the sets' places, the lower first; but
// when exactly grupy melds are listed, one of them a pair, all of them in the list's order.
// Each text ends with koniec, the declared melds.
std::vector<std::string> WygraneZListy(const std::vector<std::string>& uklady, int grupy, const LicznikRodzajow& wolne,
                                       const std::string& koniec) {
    std::vector<int> pary, zestawy;
    for (int i = 0; i < static_cast<int>(uklady.size()); ++i)
        (TypUkladu(uklady[i]) == UKLAD_PARA ? pary : zestawy).push_back(i);
    std::vector<std::string> wynik;
    std::vector<int> kandydat;
    const auto sprawdz = [&] {
        LicznikRodzajow pokryte{};
        std::string tekst;
        for (const int i : kandydat) {
            for (int n = 1; n <= LiczKamienieUkladu(uklady[i]); ++n) ++pokryte[KodKamienia(KamienUkladu(uklady[i], n))];
            tekst += (tekst.empty() ? "" : " ") + uklady[i];
        }
        if (pokryte == wolne) wynik.push_back(tekst + koniec);
    };
    if (static_cast<int>(uklady.size()) == grupy && pary.size() == 1) {
        for (int i = 0; i < grupy; ++i) kandydat.push_back(i);
        sprawdz();
        return wynik;
    }
    std::function<void(std::size_t)> dobierz = [&](std::size_t od) {
        if (static_cast<int>(kandydat.size()) == grupy) return sprawdz();
        for (std::size_t j = od; j < zestawy.size(); ++j) {
            kandydat.push_back(zestawy[j]);
            dobierz(j + 1);
            kandydat.pop_back();
        }
    };
    for (const int p : pary) {
        kandydat = {p};
        dobierz(0);
    }
    return wynik;
}

}  // namespace

TEST(MozliweUkladyWlasnosci, WinningTextsComeInTheOrderOfTheListedMelds) {
    std::mt19937 los(777);
    int porownanych = 0, kilku = 0, zZadeklarowanym = 0;
    for (int proba = 0; proba < 6000; ++proba) {
        std::string opis = LosowaReka(los);
        // a hand built from sets starts with its pair and a set: that set is at times declared
        const auto kamienie = Slowa(opis);
        std::string koniec;
        const std::string zestaw = kamienie[2] + kamienie[3] + kamienie[4];
        if (TypUkladu(zestaw) == UKLAD_PUNG || TypUkladu(zestaw) == UKLAD_CHOW) {
            if (los() % 2 == 0) {
                opis = kamienie[0] + " " + kamienie[1] + " ";
                for (std::size_t i = 5; i < kamienie.size(); ++i) opis += kamienie[i] + " ";
                opis += "| " + zestaw;
                koniec = " " + zestaw;
            }
        }
        SCOPED_TRACE(opis);
        KRozgrywka r = NowyStol();
        Przygotuj(r, 0, opis);
        ZnajdzMozliweUklady(r.gracze[0], r.kamienie, -1, false, BezPremii, nullptr);
        LicznikRodzajow wolne{};
        for (const auto& t : Slowa(Czesc(opis, 0))) ++wolne[KodKamienia(t)];
        const int grupy = koniec.empty() ? 5 : 4;
        const auto oczekiwane = WygraneZListy(r.gracze[0].mozliweUklady, grupy, wolne, koniec);
        // with none of these the tiles are split directly, which other tests hold
        if (oczekiwane.empty()) continue;
        EXPECT_EQ(r.gracze[0].mozliweMahjongi, oczekiwane);
        ++porownanych;
        kilku += oczekiwane.size() > 1;
        zZadeklarowanym += !koniec.empty();
    }
    EXPECT_GT(porownanych, 2000) << porownanych;
    EXPECT_GT(kilku, 50) << kilku;
    EXPECT_GT(zZadeklarowanym, 100) << zZadeklarowanym;
}

TEST(MozliweUkladyWlasnosci, WinningTextsAreExactlyTheWinningHands) {
    std::mt19937 los(12345);
    int wygrane = 0;
    for (int proba = 0; proba < 4000; ++proba) {
        const std::string opis = LosowaReka(los);
        SCOPED_TRACE(opis);
        KRozgrywka r = NowyStol();
        Przygotuj(r, 0, opis);
        ZnajdzMozliweUklady(r.gracze[0], r.kamienie, -1, false, BezPremii, nullptr);

        LicznikRodzajow wolne{};
        for (const auto& t : Slowa(opis)) ++wolne[KodKamienia(t)];
        for (const auto& tekst : r.gracze[0].mozliweMahjongi) {
            LicznikRodzajow pokryte{};
            const auto uklady = Slowa(tekst);
            ASSERT_EQ(uklady.size(), 5u);
            EXPECT_EQ(TypUkladu(uklady[0]), UKLAD_PARA);
            for (const auto& u : uklady)
                for (int n = 1; n <= LiczKamienieUkladu(u); ++n) ++pokryte[KodKamienia(KamienUkladu(u, n))];
            EXPECT_EQ(pokryte, wolne);
        }
        LicznikRodzajow k = wolne;
        const bool wygrana = CzyCzteryZestawyIPara(k, 4, true);
        EXPECT_EQ(!r.gracze[0].mozliweMahjongi.empty(), wygrana);
        wygrane += wygrana;
    }
    EXPECT_GT(wygrane, 400);  // the sample really exercises the winning search
}

// Winning hands built as a pair and four sets, some of them declared: every one is found,
// and every text is the free tiles exactly, followed by the declared melds.
TEST(MozliweUkladyWlasnosci, BuiltWinningHandsAreFoundWithDeclaredMelds) {
    std::mt19937 los(2024);
    std::uniform_int_distribution<int> rodzaj(0, 33), start(0, 26), ileZadeklarowanych(0, 3), moneta(0, 1);
    for (int proba = 0; proba < 2000; ++proba) {
        LicznikRodzajow ile{};
        auto wolno = [&](int kod, int n) { return ile[kod] + n <= 4; };
        std::vector<std::string> zestawy;
        int para = rodzaj(los);
        ile[para] += 2;
        while (zestawy.size() < 4) {
            const int s = start(los);
            if (moneta(los) && s % 9 <= 6 && wolno(s, 1) && wolno(s + 1, 1) && wolno(s + 2, 1)) {
                ++ile[s], ++ile[s + 1], ++ile[s + 2];
                zestawy.push_back(TekstChowa(nazwyKamieni[s].substr(0, 1), s % 9 + 1));
            } else {
                const int k = moneta(los) ? s : rodzaj(los);
                if (!wolno(k, 3)) continue;
                ile[k] += 3;
                zestawy.push_back(PowtorzTekst(nazwyKamieni[k], 3));
            }
        }
        const int d = ileZadeklarowanych(los);
        std::string opis = PowtorzTekst(std::string(nazwyKamieni[para]) + " ", 2);
        for (int i = d; i < 4; ++i)
            for (int n = 1; n <= 3; ++n) opis += std::string(KamienUkladu(zestawy[i], n)) + " ";
        opis += "|";
        std::string zadeklarowane;
        for (int i = 0; i < d; ++i) {
            opis += " " + zestawy[i];
            zadeklarowane += " " + zestawy[i];
        }
        SCOPED_TRACE(opis);
        KRozgrywka r = NowyStol();
        Przygotuj(r, 0, opis);
        ZnajdzMozliweUklady(r.gracze[0], r.kamienie, -1, false, BezPremii, nullptr);
        const auto& mahjongi = r.gracze[0].mozliweMahjongi;
        ASSERT_FALSE(mahjongi.empty());

        LicznikRodzajow wolne{};
        for (const auto& t : Slowa(Czesc(opis, 0))) ++wolne[KodKamienia(t)];
        for (const auto& tekst : mahjongi) {
            const auto uklady = Slowa(tekst);
            ASSERT_EQ(uklady.size(), 5u);
            LicznikRodzajow pokryte{};
            std::string koniec;
            for (std::size_t i = 0; i < uklady.size(); ++i) {
                if (i + d >= 5) {
                    koniec += " " + uklady[i];
                    continue;
                }
                for (int n = 1; n <= LiczKamienieUkladu(uklady[i]); ++n)
                    ++pokryte[KodKamienia(KamienUkladu(uklady[i], n))];
            }
            EXPECT_EQ(pokryte, wolne) << tekst;
            EXPECT_EQ(koniec, zadeklarowane) << tekst;
        }
    }
}
