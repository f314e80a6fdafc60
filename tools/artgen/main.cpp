// quorvane-artgen MANIFEST OUTPUT_DIR [--sheet SHEET.png]
// Draws every picture of the manifest into OUTPUT_DIR/<folder>/<name><state>.<ext>; with
// --sheet it also writes contact sheets of the tiles and the buttons for a visual check.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include "tools/artgen/Manifest.h"
#include "tools/artgen/Rysownik.h"
#include "tools/artgen/Zapis.h"

namespace {

// Lays the pictures out in rows on a dark background, each at most `maksSzer` wide.
QImage Arkusz(const QList<QImage>& obrazy, int szerokosc, int skala) {
    // Rows are filled greedily with 8 px gaps; an image that would pass the right edge starts a
    // new row below the tallest image of the current one.
    int x = 8, y = 8, wysWiersza = 0;
    QList<QPoint> miejsca;
    for (const QImage& o : obrazy) {
        const QSize s = o.size() * skala;
        if (x + s.width() + 8 > szerokosc) {
            x = 8;
            y += wysWiersza + 8;
            wysWiersza = 0;
        }
        miejsca << QPoint(x, y);
        x += s.width() + 8;
        wysWiersza = std::max(wysWiersza, s.height());
    }
    // The sheet's height is the bottom of the last row plus an 8 px margin.
    QImage arkusz(szerokosc, y + wysWiersza + 8, QImage::Format_RGB32);
    arkusz.fill(QColor(0x30, 0x40, 0x38));
    QPainter p(&arkusz);
    for (int i = 0; i < obrazy.size(); ++i) p.drawImage(QRect(miejsca[i], obrazy[i].size() * skala), obrazy[i]);
    return arkusz;
}

}  // namespace

// Exit code 2 is a usage error, 1 is a manifest, drawing or writing failure (stopping at the first
// picture that fails), and 0 is success.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        err << "usage: quorvane-artgen MANIFEST OUTPUT_DIR [--sheet SHEET.png]\n";
        return 2;
    }
    QString blad;
    const QList<WpisManifestu> wpisy = WczytajManifest(args[1], &blad);
    // An empty entry list counts as a failure, even when the manifest read without error.
    if (wpisy.isEmpty()) {
        err << "manifest: " << blad << "\n";
        return 1;
    }
    const QDir wyjscie(args[2]);
    const int iArkusz = args.indexOf("--sheet");
    QList<QImage> kamienie, przyciski;
    int zapisane = 0;
    for (const WpisManifestu& w : wpisy) {
        wyjscie.mkpath(w.folder);
        // An entry with no states is drawn once with an empty state.
        const QStringList stany = w.stany.isEmpty() ? QStringList{QString()} : w.stany;
        for (const QString& stan : stany) {
            const ObrazManifestu obraz{&w, stan};
            const QImage img = RysujObraz(obraz, wpisy);
            // The drawing must come out at exactly the manifest's size, otherwise the run stops.
            if (img.isNull() || img.size() != w.rozmiar) {
                err << "cannot draw " << obraz.Nazwa() << " (" << w.rysunek << ")\n";
                return 1;
            }
            if (!ZapiszObraz(img, wyjscie.filePath(obraz.Sciezka()), w.rodzaj)) {
                err << "cannot write " << obraz.Sciezka() << "\n";
                return 1;
            }
            ++zapisane;
            // Tiles go to the tile sheet. Pictures at most 260 px wide, outside the installer
            // folder and not glyphs, go to the button sheet.
            if (w.rysunek == "tile")
                kamienie << img;
            else if (w.folder != "installer" && w.rozmiar.width() <= 260 && w.rysunek != "glyph")
                przyciski << img;
        }
    }
    // The index must be above 0, since index 0 is the program itself, and a file name must follow
    // the flag.
    if (iArkusz > 0 && iArkusz + 1 < args.size()) {
        const QString plik = args[iArkusz + 1];
        // tiles grouped by style: every third picture belongs to the same style
        QList<QImage> wgStylu;
        for (int s = 0; s < 3; ++s) {
            // Example: six tiles t0..t5 are reordered to t0, t3, t1, t4, t2, t5.
            for (int i = s; i < kamienie.size(); i += 3) wgStylu << kamienie[i];
        }
        // The sheet is 1170 px wide, which fits 14 tiles up to 75 px wide in a row: 8 + 14 * 83 =
        // 1170.
        Arkusz(wgStylu, 14 * 83 + 8, 1).save(QString(plik).replace(".png", "_tiles.png"));
        Arkusz(przyciski, 1400, 1).save(QString(plik).replace(".png", "_buttons.png"));
    }
    QTextStream(stdout) << zapisane << " pictures written\n";
    return 0;
}
