// The profiles screen and the profile dialog driven as a user would: the dialog's modal loop
// runs for real and is filled in once it is up; message boxes and the password prompt are
// answered by the test.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "tests/app/PlikiTestowe.h"
#include "common/MD5.h"
#include "app/ModalOknoDodajGracza.h"
#include "app/ModalOknoWprowadzWartosc.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoNowyGracz.h"
#include "app/SesjaGry.h"
#include "common/Sciezki.h"
#include "app/UstawieniaProfilu.h"
#include "app/UstawieniaProgramu.h"

namespace {

// Gives the MD5 digest of the text's std::string form; the expected stored passwords are built
// with it.
QString Skrot(const QString& tekst) { return QString::fromStdString(SkrotMD5(tekst.toStdString())); }

using AkcjaDialogu = std::function<void(TFModalOknoDodajGracza&)>;

// Fills the dialog's fields and presses Enter in the name field.
AkcjaDialogu Wpisz(const QString& nazwa, const QString& haslo1 = {}, const QString& haslo2 = {},
                   const QString& login = {}, const QString& haslo = {}) {
    // Captured by value, because the action runs later from the fixture's timer, after Wpisz has
    // returned.
    return [=](TFModalOknoDodajGracza& d) {
        d.edNazwa->setText(nazwa);
        d.edHasloProfilu->setText(haslo1);
        d.edHasloProfilu2->setText(haslo2);
        d.edLogin->setText(login);
        d.edHaslo->setText(haslo);
        QTest::keyClick(d.edNazwa, Qt::Key_Return);
    };
}

// Each test gets a temporary folder for the profiles file and the settings file, a 1024x768 main
// widget that owns the screen, and replacement dialogs that stay in force for the test's lifetime.
class OknoNowyGracz : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Members are built in declaration order, so folder exists before plik and ini ask it for
    // paths; moving these above folder would break them.
    QString plik = folder.filePath("profiles.xml");
    QString ini = folder.filePath("settings.ini");
    QWidget glowne;
    KSesjaGry sesja;
    TFOknoNowyGracz* okno = nullptr;
    QStringList komunikaty;
    QList<int> odpowiedzi;  // answers to the message boxes, in order; OK when none is left
    QStringList hasla;      // answers to the password prompt, in order
    // Counts how many times the password prompt was asked.
    int pytaniaOHaslo = 0;
    // A zero-interval single-shot timer: started just before a call that opens the dialog, it
    // fires inside the dialog's own modal loop, once the dialog is up.
    QTimer zegar;
    AkcjaDialogu akcja;
    int dialogi = 0;
    // Message boxes record their text and return the next queued answer, or 0 when none is left;
    // the password prompt returns the next queued password, or an empty string.
    ZastepczeDialogi zastepcze{[this](int, const QString& tekst, QWidget*) {
                                   komunikaty << tekst;
                                   return odpowiedzi.isEmpty() ? 0 : odpowiedzi.takeFirst();
                               },
                               [this](int, const QString&, const QString&, int, int, QWidget*) {
                                   ++pytaniaOHaslo;
                                   return hasla.isEmpty() ? QString() : hasla.takeFirst();
                               }};

    void SetUp() override {
        // The global paths point at the temporary files and the global profile settings are reset,
        // so no test sees a choice left by an earlier one; TearDown clears the paths again.
        sciezki.plikProfili = plik.toStdString();
        sciezki.plikUstawien = ini.toStdString();
        ustawieniaProfilu = KUstawieniaProfilu{};
        glowne.resize(1024, 768);
        // The window's parent is glowne, which deletes it when the fixture goes away.
        okno = new TFOknoNowyGracz(sesja, &glowne);
        zegar.setSingleShot(true);
        zegar.setInterval(0);
        // The active modal widget must be the profile dialog; ASSERT_NE only leaves this lambda.
        // The dialog is counted, the action runs, and a dialog still open afterwards is cancelled
        // so its loop returns and the test cannot hang.
        QObject::connect(&zegar, &QTimer::timeout, [this] {
            auto* d = qobject_cast<TFModalOknoDodajGracza*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            ++dialogi;
            akcja(*d);
            if (d->isVisible()) d->pAnulujClick();
        });
    }

