// The start-up news check against the local server: the reply's cases, the flags file, and
// what a missing address or a dead service does.
#include <gtest/gtest.h>

#include <fstream>

#include "common/IniFile.h"
#include "tests/net/aktualizacje/Srodowisko.h"
#include "app/Wiadomosci.h"
#include "tests/net/Czekanie.h"

namespace {

// Fixture for the news check, which reads and writes the shared globals czyNowyKomunikat,
// nrKomunikatu, czyPokazacKomunikat and the two sizes, so SetUp gives them known values before
// each test.
class Komunikaty : public TestUslug {
protected:
    void SetUp() override {
        TestUslug::SetUp();
        czyNowyKomunikat = true;  // the check clears it first
        nrKomunikatu = 0;
        czyPokazacKomunikat = false;
        szerokoscKomunikatu = 0;
        wysokoscKomunikatu = 0;
    }

    // Serves the reply under this test's own address and runs the check.
    void Sprawdz(const std::string& odpowiedz) {
        KSerwerTestowy::Odpowiedz(Przedrostek() + "/usage/komunikacja/bk1/", odpowiedz);
        // UstawUsluge points the Komunikaty service at the same prefixed address, so the check
        // asks exactly where the reply was just served.
        UstawUsluge("Komunikaty", KSerwerTestowy::Adres(Przedrostek()));
        Zapytaj();
    }

    // Runs the check and waits for its answer.
    static void Zapytaj() {
        bool gotowe = false;
        // The callback only raises gotowe; Czekaj keeps polling it, and the expectation fails if
        // Czekaj reports that it never became true.
        SprawdzKomunikaty([&] { gotowe = true; });
        EXPECT_TRUE(Czekaj([&] { return gotowe; }));
    }

    int Flaga(int nr) const {
        // Reads key Kom<nr> from section Komunikaty of the user's settings.ini, 0 when absent; for
        // nr 12 that is Kom12.
        return IniFile(folderUzytkownika_ / "settings.ini").ReadInteger("Komunikaty", "Kom" + std::to_string(nr), 0);
    }
};

}  // namespace

TEST_F(Komunikaty, NowyKomunikatUstawiaStan) {
    Sprawdz("Witaj^#^x^nr=12^pokaz=1^w=640^h=480\r\n");
    EXPECT_TRUE(czyNowyKomunikat);
    EXPECT_EQ(nrKomunikatu, 12);
    EXPECT_TRUE(czyPokazacKomunikat);
    EXPECT_EQ(szerokoscKomunikatu, 640);
    EXPECT_EQ(wysokoscKomunikatu, 480);
    // The service was asked with the fixed path and query.
    const auto zapytania = KSerwerTestowy::Zapytania(Przedrostek());
    ASSERT_EQ(zapytania.size(), 1u);
    EXPECT_EQ(zapytania[0], "/" + Przedrostek() + "/usage/komunikacja/bk1/?rodz=qv_free&typ=none&dla=all");
}

TEST_F(Komunikaty, PrzeczytanyNieWracaAOznaczenieZapisujeFlageRaz) {
    Sprawdz("Witaj^#^x^nr=12^pokaz=1^w=640^h=480");
    ASSERT_TRUE(czyNowyKomunikat);
    // Marked twice on purpose: the second call must not add a second Kom12 entry.
    OznaczKomunikatPrzeczytany();
    OznaczKomunikatPrzeczytany();
    EXPECT_EQ(Flaga(12), 1);
    std::ifstream plik(folderUzytkownika_ / "settings.ini");
    const std::string tresc((std::istreambuf_iterator<char>(plik)), {});
    // find equals rfind only when Kom12 occurs at most once, and Flaga(12) == 1 shows it occurs,
    // so exactly one entry was written.
    EXPECT_EQ(tresc.find("Kom12"), tresc.rfind("Kom12")) << tresc;

    czyPokazacKomunikat = false;
    // Message 12 is served again, but its flag in settings.ini marks it read, so neither the new
    // mark nor the show request returns.
    Zapytaj();
    EXPECT_FALSE(czyNowyKomunikat);
    EXPECT_FALSE(czyPokazacKomunikat);
    // Another message is new again.
    Sprawdz("^#^x^nr=13^pokaz=0");
    EXPECT_TRUE(czyNowyKomunikat);
    EXPECT_EQ(nrKomunikatu, 13);
}

TEST_F(Komunikaty, PokazZeroZapalaTylkoEtykiete) {
    Sprawdz("^#^x^nr=12^pokaz=0^w=640^h=480");
    EXPECT_TRUE(czyNowyKomunikat);
    EXPECT_FALSE(czyPokazacKomunikat);
}

