// The table input as a function of the record: which move each click and key makes, on
// which road, with fake turn controller, network, chooser and message boxes.
#include <gtest/gtest.h>

#include "tests/render/StolTestowy.h"
#include "render/WejscieStolu.h"

namespace {

// In these tests only the RIICHI button layout has a Riichi button.
constexpr TypMahjonga CHINSKI = TypMahjonga::chinski, RIICHI = TypMahjonga::riichi;

// Fake turn controller: each call becomes one text line in lista, so tests compare the exact moves
// and their order. A discard records the seat and the hand slot; the other moves record the seat
// and the tile text.
struct RuchyNotowane : IRuchyStolu {
    std::vector<std::string> lista;
    std::function<void()> przyRuchu;  // what the turn controller does meanwhile
    void Notuj(std::string s) {
        lista.push_back(std::move(s));
        // The hook runs after the move is recorded, so a test can change the record as the
        // controller would.
        if (przyRuchu) przyRuchu();
    }
    void OdrzucWybranyKamien(int g, int n) override { Notuj("Odrzuc " + std::to_string(g) + " " + std::to_string(n)); }
    void LicytujDalej() override { Notuj("Dalej"); }
    void LicytujUklad(int g, const std::string& u) override { Notuj("Licytuj " + std::to_string(g) + " " + u); }
    void ZglosUklad(int g, const std::string& u) override { Notuj("Zglos " + std::to_string(g) + " " + u); }
    void PokazSelfKong(int g, const std::string& u) override { Notuj("SelfKong " + std::to_string(g) + " " + u); }
    void UlepszPunga(int g, const std::string& u) override { Notuj("Ulepsz " + std::to_string(g) + " " + u); }
    void WybierzRiichi(int g) override { Notuj("Riichi " + std::to_string(g)); }
    void PokazWynikiPartii() override { Notuj("Wyniki"); }
};

// Fake network: keeps every line sent to the host or to the clients. Every send returns wynik, so
// setting it false makes all sends fail.
struct SiecNotowana : ISiecRozgrywki {
    std::vector<std::string> doKlientow, doHosta;
    bool wynik = true;
    bool WyslijDaneZGryHostowi(std::string_view l) override {
        doHosta.emplace_back(l);
        return wynik;
    }
    bool UaktualnijDaneGryKlientom(std::string_view l) override {
        doKlientow.emplace_back(l);
        return wynik;
    }
};

using Lista = std::vector<std::string>;

class Wejscie : public ::testing::Test {
public:
    // Default state: a single game on the host, with seat 2 holding K1..K9 and on its turn to
    // discard.
    void SetUp() override {
        u.menuTrybRozgrywki = TrybRozgrywki::pojedyncza;
        u.trybGracza = TrybGracza::host;
        Reka(2);
        r.stan = StanRozgrywki::odrzucanie;
        r.aktywnyGracz = 2;
        // Message boxes are logged as mode:text and return odpowiedz. In the Riichi question, 0
        // accepts and 1 declines.
        w.ekrany.komunikat = [this](int tryb, const std::string& tekst) {
            komunikaty.push_back(std::to_string(tryb) + ":" + tekst);
            return odpowiedz;
        };
        // Each redraw request is counted in rysowania.
        w.ekrany.rysuj = [this] { ++rysowania; };
        // The chooser logs its list and runs przyWyborze while open. It returns wybor as an index
        // into the list, where -1 means it was closed without a choice.
        w.ekrany.wybierzUklad = [this](const Lista& l) {
            wybory.push_back(l);
            if (przyWyborze) przyWyborze();
            return wybor;
        };
        w.ekrany.menu = [this] { ekrany.push_back("menu"); };
        w.ekrany.ustawienia = [this] { ekrany.push_back("ustawienia"); };
        w.ekrany.pomoc = [this] { ekrany.push_back("pomoc"); };
        // The pointer maps straight onto the table: 100 pixels a unit, y onto z.
        w.PunktEkranuNaSwiat = [](int x, int y) { return std::optional<Punkt3>({x / 100.0, 0.14, y / 100.0}); };
    }

