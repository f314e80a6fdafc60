// The internet join against the test server: each way it ends (message, whether the client
// reported ready), the steps its progress window shows, the profile-password gate, and a
// server that goes down or hangs in the middle of it.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

#include "tests/net/serwis/BazaTestowa.h"
#include "net/Bazy.h"
#include "common/MD5.h"
#include "app/ModalOknoProgress.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoUstawieniaGry.h"
#include "app/PlikProfili.h"
#include "common/Sciezki.h"
#include "app/SesjaGry.h"
#include "app/UstawieniaProfilu.h"
#include "app/siec/DolaczanieInternet.h"

namespace {

QString Skrot(const QString& tekst) { return QString::fromStdString(SkrotMD5(tekst.toStdString())); }

struct KKrok {
    QString tresc;
    int pozycja;
    bool operator==(const KKrok&) const = default;
};

void PrintTo(const KKrok& k, std::ostream* os) { *os << k.tresc.toStdString() << " " << k.pozycja; }

class Dolaczanie : public ::testing::Test {
protected:
    QTemporaryDir folder;
    KAdministrator admin;
    QWidget oknoGlowne;
    QWidget ekranUstawien;
    QStringList komunikaty;
    QList<QWidget*> wlascicieleKomunikatow;
    std::vector<KKontoSerwisu> zgloszenia;
    std::vector<KKrok> kroki;
    ZastepczeDialogi dialogi{[this](int, const QString& tekst, QWidget* wlasciciel) {
        komunikaty << tekst;
        wlascicieleKomunikatow << wlasciciel;
        return 0;
    }};
    const QString hash = Unikalny("stol");

    void SetUp() override { admin.DodajStol(hash, Skrot("stol1"), Unikalny("Gospodarz")); }

    KDolaczanieInternet Dane(const QString& login, const QString& hasloForum, const QString& hasloStolu) {
        KDolaczanieInternet d;
        d.login = login;
        d.hasloGracza = Skrot(hasloForum);
        d.hashStolu = hash;
        d.hasloStolu = hasloStolu;
        d.oknoGlowne = &oknoGlowne;
        d.ekranUstawien = &ekranUstawien;
        d.zglosGotowosc = [this](const KKontoSerwisu& konto) { zgloszenia.push_back(konto); };
        d.krokPokazany = [this](const QString&) { NotujKrok(ekranUstawien); };
        return d;
    }

    // The step the progress window shows now.
    void NotujKrok(QWidget& wlasciciel) {
        for (auto* okno : wlasciciel.findChildren<TFModalOknoProgress*>()) {
            if (!okno->isVisible()) continue;
            EXPECT_EQ(okno->lOpis->text(), "Dołączanie do gry w internecie");
            kroki.push_back({okno->lTresc->text(), okno->pbProgress->value()});
        }
    }

    // The join to its end, with the progress window's steps noted as the window shows them.
    // The window's thread is free while the server is asked: a 10 ms timer counts its turns.
    WynikDolaczenia Dolacz(TFBazy& bazy, const KDolaczanieInternet& d) {
        return Obserwuj(ekranUstawien, [&](auto koniec) { DolaczDoGryInternetowej(bazy, d, koniec); });
    }

    using Koniec = std::function<void(WynikDolaczenia)>;
    WynikDolaczenia Obserwuj(QWidget& wlasciciel, const std::function<void(Koniec)>& dolacz) {
        QTimer obserwator;
        obserwator.setInterval(10);
        QObject::connect(&obserwator, &QTimer::timeout, [this] { ++tykniec; });
        obserwator.start();
        std::optional<WynikDolaczenia> wynik;
        QEventLoop petla;
        QTimer straz;  // only a join that never ends reaches it
        straz.setSingleShot(true);
        QObject::connect(&straz, &QTimer::timeout, &petla, &QEventLoop::quit);
        straz.start(120000);
        dolacz([&](WynikDolaczenia w) {
            wynik = w;
            petla.quit();
        });
        if (!wynik) petla.exec();
        EXPECT_TRUE(wynik) << "the join did not end";
        // The window is closed and freed whatever the join ended with.
        EXPECT_TRUE(wlasciciel.findChildren<TFModalOknoProgress*>().isEmpty());
        return wynik.value_or(WynikDolaczenia::Trwa);
    }
    int tykniec = 0;  // the timer's runs on the window's thread during the joins

