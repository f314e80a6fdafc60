// The analyses of a bidding round at a real table: a bot's seat gets what is read of it and
// no more, a person's seat and a game whose console records get every analysis in full,
// and both ways play the same game move for move.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scoring/KatalogPremii.h"
#include "engine/Konsola.h"
#include "common/Losowanie.h"
#include "engine/Nazwy.h"
#include "engine/play/OknoRozgrywka.h"
#include "engine/play/RegulyGry.h"
#include "engine/play/WidokRozgrywki.h"
#include "engine/play/ZrodloLosowe.h"

namespace {

// One analysis as the controller asked for it.
struct KAnaliza {
    int gracz;
    bool poLicytacji;          // the discarder's, once the three bids are in
    bool doLicytacji;          // asked for a bot's bid only
    bool wlasna = false;       // asked for a bot's own turn only
    bool wOdrzucaniu = false;  // while the seat is to discard
};

// The game's rules, noting every analysis. Each analysis for a bid or for a bot's own turn
// is checked against the full analysis of the same seat at that moment: the lists the bot
// reads must be the same, and all six when the console records.
class KRegulyNotowane : public KRegulyGry {
public:
    KRegulyNotowane(const KUstawienia& ustawienia, KKonsola* konsola = nullptr)
        : KRegulyGry(ustawienia, konsola), konsola_(konsola) {}
    std::vector<KAnaliza> analizy;

    void ZnajdzMozliweUklady(KRozgrywka& gra, int gracz, int odrzucony, bool czyChow) override {
        analizy.push_back({gracz, CzyPoLicytacji(gra), false, false, gra.stan == StanRozgrywki::odrzucanie});
        KRegulyGry::ZnajdzMozliweUklady(gra, gracz, odrzucony, czyChow);
    }
    void ZnajdzUkladyDoLicytacji(KRozgrywka& gra, int gracz, int odrzucony, bool czyChow) override {
        analizy.push_back({gracz, CzyPoLicytacji(gra), true});
        auto pelna = std::make_unique<KRozgrywka>(gra);
        KRegulyGry::ZnajdzMozliweUklady(*pelna, gracz, odrzucony, czyChow);
        KRegulyGry::ZnajdzUkladyDoLicytacji(gra, gracz, odrzucony, czyChow);
        const KGracz& a = gra.gracze[gracz];
        const KGracz& b = pelna->gracze[gracz];
        EXPECT_EQ(a.mozliweMahjongi, b.mozliweMahjongi);
        EXPECT_EQ(a.mozliweKongi, b.mozliweKongi);
        EXPECT_EQ(a.mozliwePungi, b.mozliwePungi);
        EXPECT_EQ(a.mozliweChowy, b.mozliweChowy);
        if (konsola_ != nullptr && konsola_->CzyZapisuje()) {
            EXPECT_EQ(a.mozliweUklady, b.mozliweUklady);
            EXPECT_EQ(a.mozliwePary, b.mozliwePary);
        }
        EXPECT_EQ(a.reka, b.reka);
        ileZMeldem += !a.mozliweKongi.empty() || !a.mozliwePungi.empty() || !a.mozliweChowy.empty();
    }
    void ZnajdzUkladyWlasne(KRozgrywka& gra, int gracz, int odrzucony) override {
        analizy.push_back({gracz, false, false, true, gra.stan == StanRozgrywki::odrzucanie});
        auto pelna = std::make_unique<KRozgrywka>(gra);
        KRegulyGry::ZnajdzMozliweUklady(*pelna, gracz, odrzucony, false);
        KRegulyGry::ZnajdzUkladyWlasne(gra, gracz, odrzucony);
        const KGracz& a = gra.gracze[gracz];
        const KGracz& b = pelna->gracze[gracz];
        EXPECT_EQ(a.mozliweMahjongi, b.mozliweMahjongi);
        EXPECT_EQ(a.mozliweKongi, b.mozliweKongi);
        EXPECT_EQ(a.rodzajeWUkladach, b.rodzajeWUkladach);
        if (konsola_ != nullptr && konsola_->CzyZapisuje()) {
            EXPECT_EQ(a.mozliweUklady, b.mozliweUklady);
            EXPECT_EQ(a.mozliwePary, b.mozliwePary);
            EXPECT_EQ(a.mozliwePungi, b.mozliwePungi);
            EXPECT_EQ(a.mozliweChowy, b.mozliweChowy);
        }
        EXPECT_EQ(a.reka, b.reka);
        ileWlasnychZDeklaracja += !a.mozliweMahjongi.empty() || !a.mozliweKongi.empty();
    }
    int ileZMeldem = 0;              // analyses for a bid that found a meld to claim
    int ileWlasnychZDeklaracja = 0;  // own-turn analyses that found a winning hand or a kong

private:
    static bool CzyPoLicytacji(const KRozgrywka& gra) {
        return gra.stan == StanRozgrywki::licytacja && gra.licytacja.size() >= 3;
    }
    KKonsola* konsola_;
};

// The console of the game: keeps nothing, but says it records, as a developer window does.
class KKonsolaZapisujaca : public KKonsolaPusta {
public:
    KKonsolaZapisujaca() : KKonsolaPusta(true) {}
};

enum class Konsola { brak, cicha, zapisujaca };

// A headless table whose seats are bots of the given levels, or people ("czlowiek"), who
// play as a bot of no level would: the test makes their moves with the bots' choices.
struct KStol {
    KStol(const std::string& zasady, const std::array<std::string, 4>& poziomy, Konsola k) {
        ustawienia.trybGracza = TrybGracza::host;
        ustawienia.setTypMahjonga = TypMahjongaZTekstu(zasady).value();
        ustawienia.setIlePartii = 4;
        WypelnijPremieSpecjalne(gra->premieSpecjalne);
        for (int s = 0; s < 4; ++s) {
            KGracz& g = gra->gracze[s];
            const bool czlowiek = poziomy[static_cast<std::size_t>(s)] == "czlowiek";
            g.typ = czlowiek ? RodzajGracza::czlowiek : RodzajGracza::bot;
            g.poziom = czlowiek ? PoziomBota::brak : PoziomBotaZTekstu(poziomy[static_cast<std::size_t>(s)]).value();
            g.nazwa = {'G', static_cast<char>('0' + s)};
        }
        if (k == Konsola::cicha)
            reguly = std::make_unique<KRegulyNotowane>(ustawienia, &cicha);
        else if (k == Konsola::zapisujaca)
            reguly = std::make_unique<KRegulyNotowane>(ustawienia, &zapisujaca);
        else
            reguly = std::make_unique<KRegulyNotowane>(ustawienia);
        okno = std::make_unique<TFOknoRozgrywka>(*gra, ustawienia, cicha, los, zaznaczenie, *reguly, widok, siec);
        okno->przyRuchu = [this](const KZapisRuchu& ruch) { ruchy.push_back(ruch.Linia()); };
    }

