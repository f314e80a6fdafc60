/*
 * Tests for TFOknoGlowne: what its construction sets up, how start-up handles the profile file and
 * data folder, the close question, and the news window. Each test builds a KSesjaGry and then a
 * TFOknoGlowne on a temporary data folder from KTymczasoweDane. Every message box is answered by a
 * KOdpowiedzi or ZastepczeDialogi that records the mode, text and owner it was given. The checks
 * then read those records, the files on disk and the global window pointers such as FOknoStartowe.
 * KGraSieciowa opens real local TCP connections on the network window's server and client, so the
 * tests can see whether a close tears them down.
 */
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "app/Globalne.h"
#include "app/siec/OknoGraSieciowa.h"
#include "app/OknoKonsoli.h"
#include "app/OknoNowyGracz.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoWczytajGre.h"
#include "app/PictureButton.h"
#include "app/PierwszeUruchomienie.h"
#include "app/PlikProfili.h"
#include "common/Sciezki.h"
#include "tests/app/program/Srodowisko.h"
#include "app/Wiadomosci.h"

namespace fs = std::filesystem;

namespace {

// One record per message box asked: the mode it was asked with (the tests expect 0 for the profile
// error notice and 2 for the close questions), its text, and the widget that owns it (nullptr when
// it has none).
struct KPokazanyKomunikat {
    int tryb;
    QString tekst;
    QWidget* wlasciciel;
};

// Answers every message box with the given answer and notes what was asked.
class KOdpowiedzi {
public:
    // The lambda captures this, so a KOdpowiedzi must stay where it was built; a copy would leave
    // the callback writing into the original's pokazane. The default answer of 0 is the accepting
    // one in the close tests.
    explicit KOdpowiedzi(int odpowiedz = 0)
        : zastepcze_([this, odpowiedz](int tryb, const QString& tekst, QWidget* wlasciciel) {
              pokazane.push_back({tryb, tekst, wlasciciel});
              return odpowiedz;
          }) {}

    // Filled in the order the boxes were asked, which lets tests check both the count and which
    // message came first.
    std::vector<KPokazanyKomunikat> pokazane;

private:
    // Declared after pokazane, so it is built after the vector its callback writes into and
    // destroyed before it.
    ZastepczeDialogi zastepcze_;
};

// dane must come before program, because program's initializer reads dane.Folder(); members are
// built in declaration order.
class OknoGlowne : public ::testing::Test {
protected:
    KTymczasoweDane dane;
    fs::path program = dane.Folder() / "program";
};

}  // namespace

