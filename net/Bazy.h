#pragma once
// The online service's data module `FBazy`: the connection `conRanking` to the service's
// database and the four statements the game runs on it. Every value travels bound to a
// prepared statement, so nothing a player, a file or a peer sends ever becomes SQL text.
//
// Each operation opens the connection when it is closed and leaves it open. A failed
// statement closes it, so that the next operation opens it again: a server that dropped
// the connection while it idled costs one failed operation, not every later one. The
// driver's time-outs bound how long any call holds the window.
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>

#include "serwis/UstawieniaSerwisu.h"

class KGracz;
class QSqlQuery;

// A forum account as the login reads it; every field empty when the login has no account.
struct KKontoForum {
    QString uid;
    QString haslo;  // md5(md5(salt) . md5(password)), lower-case hexadecimal
    QString sol;
};

class TFBazy : public QObject {
public:
    // plikUstawien: the connection settings; empty for "serwis.ini" in the data folder.
    explicit TFBazy(QString plikUstawien = {}, QObject* wlasciciel = nullptr);
    ~TFBazy() override;
    TFBazy(const TFBazy&) = delete;
    TFBazy& operator=(const TFBazy&) = delete;

    QSqlDatabase conRanking() const;

    // Opens the connection when it is closed; true when it is open.
    bool Polacz();

    // The account of a forum login; none when the statement failed.
    std::optional<KKontoForum> PobierzKontoForum(const QString& login);
    // Deletes the login's tables that never ended; false when the statement failed.
    bool UsunOtwarteGry(const QString& login);
    // The table password's digest for a table hash, empty when the hash has no table;
    // none when the statement failed.
    std::optional<QString> PobierzHasloStolu(const QString& hashStolu);

    // The start report of the host: the table's four players (by their service names) and
    // the start time. A table of the local network has no hash and is not reported: its
    // statement would name every row without a hash. True when the row was written to.
    bool WyslijDaneSerwisStart(const QString& hashStolu, const std::array<KGracz, 4>& gracze);

private:
    // Prepares the statement, binds the values in order and runs it; on failure logs the
    // driver's text and closes the connection. True when it ran.
    bool Wykonaj(QSqlQuery& zapytanie, const QString& tekst, const QVariantList& wartosci, const char* co);

    QString plikUstawien_;
    QString nazwaPolaczenia_;
};
