// TLS to the online service seen from the server's side: a fake server on loopback records
// every byte the game sends, so a test can tell whether a credential left before an
// encrypted channel to a server proven by its certificate existed.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/net/serwis/BazaTestowa.h"
#include "net/Bazy.h"
#include "common/IniFile.h"

namespace {

enum class Tls { Wlaczone, Wylaczone, Domyslne };

struct KPrzypadekTls {
    const char* opis;
    QStringList serwer;  // the fake server's mode and its certificate and key
    Tls tls;
    bool loginWyslany;  // the login went out (inside a verified channel, or in clear when TLS is off)
};

// Settings for a server on a loopback port; Domyslne leaves TLS out of the file.
QString UstawieniaTcp(const QString& folder, int port, Tls tls, const QString& login, const QString& haslo) {
    KUstawieniaSerwisu u;
    u.host = "127.0.0.1";
    u.port = port;
    u.uzytkownik = login;
    u.haslo = haslo;
    u.tls = tls != Tls::Wylaczone;
    u.plikCA = PlikTestowy("CA");
    const QString plik = ZapiszUstawienia(folder, u);
    if (tls == Tls::Domyslne) {
        IniFile ini(plik.toStdString());
        ini.DeleteKey("Serwis", "TLS");
        EXPECT_TRUE(ini.UpdateFile());
        QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner);
    }
    return plik;
}

// The log's lines while a test runs.
QStringList dziennik;
void DoDziennika(QtMsgType, const QMessageLogContext&, const QString& tekst) { dziennik << tekst; }

}  // namespace

TEST(PolaczenieTls, ZadnePoswiadczenieNiePrzedZweryfikowanymKanalem) {
    dziennik.clear();
    const QtMessageHandler poprzedni = qInstallMessageHandler(DoDziennika);
    const QString certyfikat = PlikTestowy("Certyfikat"), klucz = PlikTestowy("Klucz");
    const QString obcyCertyfikat = PlikTestowy("ObcaNazwaCertyfikat"), obcyKlucz = PlikTestowy("ObcaNazwaKlucz");
    const KPrzypadekTls tabela[] = {
        {"a certificate of the trusted authority for another name",
         {"tls", obcyCertyfikat, obcyKlucz},
         Tls::Wlaczone,
         false},
        {"the same, TLS left to its default", {"tls", obcyCertyfikat, obcyKlucz}, Tls::Domyslne, false},
        {"a server without TLS", {"bez-tls"}, Tls::Wlaczone, false},
        {"a server without TLS, TLS left to its default", {"bez-tls"}, Tls::Domyslne, false},
        // The login crosses the verified channel; the password itself, asked for, does not.
        {"the right certificate, then a clear-text login method", {"tls", certyfikat, klucz}, Tls::Wlaczone, true},
        // The operator switched TLS off: the login goes in clear, the password never.
        {"TLS switched off, then a clear-text login method", {"bez-tls"}, Tls::Wylaczone, true},
    };
    int nr = 0;
    for (const KPrzypadekTls& w : tabela) {
        SCOPED_TRACE(w.opis);
        QTemporaryDir folder;
        const QString login = QStringLiteral("gracz-%1-%2").arg(nr).arg(Unikalny("tls"));
        const QString haslo = QStringLiteral("haslo-serwisu-%1-%2").arg(nr++).arg(Unikalny("tls"));
        KFalszywySerwer serwer(w.serwer);
        ASSERT_GT(serwer.port(), 0);
        {
            TFBazy bazy(UstawieniaTcp(folder.path(), serwer.port(), w.tls, login, haslo));
            EXPECT_FALSE(bazy.Polacz());
            EXPECT_EQ(bazy.OstatniBlad(), BladSerwisu::NiezaufanySerwer);
            EXPECT_EQ(bazy.KomunikatBledu(), tekstNiezaufanySerwer);
            EXPECT_FALSE(bazy.PobierzKontoForum("Jan"));
        }
        const QByteArray zapis = serwer.Zapis();
        EXPECT_FALSE(zapis.contains(haslo.toUtf8())) << zapis.toStdString();
        EXPECT_EQ(zapis.contains(login.toUtf8()), w.loginWyslany) << zapis.toStdString();
    }
    qInstallMessageHandler(poprzedni);
    // The log says why, in plain words: no password, nothing of the login packet.
    EXPECT_FALSE(dziennik.isEmpty());
    for (const QString& linia : dziennik) {
        EXPECT_FALSE(linia.contains("haslo-serwisu")) << linia.toStdString();
        for (const QChar z : linia) EXPECT_TRUE(z.isPrint() && z != QChar::ReplacementCharacter) << linia.toStdString();
    }
}

TEST(PolaczenieTls, PrawdziwySerwerPoTcpZNazwaZCertyfikatu) {
    // The server's certificate names 127.0.0.1; the relay carries the TLS of the real server.
    KPosrednik posrednik(UstawieniaTestowe().gniazdo);
    QTemporaryDir folder;
    KUstawieniaSerwisu u = UstawieniaTestowe();
    const QString plik = UstawieniaTcp(folder.path(), posrednik.port(), Tls::Domyslne, u.uzytkownik, u.haslo);
    TFBazy bazy(plik);
    ASSERT_TRUE(bazy.Polacz()) << bazy.KomunikatBledu().toStdString();
    EXPECT_FALSE(bazy.Szyfr().isEmpty());
    const auto jan = bazy.PobierzKontoForum("Jan");
    ASSERT_TRUE(jan);
    EXPECT_EQ(jan->haslo, "e3c550bb7df90196288270f0943faf21");
}
