// The news and chat windows with the real web view, loading pages from the local server, and
// the update window while it downloads. These need an X server (CTest runs them under Xvfb);
// on the offscreen platform they skip. With QUORVANE_ZRZUTY set to a folder, each also saves
// a screenshot of the screen there.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/Aktualizacja.h"
#include "common/IniFile.h"
#include "app/ModalOknoKomunikat.h"
#include "app/OknoChat.h"
#include "net/przegladarka/PrzegladarkaModulu.h"
#include "tests/net/aktualizacje/Srodowisko.h"
#include "app/Wiadomosci.h"
#include "tests/installer/Srodowisko.h"
#include "net/uslugi/WidokStrony.h"

namespace {

// A fixture for the web-view windows. It runs only on the X platform; elsewhere it skips before
// TestUslug prepares its services.
class Strony : public TestUslug {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "the web view is tested under Xvfb";
        TestUslug::SetUp();
    }

    // Saves the whole screen as a PNG named after the step, but only when QUORVANE_ZRZUTY names a
    // folder; the 300 ms wait lets the window finish painting first.
    static void Zrzut(const char* nazwa) {
        const QByteArray folder = qgetenv("QUORVANE_ZRZUTY");
        if (folder.isEmpty()) return;
        QTest::qWait(300);
        // Window id 0 asks for the whole screen rather than for one window.
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString(folder) + "/" + nazwa + ".png");
    }

    // Waits for the view's page and returns its title.
    static QString Zaladuj(KWidokStrony* widok, const std::function<void()>& otworz) {
        // The spy is connected before the page is opened, so a load that finishes during show is
        // still caught.
        QSignalSpy zaladowano(widok, &KWidokStrony::zaladowano);
        otworz();
        // When the signal has already come there is no wait; otherwise the wait lasts up to 30 s.
        // The marker texts make a failed check show what happened.
        if (zaladowano.isEmpty() && !zaladowano.wait(30000)) return "(nie zaladowano)";
        // The signal's first argument tells whether the load succeeded.
        if (!zaladowano.first().first().toBool()) return "(blad)";
        return widok->Tytul();
    }
};

}  // namespace

TEST_F(Strony, OknoWiadomosciPokazujeStroneIOznaczaKomunikat) {
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/komunikaty/clean/",
                              "<html><head><title>Komunikat 12</title></head><body style='background:#fffbe8'>"
                              "<h2>Nowa wersja stołu!</h2><p>Zapraszamy do gry przez internet.</p></body></html>");
    UstawUsluge("StronaKomunikatow", KSerwerTestowy::Adres(Przedrostek()));
    // The message number and window size are set before the window is built, because the window
    // reads them.
    nrKomunikatu = 12;
    szerokoscKomunikatu = 640;
    wysokoscKomunikatu = 480;
    TFWiadomosci okno(nullptr);
    // The real browser, unless the run asked for the text view that root gets.
    if (qEnvironmentVariableIntValue("QUORVANE_WIDOK_TEKSTOWY") != 1 &&
        QFile::exists(QCoreApplication::applicationDirPath() + "/" + PlikModuluPrzegladarki)) {
        EXPECT_TRUE(KWidokStrony::CzyPrzegladarka());
    } else {
        EXPECT_FALSE(KWidokStrony::CzyPrzegladarka());
    }
    // The window starts loading when it is shown, and the title comes from the served page.
    EXPECT_EQ(Zaladuj(okno.WebBrowser, [&] { okno.show(); }), "Komunikat 12");
    EXPECT_EQ(okno.windowTitle(), QString::fromUtf8("Quorvane - Wiadomości"));
    EXPECT_EQ(okno.size(), QSize(640, 480));
    EXPECT_EQ(okno.WebBrowser->Adres().path(), QString::fromStdString("/" + Przedrostek() + "/komunikaty/clean/"));
    // The address gets a prog=qv_free query.
    EXPECT_EQ(okno.WebBrowser->Adres().query(), "prog=qv_free");
    // Showing message 12 writes Kom12=1 under Komunikaty in the user's settings.ini.
    EXPECT_EQ(IniFile(folderUzytkownika_ / "settings.ini").ReadInteger("Komunikaty", "Kom12", 0), 1);
    Zrzut("wiadomosci");
}

TEST_F(Strony, OknoWiadomosciBezRozmiaruMaRozmiarProjektu) {
    // With zero width and height the window falls back to its default size constants.
    szerokoscKomunikatu = 0;
    wysokoscKomunikatu = 0;
    TFWiadomosci okno(nullptr);
    okno.show();
    EXPECT_EQ(okno.size(), QSize(szerokoscKomunikatuDomyslna, wysokoscKomunikatuDomyslna));
}

