// The installer: a wizard that puts the game from the distribution folder it lies in into
// the user's folders. It reads no arguments.
#include "installer/okna/Czcionki.h"
#include "installer/okna/Instalator.h"
#include "installer/okna/JednaKopia.h"
#include "installer/okna/Komunikat.h"
#include "installer/okna/Obrazy.h"
#include "installer/okna/Powloka.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();
    JednaKopia kopia(folder);
    if (!kopia.Pierwsza()) {
        kopia.PokazPierwsza();  // the player sees the wizard already open
        return 0;
    }
    QApplication::setApplicationDisplayName(QStringLiteral("Vendrasi - Quorvane"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    ZaladujCzcionki();
    PowlokaSystemu powloka;
    try {
        TfrmInstalator okno(UstawieniaZSystemu(folder, &powloka));
        okno.show();
        kopia.PrzyKolejnejKopii([&okno] {
            okno.showNormal();
            okno.raise();
            okno.activateWindow();
        });
        return aplikacja.exec();
    } catch (const BladDystrybucji& blad) {
        PokazOknoKomunikatu(0, QStringLiteral("Instalator"), QString::fromStdString(blad.what()), QStringLiteral("OK"),
                            {}, {}, {}, 1, KolorTlaKomunikatow, KolorBelkiKomunikatow);
        return 1;
    }
}
