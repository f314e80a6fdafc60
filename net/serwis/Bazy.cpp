#include "Bazy.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

#include "Gracz.h"
#include "serwis/NazwaGraczaSerwisu.h"

namespace {

Q_LOGGING_CATEGORY(logSerwis, "quorvane.serwis")

// Several data modules may live at once (the tests make one per case); the program's one
// keeps the design's connection name.
QString NowaNazwaPolaczenia() {
    static std::atomic<int> licznik{0};
    const int nr = licznik++;
    return nr == 0 ? QStringLiteral("MySQLConnection") : QStringLiteral("MySQLConnection-%1").arg(nr);
}

// Whether the server took the connection over TLS: the login's password digests must
// never cross in the clear when the settings ask for TLS.
bool CzySzyfrowane(const QSqlDatabase& baza) {
    QSqlQuery zapytanie(baza);
    return zapytanie.exec(QStringLiteral("SHOW STATUS LIKE 'Ssl_cipher'")) && zapytanie.next() &&
           !zapytanie.value(1).toString().isEmpty();
}

}  // namespace

TFBazy::TFBazy(QString plikUstawien, QObject* wlasciciel)
    : QObject(wlasciciel), plikUstawien_(std::move(plikUstawien)), nazwaPolaczenia_(NowaNazwaPolaczenia()) {
    setObjectName("FBazy");
    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nazwaPolaczenia_);
}

TFBazy::~TFBazy() {
    {
        QSqlDatabase baza = QSqlDatabase::database(nazwaPolaczenia_, false);
        if (baza.isOpen()) baza.close();
    }
    QSqlDatabase::removeDatabase(nazwaPolaczenia_);
}

QSqlDatabase TFBazy::conRanking() const { return QSqlDatabase::database(nazwaPolaczenia_, false); }

bool TFBazy::Polacz() {
    QSqlDatabase baza = conRanking();
    if (baza.isOpen()) return true;
    if (!baza.isValid()) {
        qCWarning(logSerwis) << "the MySQL driver of Qt SQL is not installed";
        return false;
    }
    const QString plik = plikUstawien_.isEmpty() ? DomyslnyPlikUstawienSerwisu() : plikUstawien_;
    const KWczytaneUstawieniaSerwisu wczytane = WczytajUstawieniaSerwisu(plik);
    if (!wczytane.blad.isEmpty()) qCWarning(logSerwis).noquote() << wczytane.blad;
    const KUstawieniaSerwisu& u = wczytane.ustawienia;
    const QString opcje = OpcjePolaczenia(u);
    if (!u.CzySkonfigurowany() || opcje.isEmpty()) {
        qCWarning(logSerwis).noquote() << "the online service is not set up in" << plik;
        return false;
    }
    baza.setHostName(u.gniazdo.isEmpty() ? u.host : QStringLiteral("localhost"));
    baza.setPort(u.port);
    baza.setDatabaseName(u.baza);
    baza.setUserName(u.uzytkownik);
    baza.setPassword(u.haslo);
    baza.setConnectOptions(opcje);
    const bool otwarta = baza.open();
    // The password is needed only to log in.
    baza.setPassword(QString());
    if (!otwarta) {
        qCWarning(logSerwis).noquote() << "cannot connect to the online service:" << baza.lastError().text();
        return false;
    }
    if (u.tls && !CzySzyfrowane(baza)) {
        qCWarning(logSerwis) << "the online service's server did not encrypt the connection";
        baza.close();
        return false;
    }
    return true;
}

bool TFBazy::Wykonaj(QSqlQuery& zapytanie, const QString& tekst, const QVariantList& wartosci, const char* co) {
    bool wykonane = zapytanie.prepare(tekst);
    if (wykonane) {
        for (const QVariant& wartosc : wartosci) zapytanie.addBindValue(wartosc);
        wykonane = zapytanie.exec() && zapytanie.isActive();
    }
    if (wykonane) return true;
    qCWarning(logSerwis).noquote() << co << "failed:" << zapytanie.lastError().text();
    zapytanie.finish();
    conRanking().close();
    return false;
}

std::optional<KKontoForum> TFBazy::PobierzKontoForum(const QString& login) {
    if (!Polacz()) return std::nullopt;
    QSqlQuery dsRanking(conRanking());
    dsRanking.setForwardOnly(true);
    if (!Wykonaj(dsRanking, QStringLiteral("SELECT uid, password, salt FROM mybb_users WHERE username = ?"), {login},
                 "the forum login"))
        return std::nullopt;
    KKontoForum konto;
    if (dsRanking.next()) {
        konto.uid = dsRanking.value(0).toString();
        konto.haslo = dsRanking.value(1).toString();
        konto.sol = dsRanking.value(2).toString();
    }
    return konto;
}

bool TFBazy::UsunOtwarteGry(const QString& login) {
    if (!Polacz()) return false;
    QSqlQuery dsRanking(conRanking());
    return Wykonaj(dsRanking,
                   QStringLiteral("DELETE FROM mj_rooms WHERE username = ? AND koniec = '0000-00-00 00:00:00'"),
                   {login}, "the delete of the open tables");
}

std::optional<QString> TFBazy::PobierzHasloStolu(const QString& hashStolu) {
    if (!Polacz()) return std::nullopt;
    QSqlQuery dsRanking(conRanking());
    dsRanking.setForwardOnly(true);
    if (!Wykonaj(dsRanking, QStringLiteral("SELECT haslo FROM mj_rooms WHERE hash_stolu = ?"), {hashStolu},
                 "the table password"))
        return std::nullopt;
    return dsRanking.next() ? dsRanking.value(0).toString() : QString();
}

bool TFBazy::WyslijDaneSerwisStart(const QString& hashStolu, const std::array<KGracz, 4>& gracze) {
    if (hashStolu.isEmpty() || !Polacz()) return false;
    QVariantList wartosci;
    for (int i = 0; i < 4; ++i) {
        const KGracz& g = gracze[std::size_t(i)];
        wartosci << NazwaGraczaSerwisu(QString::fromStdString(g.nazwa), g.typ, i, g.poziom);
    }
    wartosci << hashStolu;
    QSqlQuery dsRanking(conRanking());
    return Wykonaj(dsRanking,
                   QStringLiteral("UPDATE mj_rooms SET ostatni_update = NOW(), start = NOW(), player_1 = ?, "
                                  "player_2 = ?, player_3 = ?, player_4 = ? WHERE hash_stolu = ?"),
                   wartosci, "the start report");
}
