// The grid routines: finding the chosen profile's row and painting cells.
#include <QPainter>
#include <QStandardItemModel>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/Pictures.h"
#include "app/Siatki.h"

namespace {

// ZnajdzWierszSiatki searches for tekst in the given column only and case-sensitively; a text it
// cannot find there, such as Zenon, darek, or Celina in column 1, gives row 0.
TEST(Siatki, ZnajdzWierszSiatki) {
    QStandardItemModel m(4, 2);
    const QStringList nazwy{"Ala", "Bartek", "Celina", "Darek"};
    for (int r = 0; r < 4; ++r) {
        m.setItem(r, 0, new QStandardItem(nazwy[r]));
        m.setItem(r, 1, new QStandardItem(QString::number(r * 10)));
    }
    const struct {
        int kolumna;
        const char* tekst;
        const char* profil;
        int wiersz;
    } przypadki[] = {
        {0, "Ala", "Ala", 0}, {0, "Darek", "Darek", 3}, {0, "Zenon", "Zenon", 0}, {0, "Darek", "", 0},
        {0, "darek", "x", 0}, {1, "20", "x", 2},        {1, "Celina", "x", 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ZnajdzWierszSiatki(m, p.kolumna, p.tekst, p.profil), p.wiersz) << p.tekst << "/" << p.profil;
    }
}

TEST(Siatki, KolorTlaWiersza) {
    // The arguments are the row, the selected row and whether cell (0,0) is empty; even rows get
    // 24, odd rows 16, and the selected row dark green.
    const QColor parzysty(24, 24, 24), nieparzysty(16, 16, 16), zaznaczony(0, 48, 0);
    // rows 0..3 filled, row 2 selected
    EXPECT_EQ(KolorTlaWiersza(0, 2, false), parzysty);
    EXPECT_EQ(KolorTlaWiersza(1, 2, false), nieparzysty);
    EXPECT_EQ(KolorTlaWiersza(2, 2, false), zaznaczony);
    EXPECT_EQ(KolorTlaWiersza(3, 2, false), nieparzysty);
    // one empty row 0, selected: not highlighted
    EXPECT_EQ(KolorTlaWiersza(0, 0, true), parzysty);
    EXPECT_EQ(KolorTlaWiersza(0, 0, false), zaznaczony);
    // an empty cell (0,0) only matters when row 0 is the selected one
    EXPECT_EQ(KolorTlaWiersza(1, 1, true), zaznaczony);
}

TEST(Siatki, WierszRosnieGdyTekstSieNieMiesci) {
    // A row keeps its height while it is at least 2 pixels taller than the text (15 for 13);
    // otherwise it becomes the text height plus 4, so 14 with 13 gives 17 and 10 with 16 gives 20.
    EXPECT_EQ(WysokoscWiersza(18, 13), 18);
    EXPECT_EQ(WysokoscWiersza(15, 13), 15);
    EXPECT_EQ(WysokoscWiersza(14, 13), 17);
    EXPECT_EQ(WysokoscWiersza(10, 16), 20);
}

// The painted cell and the first column, counted from the left, that holds text; -1 when no text
// pixel is found.
struct Malowanie {
    QImage img;
    int lewyTekstu = -1;
};

// Paints cell (row, 0) of a three-row table with the selected row 1 into an image.
Malowanie Maluj(bool wysrodkowany, int wiersz) {
    QTableWidget tabela(3, 1);
    for (int r = 0; r < 3; ++r) tabela.setItem(r, 0, new QTableWidgetItem("Abc"));
    tabela.setCurrentCell(1, 0);
    KomorkaSiatkiDelegate delegat(wysrodkowany);
    QStyleOptionViewItem opcje;
    opcje.widget = &tabela;
    opcje.rect = QRect(0, 0, 200, 20);
    opcje.font = tabela.font();
    opcje.fontMetrics = QFontMetrics(opcje.font);
    // The cell background covers the white fill, so only the light text pixels keep a red channel
    // above 100.
    Malowanie m{QImage(200, 20, QImage::Format_RGB32)};
    m.img.fill(Qt::white);
    QPainter p(&m.img);
    delegat.paint(&p, opcje, tabela.model()->index(wiersz, 0));
    p.end();
    // Columns are scanned from left to right, so the first hit marks the left edge of the text.
    for (int x = 0; x < 200 && m.lewyTekstu < 0; ++x) {
        for (int y = 0; y < 20; ++y) {
            if (qRed(m.img.pixel(x, y)) > 100) {
                m.lewyTekstu = x;
                break;
            }
        }
    }
    return m;
}

TEST(Siatki, MalowanieKomorkiTloTekstIWyrownanie) {
    const Malowanie zwykly = Maluj(false, 0);
    // Row 0 is even and unselected, row 1 is the selected row, and row 2 is even again.
    EXPECT_EQ(QColor(zwykly.img.pixel(1, 1)), QColor(24, 24, 24));
    EXPECT_EQ(QColor(Maluj(false, 1).img.pixel(1, 1)), QColor(0, 48, 0));
    EXPECT_EQ(QColor(Maluj(false, 2).img.pixel(1, 1)), QColor(24, 24, 24));
    // left-aligned text starts right after the 4-pixel inset; centred text lies far inside
    EXPECT_GE(zwykly.lewyTekstu, 4);
    EXPECT_LE(zwykly.lewyTekstu, 8);
    // A short centred text in a 200-pixel cell starts well past 70.
    EXPECT_GT(Maluj(true, 0).lewyTekstu, 70);
}

TEST(Siatki, ZaznaczenieNaPustymWierszuZeroNieJestWidoczne) {
    QTableWidget tabela(1, 1);
    tabela.setItem(0, 0, new QTableWidgetItem(""));
    tabela.setCurrentCell(0, 0);
    KomorkaSiatkiDelegate delegat(false);
    QStyleOptionViewItem opcje;
    opcje.widget = &tabela;
    opcje.rect = QRect(0, 0, 50, 20);
    QImage img(50, 20, QImage::Format_RGB32);
    QPainter p(&img);
    delegat.paint(&p, opcje, tabela.model()->index(0, 0));
    p.end();
    // A selected empty row 0 keeps the even-row colour instead of the selection green.
    EXPECT_EQ(QColor(img.pixel(10, 10)), QColor(24, 24, 24));
}

}  // namespace