    // Nine concealed tiles K1..K9 (numbers 0, 4, ..., 32) in the seat's slots 0..8, with
    // their boxes in a row.
    void Reka(int gracz) {
        // Tile number 4 * j is the first copy of K(j + 1), so k is indexed by tile number. Each
        // box is placed at (j * 0.31, 0, 2) with size 0.3 by 0.14 by 0.4.
        for (int j = 0; j < 9; ++j) {
            const int nr = 4 * j;
            DoReki(r, gracz, {nr});
            k[nr].UstawPolozenie(j * 0.31, 0, 2);
            k[nr].UstawRozmiar(0.3, 0.14, 0.4);
        }
    }
    // The panel point over the tile in hand slot j.
    static std::pair<int, int> NadSlotem(int j) { return {static_cast<int>((j * 0.31 + 0.15) * 100), 220}; }
    // The point for slot j is (j * 0.31 + 0.15) * 100 across and 220 down. This maps to the middle
    // of the box and to z 2.2; slot 5 gives (170, 220).
    void Kliknij(int j) {
        const auto [x, y] = NadSlotem(j);
        w.panRozgrywkaGLMouseDown(x, y);
    }
    // Only the settings change; the record's active seat must be set separately.
    void Siec(TrybGracza tryb, int numerKlienta) {
        u.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
        u.trybGracza = tryb;
        u.siecNumerKlienta = numerKlienta;
    }
    // Re-enables the buttons for bidding on the given seat's move.
    void Licytacja(int gracz) {
        r.stan = StanRozgrywki::licytacja;
        r.aktywnyGracz = gracz;
        w.AktywujPrzyciski();
    }
    // Clicks the centre of button nr's rectangle.
    void Przycisk(int nr) { w.panRozgrywkaGLMouseDown(p[nr].x + p[nr].w / 2, p[nr].y + p[nr].h / 2); }

    KRozgrywka r = PustyStol();
    KUstawienia u;
    KZaznaczenie z;
    // These are the button rectangles for the framed layout and Chinese rules.
    KProstokatyPrzyciskow p = ProstokatyPrzyciskow(UkladEkranu::wRamce, CHINSKI);
    KStanyPrzyciskow s;
    KKamienieGL k{};
    RuchyNotowane ruchy;
    SiecNotowana siec;
    // Declared last so that every member it is given is built first. Tests later assign new values
    // to r and p in place, and w acts on them.
    KWejscieStolu w{r, u, z, p, s, k, ruchy, siec};

