/*
 * Tests of the move validator, CzyRuchPoprawny, and the sender check, CzyNadawcaGracza, on tables
 * built by StolKontrolera. The fixture deals, starts play so that seat 0 must discard, and gives
 * that seat one possible kong and one possible win. It then makes four of the seat's tiles L5 and
 * shows three of them as a pung, which leaves one concealed L5 to upgrade it with. Each test sets
 * the record's state or a seat's lists and checks a table of moves against whether each must be
 * allowed.
 */
#include "tests/engine/StolKontrolera.h"
#include "engine/play/WalidatorRuchow.h"

namespace {

// Seat 0 deals and holds its hand; seat 1 holds an exposed L5 pung and a concealed L5.
struct StolWalidatora : StolKontrolera {
    // The order matters: Gracze comes before Rozdaj, and the hand is arranged again after
    // PokazZakrytyUklad, so the exposed tiles may sit in any slot. SlotOdkryty finds them there.
    StolWalidatora() {
        Gracze("cccc");
        Rozdaj(0);
        okno.Graj();
        KGracz& g = r.gracze[0];
        g.mozliweKongi = {"K1K1K1K1"};
        g.mozliweMahjongi = {"K1K1 K2K2K2 K3K3K3 K4K4K4 K5K5K5"};
        // an exposed L5 pung in slot 0 and a concealed L5 to upgrade it with
        for (int i = 0; i < 4; ++i) Rodzaj(0, i, "L5");
        g.UstawRekeKorzystnie(r.kamienie);
        g.mozliwePungi = {"L5L5L5"};
        g.PokazZakrytyUklad(r.kamienie, "L5L5L5", false, false);
        g.UstawRekeKorzystnie(r.kamienie);
    }
    // Gives the first slot of seat 0's hand that holds an exposed tile. Empty slots (-1) are
    // skipped before the tile table is read, and the result is -1 when no tile is exposed.
    int SlotOdkryty() const {
        for (int s = 0; s < SLOTY_REKI; ++s)
            if (r.gracze[0].reka[s] >= 0 && r.kamienie[r.gracze[0].reka[s]].stan == Stan::odkr) return s;
        return -1;
    }
};

// Seat 0 may discard only its own concealed tiles in filled, in-range slots. A kong or an upgrade
// is allowed only when its four-tile text matches a listed kong or the exposed pung, and a win is
// allowed only when its text is listed.
TEST(WalidatorRuchow, WhileDiscarding) {
    StolWalidatora t;
    ASSERT_EQ(t.r.stan, StanRozgrywki::odrzucanie);
    const int odkryty = t.SlotOdkryty();
    ASSERT_GE(odkryty, 0);
    struct Przypadek {
        KRuch ruch;
        bool dozwolony;
    };
    // clang-format off
    const std::vector<Przypadek> przypadki = {
        {{Polecenie::odrzuc, 0, 0, {}}, true},
        {{Polecenie::odrzuc, 0, odkryty, {}}, false},  // an exposed tile
        {{Polecenie::odrzuc, 0, 17, {}}, false},       // an empty slot
        {{Polecenie::odrzuc, 0, 18, {}}, false},
        {{Polecenie::odrzuc, 0, -1, {}}, false},
        {{Polecenie::odrzuc, 1, 0, {}}, false},        // not this seat's turn
        {{Polecenie::odrzuc, 4, 0, {}}, false},
        {{Polecenie::odrzuc, -1, 0, {}}, false},
        {{Polecenie::selfKong, 0, -1, "K1K1K1K1"}, true},
        {{Polecenie::selfKong, 0, -1, "K2K2K2K2"}, false},
        {{Polecenie::ulepszPunga, 0, -1, "L5L5L5L5"}, true},
        {{Polecenie::ulepszPunga, 0, -1, "K1K1K1K1"}, false},
        {{Polecenie::ulepszPunga, 0, -1, "L5L5L5"}, false},
        {{Polecenie::riichi, 0, -1, {}}, true},
        {{Polecenie::zglosUklad, 0, -1, "K1K1 K2K2K2 K3K3K3 K4K4K4 K5K5K5"}, true},
        // a text long enough to be a win but not one of the seat's
        {{Polecenie::zglosUklad, 0, -1, "K9K9 K2K2K2 K3K3K3 K4K4K4 K5K5K5"}, false},
        {{Polecenie::zglosUklad, 0, -1, "L5L5L5"}, false},  // a bid is no move here
        {{Polecenie::dalej, 0, -1, {}}, false},
        {{Polecenie::licytujUklad, 0, -1, "pas"}, false},
    };
    // clang-format on
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(CzyRuchPoprawny(t.r, p.ruch), p.dozwolony)
            << static_cast<int>(p.ruch.polecenie) << " " << p.ruch.gracz << " " << p.ruch.numer << " " << p.ruch.uklad;
    // Once the seat has declared riichi, a second riichi is refused.
    t.r.gracze[0].riichi = true;
    EXPECT_FALSE(CzyRuchPoprawny(t.r, {Polecenie::riichi, 0, -1, {}}));
}

// Discarding slot 0 moves play into the bids. Seat 3 is then given one chow and one win, and only
// those texts or "pas" are taken from it. Moves from the discarding phase are refused here.
TEST(WalidatorRuchow, WhileBidding) {
    StolWalidatora t;
    t.okno.OdrzucWybranyKamien(0, 0);
    ASSERT_EQ(t.r.stan, StanRozgrywki::licytacja);
    KGracz& g = t.r.gracze[3];
    g.mozliweChowy = {"K1K2K3"};
    g.mozliweMahjongi = {"K1K1 K2K2K2 K3K3K3 K4K4K4 K5K5K5"};
    struct Przypadek {
        KRuch ruch;
        bool dozwolony;
    };
    const std::vector<Przypadek> przypadki = {
        {{Polecenie::dalej, 3, -1, {}}, true},
        {{Polecenie::dalej, 2, -1, {}}, false},
        {{Polecenie::zglosUklad, 3, -1, "pas"}, true},
        {{Polecenie::zglosUklad, 3, -1, "K1K2K3"}, true},
        {{Polecenie::licytujUklad, 3, -1, "K1K2K3"}, true},
        {{Polecenie::zglosUklad, 3, -1, "K2K3K4"}, false},
        {{Polecenie::zglosUklad, 3, -1, "K1K1 K2K2K2 K3K3K3 K4K4K4 K5K5K5"}, true},
        {{Polecenie::zglosUklad, 3, -1, std::string(28, 'x')}, false},
        {{Polecenie::odrzuc, 3, 0, {}}, false},  // a late discard during the bids
        {{Polecenie::selfKong, 3, -1, "K1K1K1K1"}, false},
        {{Polecenie::riichi, 3, -1, {}}, false},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(CzyRuchPoprawny(t.r, p.ruch), p.dozwolony)
            << static_cast<int>(p.ruch.polecenie) << " " << p.ruch.gracz << " " << p.ruch.uklad;
}

// The same discard that was allowed while discarding is refused at the end of a hand and while
// drawing.
TEST(WalidatorRuchow, NothingOnceTheHandIsOver) {
    StolWalidatora t;
    t.r.stan = StanRozgrywki::koniec;
    EXPECT_FALSE(CzyRuchPoprawny(t.r, {Polecenie::odrzuc, 0, 0, {}}));
    t.r.stan = StanRozgrywki::dobieranie;
    EXPECT_FALSE(CzyRuchPoprawny(t.r, {Polecenie::odrzuc, 0, 0, {}}));
}

// With the seats typed "ccbc", client 2 answers for seat 3, because the third letter is not 'c'.
// Clients or seats out of range never match, and once seat 3 becomes a bot, client 2 no longer
// does either.
TEST(WalidatorRuchow, TheSenderMustSitAtThePersonsSeat) {
    StolKontrolera t;
    t.Gracze("ccbc");
    struct Przypadek {
        int klient;
        int gracz;
        bool dozwolony;
    };
    // clang-format off
    const std::vector<Przypadek> przypadki = {
        {0, 0, true}, {1, 1, true}, {2, 3, true}, {0, 1, false},
        {1, 2, false}, {3, 2, false}, {-1, 0, false}, {2, 4, false},
    };
    // clang-format on
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(CzyNadawcaGracza(t.r, p.klient, p.gracz), p.dozwolony) << p.klient << " " << p.gracz;
    t.r.gracze[3].typ = RodzajGracza::bot;
    EXPECT_FALSE(CzyNadawcaGracza(t.r, 2, 3));
}

}  // namespace
