#pragma once
// What the wizard asks of the desktop: web pages and the licence page opened in the
// user's programs, the installed game started, and the program ended.
#include <QString>
#include <QStringList>

class IPowloka {
public:
    virtual ~IPowloka() = default;
    // A web address, possibly a bare host without a scheme.
    virtual void OtworzAdres(const QString& adres) = 0;
    virtual void OtworzPlik(const QString& plik) = 0;
    virtual void Uruchom(const QString& program, const QStringList& argumenty, const QString& folderRoboczy) = 0;
    // Ends the program at once; nothing more of the wizard runs.
    virtual void ZakonczProgram() = 0;
};

// xdg-open for pages and files, a detached process for the game, the end of the event loop.
class PowlokaSystemu : public IPowloka {
public:
    void OtworzAdres(const QString& adres) override;
    void OtworzPlik(const QString& plik) override;
    void Uruchom(const QString& program, const QStringList& argumenty, const QString& folderRoboczy) override;
    void ZakonczProgram() override;
};
