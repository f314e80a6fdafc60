/*
 * Checks the wizard's message box. It covers the result that each button, Escape and closing give,
 * and focus with Enter, Tab and Space. It also covers button and picture layout, the picture for
 * each kind, and how its edge-smoothing masks blend colours. Boxes are answered by an Odpowiedzi
 * queued before the box opens, and Pokaz also checks that every queued answer was used.
 */
#include "installer/okna/Komunikat.h"

#include "installer/okna/Czcionki.h"

#include "tests/installer/okna/Pomocnicy.h"
#include "installer/UkladKomunikatu.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Shows a kind-2 box with up to four captions; anuluj is the value that Escape and closing return,
// and empty captions leave their buttons unused.
int Pokaz(Odpowiedzi& odpowiedzi, std::array<QString, 4> przyciski, int anuluj) {
    const int wynik = PokazOknoKomunikatu(2, "Instalator", "Pytanie", przyciski[0], przyciski[1], przyciski[2],
                                          przyciski[3], anuluj, KolorTlaKomunikatow, KolorBelkiKomunikatow);
    EXPECT_TRUE(odpowiedzi.Wszystkie());
    return wynik;
}

TEST(Komunikat, WynikiPrzyciskowEscapeIZamkniecia) {
    Odpowiedzi o;
    const std::array<QString, 4> ok = {"OK", "", "", ""};
    const std::array<QString, 4> pytanie = {"Tak", "Nie", "", ""};
    const std::array<QString, 4> cztery = {"1", "2", "3", "4"};
    o.Przycisk(1);
    EXPECT_EQ(Pokaz(o, ok, 1), 1);
    // Escape and closing give the anuluj value: 1 for a lone OK, 2 for the yes/no box.
    o.Escape();
    EXPECT_EQ(Pokaz(o, ok, 1), 1);
    o.Zamknij();
    EXPECT_EQ(Pokaz(o, ok, 1), 1);
    o.Przycisk(1);
    EXPECT_EQ(Pokaz(o, pytanie, 2), 1);
    o.Przycisk(2);
    EXPECT_EQ(Pokaz(o, pytanie, 2), 2);
    o.Escape();
    EXPECT_EQ(Pokaz(o, pytanie, 2), 2);
    o.Zamknij();
    EXPECT_EQ(Pokaz(o, pytanie, 2), 2);
    for (int i = 1; i <= 4; ++i) {
        o.Przycisk(i);
        EXPECT_EQ(Pokaz(o, cztery, 0), i);
    }
    // With anuluj 0, closing returns 0, a value no button gives.
    o.Zamknij();
    EXPECT_EQ(Pokaz(o, cztery, 0), 0);
    // Without a cancel button Escape does nothing; the box stays until closed.
    o.Escape();
    o.Zamknij();
    EXPECT_EQ(Pokaz(o, cztery, 0), 0);
}

TEST(Komunikat, EnterPressesTheFirstButtonTabWalksTheButtonsEscapeTheSafeOne) {
    Odpowiedzi o;
    const auto klawisz = [&o](Qt::Key k) { o.Dodaj([k](QWidget* w) { QTest::keyClick(w->focusWidget(), k); }); };
    klawisz(Qt::Key_Return);
    // Enter presses the focused first button, so the answer is yes.
    EXPECT_TRUE(ZadajPytanie("Pytanie", "Tak", "Nie", 2));
    o.Dodaj([](QWidget* w) {
        // Focus starts on btn1; Tab moves it to btn2 and Space presses that, so the answer is no.
        EXPECT_EQ(w->focusWidget()->objectName(), "btn1");
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(w->focusWidget()->objectName(), "btn2");
        QTest::keyClick(w->focusWidget(), Qt::Key_Space);
    });
    EXPECT_FALSE(ZadajPytanie("Pytanie", "Tak", "Nie", 2));
    // Escape gives the answer that does no harm, first or second.
    o.Escape();
    EXPECT_FALSE(ZadajPytanie("Usunąć?", "Tak", "Nie", 2, BezpiecznaOdpowiedz::Druga));
    o.Escape();
    EXPECT_TRUE(ZadajPytanie("Przerwać?", "Nie", "Tak", 2, BezpiecznaOdpowiedz::Pierwsza));
    // Closing gives the same safe answer as Escape.
    o.Zamknij();
    EXPECT_TRUE(ZadajPytanie("Przerwać?", "Nie", "Tak", 2, BezpiecznaOdpowiedz::Pierwsza));
    EXPECT_TRUE(o.Wszystkie());
}

