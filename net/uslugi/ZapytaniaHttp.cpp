#include "uslugi/ZapytaniaHttp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace {

QNetworkRequest Zapytanie(const QUrl& adres, std::chrono::milliseconds czas) {
    QNetworkRequest zapytanie(adres);
    // The services know the program by its file's name.
    zapytanie.setHeader(QNetworkRequest::UserAgentHeader,
                        QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    zapytanie.setTransferTimeout(static_cast<int>(czas.count()));
    // A redirect would take the request where the settings never pointed it.
    zapytanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return zapytanie;
}

bool CzyStatus2xx(const QNetworkReply& odpowiedz) {
    const int status = odpowiedz.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

}  // namespace

std::optional<QByteArray> PobierzTresc(const QUrl& adres, std::chrono::milliseconds czas, qint64 limitBajtow) {
    if (!adres.isValid()) return std::nullopt;
    QNetworkAccessManager siec;
    std::unique_ptr<QNetworkReply> odpowiedz(siec.get(Zapytanie(adres, czas)));
    QEventLoop petla;
    QObject::connect(odpowiedz.get(), &QNetworkReply::finished, &petla, &QEventLoop::quit);
    // A reply that never ends within the time would otherwise grow without bound.
    QNetworkReply* odpowiedzSurowa = odpowiedz.get();
    QObject::connect(odpowiedzSurowa, &QNetworkReply::downloadProgress, &petla,
                     [odpowiedzSurowa, limitBajtow](qint64 odebrane, qint64) {
                         if (odebrane > limitBajtow) odpowiedzSurowa->abort();
                     });
    if (!odpowiedz->isFinished()) {
        // The windows keep drawing, and the pointer says the game is waiting.
        if (qGuiApp != nullptr) QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        petla.exec(QEventLoop::ExcludeUserInputEvents);
        if (qGuiApp != nullptr) QGuiApplication::restoreOverrideCursor();
    }
    if (odpowiedz->error() != QNetworkReply::NoError || !CzyStatus2xx(*odpowiedz) ||
        odpowiedz->bytesAvailable() > limitBajtow)
        return std::nullopt;
    return odpowiedz->readAll();
}

namespace {

// The file a download writes, with the system's own error kept: a full disk and a folder
// that cannot be written are told to the player by name.
class KPlikPobrania {
public:
    explicit KPlikPobrania(const QString& nazwa) : nazwa_(QFile::encodeName(nazwa)) {
        // A link in the program folder's place would send the download elsewhere.
        ::unlink(nazwa_.constData());
        fd_ = ::open(nazwa_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd_ < 0) blad_ = errno;
    }
    ~KPlikPobrania() { Zamknij(); }
    bool Otwarty() const { return fd_ >= 0; }
    bool Zapisz(const char* dane, qint64 ile) {
        while (ile > 0) {
            const ssize_t zapisane = ::write(fd_, dane, static_cast<std::size_t>(ile));
            if (zapisane < 0 && errno == EINTR) continue;
            if (zapisane <= 0) {
                blad_ = zapisane < 0 ? errno : ENOSPC;
                return false;
            }
            dane += zapisane;
            ile -= zapisane;
        }
        return true;
    }
    bool Zamknij() {
        if (fd_ < 0) return blad_ == 0;
        if (::close(fd_) != 0 && blad_ == 0) blad_ = errno;
        fd_ = -1;
        return blad_ == 0;
    }
    void Usun() {
        Zamknij();
        ::unlink(nazwa_.constData());
    }
    WynikPobrania Wynik() const {
        return blad_ == ENOSPC || blad_ == EDQUOT || blad_ == EFBIG ? WynikPobrania::brakMiejsca
                                                                    : WynikPobrania::brakZapisu;
    }

private:
    QByteArray nazwa_;
    int fd_ = -1;
    int blad_ = 0;
};

// Data the network thread may hold for a reply before it waits for the reader.
constexpr qint64 buforOdpowiedzi = 256 * 1024;

}  // namespace

WynikPobrania KPobieraniePliku::Pobierz(const QUrl& adres, const QString& plik) {
    przerwane_ = false;
    bajty_ = 0;
    if (!adres.isValid()) return WynikPobrania::blad;
    KPlikPobrania cel(plik);
    if (!cel.Otwarty()) return cel.Wynik();
    QNetworkAccessManager siec;
    std::unique_ptr<QNetworkReply> odpowiedz(siec.get(Zapytanie(adres, czasZastoju)));
    odpowiedz->setReadBufferSize(buforOdpowiedzi);
    odpowiedz_ = odpowiedz.get();
    bool bladZapisu = false;
    bool zaDuzo = false;
    QEventLoop petla;
    std::vector<char> blok(64 * 1024);
    const auto czytaj = [&] {
        // An error page is never written as the archive.
        if (!CzyStatus2xx(*odpowiedz)) {
            odpowiedz->abort();
            return;
        }
        for (;;) {
            const qint64 ile = odpowiedz->read(blok.data(), static_cast<qint64>(blok.size()));
            if (ile <= 0) return;
            if (bajty_ + ile > limitBajtow) {
                zaDuzo = true;
                odpowiedz->abort();
                return;
            }
            if (!cel.Zapisz(blok.data(), ile)) {
                bladZapisu = true;
                odpowiedz->abort();
                return;
            }
            const qint64 bylo = bajty_ / 1024;
            bajty_ += ile;
            if (dane) dane(std::span<const char>(blok.data(), static_cast<std::size_t>(ile)));
            if (postep && bajty_ / 1024 != bylo) postep(bajty_ / 1024);
        }
    };
    QObject::connect(odpowiedz.get(), &QNetworkReply::readyRead, &petla, czytaj);
    QObject::connect(odpowiedz.get(), &QNetworkReply::finished, &petla, &QEventLoop::quit);
    if (!odpowiedz->isFinished()) petla.exec();
    if (odpowiedz->error() == QNetworkReply::NoError) czytaj();
    odpowiedz_ = nullptr;
    const QVariant zapowiedziane = odpowiedz->header(QNetworkRequest::ContentLengthHeader);
    const bool calosc = !zapowiedziane.isValid() || zapowiedziane.toLongLong() == bajty_;
    const bool zamkniety = cel.Zamknij();
    if (bladZapisu || !zamkniety) {
        cel.Usun();
        return przerwane_ ? WynikPobrania::przerwano : cel.Wynik();
    }
    const bool ok =
        !przerwane_ && !zaDuzo && odpowiedz->error() == QNetworkReply::NoError && CzyStatus2xx(*odpowiedz) && calosc;
    if (!ok) cel.Usun();
    if (przerwane_) return WynikPobrania::przerwano;
    return ok ? WynikPobrania::pobrano : WynikPobrania::blad;
}

void KPobieraniePliku::Przerwij() {
    przerwane_ = true;
    if (odpowiedz_) odpowiedz_->abort();
}
