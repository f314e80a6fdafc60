// The chosen profile's settings in memory and the profile-password gate, with the dialogs
// answered by the test.
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

#include "common/MD5.h"
#include "app/OdpowiedziDialogow.h"
#include "app/UstawieniaProfilu.h"
#include "app/UstawieniaProgramu.h"

namespace {

// Returns the MD5 digest of the text as a QString. The profiles in these tests store the profile
// password, the forum password and the table password in this form.
QString Skrot(const QString& tekst) { return QString::fromStdString(SkrotMD5(tekst.toStdString())); }

// Holds one recorded call of the input dialog, with every argument kept so the password prompt can
// be checked exactly as it was asked.
struct KPytanie {
    int opcja;
    QString pytanie;
    QString poczatkowa;
    int maks;
    int tryb;
    QWidget* wlasciciel;
};

// plik is initialised from folder, which works because members are initialised in declaration
// order and folder comes first. The dialogi callbacks stand in for the message box, collecting
// texts in komunikaty and returning 0, and for the input dialog, recording each call in pytania
// and answering with odpowiedz.
class UstawieniaProfilu : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString plik = folder.filePath("profiles.xml");
    QWidget okno;
    KUstawieniaProfilu u;
    QStringList komunikaty;
    std::vector<KPytanie> pytania;
    QString odpowiedz;
    ZastepczeDialogi dialogi{
        [this](int, const QString& tekst, QWidget*) {
            komunikaty << tekst;
            return 0;
        },
        [this](int opcja, const QString& pytanie, const QString& poczatkowa, int maks, int tryb, QWidget* wlasciciel) {
            pytania.push_back({opcja, pytanie, poczatkowa, maks, tryb, wlasciciel});
            return odpowiedz;
        }};

    // Besides the new-profile defaults, the tile style, view and table password are overwritten so
    // the loading test can tell stored values from defaults. An ASSERT here ends only this helper,
    // not the calling test.
    void Dodaj(const QString& nazwa, const QString& hasloProfilu) {
        QStringList ustawienia = UstawieniaNowegoProfilu(nazwa, "login-" + nazwa, Skrot("forum"), hasloProfilu);
        ustawienia[usStylKamieni] = "wschodni";
        ustawienia[usWidok] = "2D";
        ustawienia[usHasloStolu] = Skrot("stol");
        ASSERT_EQ(DodajProfil(plik, ustawienia), WynikZmiany::Zapisano);
    }
};

// A stored digest of "", an empty setting or a missing profile passes without a prompt. Otherwise
// the typed text must digest to the stored value, case included, so typing the stored digest
// itself fails.
TEST_F(UstawieniaProfilu, BramkaHasla) {
    const struct {
        const char* opis;
        std::optional<QString> zapisane;  // nothing: no such profile
        QString wpisane;
        bool pyta;
        bool wynik;
        bool anulowane;
    } tabela[] = {
        {"no password", Skrot(""), "", false, true, false},
        {"empty setting", QString(), "", false, true, false},
        {"no such profile", std::nullopt, "", false, true, false},
        {"right password", Skrot("tajne"), "tajne", true, true, false},
        {"characters outside the name rule", Skrot("a_b!"), "a_b!", true, true, false},
        {"Polish letters", Skrot("zażółć"), "zażółć", true, true, false},
        {"wrong password", Skrot("tajne"), "Tajne", true, false, false},
        {"cancelled", Skrot("tajne"), "", true, false, true},
        {"digest typed in place of the password", Skrot("tajne"), Skrot("tajne"), true, false, false},
    };
    // Each row starts from a fresh file that also holds a passwordless profile named "Inny", so
    // the lookup must pick the right profile by name. It also clears the remembered verified
    // profile and the recorded prompts.
    for (const auto& w : tabela) {
        QFile::remove(plik);
        Dodaj("Inny", Skrot(""));
        if (w.zapisane) Dodaj("Ala", *w.zapisane);
        u.profilZeSprawdzonymHaslem.clear();
        pytania.clear();
        odpowiedz = w.wpisane;

        // The flag is preset to the opposite of the expected value, so the check below proves that
        // the call wrote it.
        bool anulowane = !w.anulowane;
        EXPECT_EQ(SprawdzHasloProfilu(u, plik, "Ala", &okno, &anulowane), w.wynik) << w.opis;
        EXPECT_EQ(anulowane, w.anulowane) << w.opis;
        // A prompt appears only when a real password is stored, exactly once, owned by the given
        // window and starting empty.
        ASSERT_EQ(pytania.size(), w.pyta ? 1u : 0u) << w.opis;
        if (w.pyta) {
            EXPECT_EQ(pytania[0].opcja, 1);  // OK and Cancel
            EXPECT_EQ(pytania[0].pytanie, "Wprowadź hasło profilu");
            EXPECT_EQ(pytania[0].poczatkowa, "");
            EXPECT_EQ(pytania[0].maks, 40);
            EXPECT_EQ(pytania[0].tryb, 1);
            EXPECT_EQ(pytania[0].wlasciciel, &okno);
        }
        // A successful check remembers the checked profile by name, while a failure or a cancel
        // leaves the remembered name empty.
        EXPECT_EQ(u.profilZeSprawdzonymHaslem, w.wynik ? "Ala" : "") << w.opis;
    }
}

