// The data module's statements against the test server: what each reads and changes, values
// that would break or change SQL text, the connection settings, a dropped connection.
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <iostream>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/net/serwis/BazaTestowa.h"
#include "net/Bazy.h"
#include "engine/Gracz.h"
#include "common/IniFile.h"
#include "common/MD5.h"
#include "common/Sciezki.h"
#include "net/serwis/NazwaGraczaSerwisu.h"

namespace {

// The game's MD5 digest as a QString, used for table passwords stored as hashes.
QString Skrot(const QString& tekst) { return QString::fromStdString(SkrotMD5(tekst.toStdString())); }

// Builds a player from the same type and level texts the game parses, so test tables read like the
// game's own values.
KGracz Gracz(const std::string& nazwa, const std::string& typ, const std::string& poziom) {
    KGracz g;
    g.nazwa = nazwa;
    g.typ = RodzajGraczaZTekstu(typ).value();
    g.poziom = PoziomBotaZTekstu(poziom).value();
    return g;
}

// Members build in order: the temporary folder, the administrator connection, then the game's
// TFBazy from a settings file written into that folder; they are destroyed in reverse, the game's
// connection first.
class Bazy : public ::testing::Test {
protected:
    QTemporaryDir folder;
    KAdministrator admin;
    TFBazy bazy{ZapiszUstawienia(folder.path(), UstawieniaTestowe())};

    // One row per table with this hash in insertion order; the last two columns are "1" while
    // start or ostatni_update is still NULL and "0" once set.
    QList<QStringList> Stol(const QString& hash) {
        return admin.Wiersze(
            "SELECT username, player_1, player_2, player_3, player_4, start IS NULL, "
            "ostatni_update IS NULL FROM mj_rooms WHERE hash_stolu = ? ORDER BY id",
            {hash});
    }
};

}  // namespace

// Humans keep their name at any seat and level; a bot's name ignores its own name and is built
// from seat and level, e.g. seat 3 gives b32 at adept and b33 at mistrz, seat 1 at mistrz gives
// b13, and seat 2 at losowy gives b2256.
TEST(NazwaGraczaSerwisu, CzlowiekPoNazwieBotPoMiejscuIPoziomie) {
    const struct {
        const char* nazwa;
        const char* typ;
        int nr;
        const char* poziom;
        const char* wynik;
    } tabela[] = {
        {"Jan", "czlowiek", 0, "losowy", "Jan"},   {"Jan", "czlowiek", 3, "mistrz", "Jan"},
        {"Tom Amator", "bot", 0, "amator", "b01"}, {"Ben Adept", "bot", 3, "adept", "b32"},
        {"Max Mistrz", "bot", 3, "mistrz", "b33"}, {"Ola", "bot", 1, "mistrz", "b13"},
        {"x", "bot", 2, "losowy", "b2256"},        {"x", "bot", 1, "amator", "b11"},
    };
    for (const auto& w : tabela)
        EXPECT_EQ(NazwaGraczaSerwisu(QString::fromUtf8(w.nazwa), RodzajGraczaZTekstu(w.typ).value(), w.nr,
                                     PoziomBotaZTekstu(w.poziom).value()),
                  QString::fromUtf8(w.wynik))
            << w.nazwa << " " << w.nr << " " << w.poziom;
}

TEST_F(Bazy, LogowanieCzytaKontoForumAPustePoBrakuKonta) {
    // The forum's digest, which the server worked out, is what the game computes.
    EXPECT_EQ(SkrotMD5("tajne"), "77f869401de682f60e0e749493ab793d");
    // The salted digest is checked against the same fixed value the server-side seed account must
    // hold, so both sides agree on the formula.
    EXPECT_EQ(SkrotMD5ZSola(SkrotMD5("tajne"), "Xy7Qw2Lp"), "e3c550bb7df90196288270f0943faf21");

    // Jan is the fixture's seed account, not one created by this test.
    const auto jan = bazy.PobierzKontoForum("Jan");
    ASSERT_TRUE(jan);
    EXPECT_EQ(jan->uid, admin.Wiersze("SELECT uid FROM mybb_users WHERE username = 'Jan'").value(0).value(0));
    EXPECT_FALSE(jan->uid.isEmpty());
    EXPECT_EQ(jan->haslo, "e3c550bb7df90196288270f0943faf21");
    EXPECT_EQ(jan->sol, "Xy7Qw2Lp");

    // An unknown login is not a failure: the result is present but every field is empty, unlike a
    // failed connection, which yields no result at all.
    const auto nikt = bazy.PobierzKontoForum(Unikalny("Nikt"));
    ASSERT_TRUE(nikt);
    EXPECT_TRUE(nikt->uid.isEmpty());
    EXPECT_TRUE(nikt->haslo.isEmpty());
    EXPECT_TRUE(nikt->sol.isEmpty());
}

