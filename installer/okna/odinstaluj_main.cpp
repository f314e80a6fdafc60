// The uninstaller, installed beside the game (its menu entry is "Odinstaluj Quorvane"): it
// takes away what the installation in its own folder wrote. It reads no arguments.
#include "installer/okna/Czcionki.h"
#include "installer/okna/Odinstalator.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Odinstaluj Quorvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    ZaladujCzcionki();
    return UruchomOdinstalowanie(QCoreApplication::applicationDirPath());
}
