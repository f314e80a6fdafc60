#pragma once
// The online service's data module `FBazy`: the connection `conRanking` to the service's
// database and the four statements the game runs on it. Every value travels bound to a
// prepared statement, so nothing a player, a file or a peer sends ever becomes SQL text.
//
// The connection is opened by the first statement that needs it and closed when the work
// that needed it (a join, a start report) is done: a game idling in its menus holds no
// connection of the server's. A statement that finds the connection broken opens it once
// more before it reports a failure. The work runs on the module's own thread, one piece at
// a time, so the window never waits for the server.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/serwis/BladSerwisu.h"
#include "net/serwis/PolaczenieSerwisu.h"
#include "net/serwis/UstawieniaSerwisu.h"

class KGracz;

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
    // Waits for the work in progress, which the service's limits bound.
    ~TFBazy() override;
    TFBazy(const TFBazy&) = delete;
    TFBazy& operator=(const TFBazy&) = delete;

    // Opens the connection when it is closed; true when it is open.
    bool Polacz();
    void Rozlacz();
    bool CzyPolaczony() const { return conRanking_.otwarte(); }
    // The server's id of the open connection, 0 when there is none.
    unsigned long IdPolaczenia() const { return conRanking_.Id(); }
    // The TLS cipher of the open connection, empty without TLS.
    QString Szyfr() const { return conRanking_.Szyfr(); }
    // Why the last operation failed, and the player's message for it.
    BladSerwisu OstatniBlad() const { return blad_; }
    QString KomunikatBledu() const { return KomunikatBleduSerwisu(blad_, powodUstawien_); }

    // The account of a forum login; none when the statement failed.
    std::optional<KKontoForum> PobierzKontoForum(const QString& login);
    // Deletes the login's tables that never ended; false when the statement failed.
    bool UsunOtwarteGry(const QString& login);
    // The table password's digest of the open table with this hash, empty when there is
    // none; none when the statement failed.
    std::optional<QString> PobierzHasloStolu(const QString& hashStolu);

    // The start report of the host: the table's four players (by their service names) and
    // the start time. A table of the local network has no hash and is not reported: its
    // statement would name every row without a hash. True when the statement ran.
    bool WyslijDaneSerwisStart(const QString& hashStolu, const std::array<KGracz, 4>& gracze);
    // The same on the module's thread, the connection closed after it; the window goes on.
    void ZglosStart(const QString& hashStolu, const std::array<KGracz, 4>& gracze);

    // Runs the work on the module's thread after the work before it.
    void WTle(std::function<void()> praca);
    // Waits until the work handed to the module's thread is done.
    void Czekaj();

private:
    bool ZapiszStart(const QString& hashStolu, const QStringList& nazwy);
    // Runs the statement, opening the connection when it is closed and once more when it
    // broke; records why it failed. None on failure.
    std::optional<std::vector<KWierszSerwisu>> Wykonaj(const char* tekst, const std::vector<std::string>& wartosci);

    QString plikUstawien_;
    KPolaczenieSerwisu conRanking_;
    BladSerwisu blad_ = BladSerwisu::Brak;
    QString powodUstawien_;
    QThreadPool watek_;
};
