/*
 * Uninstalls the game from a folder. It reads the installation record bk.dat, asks for
 * confirmation, calls Odinstaluj with the record and reports the outcome in message boxes. It
 * returns 0 when the game was removed or the player declined. It returns 1 when the record is
 * missing or unreadable, or when some files stayed.
 */
#include "installer/okna/Odinstalator.h"

#include "installer/okna/Komunikat.h"
#include "installer/Odinstalacja.h"

#include <QFile>

int UruchomOdinstalowanie(const QString& folderGry) {
    QFile plik(folderGry + QStringLiteral("/bk.dat"));
    std::optional<ZapisInstalacji> zapis;
    if (plik.open(QIODevice::ReadOnly)) zapis = CzytajZapisInstalacji(plik.readAll().toStdString());
    // Without a readable record nothing is removed.
    if (!zapis) {
        PokazInformacje(
            QStringLiteral("Brak zapisu instalacji gry (bk.dat) w folderze:\n%1\nNic nie usunięto.").arg(folderGry), 1);
        return 1;
    }
    // The second answer is the safe one: Escape and the close box give it.
    const QString pytanie = QStringLiteral(
                                "Czy usunąć grę Quorvane z folderu:\n%1?\n"
                                "Profile graczy i zapisane gry zostaną zachowane.")
                                .arg(QString::fromStdString(zapis->FolderGry));
    // The question names the folder stored in the record, which need not be folderGry.
    if (!ZadajPytanie(pytanie, QStringLiteral("Tak"), QStringLiteral("Nie"), 2)) return 0;
    const WynikOdinstalowania wynik = Odinstaluj(*zapis);
    if (wynik.Nieusuniete.empty()) {
        PokazInformacje(QStringLiteral("Gra Quorvane została usunięta z komputera."), 0);
        return 0;
    }
    QString lista;
    // Each file that stayed goes on its own line after the message.
    for (const std::string& nieusuniety : wynik.Nieusuniete) lista += "\n" + QString::fromStdString(nieusuniety);
    PokazInformacje(QStringLiteral("Nie udało się usunąć plików:%1").arg(lista), 1);
    return 1;
}