    QString Ustawienia(KUstawieniaSerwisu u) { return ZapiszUstawienia(folder.path(), u); }
};

const std::vector<KKrok> krokiDoHaslaStolu{
    {"Logowanie...", 0}, {"Usuwanie poprzednich gier...", 30}, {"Sprawdzanie hasła stołu...", 40}};

}  // namespace

TEST_F(Dolaczanie, WynikiDolaczenia) {
    enum class Serwer { Dziala, Zamkniety, OdebranePrawa, Zablokowane, ZmienioneHaslo, CzytelnyPlik, BezPliku };
    const QString odrzuconyPlik =
        tekstUstawieniaSerwisuOdrzucone.arg("mogą go czytać inni użytkownicy, a zawiera hasło serwisu");
    const struct {
        const char* opis;
        Serwer serwer;
        QString login;
        QString hasloForum;
        bool znanyHash;
        QString hasloStolu;
        WynikDolaczenia wynik;
        QString komunikat;
        std::size_t krokow;
    } tabela[] = {
        {"server unreachable", Serwer::Zamkniety, "Jan", "tajne", true, "stol1", WynikDolaczenia::BladSerwisu,
         tekstBladSieciSerwisu, 1},
        {"privileges revoked", Serwer::OdebranePrawa, "Jan", "tajne", true, "stol1", WynikDolaczenia::BladSerwisu,
         tekstBladModuluMysql, 1},
        {"the game's account locked", Serwer::Zablokowane, "Jan", "tajne", true, "stol1", WynikDolaczenia::BladSerwisu,
         tekstKontoSerwisuOdrzucone, 1},
        {"the game's account password changed", Serwer::ZmienioneHaslo, "Jan", "tajne", true, "stol1",
         WynikDolaczenia::BladSerwisu, tekstKontoSerwisuOdrzucone, 1},
        {"settings others may read", Serwer::CzytelnyPlik, "Jan", "tajne", true, "stol1", WynikDolaczenia::BladSerwisu,
         odrzuconyPlik, 1},
        {"no settings", Serwer::BezPliku, "Jan", "tajne", true, "stol1", WynikDolaczenia::BladSerwisu,
         tekstBrakUstawienSerwisu, 1},
        {"no such login", Serwer::Dziala, Unikalny("Nikt"), "tajne", true, "stol1", WynikDolaczenia::ZlyLogin,
         tekstZlyLoginSerwisu, 1},
        {"no such login, empty password", Serwer::Dziala, Unikalny("Nikt"), "", true, "stol1",
         WynikDolaczenia::ZlyLogin, tekstZlyLoginSerwisu, 1},
        {"wrong password", Serwer::Dziala, "Jan", "Tajne", true, "stol1", WynikDolaczenia::ZlyLogin,
         tekstZlyLoginSerwisu, 1},
        {"unknown hash", Serwer::Dziala, "Jan", "tajne", false, "stol1", WynikDolaczenia::ZleHasloStolu,
         tekstZleHasloStolu, 3},
        {"unknown hash, no table password", Serwer::Dziala, "Jan", "tajne", false, "", WynikDolaczenia::ZleHasloStolu,
         tekstZleHasloStolu, 3},
        {"wrong table password", Serwer::Dziala, "Jan", "tajne", true, "stol2", WynikDolaczenia::ZleHasloStolu,
         tekstZleHasloStolu, 3},
        {"everything right", Serwer::Dziala, "Jan", "tajne", true, "stol1", WynikDolaczenia::Gotowy, {}, 4},
    };
    const QString uidJana = admin.Wiersze("SELECT uid FROM mybb_users WHERE username = 'Jan'").value(0).value(0);
    for (const auto& w : tabela) {
        SCOPED_TRACE(w.opis);
        komunikaty.clear();
        wlascicieleKomunikatow.clear();
        zgloszenia.clear();
        kroki.clear();
        KUstawieniaSerwisu u = UstawieniaTestowe();
        if (w.serwer == Serwer::Zamkniety) {
            u.gniazdo.clear();
            u.host = "127.0.0.1";
            u.port = WolnyPort();
        } else if (w.serwer == Serwer::OdebranePrawa) {
            u.uzytkownik = "helvarix_odebrane";
        } else if (w.serwer == Serwer::Zablokowane) {
            u.uzytkownik = "helvarix_zablokowane";
        } else if (w.serwer == Serwer::ZmienioneHaslo) {
            u.haslo += "x";
        }
        const QString plik = Ustawienia(u);
        if (w.serwer == Serwer::CzytelnyPlik)
            QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        if (w.serwer == Serwer::BezPliku) QFile::remove(plik);
        TFBazy bazy(plik);
        KDolaczanieInternet d = Dane(w.login, w.hasloForum, w.hasloStolu);
        if (!w.znanyHash) d.hashStolu = Unikalny("nieznany");

        EXPECT_EQ(Dolacz(bazy, d), w.wynik);

        const bool gotowy = w.wynik == WynikDolaczenia::Gotowy;
        EXPECT_EQ(komunikaty, gotowy ? QStringList() : QStringList{w.komunikat});
        for (QWidget* wlasciciel : wlascicieleKomunikatow) EXPECT_EQ(wlasciciel, &oknoGlowne);
        std::vector<KKrok> oczekiwane = krokiDoHaslaStolu;
        oczekiwane.push_back({"Dołączanie do gry...", 90});
        oczekiwane.resize(w.krokow);
        EXPECT_EQ(kroki, oczekiwane);
        ASSERT_EQ(zgloszenia.size(), gotowy ? 1u : 0u);
        if (gotowy) {
            // The client reports ready under the login it typed, with the account's digest
            // for the chat page.
            EXPECT_EQ(zgloszenia[0].login, w.login);
            EXPECT_EQ(zgloszenia[0].uid, uidJana);
            EXPECT_EQ(zgloszenia[0].haslo, "e3c550bb7df90196288270f0943faf21");
            EXPECT_EQ(KluczChatu(zgloszenia[0]), "5a18f41ef4c35a3265a5df0f4cd53cda");
        }
    }
}

