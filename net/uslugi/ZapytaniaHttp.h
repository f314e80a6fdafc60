#pragma once
// HTTP GET for the web services, on the main thread with a local event loop, so the windows
// keep drawing while a request runs. Every request has a time-out; only a 2xx answer
// counts as an answer.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class QNetworkReply;

// The body of a successful GET; nothing on any failure (no address, no connection, an
// error status, no complete answer within the time, a body over 4 MiB).
std::optional<QByteArray> PobierzTresc(const QUrl& adres, std::chrono::milliseconds czas = std::chrono::seconds(5));

enum class WynikPobrania { pobrano, blad, przerwano };

// A download into a file. The file is written as the data arrive, in blocks of at most 1024
// bytes, and the number of blocks written goes to `postep` after each. It fails when the
// answer is not 2xx, when no data arrive for `czasZastoju`, when more than `limitBajtow`
// arrive, when fewer arrive than the answer announced, or when the file cannot be written;
// a failed or stopped download leaves no file behind.
class KPobieraniePliku : public QObject {
public:
    qint64 limitBajtow = 0;
    std::chrono::milliseconds czasZastoju = std::chrono::seconds(30);
    std::function<void(qint64 bloki)> postep;

    WynikPobrania Pobierz(const QUrl& adres, const QString& plik);
    // Stops a download under way (from a window's close); it then ends with `przerwano`.
    void Przerwij();

private:
    QPointer<QNetworkReply> odpowiedz_;
    bool przerwane_ = false;
};