TEST_F(Strony, OknoChatuLadujeStroneZKodowanymiWartosciami) {
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/blog/mj_chat_do_programu.php",
                              "<html><head><title>Chat stołu</title></head><body style='background:#203028;color:#eee'>"
                              "<b>Stół a1b2</b><div>jan: cześć!</div><input placeholder='Napisz...'></body></html>");
    UstawUsluge("Chat", KSerwerTestowy::Adres(Przedrostek()));
    TFOknoChat okno;
    // The room, the user name and the key go into the query; the name contains a space, & and #,
    // which must be escaped.
    okno.Inicjuj("a1b2", QString::fromUtf8("jan & ala #1"), "0f0e");
    EXPECT_EQ(Zaladuj(okno.WebBrowser, [&] { okno.show(); }), QString::fromUtf8("Chat stołu"));
    // The chat window has the fixed size 414 by 338.
    EXPECT_EQ(okno.size(), QSize(414, 338));
    const auto zapytania = KSerwerTestowy::Zapytania(Przedrostek());
    ASSERT_FALSE(zapytania.empty());
    // Traced: "jan & ala #1" becomes jan%20%26%20ala%20%231, because a space is %20, & is %26 and
    // # is %23. This way the name cannot end the value or the query early.
    EXPECT_EQ(zapytania.back(),
              "/" + Przedrostek() + "/blog/mj_chat_do_programu.php?room=a1b2&username=jan%20%26%20ala%20%231&key=0f0e");
    // The frame: the closing corner at the top bar's right end, the bottom corner at the
    // bottom bar's.
    EXPECT_EQ(okno.imgRogGorny->geometry(), QRect(414 - 42, 0, 42, 23));
    EXPECT_EQ(okno.imgrogdolny->geometry(), QRect(414 - 5, 0, 5, 5));
    Zrzut("chat");
}

TEST_F(Strony, OfertaIOknoAktualizacjiWCzasiePobierania) {
    const fs::path program = folderProgramu_ / "Quorvane";
    // The program path points to a small shell script in the test's program folder, so the test
    // can see whether the download touched it.
    Zapisz(program, "#!/bin/sh\n");
    // The update environment is copied here and restored at the end, because the test changes its
    // program path.
    const KSrodowiskoAktualizacji poprzednie = SrodowiskoAktualizacji();
    SrodowiskoAktualizacji().program = program;
    std::string archiwum(64 * 1024, 'a');
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/qvr.zip", archiwum);
    // The extra server setting makes the 64 KiB file arrive slowly enough that the window is still
    // downloading at the 2.5 s check.
    KSerwerTestowy::Dodatek(Przedrostek() + "/qvr.zip", ".powoli", "2048");

    // The offer: the game's own message box, answered No after a look.
    QTimer::singleShot(1500, [] {
        Zrzut("oferta");
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (auto* pytanie = qobject_cast<TFModalOknoKomunikat*>(okno); pytanie && pytanie->isVisible())
                pytanie->pAnulujClick();
    });
    // CzytajWydanie parses the signed line back into the release the window checks.
    const KWydanie wydanie = *CzytajWydanie(LiniaWydania("1.0.3.0", archiwum, archiwum.size()));
    EXPECT_FALSE(ZaproponujAktualizacje(KSerwerTestowy::Adres(Przedrostek()) + "/qvr.zip", "64", "1.0.3.0", wydanie));

    TfrmAktualizacja okno;
    okno.AdresPliku = KSerwerTestowy::Adres(Przedrostek()) + "/qvr.zip";
    okno.RozmiarPliku = 64;
    okno.wydanie = wydanie;
    okno.lblAkcja->setText(QString::fromUtf8("sprawdzam wersję..."));
    int wPolowie = -1;
    QString akcja;
    // The timer has the window as its context, so it cannot fire after the window is gone. It
    // records the bar and the label mid-download, then closes the window.
    QTimer::singleShot(2500, &okno, [&] {
        wPolowie = okno.prgPostep->value();
        akcja = okno.lblAkcja->text();
        Zrzut("aktualizacja");
        okno.imgZamknijClick();
    });
    // Closing through the close button during the download rejects the dialog.
    EXPECT_EQ(okno.exec(), QDialog::Rejected);
    EXPECT_GT(wPolowie, 0);
    // The bar stands strictly between 0 and the size of 64 given above, so the download had
    // started but not finished.
    EXPECT_LT(wPolowie, 64);
    EXPECT_EQ(akcja, QString::fromUtf8("pobieram nową wersję..."));
    // A cancelled download leaves the program as it was and leaves no qvr.cab in its folder.
    EXPECT_EQ(Czytaj(program), "#!/bin/sh\n");
    EXPECT_FALSE(fs::exists(folderProgramu_ / "qvr.cab"));
    SrodowiskoAktualizacji() = poprzednie;
}