TEST_F(Dolaczanie, UsuwaOtwarteStolyGraczaPrzedSprawdzeniemHasla) {
    const QString login = Unikalny("Ola");
    admin.DodajKonto(login, "sol", "haslo");
    admin.DodajStol(Unikalny("stary"), Skrot("x"), login);
    admin.DodajStol(Unikalny("skonczony"), Skrot("x"), login, false);
    TFBazy bazy(Ustawienia(UstawieniaTestowe()));

    // Even a wrong table password comes after the delete.
    EXPECT_EQ(Dolacz(bazy, Dane(login, "haslo", "zle")), WynikDolaczenia::ZleHasloStolu);

    EXPECT_EQ(admin.Wiersze("SELECT hash_stolu FROM mj_rooms WHERE username = ?", {login}),
              QList<QStringList>({{Unikalny("skonczony")}}));
    EXPECT_EQ(admin.Wiersze("SELECT COUNT(*) FROM mj_rooms WHERE hash_stolu = ?", {hash}), QList<QStringList>({{"1"}}));
}

TEST_F(Dolaczanie, BramkaHaslaProfiluPytaRazNaUruchomienie) {
    const QString plikProfili = folder.filePath("profiles.xml");
    ASSERT_EQ(DodajProfil(plikProfili, UstawieniaNowegoProfilu("Ala", "Jan", Skrot("tajne"), Skrot("profil"))),
              WynikZmiany::Zapisano);
    KUstawieniaProfilu ustawienia;
    ustawienia.setWybranyProfil = "Ala";
    int pytan = 0;
    QString odpowiedz = "zle";
    ZastepczeDialogi zPytaniem(
        [this](int, const QString& tekst, QWidget*) {
            komunikaty << tekst;
            return 0;
        },
        [&](int, const QString&, const QString&, int, int, QWidget*) {
            ++pytan;
            return odpowiedz;
        });
    TFBazy bazy(Ustawienia(UstawieniaTestowe()));
    KDolaczanieInternet d = Dane("Jan", "tajne", "stol1");
    d.hasloProfilu = [&] { return BramkaHaslaProfilu(ustawienia, plikProfili, &oknoGlowne); };

    EXPECT_EQ(Dolacz(bazy, d), WynikDolaczenia::ZleHasloProfilu);
    EXPECT_EQ(komunikaty, QStringList{"Nieprawidłowe hasło profilu."});
    EXPECT_TRUE(kroki.empty());
    EXPECT_FALSE(bazy.CzyPolaczony());

    odpowiedz = "profil";
    komunikaty.clear();
    EXPECT_EQ(Dolacz(bazy, d), WynikDolaczenia::Gotowy);
    EXPECT_EQ(Dolacz(bazy, d), WynikDolaczenia::Gotowy);
    EXPECT_EQ(pytan, 2);
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_EQ(zgloszenia.size(), 2u);
}

