#include "app/StartProgramu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSurfaceFormat>
#include <QTimer>

#include "app/Aktualizacja.h"
#include "net/Bazy.h"
#include "render/GLInit.h"
#include "app/Globalne.h"
#include "app/Info.h"
#include "app/OknoChat.h"
#include "app/OknoGlowne.h"
#include "app/OknoHelp.h"
#include "app/OknoStartowe.h"
#include "app/Pictures.h"
#include "app/SesjaGry.h"
#include "common/Sciezki.h"
#include "app/Wiadomosci.h"

namespace {

template <typename T>
void Usun(T*& wskaznik) {
    delete wskaznik;
    wskaznik = nullptr;
}

}  // namespace

KKrokiStartu KrokiStartu(KSesjaGry& sesja) {
    KKrokiStartu k;
    k.utworzMagazynObrazow = [] { FPictures = new TFPictures; };
    k.utworzOknoGlowne = [&sesja] { new TFOknoGlowne(sesja); };
    // The network's screens still find these windows through the old pointers.
    k.utworzOknoChat = [&sesja] { FOknoChat = sesja.oknoChat = new TFOknoChat; };
    k.utworzBazy = [&sesja] { FBazy = sesja.bazy = new TFBazy; };
    k.utworzInfo = [&sesja] { FInfo = sesja.info = new TFInfo; };
    k.utworzOknoHelp = [&sesja] { FOknoHelp = sesja.oknoHelp = new TFOknoHelp; };
    k.pokazOknoGlowne = [&sesja] {
        sesja.oknoGlowne->show();
        QCoreApplication::processEvents();
    };
    // The answer comes once the start menu is up; the menu then shows it.
    k.sprawdzKomunikaty = [&sesja] {
        SprawdzKomunikaty([&sesja] {
            if (sesja.oknoStartowe != nullptr && sesja.oknoStartowe->isVisible())
                sesja.oknoStartowe->PokazStanWiadomosci();
        });
    };
    k.pokazOknoStartowe = [&sesja] {
        sesja.oknoStartowe->show();
        QCoreApplication::processEvents();
    };
    k.sprawdzAktualizacje = [] { SprawdzAktualizacje(); };
    // Queued, so that the menu drawn by the step before reaches the screen first.
    k.przygotujStol = [&sesja] {
        TFOknoGlowne* okno = sesja.oknoGlowne;
        QTimer::singleShot(0, okno, [okno] { okno->PrzygotujStol(); });
    };
    return k;
}

void UruchomStart(const KKrokiStartu& k) {
    for (const auto* krok : {&k.utworzMagazynObrazow, &k.utworzOknoGlowne, &k.utworzOknoChat, &k.utworzBazy,
                             &k.utworzInfo, &k.utworzOknoHelp, &k.pokazOknoGlowne, &k.sprawdzKomunikaty,
                             &k.pokazOknoStartowe, &k.sprawdzAktualizacje, &k.przygotujStol})
        (*krok)();
}

void ZakonczProgram(KSesjaGry& sesja) {
    Usun(sesja.oknoHelp);
    FOknoHelp = nullptr;
    Usun(sesja.info);
    FInfo = nullptr;
    Usun(sesja.bazy);
    FBazy = nullptr;
    Usun(sesja.oknoChat);
    FOknoChat = nullptr;
    delete sesja.oknoGlowne;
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

    KSesjaGry sesja;
    if (dodatki.przedKrokami) dodatki.przedKrokami();
    UruchomStart(KrokiStartu(sesja));
    if (dodatki.poKrokach) dodatki.poKrokach();
    const int wynik = QApplication::exec();
    ZakonczProgram(sesja);
    return wynik;
}