TEST_F(Komunikaty, TrzyPozycjeBezRozmiaru) {
    // No "^#^" here, so the whole text is read; with only three items there is no size and both
    // dimensions stay 0.
    Sprawdz("x^nr=21^pokaz=1");
    EXPECT_TRUE(czyNowyKomunikat);
    EXPECT_EQ(nrKomunikatu, 21);
    EXPECT_EQ(szerokoscKomunikatu, 0);
    EXPECT_EQ(wysokoscKomunikatu, 0);
}

TEST_F(Komunikaty, ZlaOdpowiedzNieZmieniaNiczego) {
    for (const char* odpowiedz : {"^#^x^nr=12", "^#^x^nr12^pokaz=1", "^#^x^nr=abc^pokaz=1", "", "<html>błąd</html>"}) {
        // Raised again on each pass so that every reply must clear it by itself, not ride on the
        // previous one.
        czyNowyKomunikat = true;
        Sprawdz(odpowiedz);
        EXPECT_FALSE(czyNowyKomunikat) << odpowiedz;
    }
}

TEST_F(Komunikaty, StatusBleduTraktowanyJakBrakOdpowiedzi) {
    // With status 500 attached to that path, even the well-formed body below must give no message.
    KSerwerTestowy::Dodatek(Przedrostek() + "/usage/komunikacja/bk1/", ".status", "500");
    Sprawdz("^#^x^nr=12^pokaz=1");
    EXPECT_FALSE(czyNowyKomunikat);
}

TEST_F(Komunikaty, BrakStronyAlboSerweraToBrakKomunikatu) {
    UstawUsluge("Komunikaty", KSerwerTestowy::Adres(Przedrostek()));
    Zapytaj();  // nothing served there: 404
    EXPECT_FALSE(czyNowyKomunikat);
    // A port nobody listens on (the server's own, closed, would do as well).
    UstawUsluge("Komunikaty", "http://127.0.0.1:1");
    czyNowyKomunikat = true;
    Zapytaj();
    EXPECT_FALSE(czyNowyKomunikat);
}

TEST_F(Komunikaty, MilczacySerwerKonczySieCzasem) {
    // The server is told to hold this reply back; the check must still finish through its own time
    // limit, and with no message.
    KSerwerTestowy::Dodatek(Przedrostek() + "/usage/komunikacja/bk1/", ".czekaj", "8");
    Sprawdz("^#^x^nr=12^pokaz=1");
    EXPECT_FALSE(czyNowyKomunikat);
}

TEST_F(Komunikaty, BezAdresuNicNiePytaINicNieUstawia) {
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/usage/komunikacja/bk1/", "^#^x^nr=12^pokaz=1");
    // No UstawUsluge here: with no address the check must not reach the server at all, though a
    // reply is waiting for it.
    Zapytaj();
    EXPECT_FALSE(czyNowyKomunikat);
    EXPECT_TRUE(KSerwerTestowy::Zapytania(Przedrostek()).empty());
}

TEST_F(Komunikaty, AdresZFolderuProgramuAUstawieniaGraczaWygrywaja) {
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/a/usage/komunikacja/bk1/", "^#^x^nr=1^pokaz=1");
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/b/usage/komunikacja/bk1/", "^#^x^nr=2^pokaz=1");
    IniFile uslugi(folderProgramu_ / "uslugi.ini");
    // The program folder's uslugi.ini gives the /a address, which serves nr 1; once the player's
    // own setting points at /b, nr 2 shows that the player's setting overrides it.
    uslugi.WriteString("Uslugi", "Komunikaty", KSerwerTestowy::Adres(Przedrostek() + "/a").toStdString());
    ASSERT_TRUE(uslugi.UpdateFile());
    Zapytaj();
    EXPECT_EQ(nrKomunikatu, 1);
    UstawUsluge("Komunikaty", KSerwerTestowy::Adres(Przedrostek() + "/b"));
    Zapytaj();
    EXPECT_EQ(nrKomunikatu, 2);
}

TEST_F(Komunikaty, OgromnaOdpowiedzOdrzucona) {
    // A body of 5 MiB (5,242,880 bytes plus the items) is refused, while 1 MiB with the same items
    // is still read.
    Sprawdz("^#^x^nr=12^pokaz=1^" + std::string(5 * 1024 * 1024, 'x'));
    EXPECT_FALSE(czyNowyKomunikat);
    Sprawdz("^#^x^nr=12^pokaz=1^" + std::string(1024 * 1024, 'x'));
    EXPECT_TRUE(czyNowyKomunikat);
}