    std::vector<std::string> komunikaty, ekrany;
    std::vector<Lista> wybory;
    std::function<void()> przyWyborze;
    // odpowiedz and wybor are the canned answers of the message box and the chooser.
    int odpowiedz = 0, wybor = 0, rysowania = 0;
};

TEST_F(Wejscie, KlikNaKamienOdrzucaWGrzePojedynczej) {
    w.AktywujPrzyciski();
    ASSERT_TRUE(w.glCzyAktywneKamienie);
    z.glOdrzucany = 8;
    Kliknij(5);
    // The discard records seat 2 and slot 5, not tile number 20.
    EXPECT_EQ(ruchy.lista, Lista{"Odrzuc 2 5"});
    // The earlier choice 8 is cleared and one redraw follows; a single game sends nothing.
    EXPECT_EQ(z.glOdrzucany, -1);
    EXPECT_EQ(rysowania, 1);
    EXPECT_TRUE(siec.doKlientow.empty());
}

TEST_F(Wejscie, KlikBezRuchuNieOdrzuca) {
    struct Przypadek {
        const char* opis;
        std::function<void(Wejscie&)> ustaw;
    };
    // Each case breaks one condition of a valid discard click. Tile 20 is the tile in slot 5.
    const Przypadek przypadki[] = {
        {"tiles not active", [](Wejscie& t) { t.w.glCzyAktywneKamienie = false; }},
        {"bidding", [](Wejscie& t) { t.r.stan = StanRozgrywki::licytacja; }},
        {"another seat's turn", [](Wejscie& t) { t.r.aktywnyGracz = 1; }},
        {"an exposed tile", [](Wejscie& t) { t.r.kamienie[20].stan = Stan::odkr; }},
        {"another seat's tile", [](Wejscie& t) { t.r.kamienie[20].gracz = 1; }},
        {"nothing under the point", [](Wejscie& t) { t.w.PunktEkranuNaSwiat = [](int, int) { return std::nullopt; }; }},
    };
    for (const Przypadek& c : przypadki) {
        // The record is rebuilt before each case, in the same object w uses.
        r = PustyStol();
        Reka(2);
        r.stan = StanRozgrywki::odrzucanie;
        r.aktywnyGracz = 2;
        w.AktywujPrzyciski();
        c.ustaw(*this);
        Kliknij(5);
        EXPECT_TRUE(ruchy.lista.empty()) << c.opis;
    }
}

TEST_F(Wejscie, OdrzucenieNaHoscieIKliencie) {
    Siec(TrybGracza::host, 0);
    w.AktywujPrzyciski();
    Kliknij(5);
    // The host sends the move to the clients and also applies it locally, then switches the tiles
    // off.
    EXPECT_EQ(siec.doKlientow, Lista{"ODRZUC_KAMIEN;2;5"});
    EXPECT_EQ(ruchy.lista, Lista{"Odrzuc 2 5"});
    EXPECT_FALSE(w.glCzyAktywneKamienie);
    EXPECT_EQ(rysowania, 1);

    // Client number 2 sits at seat 1: the move goes to the host and the tile stays.
    r = PustyStol();
    Reka(1);
    r.stan = StanRozgrywki::odrzucanie;
    r.aktywnyGracz = 1;
    Siec(TrybGracza::klient, 2);
    ruchy.lista.clear();
    w.AktywujPrzyciski();
    ASSERT_TRUE(w.glCzyAktywneKamienie);
    Kliknij(5);
    // In every client line here the leading number is one less than the client number. The move
    // and the seat follow it.
    EXPECT_EQ(siec.doHosta, Lista{"1;ODRZUC_KAMIEN;1;5"});
    EXPECT_TRUE(ruchy.lista.empty());
    EXPECT_FALSE(w.glCzyAktywneKamienie);
    // A successful send clears the chosen tile; rysowania reaches 2 across both parts.
    EXPECT_EQ(z.glOdrzucany, -1);
    EXPECT_EQ(rysowania, 2);
}

TEST_F(Wejscie, NieudanaWysylkaNieZmieniaNiczegoAleRysuje) {
    Siec(TrybGracza::klient, 2);
    r = PustyStol();
    Reka(1);
    r.stan = StanRozgrywki::odrzucanie;
    r.aktywnyGracz = 1;
    // The send fails: the tiles stay active and choice 8 is kept, but the table is still redrawn
    // once.
    siec.wynik = false;
    w.AktywujPrzyciski();
    z.glOdrzucany = 8;
    Kliknij(3);
    EXPECT_EQ(siec.doHosta, Lista{"1;ODRZUC_KAMIEN;1;3"});
    EXPECT_TRUE(w.glCzyAktywneKamienie);
    EXPECT_EQ(z.glOdrzucany, 8);
    EXPECT_EQ(rysowania, 1);
}

TEST_F(Wejscie, NajechanieWybieraKamienTylkoPrzyOdrzucaniu) {
    w.AktywujPrzyciski();
    const auto [x, y] = NadSlotem(4);
    // Moving over a hand tile returns false, chooses that tile by its number (16 is slot 4) and
    // redraws.
    EXPECT_FALSE(w.panRozgrywkaGLMouseMove(x, y));
    EXPECT_EQ(z.glOdrzucany, 16);
    EXPECT_EQ(rysowania, 1);

    Licytacja(2);
    z.glOdrzucany = -1;
    const auto [x2, y2] = NadSlotem(2);
    w.panRozgrywkaGLMouseMove(x2, y2);
    EXPECT_EQ(z.glOdrzucany, -1);  // bidding: the hand is not chosen from

    // Over a button the move returns true and only marks the button as hovered.
    EXPECT_TRUE(w.panRozgrywkaGLMouseMove(p[PRZYCISK_PUNG].x + 3, p[PRZYCISK_PUNG].y + 3));
    EXPECT_EQ(s.glStanPung, STAN_NAJECHANY);
    EXPECT_TRUE(ruchy.lista.empty());
}

TEST_F(Wejscie, DalejNaTrzechDrogach) {
    Licytacja(2);
    Przycisk(PRZYCISK_DALEJ);
    // A single game applies the move directly.
    EXPECT_EQ(ruchy.lista, Lista{"Dalej"});
    EXPECT_EQ(s.glStanDalej, STAN_NORMALNY);  // a single game leaves it to the next frame

    Siec(TrybGracza::host, 0);
    Licytacja(2);
    Przycisk(PRZYCISK_DALEJ);
    EXPECT_EQ(siec.doKlientow, Lista{"DALEJ"});
    EXPECT_EQ(ruchy.lista, (Lista{"Dalej", "Dalej"}));
    // The host applies the move, sends it and switches the button off.
    EXPECT_EQ(s.glStanDalej, STAN_WYLACZONY);

    Siec(TrybGracza::klient, 3);  // client 3 sits at seat 3
    Licytacja(3);
    Przycisk(PRZYCISK_DALEJ);
    EXPECT_EQ(siec.doHosta, Lista{"2;DALEJ;3"});
    EXPECT_EQ(ruchy.lista.size(), 2u);
    // The client applies nothing locally and switches every move button off, Chow among them.
    EXPECT_EQ(s.glStanChow, STAN_WYLACZONY);
}

TEST_F(Wejscie, ZgloszeniaNaOdrzucony) {
    Licytacja(2);
    r.gracze[2].mozliwePungi = {"K3K3K3"};
    r.gracze[2].mozliweChowy = {"K1K2K3", "K2K3K4"};

    // With no kong candidate the claim is refused with a mode 0 message and no move.
    Przycisk(PRZYCISK_KONG);
    EXPECT_EQ(komunikaty, Lista{"0:Nie możesz zgłosić układu KONG."});
    EXPECT_TRUE(ruchy.lista.empty());

    Przycisk(PRZYCISK_PUNG);
    EXPECT_TRUE(wybory.empty());  // one candidate needs no chooser
    EXPECT_EQ(ruchy.lista, Lista{"Licytuj 2 K3K3K3"});

    // Two chow candidates open the chooser, and index 1 picks the second one.
    wybor = 1;
    Przycisk(PRZYCISK_CHOW);
    ASSERT_EQ(wybory.size(), 1u);
    EXPECT_EQ(wybory[0], (Lista{"K1K2K3", "K2K3K4"}));
    EXPECT_EQ(ruchy.lista.back(), "Licytuj 2 K2K3K4");
    // The only message shown is the earlier kong refusal.
    EXPECT_EQ(komunikaty.size(), 1u);
}

TEST_F(Wejscie, ZgloszenieNaHoscieIKliencie) {
    Siec(TrybGracza::host, 0);
    Licytacja(2);
    r.gracze[2].mozliwePungi = {"K3K3K3"};
    Przycisk(PRZYCISK_PUNG);
    EXPECT_EQ(siec.doKlientow, Lista{"LICYTUJ_UKLAD;2;K3K3K3"});
    EXPECT_EQ(ruchy.lista, Lista{"Licytuj 2 K3K3K3"});

    Siec(TrybGracza::klient, 1);  // client 1 sits at seat 0
    Licytacja(0);
    r.gracze[0].mozliwePungi = {"K5K5K5"};
    Przycisk(PRZYCISK_PUNG);
    // The client at seat 0 sends the claim, applies nothing and disables Pung.
    EXPECT_EQ(siec.doHosta, Lista{"0;LICYTUJ_UKLAD;0;K5K5K5"});
    EXPECT_EQ(ruchy.lista.size(), 1u);
    EXPECT_EQ(s.glStanPung, STAN_WYLACZONY);
}

TEST_F(Wejscie, WybieranieZamknieteBezWyboruNieZglaszaNiczego) {
    Licytacja(2);
    r.gracze[2].mozliweChowy = {"K1K2K3", "K2K3K4"};
    // The chooser is closed without a choice.
    wybor = -1;
    Przycisk(PRZYCISK_CHOW);
    EXPECT_EQ(wybory.size(), 1u);
    EXPECT_TRUE(ruchy.lista.empty());
    EXPECT_TRUE(komunikaty.empty());  // a cancel, not a refusal
}

TEST_F(Wejscie, RuchZaCzasWTrakcieWyboruUniewaznaZgloszenie) {
    Licytacja(2);
    r.gracze[2].mozliweChowy = {"K1K2K3", "K2K3K4"};
    // While the chooser is open the clock runs out and the move is made for the seat.
    przyWyborze = [this] {
        r.licytacja.push_back("pas");
        r.aktywnyGracz = 1;
    };
    Przycisk(PRZYCISK_CHOW);
    EXPECT_TRUE(ruchy.lista.empty());
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(Wejscie, WlasnyKongIUlepszenie) {
    // Seat 2 has an exposed pung of K9 (numbers 32..34) and the fourth K9 concealed.
    r = PustyStol();
    Reka(2);
    // Slots 9..11 get tiles 33..35. Tiles 32 (slot 8), 33 and 34 form the exposed pung, leaving 35
    // concealed.
    DoReki(r, 2, {33, 34, 35});
    Wyloz(r, 2, 0, {32, 33, 34});
    r.stan = StanRozgrywki::odrzucanie;
    r.aktywnyGracz = 2;
    r.gracze[2].mozliweKongi = {"K1K1K1K1"};
    w.AktywujPrzyciski();

    // The chooser lists the record's kong candidates first and the pung upgrade after them.
    // Picking the upgrade calls UlepszPunga; picking the kong calls PokazSelfKong.
    wybor = 1;
    Przycisk(PRZYCISK_SELFKONG);
    ASSERT_EQ(wybory.size(), 1u);
    EXPECT_EQ(wybory[0], (Lista{"K1K1K1K1", "K9K9K9K9"}));
    EXPECT_EQ(ruchy.lista, Lista{"Ulepsz 2 K9K9K9K9"});

    wybor = 0;
    Przycisk(PRZYCISK_SELFKONG);
    EXPECT_EQ(ruchy.lista.back(), "SelfKong 2 K1K1K1K1");

    // Closed without a choice: no kong, so no replacement tile.
    wybor = -1;
    Przycisk(PRZYCISK_SELFKONG);
    EXPECT_EQ(ruchy.lista.size(), 2u);
    EXPECT_TRUE(komunikaty.empty());

    Siec(TrybGracza::host, 0);
    wybor = 1;
    Przycisk(PRZYCISK_SELFKONG);
    EXPECT_EQ(siec.doKlientow, Lista{"ULEPSZ_PUNGA;2;K9K9K9K9"});
    // The buttons are re-enabled here because a sent move switches them off, as in the Dalej test.
    w.AktywujPrzyciski();
    wybor = 0;
    Przycisk(PRZYCISK_SELFKONG);
    EXPECT_EQ(siec.doKlientow.back(), "POKAZ_SELF_KONG;2;K1K1K1K1");
}

TEST_F(Wejscie, WlasnyKongBezKandydataOdmawia) {
    w.AktywujPrzyciski();
    Przycisk(PRZYCISK_SELFKONG);
    EXPECT_EQ(komunikaty, Lista{"0:Nie możesz zgłosić układu KONG."});
    EXPECT_TRUE(ruchy.lista.empty());
}

TEST_F(Wejscie, MahjongBierzePierwszaRekeBezWybierania) {
    const std::string pierwsza = "K1K2K3K4K5K6K7K8K9K1K1K1K2K2";
    r.gracze[2].mozliweMahjongi = {pierwsza, "K1K1K1K2K3K4K5K6K7K8K9K9K2K2"};
    w.AktywujPrzyciski();
    // With several winning hands, the first one is claimed and no chooser opens.
    Przycisk(PRZYCISK_SELFMAHJONG);
    EXPECT_TRUE(wybory.empty());
    EXPECT_EQ(ruchy.lista, Lista{"Zglos 2 " + pierwsza});

    // On the discard the same button row's Mahjong.
    Licytacja(2);
    Przycisk(PRZYCISK_MAHJONG);
    EXPECT_EQ(ruchy.lista.back(), "Zglos 2 " + pierwsza);
}

TEST_F(Wejscie, MahjongOdmowionyGdyNieMaRekiLubWysylkaZawiedzie) {
    Licytacja(2);
    // With no winning hand the claim is refused with a mode 0 message.
    Przycisk(PRZYCISK_MAHJONG);
    EXPECT_EQ(komunikaty, Lista{"0:Nie możesz zgłosić MAHJONGA."});

    Siec(TrybGracza::klient, 2);
    Licytacja(1);
    r.gracze[1].mozliweMahjongi = {"K1K2K3K4K5K6K7K8K9K1K1K1K2K2"};
    siec.wynik = false;
    // A failed send of a winning claim shows the same refusal, and nothing is applied locally.
    Przycisk(PRZYCISK_MAHJONG);
    EXPECT_EQ(siec.doHosta, Lista{"1;ZGLOS_UKLAD;1;K1K2K3K4K5K6K7K8K9K1K1K1K2K2"});
    EXPECT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty.back(), "0:Nie możesz zgłosić MAHJONGA.");
    EXPECT_TRUE(ruchy.lista.empty());
}

TEST_F(Wejscie, RiichiPytaIZglasza) {
    p = ProstokatyPrzyciskow(UkladEkranu::wRamce, RIICHI);
    w.AktywujPrzyciski();
    // A mode 1 message is a yes/no question. Answer 1 declines, so no move is made.
    odpowiedz = 1;
    Przycisk(PRZYCISK_RIICHI);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0],
              "1:Po ogłoszeniu Riichi nie będziesz mógł zmieniać zawartości ręki aż do ogłoszenia Mahjonga. "
              "Zgłoszenie kosztuje 1000. Czy chcesz zgłosić Riichi?");
    EXPECT_TRUE(ruchy.lista.empty());

    // Answer 0 accepts: the move is made and the table redrawn once.
    odpowiedz = 0;
    Przycisk(PRZYCISK_RIICHI);
    EXPECT_EQ(ruchy.lista, Lista{"Riichi 2"});
    EXPECT_EQ(rysowania, 1);

    Siec(TrybGracza::host, 0);
    Przycisk(PRZYCISK_RIICHI);
    EXPECT_EQ(siec.doKlientow, Lista{"ZGLOS_RIICHI;2"});
    EXPECT_EQ(ruchy.lista.back(), "Riichi 2");

    // Once declared, the validator refuses a second one even if the button were clicked.
    r.gracze[2].riichi = true;
    // The button is forced back to normal, so only the check on riichi can stop the move.
    s.glStanRiichi = STAN_NORMALNY;
    Przycisk(PRZYCISK_RIICHI);
    EXPECT_EQ(ruchy.lista.size(), 2u);
}

