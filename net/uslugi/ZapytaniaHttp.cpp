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
#include <memory>

namespace {

constexpr qint64 limitTresci = 4 * 1024 * 1024;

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

std::optional<QByteArray> PobierzTresc(const QUrl& adres, std::chrono::milliseconds czas) {
    if (!adres.isValid()) return std::nullopt;
    QNetworkAccessManager siec;
    std::unique_ptr<QNetworkReply> odpowiedz(siec.get(Zapytanie(adres, czas)));
    QEventLoop petla;
    QObject::connect(odpowiedz.get(), &QNetworkReply::finished, &petla, &QEventLoop::quit);
    // A reply that never ends within the time would otherwise grow without bound.
    QNetworkReply* odpowiedzSurowa = odpowiedz.get();
    QObject::connect(odpowiedzSurowa, &QNetworkReply::downloadProgress, &petla,
                     [odpowiedzSurowa](qint64 odebrane, qint64) {
                         if (odebrane > limitTresci) odpowiedzSurowa->abort();
                     });
    if (!odpowiedz->isFinished()) {
        // The windows keep drawing, and the pointer says the game is waiting.
        if (qGuiApp != nullptr) QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        petla.exec(QEventLoop::ExcludeUserInputEvents);
        if (qGuiApp != nullptr) QGuiApplication::restoreOverrideCursor();
    }
    if (odpowiedz->error() != QNetworkReply::NoError || !CzyStatus2xx(*odpowiedz) ||
        odpowiedz->bytesAvailable() > limitTresci)
        return std::nullopt;
    return odpowiedz->readAll();
}

WynikPobrania KPobieraniePliku::Pobierz(const QUrl& adres, const QString& plik) {
    przerwane_ = false;
    if (!adres.isValid()) return WynikPobrania::blad;
    QFile cel(plik);
    if (!cel.open(QIODevice::WriteOnly | QIODevice::Truncate)) return WynikPobrania::blad;
    QNetworkAccessManager siec;
    std::unique_ptr<QNetworkReply> odpowiedz(siec.get(Zapytanie(adres, czasZastoju)));
    odpowiedz_ = odpowiedz.get();
    qint64 bajty = 0;
    qint64 bloki = 0;
    bool bladZapisu = false;
    bool zaDuzo = false;
    QEventLoop petla;
    const auto czytaj = [&] {
        // An error page is never written as the archive.
        if (!CzyStatus2xx(*odpowiedz)) {
            odpowiedz->abort();
            return;
        }
        char blok[1024];
        for (;;) {
            const qint64 ile = odpowiedz->read(blok, sizeof blok);
            if (ile <= 0) return;
            bajty += ile;
            if (bajty > limitBajtow) {
                zaDuzo = true;
                odpowiedz->abort();
                return;
            }
            if (cel.write(blok, ile) != ile) {
                bladZapisu = true;
                odpowiedz->abort();
                return;
            }
            ++bloki;
            if (postep) postep(bloki);
        }
    };
    QObject::connect(odpowiedz.get(), &QNetworkReply::readyRead, &petla, czytaj);
    QObject::connect(odpowiedz.get(), &QNetworkReply::finished, &petla, &QEventLoop::quit);
    if (!odpowiedz->isFinished()) petla.exec();
    if (odpowiedz->error() == QNetworkReply::NoError) czytaj();
    odpowiedz_ = nullptr;
    const QVariant zapowiedziane = odpowiedz->header(QNetworkRequest::ContentLengthHeader);
    const bool calosc = !zapowiedziane.isValid() || zapowiedziane.toLongLong() == bajty;
    const bool ok = !przerwane_ && !zaDuzo && !bladZapisu && odpowiedz->error() == QNetworkReply::NoError &&
                    CzyStatus2xx(*odpowiedz) && calosc && cel.flush();
    cel.close();
    if (!ok) cel.remove();
    if (przerwane_) return WynikPobrania::przerwano;
    return ok ? WynikPobrania::pobrano : WynikPobrania::blad;
}

void KPobieraniePliku::Przerwij() {
    przerwane_ = true;
    if (odpowiedz_) odpowiedz_->abort();
}
