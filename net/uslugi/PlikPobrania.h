#pragma once
// The file a download writes, with the system's own error kept: a full disk and a folder
// that cannot be written are told to the player by name.
#include <QByteArray>
#include <QString>

enum class WynikPobrania;

class KPlikPobrania {
public:
    // Opens the file anew; a link in its place is removed first, never followed.
    explicit KPlikPobrania(const QString& nazwa);
    ~KPlikPobrania();
    KPlikPobrania(const KPlikPobrania&) = delete;
    KPlikPobrania& operator=(const KPlikPobrania&) = delete;

    bool Otwarty() const { return fd_ >= 0; }
    bool Zapisz(const char* dane, qint64 ile);
    bool Zamknij();
    void Usun();
    // What a failed open, write or close means for the player.
    WynikPobrania Wynik() const;

private:
    QByteArray nazwa_;
    int fd_ = -1;
    int blad_ = 0;
};
