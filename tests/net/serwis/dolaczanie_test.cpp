// The internet join against the test server: each way it ends (message, whether the client
// reported ready), the steps its progress window shows, the profile-password gate, and a
// server that goes down or hangs in the middle of it.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "BazaTestowa.h"
#include "Bazy.h"
#include "MD5.h"
#include "ModalOknoProgress.h"
#include "OdpowiedziDialogow.h"
#include "OknoUstawieniaGry.h"
#include "PlikProfili.h"
#include "Sciezki.h"
#include "UstawieniaProfilu.h"
#include "serwis/DolaczanieInternet.h"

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
    // Runs whenever the progress window shows a new step.
    std::function<void(const QString&)> poKroku;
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
        return d;
    }

    // The join, with the progress window's steps noted as the window shows them: the join
    // lets the window repaint after each step, and a zero timer runs then.
    WynikDolaczenia Dolacz(TFBazy& bazy, const KDolaczanieInternet& d) {
        return Obserwuj(ekranUstawien, [&] { return DolaczDoGryInternetowej(bazy, d); });
    }

    WynikDolaczenia Obserwuj(QWidget& wlasciciel, const std::function<WynikDolaczenia()>& dolacz) {
        QTimer obserwator;
        obserwator.setInterval(0);
        QObject::connect(&obserwator, &QTimer::timeout, [this, &wlasciciel] {
            for (auto* okno : wlasciciel.findChildren<TFModalOknoProgress*>()) {
                if (!okno->isVisible()) continue;
                const KKrok krok{okno->lTresc->text(), okno->pbProgress->value()};
                if (!kroki.empty() && kroki.back() == krok) continue;
                EXPECT_EQ(okno->lOpis->text(), "Dołączanie do gry w internecie");
                kroki.push_back(krok);
                if (poKroku) poKroku(krok.tresc);
            }
        });
        obserwator.start();
        const WynikDolaczenia wynik = dolacz();
        // The window is closed and freed whatever the join ended with.
        EXPECT_TRUE(wlasciciel.findChildren<TFModalOknoProgress*>().isEmpty());
        return wynik;
    }

    QString Ustawienia(KUstawieniaSerwisu u) { return ZapiszUstawienia(folder.path(), u); }
};

const std::vector<KKrok> krokiDoHaslaStolu{
    {"Logowanie...", 0}, {"Usuwanie poprzednich gier...", 30}, {"Sprawdzanie hasła stołu...", 40}};

}  // namespace

TEST_F(Dolaczanie, WynikiDolaczenia) {
    enum class Serwer { Dziala, Zamkniety, OdebranePrawa };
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
        {"server unreachable", Serwer::Zamkniety, "Jan", "tajne", true, "stol1", WynikDolaczenia::BrakPolaczenia,
         tekstBladSieciSerwisu, 1},
        {"privileges revoked", Serwer::OdebranePrawa, "Jan", "tajne", true, "stol1", WynikDolaczenia::BladBazy,
         tekstBladModuluMysql, 1},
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
        }
        TFBazy bazy(Ustawienia(u));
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
    EXPECT_FALSE(bazy.conRanking().isOpen());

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
    TFOknoUstawieniaGry ekran(nullptr);
    ekran.trybGracza = "klient";
    ekran.serwisHashStolu = hash;
    ekran.edHasloStolu->setText("stol2");
    TFBazy bazy(Ustawienia(UstawieniaTestowe()));
    int zgloszen = 0;
    auto dolacz = [&] { return DolaczDoGryInternetowej(bazy, ekran, &oknoGlowne, [&] { ++zgloszen; }); };

    EXPECT_EQ(Obserwuj(ekran, dolacz), WynikDolaczenia::ZleHasloStolu);
    EXPECT_EQ(komunikaty, QStringList{tekstZleHasloStolu});
    EXPECT_EQ(zgloszen, 0);
    // The screen keeps the account the login read.
    EXPECT_EQ(ekran.serwisUserUid,
              admin.Wiersze("SELECT uid FROM mybb_users WHERE username = 'Jan'").value(0).value(0));
    EXPECT_EQ(ekran.serwisUserPassword, "e3c550bb7df90196288270f0943faf21");

    ekran.edHasloStolu->setText("stol1");
    kroki.clear();
    EXPECT_EQ(Obserwuj(ekran, dolacz), WynikDolaczenia::Gotowy);
    EXPECT_EQ(zgloszen, 1);
    EXPECT_EQ(kroki.back(), (KKrok{"Dołączanie do gry...", 90}));

    ustawieniaProfilu = poprzednieUstawienia;
    sciezki = poprzednieSciezki;
}