// The inner block destroys the window before the last checks, which expect every global window
// pointer to be reset to nullptr.
TEST_F(OknoGlowne, CreationPreparesTheDataFolderAndEveryScreen) {
    KOdpowiedzi odpowiedzi;
    {
        // The session is declared before the window, which takes it by reference, so the session
        // outlives the window.
        KSesjaGry sesja;
        TFOknoGlowne okno(sesja, program);
        EXPECT_EQ(FOknoGlowne, &okno);
        EXPECT_TRUE(odpowiedzi.pokazane.empty());
        EXPECT_TRUE(fs::exists(dane.Xdg() / "Quorvane/dane/profiles.xml"));
        EXPECT_TRUE(fs::is_directory(dane.Xdg() / "Quorvane/dane/games"));
        // The program folder is stored with a trailing slash, so the comparison adds "/".
        EXPECT_EQ(sciezki.folderProgramu, program.string() + "/");

        EXPECT_EQ(okno.windowTitle(), "Quorvane");
        EXPECT_EQ(okno.windowIcon().pixmap(256).size(), QSize(256, 256)) << "the game's own icon";
        EXPECT_TRUE(okno.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(okno.menuTypOknaStartowego, "startowe");
        EXPECT_EQ(okno.menuTypOknaUstawien, "startowe");
        EXPECT_EQ(okno.ustawienia.menuEtap, EtapMenu::brak);
        EXPECT_EQ(okno.wersjaExe, QUORVANE_VERSION_TEXT);
        EXPECT_TRUE(okno.czyPytacOHasloPrzyUpublicznianiu);
        EXPECT_EQ(okno.rozgrywka.ukladyBP[2][10].size(), 1001u);
        EXPECT_EQ(okno.rozgrywka.premieSpecjalne[106].numer, 106);
        EXPECT_FALSE(okno.rozgrywka.premieSpecjalne[1].nazwa.empty());
        EXPECT_EQ(okno.panRozgrywkaGL->size(), QSize(1024, 768));
        ASSERT_NE(okno.siecOknoProgress, nullptr);

        // Every screen is a child of the main window and stays hidden until a menu shows it.
        const std::vector<QWidget*> ekrany = {FOknoStartowe, FOknoWczytajGre, FOknoGraSieciowa, FOknoUstawieniaGry,
                                              FOknoNowyGracz};
        for (QWidget* ekran : ekrany) {
            ASSERT_NE(ekran, nullptr);
            EXPECT_EQ(ekran->parentWidget(), &okno) << ekran->objectName().toStdString();
            EXPECT_TRUE(ekran->isHidden()) << ekran->objectName().toStdString();
        }
        EXPECT_EQ(FOknoStartowe->zoom, 0);
        ASSERT_NE(FKonsola, nullptr);
        EXPECT_TRUE(FKonsola->isHidden());
        EXPECT_EQ(FKonsola->parentWidget(), &okno);
    }
    // After the block the window and its children are gone, and each global pointer has been
    // cleared.
    EXPECT_EQ(FOknoGlowne, nullptr);
    EXPECT_EQ(FOknoStartowe, nullptr);
    EXPECT_EQ(FOknoGraSieciowa, nullptr);
    EXPECT_EQ(FOknoNowyGracz, nullptr);
    EXPECT_EQ(FKonsola, nullptr);
}

// A new account: no XDG_DATA_HOME and a home with nothing in it, not even ~/.local/share.
TEST_F(OknoGlowne, AFreshHomeWithoutLocalShareGetsEveryFolderItNeeds) {
    // The old value is saved so it can be put back at the end, because unsetting the variable
    // affects the whole test process.
    const QByteArray poprzedniXdg = qgetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_HOME");
    const fs::path dom = dane.Folder() / "home";
    // The home folder must start empty, so the window has to create .local/share and everything
    // below it itself.
    ASSERT_TRUE(fs::is_empty(dom));
    KOdpowiedzi odpowiedzi;
    {
        KSesjaGry sesja;
        TFOknoGlowne okno(sesja, program);
        FOknoStartowe->show();
        // The streamed text is built only when the check fails, and then pokazane has an entry for
        // front() to read.
        EXPECT_TRUE(odpowiedzi.pokazane.empty()) << odpowiedzi.pokazane.front().tekst.toStdString();
        EXPECT_TRUE(fs::is_directory(dom / ".local/share/Quorvane/dane/games"));
        // rfind with position 0 matches only at the start, so this checks that the fresh file
        // begins with an XML declaration.
        EXPECT_EQ(CzytajPlik(dom / ".local/share/Quorvane/dane/profiles.xml").rfind("<?xml", 0), 0u);
        // The first thing to do there is to make a profile.
        EXPECT_FALSE(FOknoStartowe->Przycisk(pmWybierzGracza)->isHidden());
    }
    // Puts the saved value back so later tests see the environment they started with.
    qputenv("XDG_DATA_HOME", poprzedniXdg);
}

// A damaged profile file is moved aside whole, a fresh one takes its place and the player is
// told where both are; the start menu then works and a new profile can be made at once.
TEST_F(OknoGlowne, ADamagedProfileFileIsMovedAsideAndAFreshOneStarted) {
    // A valid list with one profile; half of its length gives the "cut short" row.
    const std::string caly = "<?xml version=\"1.0\"?>\n<gracze><gracz><nazwa>Ala</nazwa></gracz></gracze>\n";
    const struct {
        const char* opis;
        std::string tresc;
    } tabela[] = {
        {"cut short", caly.substr(0, caly.size() / 2)},
        {"empty", ""},
        {"not a profile list", "<?xml version=\"1.0\"?>\n<cos/>\n"},
    };
    const fs::path folder = dane.Xdg() / "Quorvane/dane";
    // Each row removes the whole data folder first, so exactly one moved-aside file can come from
    // that row's start.
    for (const auto& w : tabela) {
        fs::remove_all(folder);
        ZapiszPlik(folder / "profiles.xml", w.tresc);
        KOdpowiedzi odpowiedzi;
        KSesjaGry sesja;
        TFOknoGlowne okno(sesja, program);
        std::vector<fs::path> odlozone;
        // A moved-aside copy is recognised by its name prefix; the test expects it to keep the
        // .xml extension and the exact damaged bytes.
        for (const auto& wpis : fs::directory_iterator(folder))
            if (wpis.path().filename().string().starts_with("profiles-uszkodzony-")) odlozone.push_back(wpis.path());
        ASSERT_EQ(odlozone.size(), 1u) << w.opis;
        EXPECT_EQ(CzytajPlik(odlozone[0]), w.tresc) << w.opis;
        EXPECT_EQ(odlozone[0].extension(), ".xml");
        // One notice, owned by the main window, whose text names both the moved-aside path and the
        // path of the new file.
        ASSERT_EQ(odpowiedzi.pokazane.size(), 1u) << w.opis;
        EXPECT_EQ(odpowiedzi.pokazane[0].wlasciciel, &okno);
        const QString tekst = odpowiedzi.pokazane[0].tekst;
        EXPECT_TRUE(tekst.contains(QString::fromStdString(odlozone[0].string()))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QString::fromStdString((folder / "profiles.xml").string()))) << tekst.toStdString();

        const QString plik = QString::fromStdString((folder / "profiles.xml").string());
        // The replacement must load as a valid, empty list, not as another failure.
        const auto lista = WczytajListeProfili(plik);
        ASSERT_TRUE(lista.has_value()) << w.opis;
        EXPECT_TRUE(lista->empty());
        FOknoStartowe->show();
        // Showing the menu adds no second message.
        EXPECT_EQ(odpowiedzi.pokazane.size(), 1u) << w.opis;
        EXPECT_EQ(DodajProfil(plik, UstawieniaNowegoProfilu("Ola", "", "", "")), WynikZmiany::Zapisano);
    }
}

