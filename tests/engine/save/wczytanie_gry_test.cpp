// Loading saved games that are damaged or hand-edited: each is refused and the game in
// memory stays exactly as it was.
#include <gtest/gtest.h>

#include "tests/engine/StolZapisu.h"

namespace {

// One damage: a named change to the text of a good save and a piece of the reason the load must
// give.
struct Uszkodzenie {
    const char* opis;
    std::function<std::string(std::string)> zmien;
    const char* wBledzie;  // a piece of the reason given
};

// Each lambda captures its arguments by value, so the table entries keep their own copies after
// these helpers return.
std::function<std::string(std::string)> Klucz(std::string klucz, std::string wartosc) {
    return [=](std::string t) { return ZmienKlucz(std::move(t), klucz, wartosc); };
}
// Builds a damage that passes the text through UsunKlucz for this key.
std::function<std::string(std::string)> BezKlucza(std::string klucz) {
    return [=](std::string t) { return UsunKlucz(std::move(t), klucz); };
}
// The value of klucz in the file's text.
std::string Wartosc(const std::string& t, const std::string& klucz) {
    // Looking for "\n" + klucz + "=" avoids matching a longer key that begins with klucz, such as
    // "odrzX". The +2 skips the newline and the '='. For example, with "odrz" found at 50, the
    // value starts at 56. With no newline after the value, substr takes the rest of the text.
    const auto p = t.find("\n" + klucz + "=") + klucz.size() + 2;
    return t.substr(p, t.find('\n', p) - p);
}
// klucz gets the value that inny has in the same file.
std::function<std::string(std::string)> JakW(std::string klucz, std::string inny) {
    return [=](std::string t) {
        // The other key's value is read before t is moved into ZmienKlucz, since a moved-from
        // string cannot be read.
        const std::string w = Wartosc(t, inny);
        return ZmienKlucz(std::move(t), klucz, w);
    };
}
// The tile in slot 0 of seat 0's hand gets field pole = wartosc.
std::function<std::string(std::string)> KamienReki(std::string pole, std::string wartosc) {
    return [=](std::string t) {
        // gracz0zakr0 holds the tile number in slot 0 of seat 0's hand. With 37 there and pole
        // "stan", the key changed is "kamien37stan".
        const std::string nr = Wartosc(t, "gracz0zakr0");
        return ZmienKlucz(std::move(t), "kamien" + nr + pole, wartosc);
    };
}
std::function<std::string(std::string)> BezSekcji(std::string sekcja) {
    return [=](std::string t) {
        // The section is erased from its header up to the newline before the next header, so the
        // next section still starts with '['. For "[gra]\na=1\n[rozgrywka]", p is 0 and k is 9,
        // and the 10 erased characters leave "[rozgrywka]". The last section in the file is erased
        // to the end.
        const auto p = t.find("[" + sekcja + "]");
        const auto k = t.find("\n[", p + 1);
        return t.erase(p, k == std::string::npos ? std::string::npos : k + 1 - p);
    };
}

class WczytanieUszkodzonejGry : public testing::TestWithParam<Uszkodzenie> {};

// The live game is then made to differ from the file in otrzymany, the possible bonuses and the
// play mode, so any value a refused load copied would show.
TEST_P(WczytanieUszkodzonejGry, JestOdrzucaneBezZmianWPamieci) {
    StolZapisu s;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("dobra.ini", s.okno)) << s.zapis.Blad();
    const std::string dobra = CzytajPlik(s.Plik("dobra.ini"));
    PiszPlik(s.Plik("zla.ini"), GetParam().zmien(dobra));
    // 17 is not what the file holds, so still reading 17 afterwards shows the load did not
    // overwrite it.
    s.r.otrzymany = 17;  // what only the live game holds

    // A second table with the same game, given the same changes as s, so every saved field can be
    // compared with it.
    StolZapisu przed;  // the same game, untouched, to compare with
    przed.r.gracze[0].mozliwePremie = {"3"};
    s.r.gracze[0].mozliwePremie = {"3"};
    s.u.menuTrybRozgrywki = przed.u.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    EXPECT_FALSE(s.zapis.WczytajRozgrywke("zla.ini", s.okno));
    EXPECT_NE(s.zapis.Blad().find(GetParam().wBledzie), std::string::npos) << s.zapis.Blad();