TEST_F(Dolaczanie, ZEkranuUstawienGry) {
    const KSciezki poprzednieSciezki = sciezki;
    const KUstawieniaProfilu poprzednieUstawienia = ustawieniaProfilu;
    sciezki.plikProfili = folder.filePath("profiles.xml").toStdString();
    ASSERT_EQ(
        DodajProfil(folder.filePath("profiles.xml"), UstawieniaNowegoProfilu("Ala", "Jan", Skrot("tajne"), Skrot(""))),
        WynikZmiany::Zapisano);
    ustawieniaProfilu = KUstawieniaProfilu{};
    ustawieniaProfilu.setWybranyProfil = "Ala";
    ustawieniaProfilu.setLoginGracza = "Jan";
    ustawieniaProfilu.setHasloGracza = Skrot("tajne");
    KSesjaGry sesja;
    TFOknoUstawieniaGry ekran(sesja, nullptr);
    ekran.trybGracza = "klient";
    ekran.serwisHashStolu = hash;
    ekran.edHasloStolu->setText("stol2");
    TFBazy bazy(Ustawienia(UstawieniaTestowe()));
    int zgloszen = 0;
    auto dolacz = [&](Koniec koniec) {
        DolaczDoGryInternetowej(
            bazy, ekran, &oknoGlowne, [&] { ++zgloszen; }, koniec);
    };

    EXPECT_EQ(Obserwuj(ekran, dolacz), WynikDolaczenia::ZleHasloStolu);
    EXPECT_EQ(komunikaty, QStringList{tekstZleHasloStolu});
    EXPECT_EQ(zgloszen, 0);
    // The screen keeps the account the login read.
    EXPECT_EQ(ekran.serwisUserUid,
              admin.Wiersze("SELECT uid FROM mybb_users WHERE username = 'Jan'").value(0).value(0));
    EXPECT_EQ(ekran.serwisUserPassword, "e3c550bb7df90196288270f0943faf21");

    ekran.edHasloStolu->setText("stol1");
    EXPECT_EQ(Obserwuj(ekran, dolacz), WynikDolaczenia::Gotowy);
    EXPECT_EQ(zgloszen, 1);

    ustawieniaProfilu = poprzednieUstawienia;
    sciezki = poprzednieSciezki;
}

// The join through a relay in front of the server, which fails as `awaria` says once the
// progress window shows the step.
class DolaczanieAwaria : public Dolaczanie {
protected:
    KPosrednik posrednik{UstawieniaTestowe().gniazdo};
    qint64 ms = 0;                 // how long the failing join took
    qint64 msDrugi = 0;            // and the next one, which finds the server still failing
    std::size_t krokow = 0;        // the steps the failing join showed
    QStringList komunikatyAwarii;  // and its messages
    QStringList komunikatyDrugie;  // the next join's
    int tykniecAwarii = 0;         // the window thread's timer runs during the failing join