// A later start with a good file moves nothing.
TEST_F(OknoGlowne, AGoodProfileFileStaysWhereItIs) {
    const fs::path plik = dane.Xdg() / "Quorvane/dane/profiles.xml";
    const std::string tresc = "<?xml version=\"1.0\"?>\n<gracze><gracz><nazwa>Ala</nazwa></gracz></gracze>\n";
    ZapiszPlik(plik, tresc);
    KOdpowiedzi odpowiedzi;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, program);
    EXPECT_TRUE(odpowiedzi.pokazane.empty());
    EXPECT_EQ(CzytajPlik(plik), tresc);
    for (const auto& wpis : fs::directory_iterator(plik.parent_path()))
        EXPECT_FALSE(wpis.path().filename().string().starts_with("profiles-uszkodzony-"));
}

TEST_F(OknoGlowne, StartGoesOnWhenTheProfileFileCannotBeMade) {
    // A plain file where the Quorvane folder should be blocks the creation of the data folder
    // beneath it.
    ZapiszPlik(dane.Xdg() / "Quorvane", "nie folder");
    KOdpowiedzi odpowiedzi;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, program);
    // Start-up reports the failure once, in mode 0 and owned by the window, and still builds the
    // start menu.
    ASSERT_EQ(odpowiedzi.pokazane.size(), 1u);
    EXPECT_EQ(odpowiedzi.pokazane[0].tryb, 0);
    EXPECT_EQ(odpowiedzi.pokazane[0].tekst, QString::fromUtf8("Błąd tworzenia pliku profilu."));
    EXPECT_EQ(odpowiedzi.pokazane[0].wlasciciel, &okno);
    EXPECT_NE(FOknoStartowe, nullptr);
}

TEST_F(OknoGlowne, AFailedFirstRunCopySaysWhereTheDataIs) {
    // A profile file in the program folder's dane makes the constructor try the first-run copy;
    // the blocking file makes that copy fail.
    ZapiszPlik(program / "dane/profiles.xml", "<?xml version=\"1.0\"?>\n<gracze/>\n");
    ZapiszPlik(dane.Xdg() / "Quorvane", "nie folder");
    KOdpowiedzi odpowiedzi;
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, program);
    // Two messages in order: the copy failure with no owner widget, then the same profile-file
    // error as when there is nothing to copy.
    ASSERT_EQ(odpowiedzi.pokazane.size(), 2u);
    EXPECT_TRUE(odpowiedzi.pokazane[0].tekst.startsWith(QString::fromUtf8("Nieudana próba skopiowania danych.")));
    EXPECT_EQ(odpowiedzi.pokazane[0].wlasciciel, nullptr);
    EXPECT_EQ(odpowiedzi.pokazane[1].tekst, QString::fromUtf8("Błąd tworzenia pliku profilu."));
}

