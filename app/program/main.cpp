// Quorvane: the game's entry point. Its one command-line argument, "--wersja", prints the
// program's version and ends: the self-update runs a new program file that way before it
// keeps it.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <QSurfaceFormat>

#include "Aktualizacja.h"
#include "GLInit.h"
#include "PomiarWydajnosci.h"
#include "SesjaGry.h"
#include "StartProgramu.h"
#include "hosting/TestSieci.h"
#include "ZrzutEkranu.h"

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--wersja") == 0) {
        std::printf("%s\n", qPrintable(WersjaModulu()));
        return 0;
    }
    // The table's context format must be known before the application exists.
    QSurfaceFormat::setDefaultFormat(UstawTrybPikseli());
    // The web pages of the news and the chat draw with OpenGL beside the table.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplikacja(argc, argv);
    QCoreApplication::setApplicationName("Quorvane");
    // The game ends when the main window agrees to close, whatever else is open.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    KSesjaGry sesja;
    PrzygotujPomiar();
    UruchomStart(KrokiStartu(sesja));
    ZaplanujZrzutEkranu();
    ZaplanujTestSieci();
    const int wynik = QApplication::exec();
    ZakonczProgram(sesja);
    return wynik;
}