TEST_F(Bazy, UsuwaTylkoOtwarteStolyGracza) {
    const QString login = Unikalny("Usuwajacy");
    const QString inny = Unikalny("Inny");
    admin.DodajStol(Unikalny("otwarty-1"), Skrot("a"), login);
    admin.DodajStol(Unikalny("otwarty-2"), Skrot("b"), login);
    // false makes a finished table, which has an end time, so the delete must leave it.
    admin.DodajStol(Unikalny("zakonczony"), Skrot("c"), login, false);
    admin.DodajStol(Unikalny("cudzy"), Skrot("d"), inny);

    ASSERT_TRUE(bazy.UsunOtwarteGry(login));

    // Ordered by id, so the survivors come back in the order they were inserted.
    const auto zostaly =
        admin.Wiersze("SELECT hash_stolu, username FROM mj_rooms WHERE username IN (?, ?) ORDER BY id", {login, inny});
    ASSERT_EQ(zostaly.size(), 2);
    EXPECT_EQ(zostaly[0], QStringList({Unikalny("zakonczony"), login}));
    EXPECT_EQ(zostaly[1], QStringList({Unikalny("cudzy"), inny}));
}

TEST_F(Bazy, HasloStoluPoHashuAPustePoBrakuStolu) {
    const QString hash = Unikalny("stol");
    admin.DodajStol(hash, Skrot("stol1"), Unikalny("Gospodarz"));
    // The stored hash comes back exactly as the administrator wrote it.
    EXPECT_EQ(bazy.PobierzHasloStolu(hash), QString("90a9177ac1f888be6643efb3c380863e"));
    const auto brak = bazy.PobierzHasloStolu(Unikalny("nieznany"));
    // As with accounts, an unknown hash gives an empty but present result.
    ASSERT_TRUE(brak);
    EXPECT_TRUE(brak->isEmpty());
}

TEST_F(Bazy, HasloStoluTylkoZOtwartegoStolu) {
    // A finished table and an open one under the same hash, the finished one first.
    const QString hash = Unikalny("stol");
    // The finished row has the lower id, so a lookup that took the first row by id would return
    // the wrong password.
    admin.DodajStol(hash, Skrot("stare"), Unikalny("Gospodarz"), false);
    admin.DodajStol(hash, Skrot("nowe"), Unikalny("Gospodarz"));
    EXPECT_EQ(bazy.PobierzHasloStolu(hash), Skrot("nowe"));
    // An open table as older services wrote it, with the zero date, counts as open too.
    const QString stary = Unikalny("zero");
    // Only this administrator's session drops the strict mode, so it can write a zero date; the
    // game's connection keeps the server's global mode.
    admin.Wykonaj("SET SESSION sql_mode = ''");
    admin.Wykonaj("INSERT INTO mj_rooms (hash_stolu, haslo, koniec) VALUES (?, ?, '0000-00-00 00:00:00')",
                  {stary, Skrot("zero")});
    EXPECT_EQ(bazy.PobierzHasloStolu(stary), Skrot("zero"));
    // Only finished tables: none to join.
    const QString skonczony = Unikalny("skonczony");
    admin.DodajStol(skonczony, Skrot("x"), Unikalny("Gospodarz"), false);
    // With only finished tables under the hash, the result is empty.
    EXPECT_EQ(bazy.PobierzHasloStolu(skonczony), QString());
}

TEST_F(Bazy, SerwerTestowyPracujeWTrybieScislym) {
    // The statements and the schema hold under the strictest SQL mode the server has.
    const QString tryb = admin.Wiersze("SELECT @@GLOBAL.sql_mode").value(0).value(0);
    // Each flag is checked separately, since sql_mode is a comma-separated list whose order is not
    // fixed.
    for (const char* czesc : {"STRICT_ALL_TABLES", "NO_ZERO_DATE", "NO_ZERO_IN_DATE"})
        EXPECT_TRUE(tryb.contains(czesc)) << tryb.toStdString();
}