namespace {

// A hosted network game: the lobby's listener with one accepted player, and the lobby's
// client connected to another host.
struct KGraSieciowa {
    // innyHost is a local listener that the lobby's client connects to; gracz connects to the
    // lobby's own server, and przyjety is the server-side socket accepted for gracz.
    QTcpServer innyHost;
    QTcpSocket gracz;
    QTcpSocket* przyjety = nullptr;
    // Holds menuTypOknaStartowego as it was when the client's disconnected signal fired; it stays
    // empty if the client never disconnects.
    std::optional<QString> menuPrzyZamknieciuKlienta;

    KGraSieciowa() {
        // Needs a live TFOknoGlowne so that FOknoGraSieciowa is set. Port 0 lets the system pick a
        // free port, which serverPort() then reports.
        QTcpServer* serwer = FOknoGraSieciowa->siecSerwer;
        EXPECT_TRUE(serwer->listen(QHostAddress::LocalHost, 0));
        gracz.connectToHost(QHostAddress::LocalHost, serwer->serverPort());
        // Blocks for up to 5 s until gracz's asynchronous connect reaches the server, so
        // nextPendingConnection has a socket to return.
        EXPECT_TRUE(serwer->waitForNewConnection(5000));
        przyjety = serwer->nextPendingConnection();

        EXPECT_TRUE(innyHost.listen(QHostAddress::LocalHost, 0));
        QTcpSocket* klient = FOknoGraSieciowa->siecKlient;
        klient->connectToHost(QHostAddress::LocalHost, innyHost.serverPort());
        EXPECT_TRUE(klient->waitForConnected(5000));
        // The captured this ties the record to this struct, so the struct must be in scope
        // whenever the client disconnects during a test.
        QObject::connect(klient, &QTcpSocket::disconnected,
                         [this] { menuPrzyZamknieciuKlienta = FOknoGlowne->menuTypOknaStartowego; });
    }

    // All three connections down. CzyOtwarta requires all three up, so a half-closed state fails
    // both checks.
    bool CzyZamknieta() const {
        return !FOknoGraSieciowa->siecSerwer->isListening() && przyjety->state() == QAbstractSocket::UnconnectedState &&
               FOknoGraSieciowa->siecKlient->state() == QAbstractSocket::UnconnectedState;
    }
    bool CzyOtwarta() const {
        return FOknoGraSieciowa->siecSerwer->isListening() && przyjety->state() == QAbstractSocket::ConnectedState &&
               FOknoGraSieciowa->siecKlient->state() == QAbstractSocket::ConnectedState;
    }
};

}  // namespace

