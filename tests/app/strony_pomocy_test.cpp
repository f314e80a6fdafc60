// The help pages describe the game as the engine plays it: the catalogue of scoring elements
// and the starting points are checked against the engine, and every local link leads to a
// page that ships.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "engine/scoring/KatalogPremii.h"
#include "engine/Nazwy.h"

namespace {

const QString folderPomocy = QString(QUORVANE_SOURCE_DIR) + "/help/";

QString Czytaj(const QString& plik) {
    QFile f(folderPomocy + plik);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

QString Ucieczka(const char* tekst) { return QString::fromUtf8(tekst).toHtmlEscaped(); }

TEST(StronyPomocy, TheElementTableIsTheEnginesCatalogue) {
    const QString strona = Czytaj("premie.html");
    ASSERT_FALSE(strona.isEmpty());
    const QRegularExpression wiersz(R"re(<tr><td align="right">(\d+)</td><td><b>(.*?)</b><br>(.*?)</td>)re"
                                    R"re(<td align="center">(.*?)</td><td align="center">(.*?)</td>)re"
                                    R"re(<td align="center">(.*?)</td><td align="center">(.*?)</td></tr>)re");
    int liczba = 0;
    for (auto it = wiersz.globalMatch(strona); it.hasNext(); ++liczba) {
        const auto m = it.next();
        const int numer = m.captured(1).toInt();
        ASSERT_EQ(numer, liczba + 1);
        const KWpisPremii& wpis = katalogPremii[numer];
        EXPECT_EQ(m.captured(2), Ucieczka(std::string(wpis.nazwa).c_str())) << numer;
        EXPECT_EQ(m.captured(3), Ucieczka(std::string(wpis.opis).c_str())) << numer;
        for (int typ = 0; typ < 4; ++typ) {
            const QString oczekiwana =
                wpis.odmiany.Zawiera(typyMahjonga[typ]) ? QString::number(wpis.punkty[typ]) : "&mdash;";
            EXPECT_EQ(m.captured(4 + typ), oczekiwana) << numer << " odmiana " << typ;
        }
    }
    EXPECT_EQ(liczba, LICZBA_PREMII - 1);
}

TEST(StronyPomocy, StartingPointsAreTheEngines) {
    const QString strona = Czytaj("odmiany.html");
    const char* odmiany[] = {"chińska", "hongkońska", "riichi", "japońska"};
    for (int typ = 0; typ < 4; ++typ) {
        const QRegularExpression wiersz(
            QString(R"re(<tr><td>%1</td><td align="right">(\d+)</td>)re").arg(QString::fromUtf8(odmiany[typ])));
        const auto m = wiersz.match(strona);
        ASSERT_TRUE(m.hasMatch()) << odmiany[typ];
        EXPECT_EQ(m.captured(1).toInt(), punktyStartowe[typ]) << odmiany[typ];
    }
}

TEST(StronyPomocy, EveryLocalLinkLeadsToAShippedFile) {
    const QStringList strony = QDir(folderPomocy).entryList({"*.html"}, QDir::Files);
    ASSERT_TRUE(strony.contains("index.html"));
    const QRegularExpression link(R"re(href="([^"#]*))re");
    int lokalnych = 0;
    for (const QString& strona : strony) {
        const QString tekst = Czytaj(strona);
        EXPECT_TRUE(tekst.contains("<meta charset=\"utf-8\">")) << strona.toStdString();
        for (auto it = link.globalMatch(tekst); it.hasNext();) {
            const QString cel = it.next().captured(1);
            if (cel.contains(':')) continue;
            ++lokalnych;
            EXPECT_TRUE(QFile::exists(folderPomocy + cel)) << strona.toStdString() << " -> " << cel.toStdString();
        }
    }
    EXPECT_GT(lokalnych, 0);
}

}  // namespace

// The help says what the game does: the claim buttons stay lit through every bidding (a
// claim that cannot be made is refused with a message), and the seat that had the turn at
// the end of a hand starts the next one, whatever its wind.
TEST(StronyPomocy, ThePagesDescribeTheButtonsAndTheDealerAsTheGamePlays) {
    const QString ekrany = Czytaj("ekrany.html").simplified();
    EXPECT_FALSE(ekrany.contains(QString::fromUtf8("którego w danej chwili nie można użyć, jest wyszarzony")));
    EXPECT_TRUE(ekrany.contains(QString::fromUtf8("PAS, CHOW, PUNG, KONG i MAHJONG są zawsze aktywne")));
    const QString zasady = Czytaj("zasady.html").simplified();
    EXPECT_TRUE(zasady.contains(QString::fromUtf8("gracz, który miał ruch na końcu poprzedniego rozdania")));
    EXPECT_TRUE(zasady.contains(QString::fromUtf8("nie zawsze jest to Wschód")));
}

// The profile dialog's forum login and password, and what they are for.
TEST(StronyPomocy, ThePagesSayWhatTheForumLoginIsFor) {
    const QString ekrany = Czytaj("ekrany.html").simplified();
    EXPECT_TRUE(ekrany.contains(QString::fromUtf8("„Login forum” i „Hasło forum”")));
    EXPECT_TRUE(ekrany.contains(QString::fromUtf8("do dołączania do stołów ogłoszonych w Internecie")));
}

// What a new player asked the help and did not find, or found wrong: the move clock's run-out,
// riichi on any hand and its cost, the arrow in the table's centre, the three suit letters, the
// drawn hand's name, the tile chosen for Enter, and the meld chooser's keys.
TEST(StronyPomocy, ThePagesAnswerANewPlayersQuestions) {
    const struct {
        const char* strona;
        const char* tekst;
    } przypadki[] = {
        {"ekrany.html", "gra wykonuje ruch za gracza tak, jak zrobiłby to przeciwnik komputerowy"},
        {"ekrany.html", "zgłosić za gracza układ"},
        {"ekrany.html", "Złota strzałka na środku stołu wskazuje gracza, który ma teraz ruch"},
        {"ekrany.html", "od razu odrzuca wskazany kamień"},
        {"ekrany.html", "Enter</span> wybiera wskazany"},
        {"odmiany.html", "riichi można ogłosić przy każdej ręce"},
        {"odmiany.html", "postawione punkty nie przechodzą na nikogo"},
        {"zasady.html", "K - Kółka, L - Liczby, B - Bambusy"},
        {"zasady.html", "<b>gulaszem</b>"},
    };
    for (const auto& p : przypadki)
        EXPECT_TRUE(Czytaj(p.strona).simplified().contains(QString::fromUtf8(p.tekst))) << p.strona << ": " << p.tekst;
    EXPECT_FALSE(Czytaj("zasady.html").simplified().contains(QString::fromUtf8("L i B - Bambusy")));
}