TEST(Komunikat, UkladWOknie) {
    const QString dlugi = "Przycisk o bardzo długim podpisie";
    TfrmKomunikat okno(0, "Instalator", "Wiersz pierwszy\nWiersz drugi", {"OK", dlugi, "", ""}, 2, KolorTlaKomunikatow,
                       KolorBelkiKomunikatow);
    okno.show();
    auto* przycisk1 = okno.findChild<QPushButton*>("btn1");
    auto* przycisk2 = okno.findChild<QPushButton*>("btn2");
    ASSERT_TRUE(przycisk1 && przycisk2);
    // A short caption gets a 72-pixel button; a longer one its text width plus 35, and buttons
    // stand 4 pixels apart.
    EXPECT_EQ(przycisk1->width(), 72);
    EXPECT_EQ(przycisk2->width(), QFontMetrics(CzcionkaKomunikatu()).horizontalAdvance(dlugi) + 35);
    EXPECT_EQ(przycisk2->x(), przycisk1->x() + 72 + 4);
    EXPECT_FALSE(okno.findChild<QPushButton*>("btn3")->isVisible());
    EXPECT_GE(okno.height(), 155) << "kind 0: 120 + 35";
    auto* rysunek = okno.findChild<QLabel*>("rys0");
    ASSERT_NE(rysunek, nullptr);
    EXPECT_EQ(rysunek->size(), QSize(120, 120));
    // The message starts at x 140, to the right of the 120-pixel picture.
    EXPECT_EQ(okno.findChild<QLabel*>("Label1")->x(), 140);

    TfrmKomunikat bezRysunku(12, "Instalator", "Tekst", {"", "", "", ""}, 1, KolorTlaKomunikatow,
                             KolorBelkiKomunikatow);
    // Kind 12 gets no picture, so the message is the only label; an empty caption still leaves
    // btn1 in place.
    EXPECT_EQ(bezRysunku.findChildren<QLabel*>().size(), 1) << "only the message";
    EXPECT_TRUE(bezRysunku.findChild<QPushButton*>("btn1")->text().isEmpty());
}

TEST(Komunikat, RysunkiRodzajow) {
    // Each kind has its own picture size; 10 and -1 give a null image.
    const std::pair<int, QSize> rozmiary[] = {
        {0, {120, 120}}, {1, {48, 47}}, {2, {48, 48}}, {7, {32, 32}}, {9, {12, 12}}};
    for (const auto& [rodzaj, rozmiar] : rozmiary)
        EXPECT_EQ(RysunekKomunikatu(rodzaj, KolorTlaKomunikatow).size(), rozmiar) << rodzaj;
    EXPECT_TRUE(RysunekKomunikatu(10, KolorTlaKomunikatow).isNull());
    EXPECT_TRUE(RysunekKomunikatu(-1, KolorTlaKomunikatow).isNull());
    // The corners outside the disc take the colour behind the picture, so no square shows.
    for (const QColor tlo : {KolorTlaKomunikatow, QColor(200, 220, 255)}) {
        const QImage rysunek = RysunekKomunikatu(0, tlo);
        // Corner pixels 0,0 and 119,119 carry the background given, for two different backgrounds,
        // while the centre keeps the drawing.
        EXPECT_EQ(QColor(rysunek.pixel(0, 0)), tlo);
        EXPECT_EQ(QColor(rysunek.pixel(119, 119)), tlo);
        EXPECT_NE(QColor(rysunek.pixel(60, 60)), tlo) << "the picture itself stays";
    }
}

TEST(Komunikat, WygladzanieMaskamiPoKolei) {
    const QColor okno(253, 243, 242);
    QImage obraz(2, 1, QImage::Format_ARGB32);
    obraz.fill(qRgba(0, 0, 0, 200));
    QImage maskaA(2, 1, QImage::Format_ARGB32), maskaB(2, 1, QImage::Format_ARGB32);
    maskaA.setPixel(0, 0, qRgb(0, 0, 128));  // 50 %
    maskaA.setPixel(1, 0, qRgb(0, 0, 0));    // black: untouched
    maskaB.setPixel(0, 0, qRgb(0, 0, 255));  // 100 %
    maskaB.setPixel(1, 0, qRgb(0, 0, 64));   // 25 %
    QImage aPotemB = obraz, bPotemA = obraz;
    // Each mask's blue channel sets how far a pixel moves toward the given colour; alpha stays 200
    // throughout.
    WygladzMaska(aPotemB, maskaA, okno);
    EXPECT_EQ(aPotemB.pixel(0, 0), qRgba(126, 122, 121, 200));  // 126.5 -> 126, 121.5 -> 122, 121 -> 121
    EXPECT_EQ(aPotemB.pixel(1, 0), qRgba(0, 0, 0, 200));
    // A full mask leaves the window colour whatever came before, so A then B and B then A agree on
    // the first pixel.
    WygladzMaska(aPotemB, maskaB, okno);
    WygladzMaska(bPotemA, maskaB, okno);
    WygladzMaska(bPotemA, maskaA, okno);
    EXPECT_EQ(aPotemB.pixel(0, 0), qRgba(253, 243, 242, 200));
    EXPECT_EQ(bPotemA.pixel(0, 0), qRgba(253, 243, 242, 200));
    EXPECT_EQ(aPotemB.pixel(1, 0), qRgba(63, 61, 60, 200));  // 63.25, 60.75, 60.5 -> 60
    // A mask that only partly covers shows the order: 25 % of black then 50 % differs from
    // 50 % then 25 %.
    QImage p = obraz, q = obraz;
    // Two partial masks toward different colours applied in opposite orders must differ, so
    // callers have to keep the masks' order.
    QImage cwierc(1, 1, QImage::Format_ARGB32), pol(1, 1, QImage::Format_ARGB32);
    cwierc.fill(qRgb(0, 0, 64));
    pol.fill(qRgb(0, 0, 128));
    WygladzMaska(p, cwierc, QColor(255, 255, 255));
    WygladzMaska(p, pol, QColor(0, 0, 0));
    WygladzMaska(q, pol, QColor(0, 0, 0));
    WygladzMaska(q, cwierc, QColor(255, 255, 255));
    EXPECT_NE(p.pixel(0, 0), q.pixel(0, 0));
}

}  // namespace
