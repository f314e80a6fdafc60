// The chat window's keys and the start menu's version label, with the game's main window
// (no web page is loaded, so no display is needed).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QTest>
#include <QSignalSpy>
#include <QTimer>

#include "app/Globalne.h"
#include "common/MD5.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoChat.h"
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"
#include "app/OknoHelp.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "common/Sciezki.h"
#include "tests/net/aktualizacje/Srodowisko.h"
#include "app/UstawieniaProfilu.h"
#include "app/Wiadomosci.h"
#include "tests/net/Czekanie.h"
#include "net/uslugi/WidokStrony.h"

namespace {

class OknaUslug : public TestUslug {
protected:
    void SetUp() override {
        TestUslug::SetUp();
        ZastepczeDialogi dialogi([](int, const QString& tekst, QWidget*) {
            ADD_FAILURE() << tekst.toStdString();
            return 0;
        });
        okno_ = std::make_unique<TFOknoGlowne>(sesja, folderProgramu_);
        // The main window set the paths of its own data folder: back to the test's, with
        // the profile file it made.
        const fs::path profile = sciezki.plikProfili;
        sciezki = UstalSciezki((korzen_ / "dom").string(), folderProgramu_);
        fs::copy_file(profile, sciezki.plikProfili, fs::copy_options::overwrite_existing);
    }
    void TearDown() override {
        okno_.reset();
        TestUslug::TearDown();
    }

    KSesjaGry sesja;
    std::unique_ptr<TFOknoGlowne> okno_;
};

// Closes the news window whenever it is open, and counts how often it was.
class KZamykanieWiadomosci {
public:
    KZamykanieWiadomosci() {
        QObject::connect(&zegar_, &QTimer::timeout, [this] {
            if (FWiadomosci != nullptr && FWiadomosci->isVisible()) {
                ++otwarte;
                FWiadomosci->reject();
            }
        });
        zegar_.start(20);
    }
    int otwarte = 0;

private:
    QTimer zegar_;
};

}  // namespace

TEST_F(OknaUslug, KlawiszeOknaChatu) {
    TFOknoChat chat;
    const struct {
        int klawisz;
        bool zamyka;
    } przypadki[] = {{Qt::Key_Escape, true}, {Qt::Key_Control, true}, {Qt::Key_Return, false}, {Qt::Key_Enter, false}};
    for (const auto& p : przypadki) {
        chat.show();
        QKeyEvent klawisz(QEvent::KeyPress, p.klawisz, Qt::NoModifier);
        chat.FormKeyDown(&klawisz);
        EXPECT_EQ(chat.isVisible(), !p.zamyka) << p.klawisz;
    }
    // Other keys are the main window's: F1 opens the help.
    TFOknoHelp pomoc;
    sesja.oknoHelp = &pomoc;
    chat.show();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    chat.FormKeyDown(&f1);
    EXPECT_TRUE(pomoc.isVisible());
    EXPECT_TRUE(chat.isVisible());
    sesja.oknoHelp = nullptr;
    // The closing corner hides it too.
    QTest::mouseClick(chat.imgRogGorny, Qt::LeftButton);
    EXPECT_FALSE(chat.isVisible());
}

TEST_F(OknaUslug, WiadomoscDoPokazaniaOtwieraSieRazNadMenuAEtykietaGasnie) {
    for (const bool pokaz : {false, true}) {
        czyNowyKomunikat = true;
        czyPokazacKomunikat = pokaz;
        KZamykanieWiadomosci zamykanie;
        for (int raz = 0; raz < 2; ++raz) {
            // The main window is not shown here: the menu is refreshed as its show would.
            FOknoStartowe->show();
            FOknoStartowe->FormShow();
            QTest::qWait(300);
        }
        EXPECT_EQ(zamykanie.otwarte, pokaz ? 1 : 0) << pokaz;
        EXPECT_EQ(czyNowyKomunikat, !pokaz) << pokaz;
        EXPECT_EQ(FOknoStartowe->EtykietaWiadomosci()->text(),
                  QString::fromUtf8(pokaz ? "✉ Wiadomości" : "✉ Masz wiadomość!"));
    }
    czyNowyKomunikat = false;
    czyPokazacKomunikat = false;
}

