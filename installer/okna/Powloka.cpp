/*
 * Carries out the wizard's desktop requests through Qt. Pages and local files go to the desktop's
 * default handlers, the game starts as a detached process, and the event loop ends with code 0.
 */
#include "installer/okna/Powloka.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

// fromUserInput adds a scheme to a bare host, so "example.com" opens as an http address.
void PowlokaSystemu::OtworzAdres(const QString& adres) { QDesktopServices::openUrl(QUrl::fromUserInput(adres)); }

void PowlokaSystemu::OtworzPlik(const QString& plik) { QDesktopServices::openUrl(QUrl::fromLocalFile(plik)); }

void PowlokaSystemu::Uruchom(const QString& program, const QStringList& argumenty, const QString& folderRoboczy) {
    QProcess::startDetached(program, argumenty, folderRoboczy);
}

void PowlokaSystemu::ZakonczProgram() { QCoreApplication::exit(0); }
