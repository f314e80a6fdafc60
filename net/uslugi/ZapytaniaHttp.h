#pragma once
// HTTP GET for the web services, on Qt's network events: a request is started and its answer
// handed on when it is complete, so the windows never wait for the network. Every request
// has a time-out; only a 2xx answer counts as an answer.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "net/uslugi/PlikPobrania.h"

class QNetworkAccessManager;
class QNetworkReply;

// Hands `gotowe` the body of a successful GET, or nothing on any failure (no address, no
// connection, an error status, a redirect, no complete answer within the time, a body over
// `limitBajtow`); always later, from the event loop, never before this returns. When
// `odbiorca` is gone first, the request goes with it and `gotowe` is never called.
using GotowaTresc = std::function<void(const std::optional<QByteArray>& tresc)>;
void PobierzTresc(const QUrl& adres, QObject* odbiorca, GotowaTresc gotowe,
                  std::chrono::milliseconds czas = std::chrono::seconds(5), qint64 limitBajtow = 4 * 1024 * 1024);

// How a download ended. A local failure is told apart from the network's, so the player
// hears the real cause: a full disk, or a folder this user may not write.
enum class WynikPobrania { pobrano, blad, przerwano, brakMiejsca, brakZapisu };

// A download into a file, on Qt's network events: Pobierz starts it and returns, and the
// end comes with `zakonczone`. The data go to the file as they arrive, at most a small buffer
// of them held in memory whatever the size, and each part is handed to `dane` (for a digest);
// the number of whole 1024-byte blocks so far goes out with `postep`. It fails when the
// answer is not 2xx, when no data arrive for `czasZastoju`, when more than `limitBajtow`
// arrive, when fewer arrive than the answer announced, or when the file cannot be written; a
// failed or stopped download leaves no file behind.
class KPobieraniePliku : public QObject {
    Q_OBJECT
public:
    explicit KPobieraniePliku(QObject* rodzic = nullptr);
    ~KPobieraniePliku() override;

    qint64 limitBajtow = 0;
    std::chrono::milliseconds czasZastoju = std::chrono::seconds(30);
    std::function<void(std::span<const char> dane)> dane;

    // A download that cannot even begin ends at once, before this returns.
    void Pobierz(const QUrl& adres, const QString& plik);
    // Stops a download under way (from a window's close); it then ends with `przerwano`.
    void Przerwij();
    // The bytes written by the last download.
    qint64 Pobrane() const { return bajty_; }

signals:
    void postep(qint64 bloki);
    void zakonczone(WynikPobrania wynik);

private:
    void Czytaj();
    void Zakoncz();
    WynikPobrania Wynik();

    QNetworkAccessManager* siec_;
    QPointer<QNetworkReply> odpowiedz_;
    std::unique_ptr<KPlikPobrania> cel_;
    std::vector<char> blok_;
    bool przerwane_ = false;
    bool bladZapisu_ = false;
    bool zaDuzo_ = false;
    qint64 bajty_ = 0;
};
