/*
 * Writes two sample saved games into the games folder, then shows the saved-games window in place
 * of the start window. Each sample is a demonstration hand played from a fixed seed for 18 moves
 * and saved as NAME.ini. Its table is then drawn by a real GL panel and stored beside the save as
 * NAME.jpg.
 */
#include "tools/sterowniki/ZrzutZapisanychGier.h"

#include <QApplication>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <string>

#include "render/GLGrafika.h"
#include "app/Globalne.h"
#include "app/ModalOknoProgress.h"
#include "app/OknoStartowe.h"
#include "app/OknoWczytajGre.h"
#include "render/PanelRozgrywkiGL.h"
#include "common/Sciezki.h"
#include "render/StolPokazowy.h"
#include "engine/save/ZapisGry.h"

namespace {

// The table of a hand in progress as its panel draws it, the picture a save stores.
QImage ObrazStolu(KStolPokazowy& stol) {
    KWygladStolu wyglad;
    KGLGrafika grafika(stol.rozgrywka, stol.ustawienia, wyglad, stol.zaznaczenie);
    KPanelRozgrywkiGL panel(grafika);
    panel.resize(SZEROKOSC_STOLU, WYSOKOSC_STOLU);
    grafika.Inicjuj();
    panel.show();
    // Lets the just-shown panel paint once, so the framebuffer grabbed next holds the drawn table.
    QApplication::processEvents();
    return panel.grabFramebuffer();
}

void ZapiszPrzykladowaGre(const std::string& nazwa, std::uint32_t ziarno, TypMahjonga zasady) {
    KStolPokazowy stol;
    RozegrajPokazowo(stol, ziarno, 18, zasady);
    KZegaryRozgrywki zegary;
    KZapisGry zapis(stol.rozgrywka, stol.ustawienia, zegary, sciezki.folderZapisanychGier);
    TFModalOknoProgress postep;
    // A refused save returns before the picture, so no JPG is written without its INI.
    if (!zapis.ZapiszRozgrywke(nazwa + ".ini", postep)) {
        std::fprintf(stderr, "screenshot: cannot save %s: %s\n", nazwa.c_str(), zapis.Blad().c_str());
        return;
    }
    // The picture shares the save's name, only with the .jpg extension.
    const QString obraz = QString::fromStdString((sciezki.folderZapisanychGier / (nazwa + ".jpg")).string());
    if (!ObrazStolu(stol).save(obraz, "JPG")) std::fprintf(stderr, "screenshot: cannot save %s\n", qPrintable(obraz));
}

}  // namespace

void PokazPrzykladoweZapisaneGry() {
    // Fixed seeds and names make the list look the same on every run.
    ZapiszPrzykladowaGre("chinski 14-12-2026 9-41-5", 20261214, TypMahjonga::chinski);
    ZapiszPrzykladowaGre("Wieczór z Alą", 7, TypMahjonga::hongkong);
    FOknoStartowe->hide();
    FOknoWczytajGre->show();
}