    void TearDown() override { sciezki = {}; }

    // Must be called before the call that opens the dialog, because the timer only fires once that
    // dialog's loop is running.
    void GdyDialog(AkcjaDialogu a) {
        akcja = std::move(a);
        zegar.start();
    }

    // Writes straight to the file a profile with login "login-" plus its name, the digest of
    // "forum" as the forum password, and the digest of the given profile password, which is empty
    // by default.
    void Dodaj(const QString& nazwa, const QString& hasloProfilu = {}) {
        ASSERT_EQ(
            DodajProfil(plik, UstawieniaNowegoProfilu(nazwa, "login-" + nazwa, Skrot("forum"), Skrot(hasloProfilu))),
            WynikZmiany::Zapisano);
    }

    // Messages raised while showing are cleared, so each test starts checking from an empty list.
    void Pokaz() {
        glowne.show();
        okno->show();
        komunikaty.clear();
    }

    // Reads the first column of every row of the grid.
    QStringList Wiersze() const {
        QStringList w;
        for (int r = 0; r < okno->sgGracze->rowCount(); ++r) w << okno->sgGracze->item(r, 0)->text();
        return w;
    }

    // Keys go to the grid, where the window handles its shortcuts.
    void Klawisz(int klawisz) { QTest::keyClick(okno->sgGracze, Qt::Key(klawisz)); }
};

// Adding and then removing a profile leaves a file that holds none; the grid still shows one empty
// row, and Wybierz, Edytuj and Usun are disabled.
TEST_F(OknoNowyGracz, BezProfiliTylkoNowyIPowrot) {
    ASSERT_EQ(DodajProfil(plik, UstawieniaNowegoProfilu("x", "", "", "")), WynikZmiany::Zapisano);
    ASSERT_EQ(UsunProfil(plik, "x"), WynikZmiany::Zapisano);
    Pokaz();
    EXPECT_EQ(Wiersze(), QStringList{""});
    EXPECT_FALSE(okno->czyWybierzEnable || okno->czyEdytujEnable || okno->czyUsunEnable);
    EXPECT_EQ(okno->pWybierz->NazwaObrazu(), "pWybierzDisable");
    EXPECT_EQ(okno->pEdytuj->NazwaObrazu(), "pEdytujDisable");
    EXPECT_EQ(okno->pUsun->NazwaObrazu(), "pUsunDisable");
    EXPECT_EQ(okno->pNowy->NazwaObrazu(), "pNowyUp");

    // F2, Delete and Wybierz must do nothing here: no password prompt and no message.
    for (int k : {Qt::Key_F2, Qt::Key_Delete}) Klawisz(k);
    okno->pWybierzClick();
    EXPECT_EQ(pytaniaOHaslo, 0);
    EXPECT_TRUE(komunikaty.isEmpty());

    // The first Escape asks whether to go on without a player; answer 1 keeps the window open, and
    // the second Escape, with no answers left, gets 0 and closes it.
    odpowiedzi = {1};
    Klawisz(Qt::Key_Escape);
    EXPECT_EQ(komunikaty, QStringList{"Nie wybrano żadnego gracza. Kontunuować?"});
    EXPECT_TRUE(okno->isVisible());
    Klawisz(Qt::Key_Escape);
    EXPECT_FALSE(okno->isVisible());
}

// Insert opens the dialog; the new profile is appended and becomes the current row, but neither
// the settings file nor ustawieniaProfilu take it as the chosen profile.
TEST_F(OknoNowyGracz, NowyProfilZapisanyNieWybrany) {
    Dodaj("Ala");
    Pokaz();
    GdyDialog(Wpisz("Łódź-2", "a_b!", "a_b!", "jan", "forumowe"));
    Klawisz(Qt::Key_Insert);
    ASSERT_EQ(dialogi, 1);
    EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join("|").toStdString();
    EXPECT_EQ(Wiersze(), QStringList({"Ala", "Łódź-2"}));
    EXPECT_EQ(okno->sgGracze->currentRow(), 1);
    // The stored fields are the name, the login, the forum password's digest and the profile
    // password's digest.
    const QStringList oczekiwane = UstawieniaNowegoProfilu("Łódź-2", "jan", Skrot("forumowe"), Skrot("a_b!"));
    EXPECT_EQ(WczytajListeProfili(plik)->back(), oczekiwane);
    EXPECT_EQ(WczytajWybranyProfil(ini), "");
    EXPECT_EQ(ustawieniaProfilu.setWybranyProfil, "");
}

