#include "StartProgramu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSurfaceFormat>
#include <QTimer>

#include "Aktualizacja.h"
#include "Bazy.h"
#include "GLInit.h"
#include "Globalne.h"
#include "Info.h"
#include "OknoChat.h"
#include "OknoGlowne.h"
#include "OknoHelp.h"
#include "OknoStartowe.h"
#include "Pictures.h"
#include "Sciezki.h"
#include "Wiadomosci.h"

namespace {

template <typename T>
void Usun(T*& wskaznik) {
    delete wskaznik;
    wskaznik = nullptr;
}

}  // namespace

KKrokiStartu KrokiStartu() {
    KKrokiStartu k;
    k.utworzMagazynObrazow = [] { FPictures = new TFPictures; };
    k.utworzOknoGlowne = [] { new TFOknoGlowne; };
    k.utworzOknoChat = [] { FOknoChat = new TFOknoChat; };
    k.utworzBazy = [] { FBazy = new TFBazy; };
    k.utworzInfo = [] { FInfo = new TFInfo; };
    k.utworzOknoHelp = [] { FOknoHelp = new TFOknoHelp; };
    k.pokazOknoGlowne = [] {
        FOknoGlowne->show();
        QCoreApplication::processEvents();
    };
    k.sprawdzKomunikaty = [] { SprawdzKomunikaty(); };
    k.pokazOknoStartowe = [] {
        FOknoStartowe->show();
        QCoreApplication::processEvents();
    };
    k.sprawdzAktualizacje = [] { SprawdzAktualizacje(); };
    // Queued, so that the menu drawn by the step before reaches the screen first.
    k.przygotujStol = [] { QTimer::singleShot(0, FOknoGlowne, [] { FOknoGlowne->PrzygotujStol(); }); };
    return k;
}

void UruchomStart(const KKrokiStartu& k) {
    for (const auto* krok : {&k.utworzMagazynObrazow, &k.utworzOknoGlowne, &k.utworzOknoChat, &k.utworzBazy,
                             &k.utworzInfo, &k.utworzOknoHelp, &k.pokazOknoGlowne, &k.sprawdzKomunikaty,
                             &k.pokazOknoStartowe, &k.sprawdzAktualizacje, &k.przygotujStol})
        (*krok)();
}

void ZakonczProgram() {
    Usun(FOknoHelp);
    Usun(FInfo);
    Usun(FBazy);
    Usun(FOknoChat);
    delete FOknoGlowne;
    Usun(FPictures);
    sciezki = KSciezki{};
}

int UruchomGre(int& argc, char* argv[], const KDodatkiStartu& dodatki) {
    // The table's context format must be known before the application exists.
    QSurfaceFormat::setDefaultFormat(UstawTrybPikseli());
    // The web pages of the news and the chat draw with OpenGL beside the table.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplikacja(argc, argv);
    QCoreApplication::setApplicationName("Quorvane");
    // The game ends when the main window agrees to close, whatever else is open.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    if (dodatki.przedKrokami) dodatki.przedKrokami();
    UruchomStart(KrokiStartu());
    if (dodatki.poKrokach) dodatki.poKrokach();
    const int wynik = QApplication::exec();
    ZakonczProgram();
    return wynik;
}