    // Besides the saved fields, the values only the live game holds (drawn tile, dead tiles,
    // possible bonuses, play mode, result bonuses) are checked one by one.
    PorownajZapisane(przed.r, przed.u, s.r, s.u);
    EXPECT_EQ(s.r.otrzymany, 17);
    EXPECT_EQ(s.r.martwe, przed.r.martwe);
    EXPECT_EQ(s.r.gracze[0].mozliwePremie, std::vector<std::string>{"3"});
    EXPECT_EQ(s.u.menuTrybRozgrywki, TrybRozgrywki::sieciowa);
    EXPECT_EQ(s.r.wynikiPartii[2].premie, przed.r.wynikiPartii[2].premie);
}

// clang-format off
const Uszkodzenie uszkodzenia[] = {
    {"brak sekcji gra", BezSekcji("gra"), "[gra]"},
    {"brak sekcji rozgrywka", BezSekcji("rozgrywka"), "[rozgrywka]"},
    {"pusty plik", [](std::string) { return std::string(); }, "[gra]"},
    {"obciety w kamieniach", [](std::string t) { return t.substr(0, t.find("kamien70nazwa")); }, "kamienie[70]"},
    {"obciety w polowie linii", [](std::string t) { return t.substr(0, t.find("gracz2zakr5=") + 13); }, "gracz3typ = \"\""},
    {"nrPartii 7", Klucz("nrPartii", "7"), "nrPartii = 7"},
    {"nrPartii ujemny", Klucz("nrPartii", "-1"), "nrPartii = -1"},
    {"kamien 999 na rece", Klucz("gracz1zakr3", "999"), "reka[3] = 999"},
    {"kamien 144 premiowy", Klucz("gracz0premiowe0", "144"), "premiowe[0] = 144"},
    {"odrzucony 999", Klucz("odrz", "999"), "odrzucony = 999"},
    {"nieznany rodzaj", Klucz("kamien12nazwa", "Xx"), "kamien12nazwa = \"Xx\""},
    {"nieznany stan kamienia", Klucz("kamien12stan", "stol"), "kamien12stan = \"stol\""},
    {"brak rodzaju", BezKlucza("kamien99nazwa"), "kamienie[99].nazwa"},
    {"gracz kamienia 4", Klucz("kamien3gracz", "4"), "kamienie[3].gracz = 4"},
    {"nrUkladu 5", Klucz("kamien3nrUkladu", "5"), "kamienie[3].nrUkladu = 5"},
    // a tile keeps these in a byte: a number past it must not wrap round to a good one
    {"gracz kamienia 257", Klucz("kamien3gracz", "257"), "kamien3gracz = 257"},
    {"nrUkladu 256", Klucz("kamien3nrUkladu", "256"), "kamien3nrUkladu = 256"},
    {"nrUkladu -255", Klucz("kamien3nrUkladu", "-255"), "kamien3nrUkladu = -255"},
    {"nieznane zasady", Klucz("typMahjonga", "europejski"), "Błędne dane gry: typMahjonga = \"europejski\" (chinski, hongkong, riichi lub japonski)"},
    {"brak zasad", BezKlucza("typMahjonga"), "Błędne dane gry: typMahjonga = \"\" (chinski, hongkong, riichi lub japonski)"},
    {"ilePartii 5", Klucz("ilePartii", "5"), "setIlePartii = 5"},
    {"ilePartii brak", BezKlucza("ilePartii"), "setIlePartii = 0"},
    {"premia abc", Klucz("wynikiPartii0premie1", "abc"), "wynikiPartii0premie1 = \"abc\""},
    {"premia 107", Klucz("wynikiPartii0premie0", "107"), "wynikiPartii0premie0 = 107"},
    {"premia 0", Klucz("wynikiPartii0premie0", "0"), "wynikiPartii0premie0 = 0"},
    {"ilePremii ogromne", Klucz("wynikiPartii0ilePremii", "2000000000"), "wynikiPartii0ilePremii"},
    {"ilePremii ujemne", Klucz("wynikiPartii0ilePremii", "-3"), "wynikiPartii0ilePremii"},
    {"ilePremii wiecej niz wpisow", Klucz("wynikiPartii0ilePremii", "4"), "wynikiPartii0premie3 = \"\""},
    {"stan gry nieznany", Klucz("stan", "przerwa"), "Błędne dane gry: stan = \"przerwa\" (stan rozgrywki)"},
    {"brak stanu gry", BezKlucza("stan"), "Błędne dane gry: stan = \"\" (stan rozgrywki)"},
    {"aktywny gracz 9", Klucz("aktywnyGracz", "9"), "aktywnyGracz = 9"},
    {"wyrwa poza murem", Klucz("wyrwaLewa", "300"), "wyrwaLewa = 300"},
    {"brak wyrwy", BezKlucza("wyrwaPrawa"), "wyrwaPrawa = -1"},
    {"typ gracza", Klucz("gracz3typ", "robot"), "gracz3typ = \"robot\""},
    {"poziom bota", Klucz("gracz0poziom", "arcymistrz"), "gracz0poziom = \"arcymistrz\""},
    {"bot grajacy losowo", Klucz("gracz0poziom", "losowy"), "gracze[0].poziom = \"losowy\""},
    {"strona gracza", Klucz("gracz1strona", "X"), "gracze[1].strona"},
    {"typ ukladu", Klucz("gracz0uklady1typ", "mur"), "ukladyOdkryte[1].typ"},
    {"tekst ukladu", Klucz("gracz0uklady1kamienie", "B5B5X"), "ukladyOdkryte[1].kamienie"},
    {"licytacja", Klucz("licytacja1", "K1K2Q"), "licytacja[1]"},
    {"riichi", Klucz("gracz1riichi", "tak"), "gracz1riichi"},
    {"mahjong wyniku", Klucz("wynikiPartii0mahjong", "K1K2K3  ScSc"), "wynikiPartii0mahjong"},
    {"liczba z tekstem", Klucz("czasGry", "12abc"), "czasGry = \"12abc\""},
    {"liczba poza int", Klucz("gracz2punkty", "99999999999"), "gracz2punkty"},
    {"czas gry ujemny", Klucz("czasGry", "-5"), "czasGry = -5"},
    {"czas ruchu ujemny", Klucz("czasRuchu", "-1"), "setCzasRuchu = -1"},
    {"punkty wyniku szesnastkowo", Klucz("wynikiPartii0wyniki1_2", "0x10"), "wynikiPartii0wyniki1_2"},
    // every field in range, but no possible game
    {"brak odrzuconego w licytacji", Klucz("odrz", "-1"), "is a discard out of place"},
    {"odrzucajacy inny niz odrzucony", JakW("graczOdrzucajacy", "aktywnyGracz"), "but discarder"},
    {"licytuje nie ten gracz", Klucz("aktywnyGracz", "3"), "bids after 2 bids"},
    {"dobrany w licytacji", Klucz("otrzymany", "17"), "drawn tile 17"},
    {"kamien w dwoch rekach", JakW("gracz1zakr3", "gracz0zakr0"), "in the hand of seat 1"},
    {"kamien reki innego gracza", KamienReki("gracz", "2"), "in the hand of seat 0"},
    {"kamien reki w murze", KamienReki("stan", "mur"), "in the hand of seat 0"},
    {"premiowy zakryty w rece", KamienReki("nazwa", "Cs"), "bonus tile"},
    {"zwykly w slocie premiowym", JakW("gracz1premiowe0", "gracz2zakr4"), "bonus slot of seat 1"},
    {"reka bez kamienia", Klucz("gracz2zakr4", "-1"), "held 0 times"},
    {"kong bez kamieni", Klucz("gracz1uklady2kamienie", "K1K1K1K1"), "with 1 kongs"},
    {"drugi odrzucony", KamienReki("stan", "odrz"), "in the hand of seat 0"},
    {"wyrwa przesunieta", [](std::string t) {
         // A shift of 2 keeps the pointer in range, wrapping 143 to 1, but the wall no longer lies
         // between the pointers.
         const int lewa = std::stoi(Wartosc(t, "wyrwaLewa"));
         return ZmienKlucz(std::move(t), "wyrwaLewa", std::to_string((lewa + 2) % LICZBA_KAMIENI));
     }, "wall tiles outside the wall pointers"},
    {"wyrwa prawa przesunieta", [](std::string t) {
         const int prawa = std::stoi(Wartosc(t, "wyrwaPrawa"));
         // Adding 140 modulo 144 moves the right pointer back by 4, for example from 2 to 142.
         return ZmienKlucz(std::move(t), "wyrwaPrawa", std::to_string((prawa + 140) % LICZBA_KAMIENI));
     }, "wall tiles outside the wall pointers"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tabela, WczytanieUszkodzonejGry, testing::ValuesIn(uszkodzenia),
                         [](const testing::TestParamInfo<Uszkodzenie>& i) {
                             // Test names are built from the descriptions, with every byte that is
                             // not a letter or digit made '_'. The cast to unsigned char keeps
                             // isalnum defined for bytes above 127.
                             std::string n = i.param.opis;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// A missing file fails with "Brak pliku" and does nothing: the time is kept and the window gets no
// calls.
TEST(WczytanieGry, BrakPlikuToNiepowodzenie) {
    StolZapisu s;
    const int czas = s.r.czasGry;
    EXPECT_FALSE(s.zapis.WczytajRozgrywke("nie ma.ini", s.okno));
    EXPECT_NE(s.zapis.Blad().find("Brak pliku"), std::string::npos);
    EXPECT_EQ(s.r.czasGry, czas);
    EXPECT_TRUE(s.okno.wywolania.empty());
}

// The list shows "x.ini.bak" as "x.ini" and asks for "x.ini.ini", which is not there.
TEST(WczytanieGry, PlikZDluzszymRozszerzeniemSieNieWczytuje) {
    // A name ending in ".bak" may be saved, as the name check allows it.
    StolZapisu s;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("x.ini.bak", s.okno));
    EXPECT_FALSE(s.zapis.WczytajRozgrywke("x.ini.ini", s.okno));
}

// The file is made larger than MAKS_ROZMIAR_ZAPISU by appending a section of that many 'x'
// characters.
TEST(WczytanieGry, OgromnyPlikJestOdrzucanyBezCzytania) {
    StolZapisu s;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("duzy.ini", s.okno));
    std::string tekst = CzytajPlik(s.Plik("duzy.ini"));
    tekst += "[inne]\n" + std::string(MAKS_ROZMIAR_ZAPISU, 'x') + "\n";
    PiszPlik(s.Plik("duzy.ini"), tekst);
    // The calls made while saving are cleared, so the empty check below refers only to the load.
    s.okno.wywolania.clear();
    EXPECT_FALSE(s.zapis.WczytajRozgrywke("duzy.ini", s.okno));
    EXPECT_NE(s.zapis.Blad().find("za duży"), std::string::npos);
    EXPECT_TRUE(s.okno.wywolania.empty());
}

TEST(WczytanieGry, FolderZamiastPlikuToNiepowodzenie) {
    StolZapisu s;
    // A directory carrying a save's name cannot be loaded.
    std::filesystem::create_directory(s.Plik("folder.ini"));
    EXPECT_FALSE(s.zapis.WczytajRozgrywke("folder.ini", s.okno));
}

// Keys match without regard to case, the first of two equal keys wins, values are trimmed
// and lose one pair of quotes: a hand-edited file reads as the game always read it.
TEST(WczytanieGry, PlikEdytowanyRecznieCzytaSieJakZawsze) {
    StolZapisu s;
    ASSERT_TRUE(s.zapis.ZapiszRozgrywke("r.ini", s.okno));
    std::string t = CzytajPlik(s.Plik("r.ini"));
    // The spaces around 900 are trimmed away and the quotes around the name are removed.
    t = ZmienKlucz(t, "czasGry", "  900 ");
    t = ZmienKlucz(t, "gracz0nazwa", "\"Ron Adept\"");
    // 11 is the length of "[rozgrywka]"; the section header then matches in capitals.
    t.replace(t.find("[rozgrywka]"), 11, "[ROZGRYWKA]");
    // The upper-case key comes first and gives 77, so it wins over the lower-case key that follows
    // it.
    t.insert(t.find("\ngracz0nazwa="), "\nGRACZ0PUNKTY=77\ngracz0punkty=88");
    PiszPlik(s.Plik("r.ini"), t);
    ASSERT_TRUE(s.zapis.WczytajRozgrywke("r.ini", s.okno)) << s.zapis.Blad();
    EXPECT_EQ(s.r.czasGry, 900);
    EXPECT_EQ(s.r.gracze[0].nazwa, "Ron Adept");
    EXPECT_EQ(s.r.gracze[0].punkty, 77);
}

}  // namespace