    // A game of four hands from the seed; false when a hand stands still.
    bool Graj(std::uint32_t ziarno) {
        UstawZiarnoLosowania(ziarno);
        okno->InicjujGre();
        for (int p = 0; p < ustawienia.setIlePartii; ++p) {
            if (p > 0) ++gra->nrPartii;
            okno->InicjujRozgrywke();
            okno->NowaRozgrywka();
            okno->RozpocznijRozgrywke();
            okno->Graj();
            if (!GrajDoKonca()) return false;
            for (const KGracz& g : gra->gracze) ruchy.push_back(g.nazwa + " " + std::to_string(g.punkty));
        }
        return true;
    }

    std::unique_ptr<KRozgrywka> gra = std::make_unique<KRozgrywka>();
    KUstawienia ustawienia;
    KKonsolaPusta cicha;
    KKonsolaZapisujaca zapisujaca;
    KLosowanieWspolne los;
    KZaznaczenie zaznaczenie;
    std::unique_ptr<KRegulyNotowane> reguly;
    IWidokRozgrywki widok;
    ISiecRozgrywki siec;
    std::unique_ptr<TFOknoRozgrywka> okno;
    std::vector<std::string> ruchy;

private:
    bool GrajDoKonca() {
        KRozgrywka& r = *gra;
        for (int krok = 0; krok < 100000; ++krok) {
            if (r.stan == StanRozgrywki::koniec) return true;
            const int w = r.aktywnyGracz;
            if (r.gracze[w].typ == RodzajGracza::czlowiek && r.stan == StanRozgrywki::licytacja) {
                okno->ZglosUklad(w, okno->boty.WybierzLicytacjeBota(w));
            } else if (r.gracze[w].typ == RodzajGracza::czlowiek && r.stan == StanRozgrywki::odrzucanie) {
                okno->OdrzucWybranyKamien(w, okno->boty.WybierzKamienBota(w));
            } else if (okno->tmOpoznijBota.CzyWlaczony()) {
                okno->tmOpoznijBotaTimer();
            } else {
                return false;
            }
        }
        return false;
    }
};

struct KGra {
    const char* reguly;
    std::array<std::string, 4> poziomy;
    std::uint32_t ziarno;
};

const KGra gry[] = {
    {"riichi", {"mistrz", "mistrz", "mistrz", "mistrz"}, 7},
    {"chinski", {"mistrz", "mistrz", "mistrz", "mistrz"}, 11},
    {"hongkong", {"amator", "adept", "mistrz", "losowy"}, 3},
    {"japonski", {"adept", "adept", "amator", "mistrz"}, 5},
    {"chinski", {"amator", "czlowiek", "mistrz", "adept"}, 21},
    {"riichi", {"czlowiek", "mistrz", "czlowiek", "amator"}, 8},
};

std::string Opis(const KGra& g) {
    return std::string(g.reguly) + " " + g.poziomy[0] + "," + g.poziomy[1] + "," + g.poziomy[2] + "," + g.poziomy[3] +
           " seed " + std::to_string(g.ziarno);
}

}  // namespace