// The join through a relay in front of the server, which fails as `awaria` says once the
// progress window shows the step.
class DolaczanieAwaria : public Dolaczanie {
protected:
    KPosrednik posrednik{UstawieniaTestowe().gniazdo};
    qint64 ms = 0;                 // how long the failing join took
    qint64 msDrugi = 0;            // and the next one, which finds the server gone
    std::size_t krokow = 0;        // the steps the failing join showed
    QStringList komunikatyAwarii;  // and its messages

    WynikDolaczenia DolaczZAwaria(const QString& krok, void (KPosrednik::*awaria)()) {
        KUstawieniaSerwisu u = UstawieniaTestowe();
        u.gniazdo.clear();
        u.host = "127.0.0.1";
        u.port = posrednik.port();
        TFBazy bazy(Ustawienia(u));
        poKroku = [this, krok, awaria](const QString& tresc) {
            if (tresc == krok) (posrednik.*awaria)();
        };
        QElapsedTimer czas;
        czas.start();
        const WynikDolaczenia wynik = Dolacz(bazy, Dane("Jan", "tajne", "stol1"));
        ms = czas.restart();
        krokow = kroki.size();
        komunikatyAwarii = komunikaty;
        poKroku = nullptr;
        EXPECT_TRUE(zgloszenia.empty());
        if (wynik == WynikDolaczenia::BladBazy) {
            // With the server still gone, the next START is told the network failed.
            komunikaty.clear();
            EXPECT_EQ(Dolacz(bazy, Dane("Jan", "tajne", "stol1")), WynikDolaczenia::BrakPolaczenia);
            EXPECT_EQ(komunikaty, QStringList{tekstBladSieciSerwisu});
            msDrugi = czas.elapsed();
        }
        return wynik;
    }
};

TEST_F(DolaczanieAwaria, SerwerPadaWTrakcie) {
    EXPECT_EQ(DolaczZAwaria("Usuwanie poprzednich gier...", &KPosrednik::Zerwij), WynikDolaczenia::BladBazy);
    EXPECT_EQ(krokow, 2u);
    EXPECT_EQ(komunikatyAwarii, QStringList{tekstBladModuluMysql});
    // A server that went away is noticed at once, not after a time-out.
    EXPECT_LT(ms, kCzasPolaczenia * 1000);
    EXPECT_LT(msDrugi, kCzasPolaczenia * 1000);
}

TEST_F(DolaczanieAwaria, SerwerZamieraWTrakcie) {
    EXPECT_EQ(DolaczZAwaria("Sprawdzanie hasła stołu...", &KPosrednik::Zamroz), WynikDolaczenia::BladBazy);
    EXPECT_EQ(krokow, 3u);
    EXPECT_EQ(komunikatyAwarii, QStringList{tekstBladModuluMysql});
    // A hung server holds the join for the read time-out, and the next one for the
    // connect time-out, no longer: not for a second time-out in a row. The upper bounds
    // leave a busy machine the rest of that second time-out as slack.
    std::cout << "a hung server ended the join after " << ms << " ms, the next after " << msDrugi << " ms\n";
    EXPECT_GE(ms, kCzasOdczytu * 1000 - 500);
    EXPECT_LT(ms, 2 * kCzasOdczytu * 1000);
    EXPECT_GE(msDrugi, kCzasPolaczenia * 1000 - 500);
    EXPECT_LT(msDrugi, 2 * kCzasPolaczenia * 1000);
}