// Passing the check for a different profile does not release the selected one; only its own check
// does. Switching the selection, or clearing both fields, brings the question back, even though
// the newly selected profile has no password.
TEST_F(UstawieniaProfilu, BramkaInnegoProfiluNieZwalniaWybranego) {
    Dodaj("Ala", Skrot("tajne"));
    Dodaj("Ola", Skrot(""));
    u.setWybranyProfil = "Ala";
    EXPECT_TRUE(CzyPytacOHasloPrzyUpublicznianiu(u));

    ASSERT_TRUE(SprawdzHasloProfilu(u, plik, "Ola", &okno));
    EXPECT_TRUE(CzyPytacOHasloPrzyUpublicznianiu(u));

    odpowiedz = "tajne";
    ASSERT_TRUE(SprawdzHasloProfilu(u, plik, "Ala", &okno));
    EXPECT_FALSE(CzyPytacOHasloPrzyUpublicznianiu(u));

    u.setWybranyProfil = "Ola";
    EXPECT_TRUE(CzyPytacOHasloPrzyUpublicznianiu(u));
    u.setWybranyProfil.clear();
    u.profilZeSprawdzonymHaslem.clear();
    EXPECT_TRUE(CzyPytacOHasloPrzyUpublicznianiu(u));
}

// A failed read of a truncated file keeps the list loaded earlier and reports exactly one message.
TEST_F(UstawieniaProfilu, WczytajProfileZachowujeListePrzyBledzie) {
    Dodaj("Ala", "");
    Dodaj("Łucja", "");
    ASSERT_TRUE(WczytajProfile(u, plik, &okno));
    ASSERT_EQ(u.xmlProfileGraczy.size(), 2u);
    EXPECT_EQ(u.xmlProfileGraczy[1].front(), "Łucja");
    EXPECT_TRUE(komunikaty.isEmpty());

    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<gracze><gracz>");
    f.close();
    EXPECT_FALSE(WczytajProfile(u, plik, &okno));
    EXPECT_EQ(komunikaty, QStringList{"Błąd wczytywania listy graczy."});
    EXPECT_EQ(u.xmlProfileGraczy.size(), 2u);
}

// A missing settings.ini leaves no profile selected. Loading the profile takes the values Dodaj
// stored and replaces the rest with new-profile defaults, overwriting the "szary" already in
// wyglad. The table password is loaded only when the last argument is true.
TEST_F(UstawieniaProfilu, WczytajUstawieniaIProfilowe) {
    Dodaj("Ala", "");
    const QString ini = folder.filePath("settings.ini");
    WczytajUstawienia(u, ini);
    EXPECT_EQ(u.setWybranyProfil, "");
    ASSERT_TRUE(ZapiszWybranyProfil(ini, "Ala"));
    WczytajUstawienia(u, ini);
    ASSERT_EQ(u.setWybranyProfil, "Ala");

    KWygladStolu wyglad;
    wyglad.setKolorKamieni = "szary";
    WczytajUstawieniaProfilowe(u, wyglad, plik, false);
    EXPECT_EQ(u.setStylGraficzny, "domyślny");
    EXPECT_EQ(wyglad.setStylKamieni, "wschodni");
    EXPECT_EQ(wyglad.setKolorStolu, "zielony");
    EXPECT_EQ(wyglad.setKolorKamieni, "czerwony");
    EXPECT_EQ(wyglad.setPoleGry, "w ramce");
    EXPECT_EQ(wyglad.setWidok, "2D");
    EXPECT_EQ(u.setLoginGracza, "login-Ala");
    EXPECT_EQ(u.setHasloGracza, Skrot("forum"));
    EXPECT_EQ(u.setHasloStolu, "");

    WczytajUstawieniaProfilowe(u, wyglad, plik, true);
    EXPECT_EQ(u.setHasloStolu, Skrot("stol"));
}

// A missing profile counts as success with no message, while read and write errors return false
// with one message each.
TEST_F(UstawieniaProfilu, ZglaszanieWynikuZmiany) {
    const struct {
        WynikZmiany wynik;
        bool ok;
        const char* komunikat;
    } tabela[] = {
        {WynikZmiany::Zapisano, true, ""},
        {WynikZmiany::BrakProfilu, true, ""},
        {WynikZmiany::BladWczytania, false, "Błąd wczytywania listy graczy."},
        {WynikZmiany::BladZapisu, false, "Błąd zapisu listy graczy."},
    };
    for (const auto& w : tabela) {
        komunikaty.clear();
        EXPECT_EQ(ZglosWynikZmiany(w.wynik, &okno), w.ok);
        EXPECT_EQ(komunikaty.join(""), QString::fromUtf8(w.komunikat));
    }
}

}  // namespace