TEST_F(Wejscie, PrzyciskiMenu) {
    // Menu, settings and help open their screens. The results button is a move for the turn
    // controller.
    for (int nr : {PRZYCISK_MENU, PRZYCISK_USTAWIENIA, PRZYCISK_POMOC, PRZYCISK_WYNIKI}) Przycisk(nr);
    EXPECT_EQ(ekrany, (Lista{"menu", "ustawienia", "pomoc"}));
    EXPECT_EQ(ruchy.lista, Lista{"Wyniki"});
}

TEST_F(Wejscie, KlawiszeKlikajaPrzyciski) {
    // Esc, U and W press the menu, settings and results buttons.
    w.FormKeyDown(KlawiszStolu::esc);
    w.FormKeyDown(KlawiszStolu::u);
    w.FormKeyDown(KlawiszStolu::w);
    EXPECT_EQ(ekrany, (Lista{"menu", "ustawienia"}));
    EXPECT_EQ(ruchy.lista, Lista{"Wyniki"});

    Licytacja(2);
    r.gracze[2].mozliweKongi = {"K4K4K4K4"};
    r.gracze[2].mozliwePungi = {"K4K4K4"};
    // In bidding, K claims the kong and P the pung, both through LicytujUklad. C has no chow
    // candidate and is refused, and space passes.
    w.FormKeyDown(KlawiszStolu::k);
    w.FormKeyDown(KlawiszStolu::p);
    w.FormKeyDown(KlawiszStolu::c);
    w.FormKeyDown(KlawiszStolu::spacja);
    EXPECT_EQ(ruchy.lista, (Lista{"Wyniki", "Licytuj 2 K4K4K4K4", "Licytuj 2 K4K4K4", "Dalej"}));
    EXPECT_EQ(komunikaty, Lista{"0:Nie możesz zgłosić układu CHOW."});

    // In discarding K is the concealed kong, M the self-drawn win.
    r.stan = StanRozgrywki::odrzucanie;
    w.AktywujPrzyciski();
    w.FormKeyDown(KlawiszStolu::k);
    EXPECT_EQ(ruchy.lista.back(), "SelfKong 2 K4K4K4K4");
    w.FormKeyDown(KlawiszStolu::m);
    EXPECT_EQ(komunikaty.back(), "0:Nie możesz zgłosić MAHJONGA.");
}