TEST_F(OknoNowyGracz, NowyBezHaslaMaSkrotPustegoTekstu) {
    Pokaz();
    GdyDialog(Wpisz("Ola"));
    okno->pNowyClick();
    const QStringList profil = WczytajListeProfili(plik)->front();
    // With every field left empty, both stored passwords hold the digest of the empty text.
    EXPECT_EQ(profil.at(usHasloProfilu), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(profil.at(usHasloGracza), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(OknoNowyGracz, NowyOIstniejacejNazwieLubAnulowanyNieZmieniaPliku) {
    Dodaj("Ala");
    const QByteArray przed = Czytaj(plik);
    Pokaz();
    GdyDialog(Wpisz("Ala"));
    okno->pNowyClick();
    // A name that already exists is refused with a message, and the file stays the same byte for
    // byte.
    EXPECT_EQ(komunikaty, QStringList{"Gracz o nazwie Ala już istnieje. Nie udało sie utworzyć nowego gracza"});
    EXPECT_EQ(Czytaj(plik), przed);

    // Escape in the forum password field cancels the dialog; dialogi counts both openings.
    GdyDialog([](TFModalOknoDodajGracza& d) {
        d.edNazwa->setText("Ewa");
        QTest::keyClick(d.edHaslo, Qt::Key_Escape);
    });
    okno->pNowyClick();
    EXPECT_EQ(dialogi, 2);
    EXPECT_EQ(Czytaj(plik), przed);
}

// After showing, the file is overwritten with broken XML; adding then reports a load error and
// leaves the broken content untouched.
TEST_F(OknoNowyGracz, NowyNaUszkodzonymPlikuNicNieZapisuje) {
    Dodaj("Ala");
    Pokaz();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<gracze><gracz><nazwa>Ala");
    f.close();
    GdyDialog(Wpisz("Ola"));
    okno->pNowyClick();
    EXPECT_EQ(komunikaty, QStringList{"Błąd wczytywania listy graczy."});
    EXPECT_EQ(Czytaj(plik), "<gracze><gracz><nazwa>Ala");
}

// Editing the chosen profile asks its password first; the dialog then holds the stored digests,
// not plain text. A rename that only changes case is accepted, and the login with an apostrophe is
// stored as typed.
TEST_F(OknoNowyGracz, EdycjaWybranegoZmieniaNazweIZachowujeHasla) {
    Dodaj("Ala", "tajne");
    Dodaj("Bob");
    ASSERT_TRUE(ZapiszWybranyProfil(ini, "Ala"));
    ustawieniaProfilu.setWybranyProfil = "Ala";
    Pokaz();
    ASSERT_EQ(okno->sgGracze->currentRow(), 0);
    hasla = {"tajne"};
    GdyDialog([](TFModalOknoDodajGracza& d) {
        EXPECT_EQ(d.edHasloProfilu->text(), Skrot("tajne"));
        EXPECT_EQ(d.edHasloProfilu2->text(), Skrot("tajne"));
        EXPECT_EQ(d.edLogin->text(), "login-Ala");
        EXPECT_EQ(d.edHaslo->text(), Skrot("forum"));
        d.edNazwa->setText("ala");
        d.edLogin->setText("nowy'login");
        d.pOkClick();
    });
    Klawisz(Qt::Key_F2);
    ASSERT_EQ(dialogi, 1);
    EXPECT_EQ(pytaniaOHaslo, 1);
    EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join("|").toStdString();
    EXPECT_EQ(Wiersze(), QStringList({"ala", "Bob"}));
    QStringList oczekiwane = UstawieniaNowegoProfilu("ala", "nowy'login", Skrot("forum"), Skrot("tajne"));
    EXPECT_EQ(WczytajListeProfili(plik)->front(), oczekiwane);
    // The choice follows the new name in both the settings file and ustawieniaProfilu, and with
    // the password given the question asked when going public is switched off.
    EXPECT_EQ(WczytajWybranyProfil(ini), "ala");
    EXPECT_EQ(ustawieniaProfilu.setWybranyProfil, "ala");
    EXPECT_FALSE(CzyPytacOHasloPrzyUpublicznianiu(ustawieniaProfilu));
    EXPECT_EQ(okno->sgGracze->currentRow(), 0);
}

// Clearing both profile password fields stores the digest of the empty text and keeps the forum
// password.
TEST_F(OknoNowyGracz, EdycjaCzyszczacaHasloZnosiPytanie) {
    Dodaj("Ala", "tajne");
    Pokaz();
    hasla = {"tajne"};
    GdyDialog([](TFModalOknoDodajGracza& d) {
        d.edHasloProfilu->clear();
        d.edHasloProfilu2->clear();
        d.pOkClick();
    });
    okno->pEdytujClick();
    EXPECT_EQ(XMLPobierzUstawienieGracza(plik, "Ala", usHasloProfilu), Skrot(""));
    EXPECT_EQ(XMLPobierzUstawienieGracza(plik, "Ala", usHasloGracza), Skrot("forum"));

    // The second edit opens the dialog without any prompt, so one prompt and two dialogs are
    // counted.
    GdyDialog([](TFModalOknoDodajGracza& d) { d.pAnulujClick(); });
    okno->pEdytujClick();
    EXPECT_EQ(pytaniaOHaslo, 1);
    EXPECT_EQ(dialogi, 2);
}

TEST_F(OknoNowyGracz, EdycjaOdmowiona) {
    Dodaj("Ala", "tajne");
    Dodaj("Bob");
    const QByteArray przed = Czytaj(plik);
    Pokaz();
    // With a wrong password a message appears and the dialog never opens.
    hasla = {"zle"};
    okno->pEdytujClick();
    EXPECT_EQ(komunikaty, QStringList{"Nieprawidłowe hasło profilu."});
    EXPECT_EQ(dialogi, 0);

    komunikaty.clear();
    // Bob has no password, so his dialog opens straight away; renaming him to an existing name is
    // refused and the file is unchanged.
    okno->sgGracze->setCurrentCell(1, 0);
    GdyDialog(Wpisz("Ala"));
    okno->pEdytujClick();
    EXPECT_EQ(komunikaty, QStringList{"Gracz o nazwie Ala już istnieje. Nie udało sie zmienić nazwy gracza"});
    EXPECT_EQ(Czytaj(plik), przed);
}

TEST_F(OknoNowyGracz, UsuniecieWybranegoCzysciWybor) {
    Dodaj("Ala");
    Dodaj("Bob");
    ASSERT_TRUE(ZapiszWybranyProfil(ini, "Bob"));
    ustawieniaProfilu.setWybranyProfil = "Bob";
    Pokaz();
    ASSERT_EQ(okno->sgGracze->currentRow(), 1);

    // Answer 1 declines the deletion and both rows stay; the second Delete has no answer queued,
    // gets 0 and deletes.
    odpowiedzi = {1};
    Klawisz(Qt::Key_Delete);
    EXPECT_EQ(komunikaty, QStringList{"Czy na pewno usunąć gracza Bob?"});
    EXPECT_EQ(Wiersze(), QStringList({"Ala", "Bob"}));

    Klawisz(Qt::Key_Delete);
    EXPECT_EQ(Wiersze(), QStringList{"Ala"});
    EXPECT_EQ(WczytajListeProfili(plik)->size(), 1u);
    // The chosen profile is cleared in the file, written as an empty value, and in
    // ustawieniaProfilu.
    EXPECT_EQ(WczytajWybranyProfil(ini), "");
    EXPECT_TRUE(Czytaj(ini).contains("wybranyProfil=\n"));
    EXPECT_EQ(ustawieniaProfilu.setWybranyProfil, "");
}

// Deleting Ala needs her password; the choice of Bob stays in the file and in the settings.
TEST_F(OknoNowyGracz, UsuniecieInnegoZostawiaWybor) {
    Dodaj("Ala", "tajne");
    Dodaj("Bob");
    ASSERT_TRUE(ZapiszWybranyProfil(ini, "Bob"));
    ustawieniaProfilu.setWybranyProfil = "Bob";
    Pokaz();
    okno->sgGracze->setCurrentCell(0, 0);
    hasla = {"tajne"};
    okno->pUsunClick();
    EXPECT_EQ(Wiersze(), QStringList{"Bob"});
    EXPECT_EQ(WczytajWybranyProfil(ini), "Bob");
    EXPECT_EQ(ustawieniaProfilu.setWybranyProfil, "Bob");
    // Passing another profile's gate does not spare the chosen one its question.
    EXPECT_TRUE(CzyPytacOHasloPrzyUpublicznianiu(ustawieniaProfilu));
}

TEST_F(OknoNowyGracz, WyborZapisujeIZamyka) {
    Dodaj("Ala", "tajne");
    Dodaj("Bob");
    Pokaz();
    okno->sgGracze->setCurrentCell(0, 0);
    // "Tajne" differs from the stored "tajne" only in case and is refused; the window stays open
    // and nothing is chosen.
    hasla = {"Tajne"};
    Klawisz(Qt::Key_Return);
    EXPECT_EQ(komunikaty, QStringList{"Nieprawidłowe hasło profilu."});
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(WczytajWybranyProfil(ini), "");

    hasla = {"tajne"};
    Klawisz(Qt::Key_Return);
    // The right password chooses Ala, hides the window and switches off the question asked when
    // going public.
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(WczytajWybranyProfil(ini), "Ala");
    EXPECT_EQ(ustawieniaProfilu.setWybranyProfil, "Ala");
    EXPECT_FALSE(CzyPytacOHasloPrzyUpublicznianiu(ustawieniaProfilu));

    // With a profile chosen, Powrot closes the window without asking, so the queued answer is
    // never used.
    Pokaz();
    odpowiedzi = {1};
    okno->pPowrotClick();
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_FALSE(okno->isVisible());
}

// With 13 profiles the top row stays 0; with 14 it stops at 1; with 15 it stops at 2. Scrolling
// moves one row at a time, and FormShow reloads the list after each new profile.
TEST_F(OknoNowyGracz, PrzewijaniePoJednymWierszu) {
    for (int n = 1; n <= 13; ++n) Dodaj(QString("Gracz%1").arg(n));
    Pokaz();
    okno->pScrollDownClick();
    EXPECT_EQ(okno->GornyWiersz(), 0);

    Dodaj("Gracz14");
    okno->FormShow();
    const int kolejne[] = {1, 1};
    for (int oczekiwany : kolejne) {
        okno->pScrollDownClick();
        EXPECT_EQ(okno->GornyWiersz(), oczekiwany);
    }
    okno->pScrollUpClick();
    EXPECT_EQ(okno->GornyWiersz(), 0);
    okno->pScrollUpClick();
    EXPECT_EQ(okno->GornyWiersz(), 0);

    Dodaj("Gracz15");
    okno->FormShow();
    for (int oczekiwany : {1, 2, 2}) {
        okno->pScrollDownClick();
        EXPECT_EQ(okno->GornyWiersz(), oczekiwany);
    }
}

// Hovering over the disabled Edytuj keeps its Disable picture; Nowy switches between Down and Up.
// Once a profile exists and the list is reloaded, Edytuj takes Down too.
TEST_F(OknoNowyGracz, NajechanieNaPrzyciski) {
    Pokaz();
    emit okno->pEdytuj->entered();
    EXPECT_EQ(okno->pEdytuj->NazwaObrazu(), "pEdytujDisable");
    emit okno->pNowy->entered();
    EXPECT_EQ(okno->pNowy->NazwaObrazu(), "pNowyDown");
    emit okno->pNowy->left();
    EXPECT_EQ(okno->pNowy->NazwaObrazu(), "pNowyUp");

    Dodaj("Ala");
    okno->FormShow();
    emit okno->pEdytuj->entered();
    EXPECT_EQ(okno->pEdytuj->NazwaObrazu(), "pEdytujDown");
}

// A file broken at showing time gives a message, and the grid keeps the list it already had.
TEST_F(OknoNowyGracz, UszkodzonyPlikPrzyPokazaniuZachowujeListe) {
    Dodaj("Ala");
    Pokaz();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("zepsute");
    f.close();
    okno->FormShow();
    EXPECT_EQ(komunikaty, QStringList{"Błąd wczytywania listy graczy."});
    EXPECT_EQ(Wiersze(), QStringList{"Ala"});
}

// The dialog on its own, with no parent; every message box answers 0. The replacement dialogs are
// declared before d, so d is destroyed while they are still in force.
class DialogGracza : public ::testing::Test {
protected:
    QStringList komunikaty;
    ZastepczeDialogi zastepcze{[this](int, const QString& tekst, QWidget*) {
        komunikaty << tekst;
        return 0;
    }};
    TFModalOknoDodajGracza d{nullptr};
};

TEST_F(DialogGracza, UkladPrzyciskow) {
    d.Inicjuj(1, "", 0, "");
    // Below the forum account's fields, inside the dialog.
    EXPECT_EQ(d.pOk->geometry(), QRect(104, 255, 28, 14));
    // Each button's geometry is checked against fixed pixels.
    EXPECT_EQ(d.pAnuluj->geometry(), QRect(148, 254, 83, 15));
    EXPECT_TRUE(d.rect().contains(d.pAnuluj->geometry()));
    EXPECT_GT(d.pOk->y(), d.edHaslo->geometry().bottom());
    // Built with 0 as the first argument, the dialog moves OK to x 153 and hides Anuluj.
    TFModalOknoDodajGracza sam(nullptr);
    sam.Inicjuj(0, "", 0, "");
    EXPECT_EQ(sam.pOk->x(), 153);
    EXPECT_TRUE(sam.pAnuluj->isHidden());
}

// Forbidden characters are reported in the order they appear, repeats included (";*;"). wynik is 0
// when the dialog closed and 1 when it stayed open, and a name that is accepted is kept trimmed.
TEST_F(DialogGracza, RegulyNazwyIHasel) {
    const struct {
        const char* nazwa;
        const char* haslo1;
        const char* haslo2;
        const char* komunikat;
        bool zamkniety;
    } tabela[] = {
        {"Łódź-2 Ąę", "", "", "", true},
        {"a_b", "", "", "Niedozwolone znaki w nazwie: _", false},
        {"a;b*c;", "", "", "Niedozwolone znaki w nazwie: ;*;", false},
        // outer blanks are trimmed; a name of blanks only is refused like an empty one
        {" Ala", "", "", "", true},
        {"Ala  ", "", "", "", true},
        {"   ", "", "", "", false},
        {"Ala", "x", "y", "Hasła muszą być identyczne.", false},
        {"", "x", "y", "Hasła muszą być identyczne.", false},
        {"", "", "", "", false},
    };
    for (const auto& w : tabela) {
        // A fresh dialog for each row, so no row inherits a field from the one before.
        TFModalOknoDodajGracza okno(nullptr);
        okno.Inicjuj(1, "", 0, "");
        okno.edNazwa->setText(QString::fromUtf8(w.nazwa));
        okno.edHasloProfilu->setText(w.haslo1);
        okno.edHasloProfilu2->setText(w.haslo2);
        komunikaty.clear();
        okno.pOkClick();
        EXPECT_EQ(komunikaty.join("|"), QString::fromUtf8(w.komunikat)) << w.nazwa;
        EXPECT_EQ(okno.wynik, w.zamkniety ? 0 : 1) << w.nazwa;
        if (w.zamkniety) EXPECT_EQ(okno.nazwa, QString::fromUtf8(w.nazwa).trimmed()) << w.nazwa;
    }
}

// A name of blanks only leaves OK disabled, as an empty one does.
TEST_F(DialogGracza, NazwaZeSpacjiNieWlaczaOk) {
    d.Inicjuj(1, "", 0, "");
    d.show();
    // Typed blanks keep the OK picture disabled; adding "A" makes it usable.
    QTest::keyClicks(d.edNazwa, "   ");
    EXPECT_EQ(d.pOk->NazwaObrazu(), "pOkDisabled");
    QTest::keyClicks(d.edNazwa, "A");
    EXPECT_EQ(d.pOk->NazwaObrazu(), "pOkUp");
    d.hide();
}

// Characters the profiles file cannot hold leave every field as they come, pasted or typed.
TEST_F(DialogGracza, ZnakiSpozaXmlZnikajaZPol) {
    d.Inicjuj(1, "", 0, "");
    // The characters 0x01, 0xFFFF and 0x1F are removed from every field on setText.
    const QString zly = QString("A") + QChar(0x01) + "l" + QChar(0xFFFF) + "a" + QChar(0x1F);
    for (QLineEdit* pole : {d.edNazwa, d.edHasloProfilu, d.edHasloProfilu2, d.edLogin, d.edHaslo}) {
        pole->setText(zly);
        EXPECT_EQ(pole->text(), "Ala") << pole->objectName().toStdString();
    }
    d.edNazwa->clear();
    d.edNazwa->insert(QString("B") + QChar(0x0B) + "o");
    EXPECT_EQ(d.edNazwa->text(), "Bo");
    // Insert filters too, and the cursor ends after the two characters that were kept.
    EXPECT_EQ(d.edNazwa->cursorPosition(), 2);
}

TEST_F(DialogGracza, NazwaDoDziesieciuZnakow) {
    d.Inicjuj(1, "", 0, "");
    // Before showing, OK has no picture at all; showing gives it Disabled, and hovering over it
    // while disabled changes nothing.
    EXPECT_EQ(d.pOk->NazwaObrazu(), "");
    d.show();
    EXPECT_EQ(d.pOk->NazwaObrazu(), "pOkDisabled");
    emit d.pOk->entered();
    EXPECT_EQ(d.pOk->NazwaObrazu(), "pOkDisabled");
    // Eleven characters are typed but only ten are kept, and nazwa follows the field as it is
    // typed.
    QTest::keyClicks(d.edNazwa, "Abcdefghijk");
    EXPECT_EQ(d.edNazwa->text(), "Abcdefghij");
    EXPECT_EQ(d.nazwa, "Abcdefghij");
    EXPECT_EQ(d.pOk->NazwaObrazu(), "pOkUp");
    emit d.pOk->entered();
    EXPECT_EQ(d.pOk->NazwaObrazu(), "pOkDown");
    d.hide();
}

// Tab walks the five fields, the forum login and password last, in order, and comes back
// round; each has its caption beside it.
TEST_F(DialogGracza, KolejnoscTabulacjiIPodpisyPol) {
    d.Inicjuj(1, "", 0, "");
    d.show();
    // The window must be active for focus and Tab to work; focus starts in the name field.
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_EQ(QApplication::focusWidget(), d.edNazwa);
    QStringList kolejnosc;
    // Six Tabs visit the other four fields, wrap round to the name, and then reach the profile
    // password again.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        kolejnosc << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(kolejnosc,
              QStringList({"edHasloProfilu", "edHasloProfilu2", "edLogin", "edHaslo", "edNazwa", "edHasloProfilu"}));
    const QRect okno = d.rect();
    const struct {
        QLabel* etykieta;
        QLineEdit* pole;
        const char* tekst;
    } podpisy[] = {
        {d.lNazwa, d.edNazwa, "Nazwa:"},
        {d.lHasloProfilu, d.edHasloProfilu, "Hasło:"},
        {d.lHasloProfilu2, d.edHasloProfilu2, "Powtórz hasło:"},
        {d.lLogin, d.edLogin, "Login forum:"},
        {d.lHaslo, d.edHaslo, "Hasło forum:"},
    };
    for (const auto& p : podpisy) {
        EXPECT_EQ(p.etykieta->text(), QString::fromUtf8(p.tekst));
        EXPECT_TRUE(p.etykieta->isVisible());
        EXPECT_TRUE(okno.contains(p.etykieta->geometry())) << p.tekst;
        EXPECT_TRUE(okno.contains(p.pole->geometry())) << p.tekst;
        // Left of its field, on the same row, and wide enough for its text.
        EXPECT_LE(p.etykieta->geometry().right(), p.pole->x());
        // The label's centre must be within one pixel of its field's centre in height.
        EXPECT_LE(std::abs(p.etykieta->geometry().center().y() - p.pole->geometry().center().y()), 1);
        EXPECT_GE(p.etykieta->width(), p.etykieta->fontMetrics().horizontalAdvance(p.etykieta->text()));
    }
    for (QLineEdit* pole : {d.edLogin, d.edHaslo}) EXPECT_TRUE(pole->isVisible()) << pole->objectName().toStdString();
    EXPECT_TRUE(d.lKontoSerwisu->isVisible());
    EXPECT_TRUE(okno.contains(d.lKontoSerwisu->geometry()));
    EXPECT_EQ(d.edLogin->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(d.edHasloProfilu->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.edHaslo->echoMode(), QLineEdit::Password);
    // The profile password field accepts at most 40 characters.
    EXPECT_EQ(d.edHasloProfilu->maxLength(), 40);
    d.hide();
}

// The forum account typed as a player types it: Tab from the name to the login and the
// password, which leaves the dialog as its digest.
TEST_F(DialogGracza, LoginIHasloForumWpisaneZKlawiatury) {
    d.Inicjuj(1, "", 0, "");
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::keyClicks(QApplication::focusWidget(), "Ala");
    // Three Tabs lead from the name past both profile password fields to the login.
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d.edLogin);
    QTest::keyClicks(QApplication::focusWidget(), "jan.kowalski");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d.edHaslo);
    QTest::keyClicks(QApplication::focusWidget(), "tajne");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(d.wynik, 0);
    EXPECT_EQ(d.nazwa, "Ala");
    EXPECT_EQ(d.login, "jan.kowalski");
    // On Return the forum password leaves as its digest and the dialog closes with wynik 0.
    EXPECT_EQ(d.haslo, Skrot("tajne"));
    EXPECT_FALSE(d.isVisible());
}

// The real password prompt: Esc there cancels the choice; it is no wrong password.
TEST(OknoNowyGraczHaslo, EscWPytaniuOHasloToAnulowanie) {
    // No fixture here: the test sets and clears the global paths itself and uses the real password
    // prompt, with only message boxes replaced.
    QTemporaryDir folder;
    sciezki.plikProfili = folder.filePath("profiles.xml").toStdString();
    sciezki.plikUstawien = folder.filePath("settings.ini").toStdString();
    ustawieniaProfilu = KUstawieniaProfilu{};
    const QString plik = QString::fromStdString(sciezki.plikProfili.string());
    ASSERT_EQ(DodajProfil(plik, UstawieniaNowegoProfilu("Ala", "", "", Skrot("tajne"))), WynikZmiany::Zapisano);
    QStringList komunikaty;
    ZastepczeDialogi zastepcze{[&komunikaty](int, const QString& tekst, QWidget*) {
        komunikaty << tekst;
        return 0;
    }};
    QWidget glowne;
    glowne.resize(1024, 768);
    KSesjaGry sesja;
    auto* okno = new TFOknoNowyGracz(sesja, &glowne);
    glowne.show();
    okno->show();
    int pytania = 0;
    QString przyciski;
    // Fires inside the prompt's modal loop, notes whether Anuluj is shown, then presses Escape in
    // the value field.
    QTimer::singleShot(0, [&] {
        auto* p = qobject_cast<TFModalOknoWprowadzWartosc*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        ++pytania;
        przyciski = p->pAnuluj->isHidden() ? "OK" : "OK i Anuluj";
        QTest::keyClick(p->edWartosc, Qt::Key_Escape);
    });
    okno->pWybierzClick();
    // One prompt with both buttons, no message, the window still shown and no profile chosen:
    // Escape counts as cancelling, not as a wrong password.
    EXPECT_EQ(pytania, 1);
    EXPECT_EQ(przyciski, "OK i Anuluj");
    EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join("|").toStdString();
    EXPECT_FALSE(okno->isHidden());
    EXPECT_EQ(WczytajWybranyProfil(QString::fromStdString(sciezki.plikUstawien.string())), "");
    sciezki = {};
}

}  // namespace
