// quorvane-stol-zrzut FOLDER [SEED [TURNS]]: a single game dealt from the seed, played on
// for some turns, drawn with the game's pictures in the four views and saved as
// table3d.png, table2d.png, table3d_enlarged.png and table2d_enlarged.png.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>

#include "render/GLGrafika.h"
#include "render/PanelRozgrywkiGL.h"
#include "render/StolPokazowy.h"

namespace {

// Loader messages go to the terminal: nothing may wait for a click here.
class NaWyjscie : public KOdbiorcaKomunikatow {
public:
    void Pokaz(const QString& tekst, const QString& tytul) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(tytul), qPrintable(tekst));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [SEED [TURNS]]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const auto ziarno = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 20261214);
    const int ruchy = argc > 3 ? std::atoi(argv[3]) : 24;
    QDir().mkpath(folder);

    KStolPokazowy stol;
    RozegrajPokazowo(stol, ziarno, ruchy);
    KWygladStolu wyglad;
    KGLGrafika grafika(stol.rozgrywka, stol.ustawienia, wyglad, stol.zaznaczenie);
    KPanelRozgrywkiGL panel(grafika);
    NaWyjscie komunikaty;
    panel.UstawKomunikaty(&komunikaty);

    struct Widok {
        const char* pole;
        const char* widok;
        const char* plik;
    };
    const Widok widoki[] = {{"w ramce", "3D", "table3d.png"},
                            {"w ramce", "2D", "table2d.png"},
                            {"powiększone", "3D", "table3d_enlarged.png"},
                            {"powiększone", "2D", "table2d_enlarged.png"}};
    for (const Widok& w : widoki) {
        wyglad.setPoleGry = w.pole;
        wyglad.setWidok = w.widok;
        grafika.Inicjuj();
        if (!panel.isVisible()) {
            panel.show();
            QApplication::processEvents();
        }
        const QImage obraz = panel.grabFramebuffer();
        const QString sciezka = folder + u'/' + QString::fromLatin1(w.plik);
        if (obraz.isNull() || !obraz.save(sciezka)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sciezka));
            return 1;
        }
        std::printf("%s\n", qPrintable(sciezka));
    }
    if (!panel.BrakujaceTekstury().isEmpty())
        std::fprintf(stderr, "missing pictures: %s\n", qPrintable(panel.BrakujaceTekstury().join(u' ')));
    return 0;
}
