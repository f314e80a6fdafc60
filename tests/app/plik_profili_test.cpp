// The profiles file: defaults, matching, single-element writes, and that a file which fails
// to load is never written over.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "tests/app/PlikiTestowe.h"
#include "app/PlikProfili.h"

namespace {

// A "gracz" element with these texts under the standard element names.
QByteArray Profil(const QStringList& teksty) {
    QByteArray xml = "<gracz>";
    for (int nr = 0; nr < teksty.size(); ++nr) {
        const QByteArray nazwa = NazwaUstawieniaGracza(nr).toUtf8();
        xml += "<" + nazwa + ">" + teksty[nr].toUtf8() + "</" + nazwa + ">\n";
    }
    return xml + "</gracz>\n";
}

QByteArray Plik(const QList<QByteArray>& profile) {
    QByteArray xml = "<?xml version=\"1.0\"?>\n<gracze>\n";
    for (const QByteArray& p : profile) xml += p;
    return xml + "</gracze>\n";
}

QStringList Pelny(const QString& nazwa, const QString& ilePartii = "3") {
    QStringList t = UstawieniaNowegoProfilu(nazwa, "login_" + nazwa, "h1", "h2");
    t[usIlePartii] = ilePartii;
    t[usStylKamieni] = "dziecięcy";
    return t;
}

class PlikProfili : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString plik = folder.filePath("dane/profiles.xml");

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder.filePath("dane"))); }
};

TEST(UstawieniaGracza, NamesAndDefaultsComeInOrder) {
    const struct {
        int nr;
        const char* nazwa;
        const char* domyslna;
    } tabela[] = {
        {0, "nazwa", "nowy"},
        {1, "ipHosta", ""},
        {2, "typMahjonga", "chinski"},
        {3, "czasRuchu", "15"},
        {4, "ilePartii", "4"},
        {5, "bot1Poziom", "amator"},
        {6, "bot2Poziom", "amator"},
        {7, "bot3Poziom", "amator"},
        {8, "stylGraficzny", "domyślny"},
        {9, "stylKamieni", "uproszczony"},
        {10, "kolorStolu", "zielony"},
        {11, "kolorKamieni", "czerwony"},
        {12, "poleGry", "w ramce"},
        {13, "widok", "3D"},
        {14, "loginGracza", ""},
        {15, "hasloGracza", ""},
        {16, "hasloStolu", ""},
        {17, "rodzajRozgrywki", "0"},
        {18, "hasloProfilu", ""},
        {-1, "", ""},
        {19, "", ""},
    };
    for (const auto& w : tabela) {
        EXPECT_EQ(NazwaUstawieniaGracza(w.nr), QString::fromUtf8(w.nazwa)) << w.nr;
        EXPECT_EQ(DomyslneUstawienieGracza(w.nr), QString::fromUtf8(w.domyslna)) << w.nr;
    }
}

TEST_F(PlikProfili, ReadingMatchesTheNameExactlyAndTheFirstProfileWins) {
    QStringList krotki = {"Krótki", "10.0.0.1", "riichi"};
    QStringList pusty = Pelny("Pusty");
    pusty[usIlePartii] = "";
    Zapisz(plik, Plik({Profil(Pelny("Ala", "2")), Profil(Pelny("Ala", "1")), Profil(krotki), Profil(pusty)}));

    const struct {
        const char* nazwa;
        int nr;
        const char* oczekiwane;
    } tabela[] = {
        {"Ala", usIlePartii, "2"},            // the first of two profiles of that name
        {"Ala", usStylKamieni, "dziecięcy"},  // Polish text as written
        {"Ala", usLoginGracza, "login_Ala"},
        {"ala", usIlePartii, "4"},  // names match case-sensitively
        {"Ala ", usIlePartii, "4"},
        {"Krótki", usTypMahjonga, "riichi"},
        {"Krótki", usKolorStolu, "zielony"},  // too few settings: the default
        {"Pusty", usIlePartii, "4"},          // empty element: the default
        {"Nikt", usBot1Poziom, "amator"},
        {"Nikt", usHasloProfilu, ""},
        {"Ala", 19, ""},
        {"Ala", -1, ""},
    };
    for (const auto& w : tabela)
        EXPECT_EQ(XMLPobierzUstawienieGracza(plik, QString::fromUtf8(w.nazwa), w.nr), QString::fromUtf8(w.oczekiwane))
            << w.nazwa << " " << w.nr;
}

