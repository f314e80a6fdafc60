// What the hand-result dialog shows, per rule set and per state of the hand, measured with
// a plain width of 10 per character so that every place can be stated by hand.
#include <gtest/gtest.h>

#include "engine/scoring/KatalogPremii.h"
#include "app/WidokWynikuPartii.h"

namespace {

// Every character counts as 10 wide, so each x position below is a sum that can be checked by
// hand.
int Dziesiec(const QString& t) { return 10 * static_cast<int>(t.size()); }

// Converts using the view's size, so no terminating null is needed.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A won hand at the table of Ala (E), Bartłomiejek (S), Celina (W) and Darek (N); Celina won.
KWynikPartii Wygrana() {
    // wyniki is four rows of five: a payment to each seat, then the row's total, with -999 marking
    // the player's own cell. Celina's row receives 32 from each of the other three, for a total of
    // 96, and each payer's total is -32. premie holds catalogue numbers as text.
    KWynikPartii w;
    w.gracz = "Celina";
    w.gracze = {"Ala", "Bartłomiejek", "Celina", "Darek"};
    w.punkty = 24;
    w.punktyBazowe = 30;
    w.mahjong = "K1K2K3 ScScSc WnWn";
    w.wyniki = {-999, 0,    -32,  0,    -32,  //
                0,    -999, -32,  0,    -32,  //
                32,   32,   -999, 32,   96,   //
                0,    0,    -32,  -999, -32};
    w.premie = {"43", "70"};
    return w;
}

// nr is the hand shown and ostatnia the last hand, both counted from zero. liczba is the hand
// count, and trwa says that the hand at ostatnia is still being played.
KPokazWyniku Pokaz(const KWynikPartii* w, int nr, int ostatnia, int liczba = 4, bool trwa = false) {
    KPokazWyniku p;
    p.wynik = w;
    p.nrPartii = nr;
    p.ostatniaPartia = ostatnia;
    p.liczbaPartii = liczba;
    p.czyPartiaTrwa = trwa;
    return p;
}

// The header pieces run left to right from x=28 at y=24, each starting where the previous one
// ends. "Gracz " is 60 wide, so the name starts at 88, "Celina " ends at 158, and the 30-character
// phrase ends at 458, where the value starts. Values and the winner's name are red, and riichi and
// Japanese rules show the base points before the count.
TEST(WidokWynikuPartii, HeaderOfAWonHandPerRuleSet) {
    const KWynikPartii w = Wygrana();
    const QString suma = QString::fromUtf8("złożył mahjonga z łączną sumą ");
    const std::vector<KNapisWyniku> wspolne = {
        {"Gracz ", 28, 24, false}, {"Celina ", 88, 24, true}, {suma, 158, 24, false}};
    const struct {
        TypMahjonga typ;
        std::vector<KNapisWyniku> dalej;
    } przypadki[] = {
        {TypMahjonga::chinski, {{"24 ", 458, 24, true}, {Q("punktów"), 488, 24, false}}},
        {TypMahjonga::hongkong, {{"24 ", 458, 24, true}, {"fan", 488, 24, false}}},
        {TypMahjonga::riichi,
         {{"30 ", 458, 24, true},
          {"pkt bazowych i ", 488, 24, false},
          {"24 ", 638, 24, true},
          {"yaku", 668, 24, false}}},
        {TypMahjonga::japonski,
         {{"30 ", 458, 24, true},
          {"pkt bazowych i ", 488, 24, false},
          {"24 ", 638, 24, true},
          {"podwojeniami", 668, 24, false}}},
    };
    for (const auto& p : przypadki) {
        std::vector<KNapisWyniku> oczekiwany = wspolne;
        oczekiwany.insert(oczekiwany.end(), p.dalej.begin(), p.dalej.end());
        EXPECT_EQ(ZbudujWidokWyniku(Pokaz(&w, 0, 0), p.typ, 0, Dziesiec).naglowek, oczekiwany) << Tekst(p.typ);
    }
}

// The unit word agrees in number with the value. Chinese rules use "punkt" only for 1. Japanese
// rules use "podwojeniem" for 1, "podwojeń" for 0 and "podwojeniami" for 2 and 13. Fan and yaku
// are checked only at 1.
TEST(WidokWynikuPartii, UnitWordFollowsTheValue) {
    using enum TypMahjonga;
    const struct {
        TypMahjonga typ;
        int punkty;
        const char* jednostka;
    } przypadki[] = {
        {chinski, 0, "punktów"},        {chinski, 1, "punkt"},        {chinski, 2, "punktów"},
        {chinski, 8, "punktów"},        {hongkong, 1, "fan"},         {riichi, 1, "yaku"},
        {japonski, 0, "podwojeń"},      {japonski, 1, "podwojeniem"}, {japonski, 2, "podwojeniami"},
        {japonski, 13, "podwojeniami"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(JednostkaPunktow(p.typ, p.punkty), QString::fromUtf8(p.jednostka)) << Tekst(p.typ) << " " << p.punkty;
}

// The 12-character name is cut to its first nine characters followed by "...", both in the header
// and in the matrix, where the seat wind follows it.
TEST(WidokWynikuPartii, LongWinnerNameIsShortened) {
    KWynikPartii w = Wygrana();
    w.gracz = "Bartłomiejek";
    const KWidokWyniku widok = ZbudujWidokWyniku(Pokaz(&w, 0, 0), TypMahjonga::chinski, 0, Dziesiec);
    EXPECT_EQ(widok.naglowek[1].tekst, QString::fromUtf8("Bartłomie... "));
    EXPECT_EQ(widok.tabela[1].tekst, QString::fromUtf8("Bartłomie...(S)"));
}

// Tile style 2 gives the "_2" suffix. Each 30 by 40 tile sits at y=47, with the next tile of a
// meld 32 further right and the next meld 6 more. For example, K3 is at 92, then Sc at
// 92+32+6=130. The last field is the meld's index.
TEST(WidokWynikuPartii, WinningMeldsAsTilePicturesOfTheProfileStyle) {
    const KWynikPartii w = Wygrana();
    const KWidokWyniku widok = ZbudujWidokWyniku(Pokaz(&w, 0, 0), TypMahjonga::chinski, 2, Dziesiec);
    const std::vector<KKamienWyniku> oczekiwane = {
        {"K1_2", QRect(28, 47, 30, 40), 0},  {"K2_2", QRect(60, 47, 30, 40), 0},  {"K3_2", QRect(92, 47, 30, 40), 0},
        {"Sc_2", QRect(130, 47, 30, 40), 1}, {"Sc_2", QRect(162, 47, 30, 40), 1}, {"Sc_2", QRect(194, 47, 30, 40), 1},
        {"Wn_2", QRect(232, 47, 30, 40), 2}, {"Wn_2", QRect(264, 47, 30, 40), 2},
    };
    EXPECT_EQ(widok.kamienie, oczekiwane);
}

// An unknown kind draws nothing and takes no room. A piece without known tiles still counts as a
// meld and keeps its gap, while the doubled space adds no meld. So K1 is at 28, and K9 is at
// 28+32+6+6=72 in meld 2.
TEST(WidokWynikuPartii, UnknownKindsNameNoPicture) {
    KWynikPartii w = Wygrana();
    w.mahjong = "K1Xx ../K  K9K9";
    const KWidokWyniku widok = ZbudujWidokWyniku(Pokaz(&w, 0, 0), TypMahjonga::chinski, 0, Dziesiec);
    const std::vector<KKamienWyniku> oczekiwane = {
        {"K1_0", QRect(28, 47, 30, 40), 0}, {"K9_0", QRect(72, 47, 30, 40), 2}, {"K9_0", QRect(104, 47, 30, 40), 2}};
    EXPECT_EQ(widok.kamienie, oczekiwane);
}

// The matrix as (text, x, y, red) for row r (row heading, four cells, total).
std::vector<KNapisWyniku> Wiersz(const KWidokWyniku& widok, int r) {
    return {widok.tabela.begin() + 4 + r * 6, widok.tabela.begin() + 4 + (r + 1) * 6};
}

// Headings and cells are centred on shared column centres at 240, 388, 538 and 691, with the
// totals at 835. For example, "---" (30 wide at 225) and "Ala(E)" (60 wide at 210) both centre on
// 240. Row names end at 158, so "Celina(W)" starts at 68 and "Ala(E)" at 98. Every entry of the
// winner's row is red.
TEST(WidokWynikuPartii, PaymentMatrixWithTheWinnersRowEmphasised) {
    const KWynikPartii w = Wygrana();
    const KWidokWyniku widok = ZbudujWidokWyniku(Pokaz(&w, 0, 0), TypMahjonga::chinski, 0, Dziesiec);
    ASSERT_EQ(widok.tabela.size(), 28u);
    const std::vector<KNapisWyniku> kolumny = {{"Ala(E)", 210, 168, false},
                                               {QString::fromUtf8("Bartłomie...(S)"), 313, 168, false},
                                               {"Celina(W)", 493, 168, false},
                                               {"Darek(N)", 651, 168, false}};
    EXPECT_EQ(std::vector<KNapisWyniku>(widok.tabela.begin(), widok.tabela.begin() + 4), kolumny);
    const std::vector<KNapisWyniku> wiersz0 = {{"Ala(E)", 98, 200, false}, {"---", 225, 200, false},
                                               {"0", 383, 200, false},     {"-32", 523, 200, false},
                                               {"0", 686, 200, false},     {"-32", 820, 200, false}};
    EXPECT_EQ(Wiersz(widok, 0), wiersz0);
    const std::vector<KNapisWyniku> wiersz2 = {{"Celina(W)", 68, 264, true}, {"32", 230, 264, true},
                                               {"32", 378, 264, true},       {"---", 523, 264, true},
                                               {"32", 681, 264, true},       {"96", 825, 264, true}};
    EXPECT_EQ(Wiersz(widok, 2), wiersz2);
    EXPECT_EQ(Wiersz(widok, 3)[4].tekst, "---");
    EXPECT_EQ(Wiersz(widok, 3)[0].y, 297);
    EXPECT_FALSE(Wiersz(widok, 3)[0].czerwony);
    EXPECT_EQ(Wiersz(widok, 1)[0].y, 233);
}

// With no winner, the header is the drawn-hand line alone, no tiles or elements are listed, and
// nothing is red. The -1000 set in the total column of rows 1 and 3 shows there, while the other
// totals read 0.
TEST(WidokWynikuPartii, DrawnHandShowsTheLineTheDiagonalAndTheRiichiStakes) {
    KWynikPartii w;
    w.gracze = {"Ala", "Bolek", "Celina", "Darek"};
    for (int r = 0; r < 4; ++r) w.wyniki[r * 5 + r] = -999;
    w.wyniki[1 * 5 + 4] = -1000;
    w.wyniki[3 * 5 + 4] = -1000;
    const KWidokWyniku widok = ZbudujWidokWyniku(Pokaz(&w, 1, 1), TypMahjonga::riichi, 0, Dziesiec);
    const std::vector<KNapisWyniku> naglowek = {
        {QString::fromUtf8("Gulasz - żadnemu z graczy nie udało się złozyć Mahjonga"), 28, 24, false}};
    EXPECT_EQ(widok.naglowek, naglowek);
    EXPECT_TRUE(widok.kamienie.empty());
    EXPECT_TRUE(widok.premie.empty());
    for (int r = 0; r < 4; ++r) {
        const auto wiersz = Wiersz(widok, r);
        EXPECT_EQ(wiersz[1 + r].tekst, "---") << r;
        EXPECT_EQ(wiersz[5].tekst, r == 1 || r == 3 ? "-1000" : "0") << r;
        for (const KNapisWyniku& n : wiersz) EXPECT_FALSE(n.czerwony) << r;
    }
}

// A hand still being played shows only the in-progress line. With empty names, headings and rows
// show just the winds, with "---" on the diagonal and 0 elsewhere. "(E)", 30 wide at 225, centres
// on the same 240. Paging back stays open because nr is 1.
TEST(WidokWynikuPartii, HandInProgressShowsOnlyThatAndItsEmptySlot) {
    const KWynikPartii biezaca;  // nothing written before the hand ends
    const KWidokWyniku widok = ZbudujWidokWyniku(Pokaz(&biezaca, 1, 1, 4, true), TypMahjonga::chinski, 0, Dziesiec);
    const std::vector<KNapisWyniku> naglowek = {{"Ta partia jeszcze trwa", 28, 24, false}};
    EXPECT_EQ(widok.naglowek, naglowek);
    EXPECT_TRUE(widok.kamienie.empty());
    EXPECT_EQ(widok.tabela[0], (KNapisWyniku{"(E)", 225, 168, false}));
    for (int r = 0; r < 4; ++r) {
        const auto wiersz = Wiersz(widok, r);
        EXPECT_EQ(wiersz[0].tekst, QString("(") + "ESWN"[r] + ")");
        for (int c = 0; c < 4; ++c) EXPECT_EQ(wiersz[1 + c].tekst, r == c ? "---" : "0");
        for (const KNapisWyniku& n : wiersz) EXPECT_FALSE(n.czerwony) << r;
    }
    EXPECT_TRUE(widok.czyPoprzednia);
    EXPECT_FALSE(widok.czyNastepna);

    // an earlier, finished hand paged to during play shows its own result
    const KWynikPartii w = Wygrana();
    // An earlier, finished hand is built from its own result. A null result for the hand in
    // progress still gives the in-progress line.
    EXPECT_EQ(ZbudujWidokWyniku(Pokaz(&w, 0, 1, 4, true), TypMahjonga::chinski, 0, Dziesiec).naglowek[0].tekst,
              "Gracz ");
    EXPECT_EQ(ZbudujWidokWyniku(Pokaz(&w, 0, 1, 4, true), TypMahjonga::chinski, 0, Dziesiec).kamienie.size(), 8u);
    EXPECT_EQ(ZbudujWidokWyniku(Pokaz(nullptr, 0, 0, 1, true), TypMahjonga::chinski, 0, Dziesiec).naglowek, naglowek);
}

// Previous opens when nr is above 0, and next opens when nr is below ostatnia rather than below
// the hand count, so hand 4 of 4 has no next. The page text is nr+1, "z", then liczba, shown red
// at 148,624.
TEST(WidokWynikuPartii, PagingButtonsAndPageText) {
    const KWynikPartii w = Wygrana();
    const struct {
        int nr, ostatnia, liczba;
        bool poprzednia, nastepna;
        KNapisWyniku strona;
    } przypadki[] = {
        {0, 0, 1, false, false, {"1 z 1", 148, 624, true}}, {0, 2, 4, false, true, {"1 z 4", 148, 624, true}},
        {1, 2, 4, true, true, {"2 z 4", 148, 624, true}},   {2, 2, 4, true, false, {"3 z 4", 148, 624, true}},
        {3, 3, 4, true, false, {"4 z 4", 148, 624, true}},
    };
    for (const auto& p : przypadki) {
        const KWidokWyniku widok =
            ZbudujWidokWyniku(Pokaz(&w, p.nr, p.ostatnia, p.liczba), TypMahjonga::chinski, 0, Dziesiec);
        EXPECT_EQ(widok.czyPoprzednia, p.poprzednia) << p.nr;
        EXPECT_EQ(widok.czyNastepna, p.nastepna) << p.nr;
        EXPECT_EQ(widok.strona, p.strona) << p.nr;
    }
}

// Entries that are not usable catalogue numbers ("0", "107", "x7" and the empty one) are dropped,
// and the rest keep their order. Each remaining entry takes its name from the catalogue, its
// description from OpisWOdmianie and its points from the rule set's column.
TEST(WidokWynikuPartii, ElementsFromTheCatalogueWithTheRuleSetsPoints) {
    KWynikPartii w = Wygrana();
    w.premie = {"43", "0", "107", "x7", "", "70", "1"};
    for (const TypMahjonga typ : typyMahjonga) {
        const KWidokWyniku widok = ZbudujWidokWyniku(Pokaz(&w, 0, 0), typ, 0, Dziesiec);
        ASSERT_EQ(widok.premie.size(), 3u) << Tekst(typ);
        const int numery[] = {43, 70, 1};
        for (size_t i = 0; i < 3; ++i) {
            const KWpisPremii& wpis = katalogPremii[static_cast<size_t>(numery[i])];
            EXPECT_EQ(widok.premie[i].nazwa, Q(wpis.nazwa));
            EXPECT_EQ(widok.premie[i].opis, QString::fromStdString(OpisWOdmianie(wpis, typ)));
            EXPECT_EQ(widok.premie[i].punkty, QString::number(wpis.punkty[IndeksZasad(typ)])) << Tekst(typ);
        }
    }
    // Element 43 is worth 8 under the Chinese rules, and element 70 is worth 1 under the Hong Kong
    // rules.
    EXPECT_EQ(ZbudujWidokWyniku(Pokaz(&w, 0, 0), TypMahjonga::chinski, 0, Dziesiec).premie[0].punkty, "8");
    EXPECT_EQ(ZbudujWidokWyniku(Pokaz(&w, 0, 0), TypMahjonga::hongkong, 0, Dziesiec).premie[1].punkty, "1");
    // The chicken hand's 8-point minimum is the Chinese rules' own: the Japanese game's
    // window does not name it, the Chinese game's does.
    const QString osiem = QString::fromUtf8("otrzymanie 8 punktów");
    EXPECT_TRUE(ZbudujWidokWyniku(Pokaz(&w, 0, 0), TypMahjonga::chinski, 0, Dziesiec).premie[0].opis.contains(osiem));
    for (const TypMahjonga typ : {TypMahjonga::hongkong, TypMahjonga::japonski}) {
        const QString opis = ZbudujWidokWyniku(Pokaz(&w, 0, 0), typ, 0, Dziesiec).premie[0].opis;
        EXPECT_FALSE(opis.contains("8 punk")) << Tekst(typ);
        EXPECT_TRUE(opis.contains(QString::fromUtf8("uniemożliwia otrzymanie punktów z tytułu opisywanej premii")))
            << Tekst(typ);
    }
}

// Rows are max(28, description height) tall with 6 between them, so the row tops are 0, 34, 82 and
// 116. Name and points sit at each row's middle (14, 55, 96, 144), centred on x=196 and x=442. A
// description starts 6 below its row top, or 13 below if it fits on one line.
TEST(UlozPremie, RowsAtLeast28HighOneLineDescriptionsLowered) {
    const std::vector<KPozycjaPremii> premie = {
        {"Jeden", "a", "8"}, {"Trzy", "bbb", "16"}, {"Dwa", "cc", "1"}, {"Cztery", "dddd", "88"}};
    // one line is 14 high
    const auto wysokosc = [](const QString& opis) { return 14 * static_cast<int>(opis.size()); };
    const auto jednaLinia = [](int h) { return h <= 14; };
    const auto wiersze = UlozPremie(premie, 0, wysokosc, jednaLinia, Dziesiec);
    ASSERT_EQ(wiersze.size(), 4u);
    const struct {
        int goraOpisu;
        KNapisWyniku nazwa, punkty;
    } oczekiwane[] = {
        {13, {"Jeden", 171, 14, false}, {"8", 437, 14, false}},
        {40, {"Trzy", 176, 55, false}, {"16", 432, 55, false}},
        {88, {"Dwa", 181, 96, false}, {"1", 437, 96, false}},
        {122, {"Cztery", 166, 144, false}, {"88", 432, 144, false}},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(wiersze[i].goraOpisu, oczekiwane[i].goraOpisu) << i;
        EXPECT_EQ(wiersze[i].nazwa, oczekiwane[i].nazwa) << i;
        EXPECT_EQ(wiersze[i].punkty, oczekiwane[i].punkty) << i;
    }
    // Starting at 2 lays the rows out from the top again, and a start equal to the count gives no
    // rows.
    const auto odDrugiej = UlozPremie(premie, 2, wysokosc, jednaLinia, Dziesiec);
    ASSERT_EQ(odDrugiej.size(), 2u);
    EXPECT_EQ(odDrugiej[0].nazwa, (KNapisWyniku{"Dwa", 181, 14, false}));
    EXPECT_EQ(odDrugiej[0].goraOpisu, 6);
    EXPECT_TRUE(UlozPremie(premie, 4, wysokosc, jednaLinia, Dziesiec).empty());
}

// The index moves by krok and is held between 0 and liczba-1, and an empty list gives 0.
TEST(PrzewinPremie, StopsWithTheLastAtTheTopAndAtTheFirst) {
    const struct {
        int index, krok, liczba, wynik;
    } przypadki[] = {
        {0, 1, 3, 1},  {1, 1, 3, 2}, {2, 1, 3, 2}, {2, -1, 3, 1},
        {0, -1, 3, 0}, {0, 1, 1, 0}, {0, 1, 0, 0}, {0, -1, 0, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PrzewinPremie(p.index, p.krok, p.liczba), p.wynik) << p.index << " " << p.krok << " " << p.liczba;
}

}  // namespace
