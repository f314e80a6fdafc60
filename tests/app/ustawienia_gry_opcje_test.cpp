/*
 * Checks the static tables and small rules of the settings dialog. They cover which lists exist,
 * in what order and bound to which profile setting, and how a stored value outside a list falls
 * back to the profile default. They also cover the four rule-set buttons, which list may open for
 * whom, and, situation by situation, the table-password field, the ranked or social choice and the
 * hand count. Lists are looked up by their widget name strings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/UstawieniaGryOpcje.h"

namespace {

// Each list carries the index of the profile setting it stores. The bot levels sit outside
// OpcjeList at settings 5 to 7 (UstawienieBota(0) is 5, UstawienieBota(2) is 7), between cbPartie
// at 4 and cbStylGraficzny at 8.
TEST(UstawieniaGryOpcje, ListyIIchUstawieniaProfilu) {
    struct P {
        std::string nazwa;
        int ustawienie;
        std::vector<std::string_view> wartosci;
    };
    const std::vector<P> przypadki = {
        {"cbCzas", 3, {"10", "15", "20", "30", "60", "∞"}},
        {"cbPartie", 4, {"1", "2", "3", "4"}},
        {"cbStylGraficzny", 8, {"domyślny"}},
        {"cbStylKamieni", 9, {"uproszczony", "wschodni", "dziecięcy"}},
        {"cbKolorStolu", 10, {"czerwony", "zielony", "szary", "niebieski"}},
        {"cbKolorKamieni", 11, {"zielony", "niebieski", "czerwony", "szary"}},
        {"cbPoleGry", 12, {"w ramce", "powiększone"}},
        {"cbWidok", 13, {"3D", "2D"}},
    };
    // Checking the count first keeps the indexed loop below from reading past the end of
    // OpcjeList.
    ASSERT_EQ(OpcjeList().size(), przypadki.size());
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        SCOPED_TRACE(przypadki[i].nazwa);
        EXPECT_EQ(OpcjeList()[i].nazwa, przypadki[i].nazwa);  // the order the lists are filled in
        // OpcjaListy finds a list by its name and returns null for any other name, cbBots0
        // included.
        const KOpcjaListy* o = OpcjaListy(przypadki[i].nazwa);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->ustawienie, przypadki[i].ustawienie);
        EXPECT_EQ(o->wartosci, przypadki[i].wartosci);
    }
    EXPECT_EQ(OpcjaListy("cbBots0"), nullptr);
    EXPECT_EQ(PoziomyBotow(), (std::vector<std::string_view>{"amator", "adept", "mistrz"}));
    EXPECT_EQ(UstawienieBota(0), 5);
    EXPECT_EQ(UstawienieBota(2), 7);
}

// A value not on the list turns into the profile default, which need not be the first entry. For
// cbCzas, "7" or empty gives "15"; for cbPartie, "9" or "0" gives "4"; an unknown tile colour
// gives "czerwony". Matching is exact, so "2d" is not "2D" and falls back to "3D".
TEST(UstawieniaGryOpcje, WartoscSpozaListyDostajeDomyslnaProfilu) {
    struct P {
        std::string lista, wartosc, wynik;
    };
    // clang-format off
    const std::vector<P> przypadki = {
        {"cbCzas", "60", "60"},       {"cbCzas", "∞", "∞"},         {"cbCzas", "7", "15"},
        {"cbCzas", "", "15"},         {"cbPartie", "3", "3"},        {"cbPartie", "9", "4"},
        {"cbPartie", "0", "4"},       {"cbKolorKamieni", "fiolet", "czerwony"},
        {"cbKolorStolu", "", "zielony"}, {"cbWidok", "2D", "2D"},    {"cbWidok", "2d", "3D"},
        {"cbPoleGry", "x", "w ramce"}, {"cbStylKamieni", "wschodni", "wschodni"},
    };
    // clang-format on
    for (const P& p : przypadki) EXPECT_EQ(WartoscListy(p.lista, p.wartosc), p.wynik) << p.lista << " " << p.wartosc;
    // Both converters fall back instead of failing: an unknown or differently cased level gives
    // amator, and an unknown rule name gives chinski.
    EXPECT_EQ(PoziomBotaZListy("mistrz"), PoziomBota::mistrz);
    EXPECT_EQ(PoziomBotaZListy("Mistrz"), PoziomBota::amator);
    EXPECT_EQ(TypMahjongaProfilu("riichi"), TypMahjonga::riichi);
    EXPECT_EQ(TypMahjongaProfilu("mahjong"), TypMahjonga::chinski);
}

// RegulyGry keeps the rule sets in button order, and RegulaGry(typ) returns a reference into that
// same array, which the address comparison relies on. Each button's image name is its button name
// plus "Screen".
TEST(UstawieniaGryOpcje, RegulyGryIIchPrzyciski) {
    ASSERT_EQ(RegulyGry().size(), 4u);
    const std::vector<std::string_view> nazwy = {"chinski", "hongkong", "riichi", "japonski"};
    const std::vector<std::string_view> przyciski = {"pChinski", "pHongkong", "pRiichi", "pJaponski"};
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        const std::optional<TypMahjonga> typ = TypMahjongaZTekstu(nazwy[i]);
        ASSERT_TRUE(typ.has_value());
        const KRegulaGry& r = RegulaGry(*typ);
        EXPECT_EQ(r.typ, *typ);
        EXPECT_EQ(&r, &RegulyGry()[i]);  // button order
        EXPECT_EQ(r.przycisk, przyciski[i]);
        EXPECT_EQ(std::string(r.obraz), std::string(przyciski[i]) + "Screen");
    }
    EXPECT_TRUE(RegulaGry(TypMahjonga::hongkong).opis.starts_with("Hong Kong – wywodzi się"));
    // Unlike TypMahjongaProfilu, this parser is case-sensitive and reports failure as nullopt
    // rather than falling back to a default.
    EXPECT_EQ(TypMahjongaZTekstu("Chinski"), std::nullopt);

    // regula, wybrana, trybHosta -> may be clicked
    EXPECT_TRUE(CzyRegulaDoWyboru(TypMahjonga::riichi, TypMahjonga::chinski, true));
    // A rule set that is already chosen cannot be picked again, and outside host mode none can be
    // picked.
    EXPECT_FALSE(CzyRegulaDoWyboru(TypMahjonga::chinski, TypMahjonga::chinski, true));
    EXPECT_FALSE(CzyRegulaDoWyboru(TypMahjonga::riichi, TypMahjonga::chinski, false));
}

// Appearance lists such as cbWidok and cbKolorStolu open for anyone, while game lists such as
// cbCzas open only in host mode. cbBots opens only in host mode and on a bot seat, cbPartie stays
// shut for a non-host bot seat, and imgHost does not open.
TEST(UstawieniaGryOpcje, KtoraListaSieOtwiera) {
    struct P {
        std::string lista;
        bool trybHosta, bot, otwiera;
    };
    // clang-format off
    const std::vector<P> przypadki = {
        {"cbWidok", false, false, true},   {"cbKolorStolu", true, false, true},
        {"cbCzas", true, false, true},     {"cbCzas", false, false, false},
        {"cbPartie", false, true, false},  {"cbBots", true, true, true},
        {"cbBots", true, false, false},    {"cbBots", false, true, false},
        {"imgHost", true, false, false},
    };
    // clang-format on
    for (const P& p : przypadki)
        EXPECT_EQ(CzyListaOtwieralna(p.lista, p.trybHosta, p.bot), p.otwiera) << p.lista << p.trybHosta << p.bot;
}

// Traced rows: in a single game the field is read-only, cleared, and cleared again on a key press,
// with the single-game reason. A ready network client gets a read-only field with the joined
// reason, and a client not yet ready may type into a cleared field. A host in host mode gets the
// profile's table password, and a host past publishing gets a read-only field with the published
// reason.
TEST(UstawieniaGryOpcje, PoleHaslaWKazdejSytuacji) {
    struct P {
        bool sieciowa, host, trybHosta, klientGotowy;
        bool tylkoDoOdczytu, oproznij, hasloProfilu, oproznijPoKlawiszu;
        std::string powod;
    };
    const std::string pojedyncza = "Zmiana hasła stołu możliwa jest tylko w grze sieciowej przed upublicznieniem gry.";
    const std::string dolaczony = "Nie ma potrzeby zmieniać hasła stołu po udanym dołączeniu do gry.";
    const std::string opublikowany =
        "Nie można zmienić hasła stołu po upublicznieniu gry. Aby zmienić hasło załóż stół ponownie.";
    const std::vector<P> przypadki = {
        {false, true, true, false, true, true, false, true, pojedyncza},
        {false, true, false, false, true, true, false, true, pojedyncza},
        {true, false, false, true, true, false, false, false, dolaczony},
        {true, false, false, false, false, true, false, false, ""},
        {true, true, true, false, false, false, true, false, ""},
        {true, true, false, false, true, false, false, false, opublikowany},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.sieciowa << p.host << p.trybHosta << p.klientGotowy);
        const KPoleHasla h = PoleHasla(p.sieciowa, p.host, p.trybHosta, p.klientGotowy);
        EXPECT_EQ(h.tylkoDoOdczytu, p.tylkoDoOdczytu);
        EXPECT_EQ(h.oproznij, p.oproznij);
        EXPECT_EQ(h.czyHasloProfilu, p.hasloProfilu);
        EXPECT_EQ(h.oproznijPoKlawiszu, p.oproznijPoKlawiszu);
        EXPECT_EQ(h.powod, p.powod);
    }
}

// In a single game every row comes back social and nothing is saved, and a click on the ranked
// button or its label earns the single-game message. In a network game the host's click decides
// and is saved, while an empty choice keeps the earlier state passed as przed. A non-host click
// keeps przed, saves nothing and explains that only the host may change it.
TEST(UstawieniaGryOpcje, RodzajGryPoKliknieciu) {
    struct P {
        std::string wybor;
        bool trybHosta, sieciowa, przed;
        bool rankingowa, zapisz;
        std::string komunikat;
    };
    const std::string tylkoHost = "Rodzaj rozgrywki może zmienić tylko host, przed upublicznieniem gry.";
    const std::string tylkoTowarzyska = "W grze pojedyńczej można rozegrać tylko grę towarzyską.";
    const std::vector<P> przypadki = {
        {"pRankingowa", true, false, false, false, false, tylkoTowarzyska},
        {"pRankingowaLabel", true, false, false, false, false, tylkoTowarzyska},
        {"pTowarzyska", true, false, false, false, false, ""},
        {"", true, false, false, false, false, ""},
        {"pRankingowa", true, true, false, true, true, ""},
        {"pTowarzyskaLabel", true, true, true, false, true, ""},
        {"", true, true, true, true, true, ""},
        {"pTowarzyska", false, true, true, true, false, tylkoHost},
        {"", false, true, true, true, false, ""},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.wybor << " " << p.trybHosta << p.sieciowa << p.przed);
        const KRodzajGry r = RodzajGry(p.wybor, p.trybHosta, p.sieciowa, p.przed);
        EXPECT_EQ(r.czyRankingowa, p.rankingowa);
        EXPECT_EQ(r.zapiszUstawienie, p.zapisz);
        EXPECT_EQ(r.komunikat, p.komunikat);
    }
}

// A network game forces the hand count to "1" and explains why, with no message if "1" was already
// chosen; a local game keeps the text.
TEST(UstawieniaGryOpcje, GraSieciowaMaJednaPartie) {
    const std::string komunikat = "W grze sieciowej można rozegrać tylko pojedyńczą partię.";
    EXPECT_EQ(ZmianaPartii("3", true).tekst, "1");
    EXPECT_EQ(ZmianaPartii("3", true).komunikat, komunikat);
    EXPECT_EQ(ZmianaPartii("1", true).komunikat, "");
    EXPECT_EQ(ZmianaPartii("3", false).tekst, "3");
    EXPECT_EQ(ZmianaPartii("3", false).komunikat, "");
}

// The values fit the hand count minus the current index minus one, the index counting from zero,
// so the last hand leaves 0.
TEST(UstawieniaGryOpcje, PozostalePartie) {
    // hands, current hand -> hands left after it
    EXPECT_EQ(PozostalePartie(4, 0), 3);
    EXPECT_EQ(PozostalePartie(4, 2), 1);
    EXPECT_EQ(PozostalePartie(2, 0), 1);
    EXPECT_EQ(PozostalePartie(1, 0), 0);
}

}  // namespace