    // The relay fails when the statement reaches it: drops (zamroz false) or hangs.
    WynikDolaczenia DolaczZAwaria(const QByteArray& polecenie, bool zamroz) {
        TFBazy bazy(Ustawienia(posrednik.Ustawienia()));
        posrednik.AwariaPrzy(polecenie, zamroz);
        QElapsedTimer czas;
        czas.start();
        tykniec = 0;
        const WynikDolaczenia wynik = Dolacz(bazy, Dane("Jan", "tajne", "stol1"));
        ms = czas.restart();
        tykniecAwarii = tykniec;
        krokow = kroki.size();
        komunikatyAwarii = komunikaty;
        EXPECT_TRUE(zgloszenia.empty());
        komunikaty.clear();
        EXPECT_EQ(Dolacz(bazy, Dane("Jan", "tajne", "stol1")), WynikDolaczenia::BladSerwisu);
        komunikatyDrugie = komunikaty;
        msDrugi = czas.elapsed();
        return wynik;
    }
};

TEST_F(DolaczanieAwaria, SerwerPadaWTrakcie) {
    EXPECT_EQ(DolaczZAwaria("DELETE FROM mj_rooms", false), WynikDolaczenia::BladSerwisu);
    EXPECT_EQ(krokow, 2u);
    // The statement found the connection gone, tried once more and found no server.
    EXPECT_EQ(komunikatyAwarii, QStringList{tekstBladSieciSerwisu});
    EXPECT_EQ(komunikatyDrugie, QStringList{tekstBladSieciSerwisu});
    // A server that went away is noticed at once, not after a time-out.
    EXPECT_LT(ms, kCzasPolaczenia * 1000);
    EXPECT_LT(msDrugi, kCzasPolaczenia * 1000);
}

TEST_F(DolaczanieAwaria, SerwerZamieraWTrakcieAOknoDziala) {
    EXPECT_EQ(DolaczZAwaria("SELECT haslo FROM mj_rooms", true), WynikDolaczenia::BladSerwisu);
    EXPECT_EQ(krokow, 3u);
    EXPECT_EQ(komunikatyAwarii, QStringList{tekstBrakOdpowiedziSerwisu});
    EXPECT_EQ(komunikatyDrugie, QStringList{tekstBrakOdpowiedziSerwisu});
    // A hung server holds the join for the read time-out, and the next one for the
    // connect time-out, no longer: not for a second time-out in a row. The upper bounds
    // leave a busy machine the rest of that second time-out as slack.
    std::cout << "a hung server ended the join after " << ms << " ms, the next after " << msDrugi << " ms; the "
              << "window's thread ran its timer " << tykniecAwarii << " times meanwhile\n";
    EXPECT_GE(ms, kCzasOdczytu * 1000 - 500);
    EXPECT_LT(ms, 2 * kCzasOdczytu * 1000);
    EXPECT_GE(msDrugi, kCzasPolaczenia * 1000 - 500);
    EXPECT_LT(msDrugi, 2 * kCzasPolaczenia * 1000);
    // Meanwhile the window's thread went on: a thread blocked in the driver would have run
    // the timer once per step.
    EXPECT_GT(tykniecAwarii, 50);
}

TEST_F(DolaczanieAwaria, ZamykaPolaczeniePoDolaczeniu) {
    TFBazy bazy(Ustawienia(posrednik.Ustawienia()));
    EXPECT_EQ(Dolacz(bazy, Dane("Jan", "tajne", "stol1")), WynikDolaczenia::Gotowy);
    EXPECT_EQ(Dolacz(bazy, Dane("Jan", "tajne", "stol2")), WynikDolaczenia::ZleHasloStolu);
    // The server's side of the relay saw the game leave after each join.
    bazy.Czekaj();
    for (int i = 0; i < 200 && posrednik.IlePolaczen() > 0; ++i) QThread::msleep(50);
    EXPECT_EQ(posrednik.IlePolaczen(), 0);
    EXPECT_FALSE(bazy.CzyPolaczony());
}