TEST_F(Bazy, RaportStartuZapisujeGraczyTylkoWStoleZHashem) {
    const QString hash = Unikalny("stol");
    const QString inny = Unikalny("inny");
    admin.DodajStol(hash, Skrot("x"), "Gospodarz");
    admin.DodajStol(inny, Skrot("x"), "Gospodarz");
    const std::array<KGracz, 4> gracze{Gracz("Jan", "czlowiek", "losowy"), Gracz("Ben Adept", "bot", "adept"),
                                       Gracz("Gospodarz", "czlowiek", "losowy"), Gracz("Max Mistrz", "bot", "mistrz")};

    // Seats are filled in array order: seat 0 is Jan, seat 1 the adept bot (b12), seat 2
    // Gospodarz, seat 3 the mistrz bot (b33).
    ASSERT_TRUE(bazy.WyslijDaneSerwisStart(hash, gracze));

    EXPECT_EQ(Stol(hash), QList<QStringList>({{"Gospodarz", "Jan", "b12", "Gospodarz", "b33", "0", "0"}}));
    // The other table keeps empty players and NULL times, so the update matched the hash only.
    EXPECT_EQ(Stol(inny), QList<QStringList>({{"Gospodarz", "", "", "", "", "1", "1"}}));
    const auto czasy = admin.Wiersze(
        "SELECT start = ostatni_update, ABS(TIMESTAMPDIFF(SECOND, start, NOW())) < 60 "
        "FROM mj_rooms WHERE hash_stolu = ?",
        {hash});
    // Start and last update are written with one value, and both within a minute of the server's
    // clock.
    EXPECT_EQ(czasy, QList<QStringList>({{"1", "1"}}));
}

TEST_F(Bazy, RaportStartuWTleZamykaPolaczeniePoSobie) {
    // Through a relay, whose side toward the server shows when the game lets go.
    KPosrednik posrednik(UstawieniaTestowe().gniazdo);
    QTemporaryDir inny;
    // A second settings file in its own folder, so the fixture's file pointing at the real server
    // stays intact.
    TFBazy przezPosrednika(ZapiszUstawienia(inny.path(), posrednik.Ustawienia()));
    const QString hash = Unikalny("stol");
    admin.DodajStol(hash, Skrot("x"), "Gospodarz");
    const std::array<KGracz, 4> gracze{Gracz("Jan", "czlowiek", "losowy"), Gracz("Ben Adept", "bot", "adept"),
                                       Gracz("Gospodarz", "czlowiek", "losowy"), Gracz("Max Mistrz", "bot", "mistrz")};

    // Runs in the background; Czekaj waits for it before anything is checked.
    przezPosrednika.ZglosStart(hash, gracze);
    przezPosrednika.Czekaj();

    EXPECT_EQ(Stol(hash), QList<QStringList>({{"Gospodarz", "Jan", "b12", "Gospodarz", "b33", "0", "0"}}));
    EXPECT_FALSE(przezPosrednika.CzyPolaczony());
    // The relay side may see the close a little after the game, so this polls up to 200 times 50
    // ms, about 10 seconds.
    for (int i = 0; i < 200 && posrednik.IlePolaczen() > 0; ++i) QThread::msleep(50);
    EXPECT_EQ(posrednik.IlePolaczen(), 0);
}

TEST_F(Bazy, RaportStartuStoluBezHashaNicNieRobi) {
    // Rows without a hash (none of this test's own) must keep their players.
    admin.Wykonaj("INSERT INTO mj_rooms (hash_stolu, username, player_1) VALUES ('', ?, 'ktos')",
                  {Unikalny("Gospodarz")});
    const std::array<KGracz, 4> gracze{Gracz("Jan", "czlowiek", "losowy"), Gracz("a", "bot", "amator"),
                                       Gracz("Gospodarz", "czlowiek", "losowy"), Gracz("b", "bot", "mistrz")};

    // An empty hash is refused outright with false.
    EXPECT_FALSE(bazy.WyslijDaneSerwisStart(QString(), gracze));

    EXPECT_EQ(admin.Wiersze("SELECT player_1, player_3, start IS NULL FROM mj_rooms WHERE username = ?",
                            {Unikalny("Gospodarz")}),
              QList<QStringList>({{"ktos", "", "1"}}));
    // A table of the local network does not even reach for the server.
    EXPECT_FALSE(bazy.CzyPolaczony());
}