TEST_F(OknaUslug, EtykietaWersjiMowiZeAktualnaTylkoGdySerwisOdpowiedzial) {
    std::vector<std::string> komunikaty;
    ZastepczeDialogi dialogi([&](int, const QString& tekst, QWidget*) {
        komunikaty.push_back(tekst.toStdString());
        return 0;
    });
    auto* etykieta = FOknoStartowe->findChild<QLabel*>("lWersja");
    ASSERT_NE(etykieta, nullptr);
    UstawUsluge("Aktualizacje", KSerwerTestowy::Adres(Przedrostek()));
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/usage/komunikacja/bk-online/", "wersja=1.0.2.0&adres_url=x");
    // The check answers from the event loop once the service has answered.
    QTest::mouseClick(etykieta, Qt::LeftButton);
    EXPECT_TRUE(Czekaj([&] { return !komunikaty.empty(); }));
    EXPECT_EQ(komunikaty,
              std::vector<std::string>{"Wersja programu " + okno_->wersjaExe.toStdString() + " jest aktualna!"});
    EXPECT_EQ(okno_->wersjaExe, "1.0.2.0");
    // No answer: nothing is said.
    komunikaty.clear();
    KSerwerTestowy::Dodatek(Przedrostek() + "/usage/komunikacja/bk-online/", ".status", "503");
    QTest::mouseClick(etykieta, Qt::LeftButton);
    // The check is over once its request is gone.
    EXPECT_TRUE(Czekaj([] { return QCoreApplication::instance()->findChildren<QNetworkAccessManager*>().isEmpty(); }));
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_EQ(KSerwerTestowy::Zapytania(Przedrostek()).size(), 2u);
}

namespace {

// With the news page in the real web view: under Xvfb only.
class StronyZOknemGlownym : public OknaUslug {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "the web view is tested under Xvfb";
        OknaUslug::SetUp();
    }
};

}  // namespace

TEST_F(StronyZOknemGlownym, EtykietaWiadomosciOtwieraOknoGdyStronaJestUstawiona) {
    okno_->show();
    FOknoStartowe->show();
    QTest::qWait(100);
    auto* etykieta = FOknoStartowe->EtykietaWiadomosci();
    KZamykanieWiadomosci zamykanie;
    QTest::mouseClick(etykieta, Qt::LeftButton);  // no page address: nothing opens
    EXPECT_EQ(zamykanie.otwarte, 0);
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/komunikaty/clean/", "<html><title>x</title></html>");
    UstawUsluge("StronaKomunikatow", KSerwerTestowy::Adres(Przedrostek()));
    czyNowyKomunikat = true;
    nrKomunikatu = 4;
    QTest::mouseClick(etykieta, Qt::LeftButton);
    EXPECT_EQ(zamykanie.otwarte, 1);
    EXPECT_FALSE(czyNowyKomunikat);
    EXPECT_EQ(etykieta->text(), QString::fromUtf8("✉ Wiadomości"));
}

TEST_F(StronyZOknemGlownym, GotowoscPrzezInternetOtwieraChatStoluZLoginemIKluczem) {
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/blog/mj_chat_do_programu.php",
                              "<html><head><title>Chat</title></head></html>");
    UstawUsluge("Chat", KSerwerTestowy::Adres(Przedrostek()));
    TFOknoChat chat;
    FOknoChat = &chat;
    const KUstawieniaProfilu poprzednie = ustawieniaProfilu;
    ustawieniaProfilu.setLoginGracza = QString::fromUtf8("jan & ala");
    FOknoUstawieniaGry->serwisHashStolu = "a1b2c3";
    FOknoUstawieniaGry->serwisUserPassword = "e3c550bb7df90196288270f0943faf21";
    // No host is connected here, so nothing is sent; the chat is prepared all the same.
    FOknoUstawieniaGry->ZglosGotowoscKlienta("internet");
    QSignalSpy zaladowano(chat.WebBrowser, &KWidokStrony::zaladowano);
    chat.show();
    ASSERT_TRUE(!zaladowano.isEmpty() || zaladowano.wait(30000));
    const auto zapytania = KSerwerTestowy::Zapytania(Przedrostek());
    ASSERT_FALSE(zapytania.empty());
    EXPECT_EQ(zapytania.back(), "/" + Przedrostek() +
                                    "/blog/mj_chat_do_programu.php?room=a1b2c3&username=jan%20%26%20ala&key=" +
                                    SkrotMD5("e3c550bb7df90196288270f0943faf21"));
    FOknoChat = nullptr;
    ustawieniaProfilu = poprzednie;
}
