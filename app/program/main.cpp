// Quorvane: the game's entry point. It reads no command-line arguments.
#include <QApplication>
#include <QSurfaceFormat>

#include "GLInit.h"
#include "PomiarWydajnosci.h"
#include "StartProgramu.h"
#include "hosting/TestSieci.h"
#include "ZrzutEkranu.h"

int main(int argc, char* argv[]) {
    // The table's context format must be known before the application exists.
    QSurfaceFormat::setDefaultFormat(UstawTrybPikseli());
    // The web pages of the news and the chat draw with OpenGL beside the table.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplikacja(argc, argv);
    QCoreApplication::setApplicationName("Quorvane");
    // The game ends when the main window agrees to close, whatever else is open.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    PrzygotujPomiar();
    UruchomStart(KrokiStartu());
    ZaplanujZrzutEkranu();
    ZaplanujTestSieci();
    const int wynik = QApplication::exec();
    ZakonczProgram();
    return wynik;
}