TEST_F(PlikProfili, ACommentDoesNotShiftThePositions) {
    QByteArray profil = Profil(Pelny("Ola"));
    profil.replace("<ipHosta>", "<!-- edited by hand --><ipHosta>");
    Zapisz(plik, Plik({profil}));
    EXPECT_EQ(XMLPobierzUstawienieGracza(plik, "Ola", usIlePartii), "3");
    ASSERT_EQ(XMLPobierzUstawienieGracza(plik, "Ola", usTypMahjonga), "chinski");
    ASSERT_EQ(XMLZmienUstawienieGracza(plik, "Ola", usWidok, "2D"), WynikZmiany::Zapisano);
    EXPECT_EQ(WczytajListeProfili(plik)->front().at(usWidok), "2D");
}

TEST_F(PlikProfili, AMissingOrDamagedFileGivesTheDefaults) {
    EXPECT_EQ(XMLPobierzUstawienieGracza(plik, "Ala", usCzasRuchu), "15");
    EXPECT_FALSE(WczytajListeProfili(plik).has_value());
    for (const QByteArray& tresc :
         {QByteArray("<gracze><gracz><nazwa>Ala</nazwa>"), QByteArray("<inne/>"), QByteArray("")}) {
        Zapisz(plik, tresc);
        EXPECT_EQ(XMLPobierzUstawienieGracza(plik, "Ala", usCzasRuchu), "15") << tresc.constData();
        EXPECT_FALSE(WczytajListeProfili(plik).has_value()) << tresc.constData();
    }
}

TEST_F(PlikProfili, TheListKeepsTheOrderOfTheFile) {
    Zapisz(plik, Plik({Profil(Pelny("Ala")), Profil({"Krótki", "1.2.3.4"}), Profil(Pelny("Bożena"))}));
    const auto lista = WczytajListeProfili(plik);
    ASSERT_TRUE(lista.has_value());
    ASSERT_EQ(lista->size(), 3u);
    EXPECT_EQ(lista->at(0), Pelny("Ala"));
    EXPECT_EQ(lista->at(1), QStringList({"Krótki", "1.2.3.4"}));
    EXPECT_EQ(lista->at(2).front(), "Bożena");
    EXPECT_TRUE(CzyIstniejeGracz(*lista, "Bożena"));
    EXPECT_FALSE(CzyIstniejeGracz(*lista, "bożena"));
    EXPECT_FALSE(CzyIstniejeGracz(*lista, "Al"));
    EXPECT_FALSE(CzyIstniejeGracz({}, "Ala"));
}