// Without a console, with one that drops its lines and with one that records, the game is
// the same move for move and ends with the same scores.
TEST(AnalizaLicytacji, TheGameIsTheSameWhateverTheConsole) {
    for (const KGra& g : gry) {
        SCOPED_TRACE(Opis(g));
        KStol bez(g.reguly, g.poziomy, Konsola::brak);
        KStol cichy(g.reguly, g.poziomy, Konsola::cicha);
        KStol zapisujacy(g.reguly, g.poziomy, Konsola::zapisujaca);
        ASSERT_TRUE(bez.Graj(g.ziarno));
        ASSERT_TRUE(cichy.Graj(g.ziarno));
        ASSERT_TRUE(zapisujacy.Graj(g.ziarno));
        EXPECT_GT(bez.ruchy.size(), 400U);
        EXPECT_EQ(bez.ruchy, zapisujacy.ruchy);
        EXPECT_EQ(cichy.ruchy, zapisujacy.ruchy);
    }
}

// A person's seat is always analysed in full; a bot's bid gets the analysis for a bid,
// whose lists the rules above check against the full one; claims and winning hands on a
// discard come up along the way.
TEST(AnalizaLicytacji, OnlyABotsBidGetsTheAnalysisForABid) {
    for (const KGra& g : gry) {
        SCOPED_TRACE(Opis(g));
        for (const Konsola k : {Konsola::brak, Konsola::zapisujaca}) {
            KStol stol(g.reguly, g.poziomy, k);
            ASSERT_TRUE(stol.Graj(g.ziarno));
            int doLicytacji = 0;
            for (const KAnaliza& a : stol.reguly->analizy) {
                const bool czlowiek = g.poziomy[static_cast<std::size_t>(a.gracz)] == "czlowiek";
                if (czlowiek) {
                    EXPECT_FALSE(a.doLicytacji);
                }
                doLicytacji += a.doLicytacji;
                EXPECT_FALSE(a.doLicytacji && a.poLicytacji);
            }
            EXPECT_GT(doLicytacji, 300);
            EXPECT_GT(stol.reguly->ileZMeldem, 20);
        }
    }
}

// On its own turn a bot's seat gets the analysis for its own turn, whose lists the rules
// above check against the full one, and a person's seat the full analysis; winning hands
// and kongs to declare come up along the way.
TEST(AnalizaLicytacji, OnlyABotsOwnTurnGetsTheAnalysisForItsOwnTurn) {
    int zDeklaracja = 0;
    for (const KGra& g : gry) {
        SCOPED_TRACE(Opis(g));
        for (const Konsola k : {Konsola::brak, Konsola::zapisujaca}) {
            KStol stol(g.reguly, g.poziomy, k);
            ASSERT_TRUE(stol.Graj(g.ziarno));
            int wlasne = 0, pelneLudzi = 0;
            for (const KAnaliza& a : stol.reguly->analizy) {
                const bool czlowiek = g.poziomy[static_cast<std::size_t>(a.gracz)] == "czlowiek";
                if (a.wlasna) {
                    EXPECT_FALSE(czlowiek);
                    EXPECT_TRUE(a.wOdrzucaniu);
                } else if (a.wOdrzucaniu) {
                    EXPECT_TRUE(czlowiek) << "seat " << a.gracz;
                }
                wlasne += a.wlasna;
                pelneLudzi += czlowiek && a.wOdrzucaniu;
            }
            EXPECT_GT(wlasne, 100);
            zDeklaracja += stol.reguly->ileWlasnychZDeklaracja;
            const bool zLudzmi = std::find(g.poziomy.begin(), g.poziomy.end(), "czlowiek") != g.poziomy.end();
            EXPECT_EQ(pelneLudzi > 30, zLudzmi);
        }
    }
    EXPECT_GT(zDeklaracja, 10);
}

// The discarder's analysis once the three bids are in is left out for a bot's seat when
// nothing records it, and kept for a person's seat and whenever the console records.
TEST(AnalizaLicytacji, TheDiscarderIsAnalysedAfterTheBidsOnlyWhenSomebodyCanRead) {
    for (const KGra& g : gry) {
        SCOPED_TRACE(Opis(g));
        for (const Konsola k : {Konsola::brak, Konsola::cicha, Konsola::zapisujaca}) {
            KStol stol(g.reguly, g.poziomy, k);
            ASSERT_TRUE(stol.Graj(g.ziarno));
            // every completed bidding round ends at an arbitration line
            int arbitraze = 0;
            for (const auto& linia : stol.ruchy) arbitraze += linia.starts_with("ARBITRAZ;");
            std::array<int, 4> poLicytacji{}, arbitrazeGracza{};
            for (const KAnaliza& a : stol.reguly->analizy)
                if (a.poLicytacji) ++poLicytacji[static_cast<std::size_t>(a.gracz)];
            for (const auto& linia : stol.ruchy)
                if (linia.starts_with("ARBITRAZ;")) ++arbitrazeGracza[static_cast<std::size_t>(linia[9] - '0')];
            EXPECT_GT(arbitraze, 100);
            for (std::size_t s = 0; s < 4; ++s) {
                const bool czyPelna = k == Konsola::zapisujaca || g.poziomy[s] == "czlowiek";
                EXPECT_EQ(poLicytacji[s], czyPelna ? arbitrazeGracza[s] : 0) << "seat " << s;
            }
        }
    }
}
