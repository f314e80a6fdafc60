#pragma once
// One wizard per installer folder: a lock file in the user's runtime folder named after
// the folder. Copies started from two folders do not see each other.
#include <QString>

#include <memory>

class QLockFile;

class JednaKopia {
public:
    explicit JednaKopia(const QString& folderInstalatora);
    ~JednaKopia();
    // False when another running copy holds this folder's lock. When the lock cannot be
    // made at all the copy runs.
    bool Pierwsza() const { return pierwsza_; }

    static QString PlikBlokady(const QString& folderInstalatora);

private:
    std::unique_ptr<QLockFile> blokada_;
    bool pierwsza_ = true;
};
