#pragma once
// One wizard per installer folder: a lock file in the user's runtime folder named after
// the folder. Copies started from two folders do not see each other. A later copy from the
// same folder asks the first, through a local socket beside the lock, to show its window.
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class JednaKopia {
public:
    explicit JednaKopia(const QString& folderInstalatora);
    ~JednaKopia();
    // False when another running copy holds this folder's lock. When the lock cannot be
    // made at all the copy runs.
    bool Pierwsza() const { return pierwsza_; }

    // The first copy: pokaz runs (on the event loop) each time a later copy starts.
    void PrzyKolejnejKopii(std::function<void()> pokaz);
    // A later copy: asks the first one to show itself; false when it could not be reached.
    bool PokazPierwsza() const;

    static QString PlikBlokady(const QString& folderInstalatora);

private:
    QString gniazdo_;
    std::unique_ptr<QLockFile> blokada_;
    std::unique_ptr<QLocalServer> serwer_;
    bool pierwsza_ = true;
};