TEST_F(Bazy, WartosciZCudzyslowamiIPolecenimiSaZwyklymTekstem) {
    const QString wrogie[] = {
        "O'Brien",
        "back\\slash\\",
        "' OR '1'='1",
        "x'; DROP TABLE mj_rooms; --",
        "\"; DELETE FROM mj_rooms; #",
        "Zażółć gęślą jaźń",
        "Łukasz \\' OR 1=1 -- ",
    };
    for (const QString& wartosc : wrogie) {
        SCOPED_TRACE(wartosc.toStdString());
        // The suffix keeps each hostile login unique to this test, e.g. "O'Brien" becomes
        // "O'Brien-" plus ten characters.
        const QString login = wartosc + Unikalny("");
        // The salt itself holds a quote and a backslash, so both the game's read and the server's
        // digest must handle them.
        const QString uid = admin.DodajKonto(login, "s'\\", "haslo");
        ASSERT_FALSE(uid.isEmpty());

        const auto konto = bazy.PobierzKontoForum(login);
        ASSERT_TRUE(konto);
        EXPECT_EQ(konto->uid, uid);
        EXPECT_EQ(konto->sol, "s'\\");
        EXPECT_EQ(konto->haslo, QString::fromStdString(SkrotMD5ZSola(SkrotMD5("haslo"), "s'\\")));
        // The text alone, without this test's suffix, names no account.
        const auto bezKonta = bazy.PobierzKontoForum(wartosc);
        ASSERT_TRUE(bezKonta);
        EXPECT_TRUE(bezKonta->uid.isEmpty());

        const QString hash = login;
        admin.DodajStol(hash, Skrot(wartosc), login);
        // A finished table of the same user under another hash, which the delete below must keep.
        admin.DodajStol(Unikalny("stoi-" + wartosc), Skrot("x"), login, false);
        EXPECT_EQ(bazy.PobierzHasloStolu(hash), Skrot(wartosc));

        const std::array<KGracz, 4> gracze{
            Gracz(wartosc.toStdString(), "czlowiek", "losowy"), Gracz("a", "bot", "amator"),
            Gracz(login.toStdString(), "czlowiek", "losowy"), Gracz("b", "bot", "mistrz")};
        ASSERT_TRUE(bazy.WyslijDaneSerwisStart(hash, gracze));
        // The hostile value sits in seat 0 and comes back unchanged, proving it was stored as
        // text.
        EXPECT_EQ(Stol(hash), QList<QStringList>({{login, wartosc, "b11", login, "b33", "0", "0"}}));

        ASSERT_TRUE(bazy.UsunOtwarteGry(login));
        EXPECT_EQ(admin.Wiersze("SELECT hash_stolu FROM mj_rooms WHERE username = ?", {login}),
                  QList<QStringList>({{Unikalny("stoi-" + wartosc)}}));
    }
    // The tables are all there, and the seed account with them.
    EXPECT_EQ(admin.Wiersze("SELECT COUNT(*) FROM mybb_users WHERE username = 'Jan'"), QList<QStringList>({{"1"}}));
    // Two tables in the schema show that none of the values dropped a table or made one.
    EXPECT_EQ(admin.Wiersze("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'helvarix'"),
              QList<QStringList>({{"2"}}));
}

TEST_F(Bazy, PolaczenieSluzyPracyIZamykaSiePoNiej) {
    ASSERT_TRUE(bazy.Polacz());
    // Polacz opens the connection explicitly; its server-side id identifies it in the process
    // list.
    const unsigned long id = bazy.IdPolaczenia();
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(bazy.PobierzKontoForum("Jan"));
    ASSERT_TRUE(bazy.PobierzHasloStolu(Unikalny("stol")));
    // An unchanged id shows both reads reused the one open connection instead of opening new ones.
    EXPECT_EQ(bazy.IdPolaczenia(), id);
    bazy.Rozlacz();
    EXPECT_FALSE(bazy.CzyPolaczony());
    // The server no longer has it.
    for (int i = 0;
         i < 200 &&
         !admin.Wiersze("SELECT 1 FROM information_schema.processlist WHERE id = ?", {qulonglong(id)}).isEmpty();
         ++i)
        QThread::msleep(50);
    EXPECT_TRUE(admin.Wiersze("SELECT 1 FROM information_schema.processlist WHERE id = ?", {qulonglong(id)}).isEmpty());
}

