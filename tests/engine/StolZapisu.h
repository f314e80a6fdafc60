#pragma once
// Test table for saved games: a dealt hand in the middle of play with results of earlier
// hands, a games folder of its own, a progress window that notes every call, and the
// helpers that read, change and compare saved files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/StolRozdania.h"
#include "engine/save/ZapisGry.h"

// Notes every call as a word: "P40" for a position, "T:..." for a text, "E" for a repaint.
class KOknoProgressNotowane : public IOknoProgress {
public:
    std::vector<std::string> wywolania;
    std::function<void()> przyZdarzeniach;  // runs at each repaint, like a timer that fires

    void UstawTresc(std::string_view tekst) override { wywolania.push_back("T:" + std::string(tekst)); }
    void PrzetworzZdarzenia() override {
        wywolania.push_back("E");
        if (przyZdarzeniach) przyZdarzeniach();
    }

protected:
    void PokazPozycje(int pozycja) override { wywolania.push_back("P" + std::to_string(pozycja)); }
};

// A folder of its own under the test temp folder, removed at the end.
class KFolderTymczasowy {
public:
    KFolderTymczasowy() {
        std::string wzor = (std::filesystem::temp_directory_path() / "quorvane-zapis-XXXXXX").string();
        sciezka_ = ::mkdtemp(wzor.data()) ? std::filesystem::path(wzor) : std::filesystem::path();
    }
    ~KFolderTymczasowy() {
        std::error_code e;
        std::filesystem::remove_all(sciezka_, e);
    }
    const std::filesystem::path& sciezka() const { return sciezka_; }

private:
    std::filesystem::path sciezka_;
};

inline std::string CzytajPlik(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void PiszPlik(const std::filesystem::path& p, const std::string& tresc) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << tresc;
}

// The text with the line "klucz=..." replaced by "klucz=wartosc" (the key must be there).
inline std::string ZmienKlucz(std::string tekst, const std::string& klucz, const std::string& wartosc) {
    const std::string szukane = "\n" + klucz + "=";
    const auto poczatek = tekst.find(szukane);
    EXPECT_NE(poczatek, std::string::npos) << klucz;
    if (poczatek == std::string::npos) return tekst;
    const auto koniec = tekst.find('\n', poczatek + 1);
    return tekst.replace(poczatek + 1, koniec - poczatek - 1, klucz + "=" + wartosc);
}

// The text without the line of klucz.
inline std::string UsunKlucz(std::string tekst, const std::string& klucz) {
    const auto poczatek = tekst.find("\n" + klucz + "=");
    EXPECT_NE(poczatek, std::string::npos) << klucz;
    if (poczatek == std::string::npos) return tekst;
    return tekst.erase(poczatek, tekst.find('\n', poczatek + 1) - poczatek);
}

// A seat of the game, its record and settings, the timers, the saver over a folder.
struct StolZapisu {
    std::unique_ptr<StolRozdania> stol = NowyStolRozdania();
    KRozgrywka& r = stol->r;
    KUstawienia& u = stol->u;
    KZegaryRozgrywki zegary;
    KFolderTymczasowy folder;
    KZapisGry zapis{r, u, zegary, folder.sciezka()};
    KOknoProgressNotowane okno;

    // Hand 1 of a hongkong game of three hands during bidding: hand 0 won with three
    // elements, the dealer has discarded, two bids are in, one seat has an exposed pung,
    // another has declared riichi, one tile is dead, and the names hold Polish letters.
    StolZapisu() {
        u.setTypMahjonga = TypMahjonga::hongkong;
        u.setIlePartii = 3;
        u.setCzasRuchu = 20;
        for (int s = 0; s < 4; ++s) {
            r.gracze[s].typ = s == 2 ? RodzajGracza::czlowiek : RodzajGracza::bot;
            r.gracze[s].poziom = s == 2 ? PoziomBota::brak : PoziomBota::adept;
        }
        r.gracze[0].nazwa = "Ron Adept";
        r.gracze[1].nazwa = "Jan Adept";
        r.gracze[2].nazwa = "Żaneta Ślęzak";
        r.gracze[3].nazwa = "Iza Adept";
        stol->Start(1, 2);
        stol->Rozdaj(3, 4);
        r.czasGry = 345;

        KWynikPartii& w = r.wynikiPartii[0];
        w.gracz = "Żaneta Ślęzak";
        w.gracze = {"Ron Adept", "Jan Adept", "Żaneta Ślęzak", "Iza Adept"};
        w.punkty = 48;
        w.mahjong = "K1K2K3 L5L5L5 B7B8B9 ScScSc WnWn";
        for (int i = 0; i < 20; ++i) w.wyniki[i] = i % 5 == i / 5 ? -999 : (i * 7) % 23 - 11;
        w.premie = {"6", "32", "77"};
        w.punktyBazowe = 30;
        r.nrPartii = 1;
        r.wynikiPartii[1].gracze = w.gracze;

        r.gracze[0].punkty = 452;
        r.gracze[1].punkty = 510;
        r.gracze[2].punkty = 548;
        r.gracze[3].punkty = 490;

        // The dealer's first tile goes out as the discard.
        const int dealer = r.aktywnyGracz;
        const int nr = r.gracze[dealer].reka[0];
        r.kamienie[nr].stan = Stan::odrz;
        r.gracze[dealer].reka[0] = -1;
        r.odrzucony = nr;
        r.graczOdrzucajacy = dealer;
        r.stan = StanRozgrywki::licytacja;
        r.licytacja = {"pas", "K3K4K5"};
        r.gracze[(dealer + 3) % 4].licytuje = "pas";
        r.gracze[(dealer + 2) % 4].licytuje = "K3K4K5";
        r.aktywnyGracz = (dealer + 1) % 4;

        // An exposed pung in seat (dealer + 2)'s first slot, made of its first three tiles.
        KGracz& g = r.gracze[(dealer + 2) % 4];
        g.ukladyOdkryte[0].kamienie = "B5B5B5";
        g.ukladyOdkryte[0].typ = Stan::odkr;
        for (int k = 0; k < 3; ++k) {
            r.kamienie[g.reka[k]].stan = Stan::odkr;
            r.kamienie[g.reka[k]].nrUkladu = 0;
        }
        r.gracze[(dealer + 1) % 4].riichi = true;

        // The wall's front tile lies dead, drawn and discarded by seat 3.
        martwy = r.wyrwaLewa;
        r.wyrwaLewa = (r.wyrwaLewa + 1) % LICZBA_KAMIENI;
        r.kamienie[martwy].stan = Stan::mar;
        r.kamienie[martwy].gracz = 3;
        r.martwe[0] = martwy;
    }