TEST_F(Wejscie, KimMNicPozaLicytacjaIOdrzucaniem) {
    // In the drawing state K and M do nothing, even with every move button forced normal.
    r.stan = StanRozgrywki::dobieranie;
    r.gracze[2].mozliweKongi = {"K4K4K4K4"};
    r.gracze[2].mozliweMahjongi = {"K1K2K3K4K5K6K7K8K9K1K1K1K2K2"};
    for (int nr = 0; nr < LICZBA_PRZYCISKOW_RUCHU; ++nr) s[nr] = STAN_NORMALNY;
    w.FormKeyDown(KlawiszStolu::k);
    w.FormKeyDown(KlawiszStolu::m);
    EXPECT_TRUE(ruchy.lista.empty());
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(Wejscie, KlawiszRBezPrzyciskuRiichiNieRobiNic) {
    w.AktywujPrzyciski();
    int pytania = 0;
    // With no Riichi button, R falls through to a tile click at panel point (10, 10). The point
    // returned is not on any tile box.
    w.PunktEkranuNaSwiat = [&](int x, int y) {
        EXPECT_EQ(x, 10);
        EXPECT_EQ(y, 10);
        ++pytania;
        return std::optional<Punkt3>({0.1, 0, 0.1});
    };
    w.FormKeyDown(KlawiszStolu::r);
    EXPECT_EQ(pytania, 1);  // it fell through to the tiles, and no tile lies there
    EXPECT_TRUE(ruchy.lista.empty());
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(Wejscie, EnterOdrzucaWybranyTylkoGdyKamienieAktywne) {
    z.glOdrzucany = 12;  // slot 3
    w.FormKeyDown(KlawiszStolu::enter);
    EXPECT_TRUE(ruchy.lista.empty());  // tiles not active yet: as for a watcher

    w.AktywujPrzyciski();
    w.FormKeyDown(KlawiszStolu::enter);
    EXPECT_EQ(ruchy.lista, Lista{"Odrzuc 2 3"});
    EXPECT_EQ(z.glOdrzucany, -1);
    // Enter in a single game makes no redraw request.
    EXPECT_EQ(rysowania, 0);

    // A watcher of a network game sees the host's seat; its Enter sends nothing.
    Siec(TrybGracza::klient, 0);
    // A watcher's Enter sends nothing to the host.
    w.czyObserwator = true;
    z.glOdrzucany = 12;
    w.AktywujPrzyciski();
    w.FormKeyDown(KlawiszStolu::enter);
    EXPECT_TRUE(siec.doHosta.empty());
}

TEST_F(Wejscie, StrzalkiPrzesuwajaWyborPoZakrytych) {
    // Slots: 0..8 concealed K1..K9; slot 2 exposed, slot 5 emptied; slots 9..17 empty.
    r.kamienie[8].stan = Stan::odkr;
    r.gracze[2].reka[5] = -1;
    w.AktywujPrzyciski();

    w.FormKeyDown(KlawiszStolu::prawo);  // no choice: slot 0, for either key
    EXPECT_EQ(z.glOdrzucany, 0);
    z.glOdrzucany = -1;
    w.FormKeyDown(KlawiszStolu::lewo);
    EXPECT_EQ(z.glOdrzucany, 0);

    // Moving right from tile 0 skips slot 2 (exposed tile 8) and slot 5 (emptied). After slot 8 it
    // wraps to slot 0, and left wraps back to slot 8.
    const std::pair<KlawiszStolu, int> kroki[] = {
        {KlawiszStolu::prawo, 4},  {KlawiszStolu::prawo, 12}, {KlawiszStolu::prawo, 16},
        {KlawiszStolu::prawo, 24}, {KlawiszStolu::prawo, 28}, {KlawiszStolu::prawo, 32},
        {KlawiszStolu::prawo, 0},  {KlawiszStolu::lewo, 32},  {KlawiszStolu::lewo, 28},
    };
    for (auto [klawisz, tile] : kroki) {
        w.FormKeyDown(klawisz);
        EXPECT_EQ(z.glOdrzucany, tile);
    }
    // Every arrow key press redraws: two presses above plus nine steps.
    EXPECT_EQ(rysowania, 11);

    Licytacja(2);
    w.FormKeyDown(KlawiszStolu::prawo);
    EXPECT_EQ(z.glOdrzucany, 28);  // not while bidding
}

TEST(NastepnyKamienNaRece, ZawijaIWracaNaStart) {
    KRozgrywka r = PustyStol();
    DoReki(r, 2, {40});
    // The arguments are seat, current slot and step. With one tile both directions stay on slot 0.
    EXPECT_EQ(NastepnyKamienNaRece(r, 2, 0, +1), 0);
    EXPECT_EQ(NastepnyKamienNaRece(r, 2, 0, -1), 0);
    DoReki(r, 2, {41});
    EXPECT_EQ(NastepnyKamienNaRece(r, 2, 0, -1), 1);
    EXPECT_EQ(NastepnyKamienNaRece(r, 2, 1, +1), 0);
    // A seat with nothing in hand gives -1.
    EXPECT_EQ(NastepnyKamienNaRece(r, 1, 0, +1), -1);
}

TEST(Droga, WedlugTrybuGry) {
    KUstawienia u;
    u.trybGracza = TrybGracza::host;
    // A single game always takes the single road; the player mode matters only in a network game.
    EXPECT_EQ(Droga(u), DrogaRuchu::pojedyncza);
    u.trybGracza = TrybGracza::klient;
    EXPECT_EQ(Droga(u), DrogaRuchu::pojedyncza);  // a single game is its own host
    u.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    EXPECT_EQ(Droga(u), DrogaRuchu::klient);
    u.trybGracza = TrybGracza::host;
    EXPECT_EQ(Droga(u), DrogaRuchu::host);
}

}  // namespace
