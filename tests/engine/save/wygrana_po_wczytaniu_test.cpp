// A game saved in any turn state loads with what a win's payment reads (the last drawn tile,
// the discarder, the self-drawn and replacement flags) as it was, and a self-drawn win
// right after a load is paid as self-drawn.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/Losowanie.h"
#include "tests/engine/StolZapisu.h"
#include "engine/Uklad.h"
#include "engine/play/StolBezEkranu.h"
#include "engine/save/SpojnoscRozgrywki.h"
#include "engine/save/WznowienieGry.h"

namespace {

constexpr int LIMIT_SEKUND = 10000;

// A bot table of its own, with the game clock driven as the simulator drives it.
struct StolBotow {
    KStolBezEkranu s;
    explicit StolBotow(const std::string& reguly) {
        s.UsadzBoty({PoziomBota::mistrz, PoziomBota::adept, PoziomBota::amator, PoziomBota::mistrz});
        s.ustawienia.setTypMahjonga = TypMahjongaZTekstu(reguly).value();
        s.ustawienia.setIlePartii = 1;
    }
    // Plays on until the hand ends (or stands still); przedKrokiem runs before each tick.
    void GrajDoKonca(const std::function<void()>& przedKrokiem = {}) {
        for (int sekunda = 0; s.gra->stan != StanRozgrywki::koniec && sekunda < LIMIT_SEKUND; ++sekunda) {
            if (przedKrokiem) przedKrokiem();
            const bool zegarGry = s.okno.tmRozgrywka.CzyWlaczony();
            const bool zegarBota = s.okno.tmOpoznijBota.CzyWlaczony();
            if (!zegarGry && !zegarBota) return;
            if (zegarGry) s.okno.tmRozgrywkaTimer();
            if (zegarBota) s.okno.tmOpoznijBotaTimer();
        }
    }
    // A new game's first hand, dealt and started.
    void Rozdaj() {
        s.okno.InicjujGre();
        s.okno.InicjujRozgrywke();
        s.okno.NowaRozgrywka();
        s.okno.RozpocznijRozgrywke();
        s.okno.Graj();
    }
};

// The live record saved and loaded into a fresh table as the saved-games list loads it.
std::unique_ptr<StolBotow> ZapiszIWczytaj(const StolBotow& zywy, const KFolderTymczasowy& folder) {
    KBezPostepu postep;
    PiszPlik(folder.sciezka() / "gra.ini", TekstZapisuGry(*zywy.s.gra, zywy.s.ustawienia, postep));
    auto wczytany = std::make_unique<StolBotow>(std::string(Tekst(zywy.s.ustawienia.setTypMahjonga)));
    std::string blad;
    const bool ok = WczytajDoWznowienia(wczytany->s.okno, *wczytany->s.gra, wczytany->s.ustawienia, folder.sciezka(),
                                        "gra.ini", postep, blad);
    EXPECT_TRUE(ok) << blad;
    if (!ok) return nullptr;
    wczytany->s.ustawienia.trybGracza = TrybGracza::host;
    return wczytany;
}

}  // namespace