    int martwy = -1;  // the dead tile

    std::filesystem::path Plik(const std::string& nazwa) const { return folder.sciezka() / nazwa; }
};

// Every field the file keeps, compared one by one; the network's game data carries the
// same but the seats' riichi.
inline void PorownajZapisane(const KRozgrywka& a, const KUstawienia& ua, const KRozgrywka& b, const KUstawienia& ub,
                             bool zRiichi = true) {
    EXPECT_EQ(a.czasGry, b.czasGry);
    EXPECT_EQ(ua.setCzasRuchu, ub.setCzasRuchu);
    EXPECT_EQ(ua.setIlePartii, ub.setIlePartii);
    EXPECT_EQ(ua.setTypMahjonga, ub.setTypMahjonga);
    ASSERT_EQ(a.nrPartii, b.nrPartii);
    for (int i = 0; i <= a.nrPartii; ++i) {
        const KWynikPartii& x = a.wynikiPartii[i];
        const KWynikPartii& y = b.wynikiPartii[i];
        EXPECT_EQ(x.gracz, y.gracz) << i;
        EXPECT_EQ(x.gracze, y.gracze) << i;
        EXPECT_EQ(x.punkty, y.punkty) << i;
        EXPECT_EQ(x.mahjong, y.mahjong) << i;
        EXPECT_EQ(x.wyniki, y.wyniki) << i;
        EXPECT_EQ(x.premie, y.premie) << i;
        EXPECT_EQ(x.punktyBazowe, y.punktyBazowe) << i;
    }
    EXPECT_EQ(a.stan, b.stan);
    EXPECT_EQ(a.odrzucony, b.odrzucony);
    EXPECT_EQ(a.licytacja, b.licytacja);
    EXPECT_EQ(a.aktywnyGracz, b.aktywnyGracz);
    EXPECT_EQ(a.wyrwaLewa, b.wyrwaLewa);
    EXPECT_EQ(a.wyrwaPrawa, b.wyrwaPrawa);
    EXPECT_EQ(a.graczOdrzucajacy, b.graczOdrzucajacy);
    for (int s = 0; s < LICZBA_GRACZY; ++s) {
        const KGracz& x = a.gracze[s];
        const KGracz& y = b.gracze[s];
        EXPECT_EQ(x.nazwa, y.nazwa) << s;
        EXPECT_EQ(x.punkty, y.punkty) << s;
        EXPECT_EQ(x.typ, y.typ) << s;
        EXPECT_EQ(x.poziom, y.poziom) << s;
        EXPECT_EQ(x.strona, y.strona) << s;
        EXPECT_EQ(x.licytuje, y.licytuje) << s;
        EXPECT_EQ(x.reka, y.reka) << s;
        EXPECT_EQ(x.premiowe, y.premiowe) << s;
        for (int m = 0; m < SLOTY_UKLADOW; ++m) {
            EXPECT_EQ(x.ukladyOdkryte[m].kamienie, y.ukladyOdkryte[m].kamienie) << s << " " << m;
            EXPECT_EQ(x.ukladyOdkryte[m].typ, y.ukladyOdkryte[m].typ) << s << " " << m;
        }
        if (zRiichi) {
            EXPECT_EQ(x.riichi, y.riichi) << s;
        }
    }
    for (int t = 0; t < LICZBA_KAMIENI; ++t) {
        EXPECT_EQ(a.kamienie[t].nazwa, b.kamienie[t].nazwa) << t;
        EXPECT_EQ(a.kamienie[t].stan, b.kamienie[t].stan) << t;
        EXPECT_EQ(a.kamienie[t].gracz, b.kamienie[t].gracz) << t;
        EXPECT_EQ(a.kamienie[t].nrUkladu, b.kamienie[t].nrUkladu) << t;
    }
}