TEST_F(Bazy, ZerwanePolaczenieOtwieraSieZnowuRaz) {
    ASSERT_TRUE(bazy.PobierzKontoForum("Jan"));
    const unsigned long id = bazy.IdPolaczenia();
    ASSERT_NE(id, 0u);
    // The server ends the game's session from outside, so the client only learns of it on its next
    // statement.
    admin.Wykonaj("KILL CONNECTION " + QString::number(id));

    // The statement that finds the connection gone connects again and runs.
    const auto konto = bazy.PobierzKontoForum("Jan");
    ASSERT_TRUE(konto);
    EXPECT_EQ(konto->haslo, "e3c550bb7df90196288270f0943faf21");
    // A new id proves the client reconnected rather than reusing the dead session.
    EXPECT_NE(bazy.IdPolaczenia(), id);
    // The connection opened on retry keeps working for later statements too.
    EXPECT_TRUE(bazy.UsunOtwarteGry(Unikalny("Nikt")));
}

TEST_F(Bazy, PolecenieNaKtoreKlientNieCzekaNieWykonujeSiePozniej) {
    const QString login = Unikalny("Zablokowany");
    admin.DodajStol(Unikalny("stol"), Skrot("x"), login);
    // Another connection holds the row locked past the client's wait.
    KAdministrator blokujacy;
    blokujacy.Wykonaj("START TRANSACTION");
    // FOR UPDATE inside an open transaction holds a lock on the user's row, so the game's DELETE
    // must wait for it.
    EXPECT_EQ(blokujacy.Wiersze("SELECT id FROM mj_rooms WHERE username = ? FOR UPDATE", {login}).size(), 1);

    QElapsedTimer czas;
    czas.start();
    EXPECT_FALSE(bazy.UsunOtwarteGry(login));
    const qint64 ms = czas.elapsed();
    EXPECT_EQ(bazy.OstatniBlad(), BladSerwisu::BrakOdpowiedzi);
    std::cout << "the server gave the delete up after " << ms << " ms\n";
    // The client gives up after its read timeout kCzasOdczytu plus two seconds of slack, and
    // reports no answer rather than a general error.
    EXPECT_LT(ms, (kCzasOdczytu + 2) * 1000);

    // Once the lock is gone no statement of the game's is left waiting for it.
    blokujacy.Wykonaj("COMMIT");
    // Polls up to about 10 seconds for any DELETE of the game's user still listed in the process
    // list after the lock is released.
    for (int i = 0; i < 200 && !admin
                                    .Wiersze("SELECT 1 FROM information_schema.processlist WHERE user = "
                                             "'helvarix' AND info LIKE 'DELETE FROM mj_rooms%'")
                                    .isEmpty();
         ++i)
        QThread::msleep(50);
    // The row survives, so the statement the client stopped waiting for did not run once the lock
    // was gone.
    EXPECT_EQ(admin.Wiersze("SELECT COUNT(*) FROM mj_rooms WHERE username = ?", {login}), QList<QStringList>({{"1"}}));
}

TEST(PolaczenieTls, ZaufanySerwerTakObcyNie) {
    QTemporaryDir folder;
    const IniFile stan(QUORVANE_BAZA_TESTOWA);
    const struct {
        const char* opis;
        std::string ca;
        bool polaczone;
    } tabela[] = {
        {"the server's authority", stan.ReadString("Test", "CA"), true},
        {"an authority that signed nothing of the server's", stan.ReadString("Test", "ObcyCA"), false},
        {"a missing file", folder.filePath("brak.pem").toStdString(), false},
    };
    for (const auto& w : tabela) {
        SCOPED_TRACE(w.opis);
        KUstawieniaSerwisu u = UstawieniaTestowe();
        u.tls = true;
        u.plikCA = QString::fromStdString(w.ca);
        TFBazy bazy(ZapiszUstawienia(folder.path(), u));
        // Only the trusted authority connects; an unrelated authority and a missing file both
        // refuse, and then reads fail too instead of going out unencrypted.
        ASSERT_EQ(bazy.Polacz(), w.polaczone);
        if (!w.polaczone) {
            EXPECT_FALSE(bazy.PobierzKontoForum("Jan"));
            continue;
        }
        // A non-empty cipher name shows the session really is encrypted.
        EXPECT_FALSE(bazy.Szyfr().isEmpty());
        const auto jan = bazy.PobierzKontoForum("Jan");
        ASSERT_TRUE(jan);
        EXPECT_EQ(jan->haslo, "e3c550bb7df90196288270f0943faf21");
    }
}