TEST(WygranaPoWczytaniu, KazdyStanTuryWracaZTymCoCzytaPlatnosc) {
    KFolderTymczasowy folder;
    // the states met, and for "odrzucanie" whether the seat got there by a draw or a claim
    std::map<std::string, int> sprawdzone;
    for (int gra = 0; gra < 6; ++gra) {
        for (const char* reguly : {"chinski", "hongkong", "riichi", "japonski"}) {
            UstawZiarnoLosowania(1000 + gra);
            StolBotow zywy(reguly);
            // a person's seat, played by its time-out moves: the game waits on its draw
            zywy.s.gra->gracze[2].typ = RodzajGracza::czlowiek;
            zywy.s.ustawienia.setCzasRuchu = 1;
            // at every move, and between the clock's ticks
            const auto sprawdz = [&] {
                const KRozgrywka& r = *zywy.s.gra;
                ASSERT_EQ(SprawdzSpojnoscRozgrywki(r), "");
                std::string rodzaj(Tekst(r.stan));
                if (r.stan == StanRozgrywki::odrzucanie) rodzaj += r.otrzymany >= 0 ? " po dobraniu" : " po zgloszeniu";
                if (sprawdzone[rodzaj]++ > 2) return;
                const std::uint32_t los = StanLosowania();
                const auto wczytany = ZapiszIWczytaj(zywy, folder);
                UstawZiarnoLosowania(los);
                ASSERT_TRUE(wczytany) << rodzaj;
                const KRozgrywka& w = *wczytany->s.gra;
                EXPECT_EQ(w.stan, r.stan) << rodzaj;
                EXPECT_EQ(w.otrzymany, r.otrzymany) << rodzaj;
                EXPECT_EQ(w.odrzucony, r.odrzucony) << rodzaj;
                EXPECT_EQ(w.graczOdrzucajacy, r.graczOdrzucajacy) << rodzaj;
                EXPECT_EQ(w.czyWygranaZMuru, r.czyWygranaZMuru) << rodzaj;
                EXPECT_EQ(w.czyPoWymianie, r.czyPoWymianie) << rodzaj;
                EXPECT_EQ(SprawdzSpojnoscRozgrywki(w), "") << rodzaj;
            };
            zywy.s.okno.przyRuchu = [&](const KZapisRuchu&) { sprawdz(); };
            zywy.Rozdaj();
            zywy.GrajDoKonca(sprawdz);
            sprawdz();  // between hands
        }
    }
    // play never rests in "dobieranie" (the draw follows in the same step): see below
    for (const char* rodzaj :
         {"odrzucanie po dobraniu", "odrzucanie po zgloszeniu", "licytacja", "mahjong", "gulasz", "koniec"})
        EXPECT_GT(sprawdzone[rodzaj], 0) << rodzaj;
}

// The failing case: a game saved on a seat's own turn after a draw, from which the seat
// wins on its drawn tile. Loaded and played on, the win is paid as self-drawn, as in the
// game that was never saved; before, the loaded game paid it as a win on the last
// discarder's tile.
TEST(WygranaPoWczytaniu, WygranaZMuruPoWczytaniuPlaconaJakZMuru) {
    KFolderTymczasowy folder;
    int porownane = 0;
    for (int gra = 0; gra < 60 && porownane < 3; ++gra) {
        UstawZiarnoLosowania(2000 + gra);
        StolBotow zywy(gra % 2 ? "hongkong" : "chinski");
        std::unique_ptr<StolBotow> wczytany;
        zywy.s.okno.przyRuchu = [&](const KZapisRuchu& ruch) {
            const KRozgrywka& r = *zywy.s.gra;
            // declared on the seat's own turn, after a draw, with a discarder before it
            if (ruch.polecenie != "ZGLOS_UKLAD" || r.stan != StanRozgrywki::odrzucanie || !r.czyWygranaZMuru ||
                r.graczOdrzucajacy < 0 || TypUkladu(ruch.argument) != UKLAD_MAHJONG)
                return;
            const std::uint32_t los = StanLosowania();
            wczytany = ZapiszIWczytaj(zywy, folder);
            UstawZiarnoLosowania(los);
        };
        zywy.Rozdaj();
        zywy.GrajDoKonca();
        if (!wczytany) continue;
        const KRozgrywka& r = *zywy.s.gra;
        wczytany->s.okno.RozpocznijRozgrywke();
        wczytany->s.okno.Graj();
        wczytany->GrajDoKonca();
        const KRozgrywka& w = *wczytany->s.gra;
        EXPECT_EQ(w.wynikiPartii[0].wyniki, r.wynikiPartii[0].wyniki) << "game " << gra;
        EXPECT_EQ(w.wynikiPartii[0].mahjong, r.wynikiPartii[0].mahjong) << "game " << gra;
        for (int s = 0; s < LICZBA_GRACZY; ++s) EXPECT_EQ(w.gracze[s].punkty, r.gracze[s].punkty) << "game " << gra;
        ++porownane;
    }
    EXPECT_EQ(porownane, 3);
}