TEST_F(PlikProfili, AWriteChangesOneElementOfTheFirstProfileOfTheName) {
    Zapisz(plik, Plik({Profil(Pelny("Ala")), Profil(Pelny("Ola")), Profil(Pelny("Ala"))}));
    const KListaProfili przed = *WczytajListeProfili(plik);

    ASSERT_EQ(XMLZmienUstawienieGracza(plik, "Ala", usPoleGry, "powiększone"), WynikZmiany::Zapisano);

    KListaProfili oczekiwane = przed;
    oczekiwane[0][usPoleGry] = "powiększone";
    EXPECT_EQ(*WczytajListeProfili(plik), oczekiwane);
    const QByteArray tresc = Czytaj(plik);
    EXPECT_TRUE(tresc.startsWith("<?xml version=\"1.0\"?>")) << tresc.left(60).constData();
    EXPECT_FALSE(tresc.contains("encoding"));
    EXPECT_TRUE(tresc.contains("<poleGry>powiększone</poleGry>"));
    EXPECT_TRUE(tresc.contains("<stylKamieni>dziecięcy</stylKamieni>"));
    EXPECT_EQ(std::filesystem::status(plik.toStdString()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(PlikProfili, AWriteWithoutTheProfileOrToADamagedFileLeavesTheFile) {
    const QList<QByteArray> tresci = {Plik({Profil(Pelny("Ala"))}), "<gracze><gracz><nazwa>Ala</nazwa>",
                                      "<?xml version=\"1.0\"?><gracze><gracz>bez zamkniecia"};
    const WynikZmiany oczekiwane[] = {WynikZmiany::BrakProfilu, WynikZmiany::BladWczytania, WynikZmiany::BladWczytania};
    for (int i = 0; i < tresci.size(); ++i) {
        Zapisz(plik, tresci[i]);
        EXPECT_EQ(XMLZmienUstawienieGracza(plik, "Nikt", usWidok, "2D"), oczekiwane[i]) << i;
        EXPECT_EQ(XMLZmienUstawienieGracza(plik, "Ala", usWidok, "2D"),
                  i == 0 ? WynikZmiany::Zapisano : WynikZmiany::BladWczytania)
            << i;
        if (i > 0) {
            EXPECT_EQ(Czytaj(plik), tresci[i]) << i;
        }
        EXPECT_EQ(UsunProfil(plik, "Nikt"), oczekiwane[i]) << i;
        EXPECT_EQ(DodajProfil(plik, UstawieniaNowegoProfilu("Ela", "", "", "")),
                  i == 0 ? WynikZmiany::Zapisano : WynikZmiany::BladWczytania)
            << i;
        if (i > 0) {
            EXPECT_EQ(Czytaj(plik), tresci[i]) << i;
        }
    }
}

TEST_F(PlikProfili, AWriteWithoutTheProfileLeavesTheFileByteForByte) {
    const QByteArray tresc = Plik({Profil(Pelny("Ala"))});
    Zapisz(plik, tresc);
    EXPECT_EQ(XMLZmienUstawienieGracza(plik, "ala", usWidok, "2D"), WynikZmiany::BrakProfilu);
    EXPECT_EQ(UsunProfil(plik, "ala"), WynikZmiany::BrakProfilu);
    EXPECT_EQ(Czytaj(plik), tresc);
}

TEST_F(PlikProfili, AWriteToAMissingFileDoesNotCreateIt) {
    EXPECT_EQ(XMLZmienUstawienieGracza(plik, "Ala", usWidok, "2D"), WynikZmiany::BladWczytania);
    EXPECT_EQ(UsunProfil(plik, "Ala"), WynikZmiany::BladWczytania);
    EXPECT_FALSE(QFile::exists(plik));
}

TEST_F(PlikProfili, AShortProfileGetsTheDefaultsOfTheMissingSettings) {
    Zapisz(plik, Plik({Profil({"Krótki", "1.2.3.4", "riichi"})}));
    ASSERT_EQ(XMLZmienUstawienieGracza(plik, "Krótki", usHasloStolu, "abc"), WynikZmiany::Zapisano);

    QStringList oczekiwane = {"Krótki", "1.2.3.4", "riichi"};
    for (int nr = 3; nr < usHasloStolu; ++nr) oczekiwane << DomyslneUstawienieGracza(nr);
    oczekiwane << "abc";
    EXPECT_EQ(WczytajListeProfili(plik)->front(), oczekiwane);
    EXPECT_TRUE(Czytaj(plik).contains("<kolorKamieni>czerwony</kolorKamieni>"));
}

TEST_F(PlikProfili, ARenamedProfileIsFoundUnderItsNewName) {
    Zapisz(plik, Plik({Profil(Pelny("Ala")), Profil(Pelny("Ola"))}));
    ASSERT_EQ(XMLZmienUstawienieGracza(plik, "Ala", usNazwa, "Łódź-2"), WynikZmiany::Zapisano);
    ASSERT_EQ(XMLZmienUstawienieGracza(plik, "Łódź-2", usLoginGracza, "nowy"), WynikZmiany::Zapisano);
    EXPECT_EQ(XMLPobierzUstawienieGracza(plik, "Łódź-2", usLoginGracza), "nowy");
    EXPECT_EQ(XMLPobierzUstawienieGracza(plik, "Ala", usLoginGracza), "");
}

TEST_F(PlikProfili, ANewProfileHas19SettingsInOrder) {
    ASSERT_FALSE(QFile::exists(plik));
    ASSERT_EQ(DodajProfil(plik, UstawieniaNowegoProfilu("Żaneta", "zan", "d1", "d2")), WynikZmiany::Zapisano);
    ASSERT_EQ(DodajProfil(plik, UstawieniaNowegoProfilu("Ala", "", "", "")), WynikZmiany::Zapisano);

    const QByteArray oczekiwany =
        "<gracz>\n"
        "  <nazwa>Żaneta</nazwa>\n  <ipHosta/>\n  <typMahjonga>chinski</typMahjonga>\n"
        "  <czasRuchu>15</czasRuchu>\n  <ilePartii>4</ilePartii>\n"
        "  <bot1Poziom>amator</bot1Poziom>\n  <bot2Poziom>amator</bot2Poziom>\n"
        "  <bot3Poziom>amator</bot3Poziom>\n  <stylGraficzny>domyślny</stylGraficzny>\n"
        "  <stylKamieni>uproszczony</stylKamieni>\n  <kolorStolu>zielony</kolorStolu>\n"
        "  <kolorKamieni>czerwony</kolorKamieni>\n  <poleGry>w ramce</poleGry>\n"
        "  <widok>3D</widok>\n  <loginGracza>zan</loginGracza>\n"
        "  <hasloGracza>d1</hasloGracza>\n  <hasloStolu/>\n"
        "  <rodzajRozgrywki>0</rodzajRozgrywki>\n  <hasloProfilu>d2</hasloProfilu>\n"
        " </gracz>";
    const QByteArray tresc = Czytaj(plik);
    EXPECT_TRUE(tresc.startsWith("<?xml version=\"1.0\"?>\n<gracze>\n <gracz>")) << tresc.constData();
    EXPECT_TRUE(tresc.contains(oczekiwany)) << tresc.constData();
    const auto lista = WczytajListeProfili(plik);
    ASSERT_EQ(lista->size(), 2u);
    EXPECT_EQ(lista->at(1).front(), "Ala");
    EXPECT_EQ(lista->at(1).size(), liczbaUstawienGracza);
}

TEST_F(PlikProfili, RemovingTakesTheFirstProfileOfTheName) {
    Zapisz(plik, Plik({Profil(Pelny("Ala", "1")), Profil(Pelny("Ola")), Profil(Pelny("Ala", "2"))}));
    ASSERT_EQ(UsunProfil(plik, "Ala"), WynikZmiany::Zapisano);
    const auto lista = WczytajListeProfili(plik);
    ASSERT_EQ(lista->size(), 2u);
    EXPECT_EQ(lista->at(0).front(), "Ola");
    EXPECT_EQ(lista->at(1).at(usIlePartii), "2");
}

// Folder permissions bind everyone but root. Run by root (as in CI), the test runs itself
// once more as the unprivileged user scripts/make-test-user makes, and takes that run's
// verdict.
TEST_F(PlikProfili, AnUnwritableFolderReportsAnErrorAndLeavesTheFile) {
    if (geteuid() == 0) {
        constexpr const char* uzytkownik = "quorvane-ci";
        if (getpwnam(uzytkownik) == nullptr)
            GTEST_SKIP() << "root writes through folder permissions, and there is no user " << uzytkownik
                         << " to run as (scripts/make-test-user makes it)";
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        const QString nazwa = QString(test.test_suite_name()) + "." + test.name();
        QProcess proces;
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start("runuser",
                     {"-u", uzytkownik, "--", QCoreApplication::applicationFilePath(), "--gtest_filter=" + nazwa});
        ASSERT_TRUE(proces.waitForFinished(-1)) << proces.errorString().toStdString();
        const QString wynik = QString::fromUtf8(proces.readAll());
        EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit) << wynik.toStdString();
        EXPECT_EQ(proces.exitCode(), 0) << wynik.toStdString();
        EXPECT_TRUE(wynik.contains("[       OK ] " + nazwa)) << wynik.toStdString();
        return;
    }
    const QByteArray tresc = Plik({Profil(Pelny("Ala"))});
    Zapisz(plik, tresc);
    QFile::setPermissions(folder.filePath("dane"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const WynikZmiany wynik = XMLZmienUstawienieGracza(plik, "Ala", usWidok, "2D");
    QFile::setPermissions(folder.filePath("dane"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(wynik, WynikZmiany::BladZapisu);
    EXPECT_EQ(Czytaj(plik), tresc);
}

// Values of blanks only, or with outer blanks, read back as they were written.
TEST_F(PlikProfili, ValuesOfBlanksOnlyReadBackUnchanged) {
    ASSERT_EQ(DodajProfil(plik, Pelny(" ")), WynikZmiany::Zapisano);
    for (const QString& wartosc : {QString(" "), QString("  \t "), QString(" a "), QString("\n")}) {
        ASSERT_EQ(XMLZmienUstawienieGracza(plik, " ", usLoginGracza, wartosc), WynikZmiany::Zapisano);
        EXPECT_EQ(XMLPobierzUstawienieGracza(plik, " ", usLoginGracza), wartosc);
        const auto lista = WczytajListeProfili(plik);
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->front()[usNazwa], " ");
        EXPECT_EQ(lista->front()[usLoginGracza], wartosc);
    }
}

// Characters XML 1.0 cannot carry are dropped where they enter; the file loads again.
TEST_F(PlikProfili, CharactersXmlCannotCarryDoNotBreakTheFile) {
    const QString zle = QString("a") + QChar(0x00) + QChar(0x08) + QChar(0x0B) + QChar(0x0C) + QChar(0x0E) +
                        QChar(0x1F) + QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xD800) + "b" + QChar(0xDC00) + "\t\n\r" +
                        QString::fromUtf8("ż😀");
    const QString czyste = QString("ab\t\n\r") + QString::fromUtf8("ż😀");
    EXPECT_EQ(BezZnakowSpozaXml(zle), czyste);
    ASSERT_EQ(DodajProfil(plik, Pelny(zle)), WynikZmiany::Zapisano);
    ASSERT_EQ(XMLZmienUstawienieGracza(plik, czyste, usIpHosta, zle), WynikZmiany::Zapisano);
    const auto lista = WczytajListeProfili(plik);
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->front()[usNazwa], czyste);
    EXPECT_EQ(lista->front()[usIpHosta], czyste);
}

// A hand-edited file with processing instructions in unusual forms is written back in a
// form that loads.
TEST_F(PlikProfili, UnusualProcessingInstructionsDoNotBreakAWrite) {
    const QByteArray tresci[] = {
        "<?xml version='1.0'?><?XML-stylesheet href='a'?><gracze>" + Profil(Pelny("Ala")) + "</gracze>",
        "<?xml version=\"1.0\"?>\n<?quorvane a ??>\n<gracze><?xml-foo?>" + Profil(Pelny("Ala")) + "</gracze>",
        "<?xml version='1.0' encoding='ISO-8859-2' standalone='yes'?><gracze>" + Profil(Pelny("Ala")) + "</gracze>",
        "<?xml version='1.0'?><!DOCTYPE gracze [<!ENTITY e 'x'>]><gracze>" + Profil(Pelny("Ala")) + "&e;</gracze>",
    };
    int wczytane = 0;
    for (const QByteArray& tresc : tresci) {
        Zapisz(plik, tresc);
        if (!WczytajListeProfili(plik)) continue;  // a file the loader refuses is never written over; tested elsewhere
        ++wczytane;
        ASSERT_EQ(XMLZmienUstawienieGracza(plik, "Ala", usWidok, "2D"), WynikZmiany::Zapisano) << tresc.constData();
        EXPECT_EQ(XMLPobierzUstawienieGracza(plik, "Ala", usWidok), "2D") << Czytaj(plik).constData();
    }
    EXPECT_EQ(wczytane, 4);
}

// The writer loads the bytes it is about to commit: a document that would not load again
// never replaces the old file.
TEST_F(PlikProfili, AWriteThatWouldNotLoadKeepsTheOldFile) {
    const QByteArray tresc = Plik({Profil(Pelny("Ala"))});
    Zapisz(plik, tresc);
    auto dokument = WczytajDokumentProfili(plik);
    ASSERT_TRUE(dokument);
    QDomElement nazwa = dokument->documentElement().firstChildElement("gracz").firstChildElement();
    nazwa.appendChild(dokument->createTextNode(QString("x") + QChar(0x01)));
    EXPECT_FALSE(ZapiszDokumentProfili(plik, *dokument));
    EXPECT_EQ(Czytaj(plik), tresc);
    EXPECT_EQ(QDir(folder.filePath("dane")).entryList(QDir::Files), QStringList{"profiles.xml"});
}

}  // namespace