TEST_F(Strony, EscZamykaOknaGdyStronaMaKlawiature) {
    // A page that handles every key itself, as a chat page does with its input line.
    const std::string zjadaKlawisze =
        "<script>document.addEventListener('keydown', e => e.preventDefault());</script></body></html>";
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/blog/mj_chat_do_programu.php",
                              "<html><head><title>Chat</title></head><body><input autofocus>" + zjadaKlawisze);
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/komunikaty/clean/",
                              "<html><head><title>Komunikat</title></head><body><input autofocus>" + zjadaKlawisze);
    UstawUsluge("Chat", KSerwerTestowy::Adres(Przedrostek()));
    UstawUsluge("StronaKomunikatow", KSerwerTestowy::Adres(Przedrostek()));
    // Activates the window, puts focus in the page and waits until the view reports that it has
    // focus. It then sends Esc to the window and waits up to 5 s for the window to hide.
    const auto escNaStronie = [](QWidget& okno, KWidokStrony* widok) {
        okno.activateWindow();
        widok->setFocus();
        // Without the page's focus, the key would reach the window directly and prove nothing
        // about a page that takes keys.
        EXPECT_TRUE(QTest::qWaitFor([&] { return widok->CzyMaFokus(); }, 10000));
        QTest::keyClick(okno.windowHandle(), Qt::Key_Escape);
        return QTest::qWaitFor([&] { return !okno.isVisible(); }, 5000);
    };
    TFOknoChat chat;
    ASSERT_EQ(Zaladuj(chat.WebBrowser, [&] { chat.show(); }), "Chat");
    EXPECT_TRUE(escNaStronie(chat, chat.WebBrowser));
    TFWiadomosci wiadomosci(nullptr);
    ASSERT_EQ(Zaladuj(wiadomosci.WebBrowser, [&] { wiadomosci.show(); }), "Komunikat");
    EXPECT_TRUE(escNaStronie(wiadomosci, wiadomosci.WebBrowser));
}
TEST_F(Strony, StronaInnegoHostaAlboZaDuzaNiePokazana) {
    // The redirect points at the same server under another name: had the view followed it,
    // the server would have been asked for the other page.
    const std::string inna =
        "http://localhost:" + std::to_string(KSerwerTestowy::Port()) + "/" + Przedrostek() + "/inna/";
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/inna/", "<html><head><title>Obca</title></head></html>");
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/komunikaty/clean/", "przekierowanie");
    KSerwerTestowy::Dodatek(Przedrostek() + "/komunikaty/clean/", ".przekieruj", inna);
    UstawUsluge("StronaKomunikatow", KSerwerTestowy::Adres(Przedrostek()));
    TFWiadomosci wiadomosci(nullptr);
    // The redirect to another host makes the load fail instead of showing the other page.
    EXPECT_EQ(Zaladuj(wiadomosci.WebBrowser, [&] { wiadomosci.show(); }), "(blad)");
    // The half-second wait gives a late request for the other page time to reach the server's log.
    QTest::qWait(500);
    for (const std::string& zapytanie : KSerwerTestowy::Zapytania(Przedrostek()))
        EXPECT_EQ(zapytanie.find("/inna/"), std::string::npos) << zapytanie;
    EXPECT_NE(wiadomosci.WebBrowser->Tytul(), "Obca");

    // A page larger than a page can be.
    std::string duza = "<html><head><title>Duza</title></head><body>";
    // The body is three million characters; the view refuses the page and reports a failed load.
    duza += std::string(3 * 1000 * 1000, 'x');
    duza += "</body></html>";
    KSerwerTestowy::Odpowiedz(Przedrostek() + "/blog/mj_chat_do_programu.php", duza);
    UstawUsluge("Chat", KSerwerTestowy::Adres(Przedrostek()));
    TFOknoChat chat;
    EXPECT_EQ(Zaladuj(chat.WebBrowser, [&] { chat.show(); }), "(blad)");
    EXPECT_NE(chat.WebBrowser->Tytul(), "Duza");
}