// A game saved in "dobieranie" (play never rests there, but a file may say so): made from a
// save of the three passes on a discard, edited as their arbitration changes the record.
// Loaded and played on, the seat draws and is then on its own turn after a draw, as in the
// game never saved.
TEST(WygranaPoWczytaniu, ZapisWDobieraniuDobieraIGraDalej) {
    KFolderTymczasowy folder;
    int porownane = 0;
    for (int gra = 0; gra < 4 && porownane < 2; ++gra) {
        UstawZiarnoLosowania(3000 + gra);
        StolBotow zywy("chinski");
        std::string tekst;
        std::uint32_t los = 0;
        std::optional<KRozgrywka> poDobraniu;  // the live record at the first move after the draw
        zywy.s.okno.przyRuchu = [&](const KZapisRuchu& ruch) {
            const KRozgrywka& r = *zywy.s.gra;
            if (tekst.empty() && ruch.polecenie == "ARBITRAZ" && ruch.czyLiczba && ruch.liczba < 0) {
                KBezPostepu postep;
                tekst = TekstZapisuGry(r, zywy.s.ustawienia, postep);
                // what the arbitration of three passes writes
                for (int n = 0; n < 3; ++n) tekst = UsunKlucz(tekst, "licytacja" + std::to_string(n));
                for (int s = 0; s < LICZBA_GRACZY; ++s)
                    tekst = ZmienKlucz(tekst, "gracz" + std::to_string(s) + "licytuje", "");
                tekst = ZmienKlucz(tekst, "kamien" + std::to_string(r.odrzucony) + "stan", "mar");
                tekst = ZmienKlucz(tekst, "odrz", "-1");
                tekst = ZmienKlucz(tekst, "aktywnyGracz", std::to_string((r.aktywnyGracz + 3) % 4));
                tekst = ZmienKlucz(tekst, "stan", "dobieranie");
                los = StanLosowania();
            } else if (!tekst.empty() && !poDobraniu && ruch.polecenie != "DOBIERZ" && ruch.polecenie != "ARBITRAZ") {
                poDobraniu = r;
            }
        };
        zywy.Rozdaj();
        zywy.GrajDoKonca();
        if (!poDobraniu) continue;

        PiszPlik(folder.sciezka() / "gra.ini", tekst);
        StolBotow wczytany("chinski");
        KBezPostepu postep;
        std::string blad;
        ASSERT_TRUE(WczytajDoWznowienia(wczytany.s.okno, *wczytany.s.gra, wczytany.s.ustawienia, folder.sciezka(),
                                        "gra.ini", postep, blad))
            << blad;
        EXPECT_EQ(wczytany.s.gra->stan, StanRozgrywki::dobieranie);
        std::optional<KRozgrywka> wczytanyPoDobraniu;
        wczytany.s.okno.przyRuchu = [&](const KZapisRuchu& ruch) {
            if (!wczytanyPoDobraniu && ruch.polecenie != "DOBIERZ") wczytanyPoDobraniu = *wczytany.s.gra;
        };
        wczytany.s.ustawienia.trybGracza = TrybGracza::host;
        UstawZiarnoLosowania(los);
        wczytany.s.okno.RozpocznijRozgrywke();
        wczytany.s.okno.Graj();
        wczytany.GrajDoKonca();
        ASSERT_TRUE(wczytanyPoDobraniu);
        const KRozgrywka& a = *poDobraniu;
        const KRozgrywka& b = *wczytanyPoDobraniu;
        EXPECT_EQ(b.stan, a.stan);
        EXPECT_EQ(b.aktywnyGracz, a.aktywnyGracz);
        EXPECT_EQ(b.otrzymany, a.otrzymany);
        EXPECT_EQ(b.czyWygranaZMuru, a.czyWygranaZMuru);
        EXPECT_TRUE(b.czyWygranaZMuru);
        EXPECT_EQ(b.graczOdrzucajacy, a.graczOdrzucajacy);
        EXPECT_EQ(SprawdzSpojnoscRozgrywki(b), "");
        ++porownane;
    }
    EXPECT_EQ(porownane, 2);
}