// Each row sets the menu type and the saved flag, answers with odpowiedz (0 accepts, 1 declines),
// and gives the question expected. For example, "rozgrywkowe", unsaved, answer 0 asks the
// unsaved-game question, closes, drops every connection and leaves the menu at "startowe". An
// empty menu type or "gracze" closes with no question at all.
TEST_F(OknoGlowne, CloseQuestionsByMenuAndSave) {
    const QString niezapisana = QString::fromUtf8("Bieżąca gra nie została zapisana. Czy mimo tego chcesz wyjść?");
    const QString wyjscie = QString::fromUtf8("Czy na pewno chcesz wyjść z gry?");
    struct Przypadek {
        const char* menu;
        bool czyZapisana;
        int odpowiedz;
        QString pytanie;  // empty: no question
        bool czyZamyka;
        bool czyRozlacza;
        const char* menuPotem;
    };
    const Przypadek przypadki[] = {
        {"startowe", false, 0, wyjscie, true, false, "startowe"},
        {"startowe", true, 1, wyjscie, false, false, "startowe"},
        {"rozgrywkowe", false, 0, niezapisana, true, true, "startowe"},
        {"rozgrywkowe", false, 1, niezapisana, false, false, "rozgrywkowe"},
        {"rozgrywkowe", true, 0, wyjscie, true, false, "rozgrywkowe"},
        {"rozgrywkowe", true, 1, wyjscie, false, false, "rozgrywkowe"},
        {"", false, 1, "", true, false, ""},
        {"gracze", false, 1, "", true, false, "gracze"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.menu) + (p.czyZapisana ? " saved" : " unsaved") + " answer " +
                     std::to_string(p.odpowiedz));
        KOdpowiedzi odpowiedzi(p.odpowiedz);
        KSesjaGry sesja;
        TFOknoGlowne okno(sesja, program);
        // Built after the window, because its constructor uses the network window that the main
        // window creates.
        KGraSieciowa siec;
        okno.menuTypOknaStartowego = p.menu;
        okno.rozgrywka.czyGraZapisana = p.czyZapisana;

        // FormCloseQuery is called directly, so no close event or event loop is involved.
        EXPECT_EQ(okno.FormCloseQuery(), p.czyZamyka);

        if (p.pytanie.isEmpty()) {
            EXPECT_TRUE(odpowiedzi.pokazane.empty());
        } else {
            ASSERT_EQ(odpowiedzi.pokazane.size(), 1u);
            EXPECT_EQ(odpowiedzi.pokazane[0].tekst, p.pytanie);
            EXPECT_EQ(odpowiedzi.pokazane[0].tryb, 2);
            EXPECT_EQ(odpowiedzi.pokazane[0].wlasciciel, &okno);
        }
        // In every row except the accepted unsaved game, the connections stay fully open, even
        // when the answer allows the close.
        EXPECT_EQ(p.czyRozlacza ? siec.CzyZamknieta() : siec.CzyOtwarta(), true);
        if (p.czyRozlacza) {
            EXPECT_EQ(siec.menuPrzyZamknieciuKlienta, QString("startowe"));
        }
        EXPECT_EQ(okno.menuTypOknaStartowego, p.menuPotem);
    }
}

// The first close is answered with 1 and must be refused; the second is answered with 0 and must
// end the event loop while the other top-level widget pomoc is still visible.
TEST_F(OknoGlowne, AnAcceptedCloseEndsTheProgramEvenWithOtherWindowsOpen) {
    int odpowiedz = 1;
    ZastepczeDialogi zastepcze([&](int, const QString&, QWidget*) { return odpowiedz; });
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, program);
    QWidget pomoc;
    pomoc.show();

    bool czyPetlaTrwa = false;
    // The timers fire only once exec() runs. Nesting them lets the refused close return before the
    // accepted one is tried.
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(okno.close());  // "No": the window stays and the program goes on
        QTimer::singleShot(0, [&] {
            czyPetlaTrwa = true;
            odpowiedz = 0;
            EXPECT_TRUE(okno.close());
        });
    });
    // If nothing ends the loop within 10 s, the program exits with code 7. That makes a hang fail
    // the exec() check below instead of blocking the run.
    QTimer bezpiecznik;
    bezpiecznik.setSingleShot(true);
    QObject::connect(&bezpiecznik, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    bezpiecznik.start(10000);

    // A return of 0 means the loop ended through the accepted close rather than the timeout.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // Set only in the inner timer, so it proves the loop was still running after the refused
    // close.
    EXPECT_TRUE(czyPetlaTrwa);
    EXPECT_TRUE(pomoc.isVisible());
}

// pokazOstatniKomunikat runs the news window modally. The timer queued before the call fires
// inside that modal loop, records the owner and modality, and rejects the dialog. Afterwards the
// global pointer must be cleared and czyNowyKomunikat reset.
TEST_F(OknoGlowne, NewsWindowIsOwnedShownAndFreed) {
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, program);
    czyNowyKomunikat = true;
    QWidget* wlasciciel = nullptr;
    bool czyModalne = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FWiadomosci, nullptr);
        wlasciciel = FWiadomosci->parentWidget();
        czyModalne = FWiadomosci->isModal() && FWiadomosci->isVisible();
        FWiadomosci->reject();
    });
    // Returns only after the dialog has been rejected by the timer above.
    okno.pokazOstatniKomunikat();
    EXPECT_EQ(wlasciciel, &okno);
    EXPECT_TRUE(czyModalne);
    EXPECT_EQ(FWiadomosci, nullptr);
    EXPECT_FALSE(czyNowyKomunikat);
}
