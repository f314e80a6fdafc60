#include "installer/okna/JednaKopia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// Generous: only a copy that hangs takes this long to take a connection.
constexpr int CzasPolaczeniaMs = 10000;

}  // namespace

namespace {

// A file in the user's runtime folder named after the installer's folder: its digest (or
// the first znakow characters of it) and the extension.
QString PlikWFolderzeUruchomieniowym(const QString& folderInstalatora, int znakow, const QString& rozszerzenie) {
    QString folder = QFileInfo(folderInstalatora).canonicalFilePath();
    if (folder.isEmpty()) folder = QDir::cleanPath(QDir(folderInstalatora).absolutePath());
    QString miejsce = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (miejsce.isEmpty()) miejsce = QDir::tempPath();
    const QByteArray skrot = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex();
    return miejsce + "/VD_Quorvane_instaluj-" + QString::fromLatin1(skrot.left(znakow)) + rozszerzenie;
}

}  // namespace

QString JednaKopia::PlikBlokady(const QString& folderInstalatora) {
    return PlikWFolderzeUruchomieniowym(folderInstalatora, 40, ".lock");
}

JednaKopia::JednaKopia(const QString& folderInstalatora)
    // A socket's path is kept short: the system takes at most 107 bytes.
    : gniazdo_(PlikWFolderzeUruchomieniowym(folderInstalatora, 16, ".sock")),
      blokada_(std::make_unique<QLockFile>(PlikBlokady(folderInstalatora))) {
    blokada_->setStaleLockTime(0);  // only a dead process's lock is taken over
    if (!blokada_->tryLock(0)) pierwsza_ = blokada_->error() != QLockFile::LockFailedError;
}

JednaKopia::~JednaKopia() = default;

void JednaKopia::PrzyKolejnejKopii(std::function<void()> pokaz) {
    if (!pierwsza_) return;
    serwer_ = std::make_unique<QLocalServer>();
    QLocalServer::removeServer(gniazdo_);  // a dead copy's socket; the lock is ours
    if (!serwer_->listen(gniazdo_)) return;
    QObject::connect(serwer_.get(), &QLocalServer::newConnection, serwer_.get(),
                     [serwer = serwer_.get(), pokaz = std::move(pokaz)] {
                         while (QLocalSocket* polaczenie = serwer->nextPendingConnection()) {
                             polaczenie->deleteLater();
                             pokaz();
                         }
                     });
}

bool JednaKopia::PokazPierwsza() const {
    QLocalSocket polaczenie;
    polaczenie.connectToServer(gniazdo_);
    if (!polaczenie.waitForConnected(CzasPolaczeniaMs)) return false;
    polaczenie.write("pokaz\n");
    const bool wyslane = polaczenie.waitForBytesWritten(CzasPolaczeniaMs);
    polaczenie.disconnectFromServer();
    return wyslane;
}