TEST(UstawieniaSerwisu, PlikGraczaIJegoOchrona) {
    QTemporaryDir folder;
    const QString plik = folder.filePath("serwis.ini");

    // A missing file is not an error: the settings are simply unconfigured with no message.
    const auto brak = WczytajUstawieniaSerwisu(plik);
    EXPECT_FALSE(brak.ustawienia.CzySkonfigurowany());
    EXPECT_TRUE(brak.blad.isEmpty());

    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Serwis]\nHost=db.example.org\nPort=3307\nHaslo=sekret\n");
    f.close();
    QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner);
    const auto dobry = WczytajUstawieniaSerwisu(plik);
    EXPECT_TRUE(dobry.blad.isEmpty());
    EXPECT_EQ(dobry.ustawienia.host, "db.example.org");
    EXPECT_EQ(dobry.ustawienia.port, 3307);
    // Keys the file leaves out fall back to defaults, here database and user both named helvarix.
    EXPECT_EQ(dobry.ustawienia.baza, "helvarix");
    EXPECT_EQ(dobry.ustawienia.uzytkownik, "helvarix");
    EXPECT_EQ(dobry.ustawienia.haslo, "sekret");
    // Over TCP the connection is encrypted unless the file says otherwise.
    EXPECT_TRUE(dobry.ustawienia.tls);
    EXPECT_EQ(dobry.ustawienia.PlikCA(), "/etc/ssl/certs/ca-certificates.crt");

    // A file that others may write could send the player's login anywhere; one that others
    // may read gives them the service's password.
    const struct {
        QFile::Permission prawa;
        const char* powod;
    } odrzucone[] = {
        {QFile::WriteGroup, "mogą go zmieniać inni użytkownicy"},
        {QFile::WriteOther, "mogą go zmieniać inni użytkownicy"},
        {QFile::ReadOther, "mogą go czytać inni użytkownicy, a zawiera hasło serwisu"},
    };
    for (const auto& w : odrzucone) {
        // Each round adds exactly one extra permission on top of owner read and write, so each
        // message is tied to that one bit.
        QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner | w.prawa);
        const auto odrzucony = WczytajUstawieniaSerwisu(plik);
        EXPECT_FALSE(odrzucony.ustawienia.CzySkonfigurowany());
        // A refused file yields not even its password, so nothing from it is used.
        EXPECT_TRUE(odrzucony.ustawienia.haslo.isEmpty());
        EXPECT_EQ(odrzucony.blad, QString::fromUtf8(w.powod));
    }

    // A unix socket stays on the machine: no TLS unless asked.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Serwis]\nGniazdo=/run/mysqld/mysqld.sock\n");
    f.close();
    QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(WczytajUstawieniaSerwisu(plik).ustawienia.tls);
}

TEST(UstawieniaSerwisu, PlikWFolderzeDanychGracza) {
    // The global paths are saved and restored at the end so later tests see the original paths.
    const KSciezki poprzednie = sciezki;
    sciezki = KSciezki{};
    // With no paths set there is no default file, and reading the empty name gives unconfigured
    // settings.
    EXPECT_EQ(DomyslnyPlikUstawienSerwisu(), "");
    EXPECT_FALSE(WczytajUstawieniaSerwisu(DomyslnyPlikUstawienSerwisu()).ustawienia.CzySkonfigurowany());
    sciezki = UstalSciezki("/home/ala/.local/share", "/opt/quorvane");
    // The settings file lives under the data folder, e.g. base /home/ala/.local/share gives
    // Quorvane/dane/serwis.ini beneath it.
    EXPECT_EQ(DomyslnyPlikUstawienSerwisu(), "/home/ala/.local/share/Quorvane/dane/serwis.ini");
    sciezki = poprzednie;
}

TEST(UstawieniaSerwisu, BezUstawienNieMaPolaczenia) {
    QTemporaryDir folder;
    // The file is never written, so the folder holds no settings and every call below fails
    // without reaching any server.
    TFBazy bazy(folder.filePath("serwis.ini"));
    EXPECT_FALSE(bazy.Polacz());
    EXPECT_FALSE(bazy.PobierzKontoForum("Jan"));
    EXPECT_FALSE(bazy.UsunOtwarteGry("Jan"));
    EXPECT_FALSE(bazy.PobierzHasloStolu("x"));
}
