/*
 * Two ways of fetching over HTTP. PobierzTresc reads a small answer whole into memory and hands it
 * to a callback. KPobieraniePliku streams a download into a KPlikPobrania file. Both build their
 * request with Zapytanie and accept only a 2xx status. For a file download, Pobierz resets the
 * state and starts the reply, Czytaj drains it on each readyRead, and Zakoncz runs on finished,
 * asks Wynik for the outcome and emits zakonculated once. The flags przerwane_, bladZapisu_ and
 * zaDuzo_ are set along the way and tell Wynik why a download stopped.
 */
#include "net/uslugi/ZapytaniaHttp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

QNetworkRequest Zapytanie(const QUrl& adres, std::chrono::milliseconds czas) {
    QNetworkRequest zapytanie(adres);
    // The services know the program by its file's name.
    zapytanie.setHeader(QNetworkRequest::UserAgentHeader,
                        QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // Qt aborts the transfer once no bytes have moved for this long, so `czas` limits a stall, not
    // the whole download.
    zapytanie.setTransferTimeout(static_cast<int>(czas.count()));
    // A redirect would take the request where the settings never pointed it.
    zapytanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return zapytanie;
}

bool CzyStatus2xx(const QNetworkReply& odpowiedz) {
    // A reply with no HTTP status, such as a failed connection, gives an invalid attribute, which
    // reads as 0 and is rejected.
    const int status = odpowiedz.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

}  // namespace

void PobierzTresc(const QUrl& adres, QObject* odbiorca, GotowaTresc gotowe, std::chrono::milliseconds czas,
                  qint64 limitBajtow) {
    if (!adres.isValid()) {
        // Deferred to the event loop with `odbiorca` as context, so the callback still comes after
        // return, and never if `odbiorca` is gone by then.
        QTimer::singleShot(0, odbiorca, [gotowe = std::move(gotowe)] { gotowe(std::nullopt); });
        return;
    }
    // One manager per request, owned by `odbiorca`: deleting the receiver takes the manager and
    // its reply with it, and ends both connections.
    auto* siec = new QNetworkAccessManager(odbiorca);
    QNetworkReply* odpowiedz = siec->get(Zapytanie(adres, czas));
    // A reply that never ends within the time would otherwise grow without bound.
    QObject::connect(odpowiedz, &QNetworkReply::downloadProgress, siec,
                     [odpowiedz, limitBajtow](qint64 odebrane, qint64) {
                         // An abort makes the reply finish with an error, so the finished handler
                         // below hands on nothing.
                         if (odebrane > limitBajtow) odpowiedz->abort();
                     });
    QObject::connect(odpowiedz, &QNetworkReply::finished, siec,
                     [siec, odpowiedz, limitBajtow, gotowe = std::move(gotowe)] {
                         std::optional<QByteArray> tresc;
                         // The whole body is still buffered in the reply, so its size is checked
                         // once more here against the limit.
                         if (odpowiedz->error() == QNetworkReply::NoError && CzyStatus2xx(*odpowiedz) &&
                             odpowiedz->bytesAvailable() <= limitBajtow)
                             tresc = odpowiedz->readAll();
                         // The handler runs inside the reply's own signal, so the manager, and
                         // with it the reply, is deleted only afterwards.
                         siec->deleteLater();
                         gotowe(tresc);
                     });
}

namespace {

// Data the network thread may hold for a reply before it waits for the reader.
constexpr qint64 buforOdpowiedzi = 256 * 1024;

}  // namespace

KPobieraniePliku::KPobieraniePliku(QObject* rodzic)
    : QObject(rodzic), siec_(new QNetworkAccessManager(this)), blok_(64 * 1024) {}

KPobieraniePliku::~KPobieraniePliku() {
    // Gone before its end (its window closed): the reply says nothing more, and the part
    // written is removed.
    if (odpowiedz_) {
        // Disconnecting first keeps the finished signal that abort raises from reaching Zakoncz on
        // a half-destroyed object.
        odpowiedz_->disconnect(this);
        odpowiedz_->abort();
    }
    if (cel_) cel_->Usun();
}

void KPobieraniePliku::Pobierz(const QUrl& adres, const QString& plik) {
    // The state is reset on each call, so one object can run several downloads in turn.
    przerwane_ = false;
    bladZapisu_ = false;
    zaDuzo_ = false;
    bajty_ = 0;
    if (!adres.isValid()) {
        emit zakonczone(WynikPobrania::blad);
        return;
    }
    cel_ = std::make_unique<KPlikPobrania>(plik);
    // A file that does not open ends the download with the file's own cause, not a network error.
    if (!cel_->Otwarty()) {
        const WynikPobrania wynik = cel_->Wynik();
        cel_.reset();
        emit zakonczone(wynik);
        return;
    }
    odpowiedz_ = siec_->get(Zapytanie(adres, czasZastoju));
    odpowiedz_->setReadBufferSize(buforOdpowiedzi);
    connect(odpowiedz_, &QNetworkReply::readyRead, this, &KPobieraniePliku::Czytaj);
    connect(odpowiedz_, &QNetworkReply::finished, this, &KPobieraniePliku::Zakoncz);
}

void KPobieraniePliku::Czytaj() {
    QNetworkReply& odpowiedz = *odpowiedz_;
    // An error page is never written as the archive.
    if (!CzyStatus2xx(odpowiedz)) {
        odpowiedz.abort();
        return;
    }
    for (;;) {
        // Drains everything buffered: with 150 KiB available, the reads give 64, 64 and 22 KiB,
        // then 0 ends the loop.
        const qint64 ile = odpowiedz.read(blok_.data(), static_cast<qint64>(blok_.size()));
        if (ile <= 0) return;
        // Checked before writing, so the file never grows past limitBajtow. At its default of 0,
        // the first block is already too much.
        if (bajty_ + ile > limitBajtow) {
            zaDuzo_ = true;
            odpowiedz.abort();
            return;
        }
        if (!cel_->Zapisz(blok_.data(), ile)) {
            bladZapisu_ = true;
            odpowiedz.abort();
            return;
        }
        const qint64 bylo = bajty_ / 1024;
        bajty_ += ile;
        if (dane) dane(std::span<const char>(blok_.data(), static_cast<std::size_t>(ile)));
        // Emits only when a 1024-byte boundary is crossed: bajty_ 1000 plus 100 gives 1100, so 0
        // becomes 1 and postep(1) goes out.
        if (bajty_ / 1024 != bylo) emit postep(bajty_ / 1024);
    }
}

void KPobieraniePliku::Zakoncz() {
    // Takes the last buffered data before judging. After an error, nothing more is written.
    if (odpowiedz_->error() == QNetworkReply::NoError) Czytaj();
    // Wynik dereferences odpowiedz_ and cel_, so it runs before either is released.
    const WynikPobrania wynik = Wynik();
    // Called from the reply's own signal: it goes once that has returned.
    odpowiedz_->disconnect(this);
    odpowiedz_->deleteLater();
    odpowiedz_ = nullptr;
    cel_.reset();
    emit zakonczone(wynik);
}

WynikPobrania KPobieraniePliku::Wynik() {
    const QNetworkReply& odpowiedz = *odpowiedz_;
    KPlikPobrania& cel = *cel_;
    const QVariant zapowiedziane = odpowiedz.header(QNetworkRequest::ContentLengthHeader);
    // With no Content-Length header, any length is accepted. An announced 5000 against 4096
    // received counts as incomplete.
    const bool calosc = !zapowiedziane.isValid() || zapowiedziane.toLongLong() == bajty_;
    // A file that fails to close is treated like a write failure.
    const bool zamkniety = cel.Zamknij();
    if (bladZapisu_ || !zamkniety) {
        cel.Usun();
        // A stop by Przerwij is still reported as przerwano. Otherwise the file's own cause is
        // reported.
        return przerwane_ ? WynikPobrania::przerwano : cel.Wynik();
    }
    const bool ok =
        !przerwane_ && !zaDuzo_ && odpowiedz.error() == QNetworkReply::NoError && CzyStatus2xx(odpowiedz) && calosc;
    if (!ok) cel.Usun();
    // The file is already removed when not ok, and a stop outranks every other failure.
    if (przerwane_) return WynikPobrania::przerwano;
    return ok ? WynikPobrania::pobrano : WynikPobrania::blad;
}

void KPobieraniePliku::Przerwij() {
    przerwane_ = true;
    // The abort leads to finished, then Zakoncz, where przerwane_ makes the result przerwano.
    if (odpowiedz_) odpowiedz_->abort();
}
