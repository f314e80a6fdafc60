#include "JednaKopia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

QString JednaKopia::PlikBlokady(const QString& folderInstalatora) {
    QString folder = QFileInfo(folderInstalatora).canonicalFilePath();
    if (folder.isEmpty()) folder = QDir::cleanPath(QDir(folderInstalatora).absolutePath());
    QString miejsce = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (miejsce.isEmpty()) miejsce = QDir::tempPath();
    const QByteArray skrot = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex();
    return miejsce + "/VD_Quorvane_instaluj-" + QString::fromLatin1(skrot) + ".lock";
}

JednaKopia::JednaKopia(const QString& folderInstalatora)
    : blokada_(std::make_unique<QLockFile>(PlikBlokady(folderInstalatora))) {
    blokada_->setStaleLockTime(0);  // only a dead process's lock is taken over
    if (!blokada_->tryLock(0)) pierwsza_ = blokada_->error() != QLockFile::LockFailedError;
}

JednaKopia::~JednaKopia() = default;
