// Milliseconds per frame of a mid-hand table at 1024 x 768, in each of the four views.
// Run under xvfb-run; with no compiled-in pictures it draws pictures of the shipped sizes
// made here, so the texture work is that of the real table.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

#include "render/GLGrafika.h"
#include "render/PanelRozgrywkiGL.h"
#include "render/StolPokazowy.h"

namespace {

QSize RozmiarObrazka(const QString& n) {
    if (n.startsWith("ramka")) return {1024, 768};
    if (n.startsWith("stol")) return {1024, 1024};
    if (n.startsWith("bokMniejszy")) return {300, 200};
    if (n.startsWith("bokWiekszy")) return {400, 200};
    if (n.startsWith("spod")) return {300, 400};
    if (n.endsWith(".jpg")) return {75, 100};
    if (n.startsWith("podloga")) return {64, 75};
    return {90, 44};
}

// Writes a picture of the shipped size for every name; frames see-through in the middle.
void ZapiszObrazki(const QString& folder) {
    for (const std::string& s : ZbudujTeksturyStolu().nazwy) {
        const QString n = QString::fromStdString(s);
        QImage obraz(RozmiarObrazka(n), QImage::Format_ARGB32);
        obraz.fill(QColor::fromHsv(int(qHash(n) % 360), 120, 200));
        if (n.startsWith("ramka")) {
            QPainter p(&obraz);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(60, 100, 900, 580, Qt::transparent);
        }
        const bool tga = n.endsWith(".tga");
        // The loader reads TGA itself; Qt's TGA writer is absent, so these go out as the
        // 32-bit uncompressed layout by hand.
        if (!tga) {
            obraz.convertToFormat(QImage::Format_RGB888).save(folder + u'/' + n, "JPG", 90);
            continue;
        }
        const bool alfa = n != "podloga.tga";
        QByteArray b(18, 0);
        b[2] = 2;
        b[12] = char(obraz.width() & 0xFF);
        b[13] = char(obraz.width() >> 8);
        b[14] = char(obraz.height() & 0xFF);
        b[15] = char(obraz.height() >> 8);
        b[16] = char(alfa ? 32 : 24);
        for (int y = obraz.height() - 1; y >= 0; --y)
            for (int x = 0; x < obraz.width(); ++x) {
                const QRgb c = obraz.pixel(x, y);
                b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
                if (alfa) b.append(char(qAlpha(c)));
            }
        QFile f(folder + u'/' + n);
        if (f.open(QIODevice::WriteOnly)) f.write(b);
    }
}

struct Srodowisko {
    QTemporaryDir folder;
    KStolPokazowy stol;
    KWygladStolu wyglad;
    std::unique_ptr<KGLGrafika> grafika;
    std::unique_ptr<KPanelRozgrywkiGL> panel;

    Srodowisko() {
        QString zrodlo = QStringLiteral(":/textures");
        if (KZasobyTekstur(zrodlo).Liczba() < 300) {
            ZapiszObrazki(folder.path());
            zrodlo = folder.path();
        }
        RozegrajPokazowo(stol, 20261214, 24);
        grafika = std::make_unique<KGLGrafika>(stol.rozgrywka, stol.ustawienia, wyglad, stol.zaznaczenie);
        panel = std::make_unique<KPanelRozgrywkiGL>(*grafika, nullptr, zrodlo);
        grafika->Inicjuj();
        panel->show();
        QApplication::processEvents();
    }
};

Srodowisko* srodowisko = nullptr;

void Klatka(benchmark::State& stan, const char* pole, const char* widok) {
    Srodowisko& s = *srodowisko;
    s.wyglad.setPoleGry = pole;
    s.wyglad.setWidok = widok;
    s.grafika->Inicjuj();
    // The frame itself, into the panel's framebuffer; glFinish counts the rasterising
    // too, not only the handing over of commands.
    s.panel->makeCurrent();
    for (auto _ : stan) {
        // A whole frame each time: an unchanged frame would draw nothing.
        s.grafika->ZapomnijKlatke();
        s.grafika->RysujKlatke(SZEROKOSC_STOLU, WYSOKOSC_STOLU);
        glFinish();
    }
    s.panel->doneCurrent();
    stan.SetLabel(std::string(pole) + " " + widok);
}

BENCHMARK_CAPTURE(Klatka, ramka3D, "w ramce", "3D")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Klatka, ramka2D, "w ramce", "2D")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Klatka, powiekszone3D, "powiększone", "3D")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Klatka, powiekszone2D, "powiększone", "2D")->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The whole redraw the engine asks for: the panel repainted at once and shown by Qt.
void Przerysowanie(benchmark::State& stan) {
    Srodowisko& s = *srodowisko;
    s.wyglad.setPoleGry = "w ramce";
    s.wyglad.setWidok = "3D";
    s.grafika->Inicjuj();
    for (auto _ : stan) {
        s.grafika->Rysuj();
        s.panel->makeCurrent();
        glFinish();
        QApplication::processEvents();
    }
}
BENCHMARK(Przerysowanie)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Srodowisko s;
    srodowisko = &s;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
