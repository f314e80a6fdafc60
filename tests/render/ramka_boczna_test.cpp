// The enlarged 2D layout's side frame as the overlay draws over it: no ornament of the
// picture lies under a player's score, however long (a riichi game starts at 25000).
#include <QFile>
#include <gtest/gtest.h>

#include "render/Obrazy.h"

namespace {

// The ornament's golden stroke, told from the dark lacquer around it.
bool CzyZloty(const std::uint8_t* p) { return p[0] > 120 && p[1] > 70 && p[2] < 80; }

TEST(RamkaBoczna, NoOrnamentLiesUnderAScore) {
    QFile plik(QStringLiteral(":/textures/ramka_boczna.tga"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QByteArray dane = plik.readAll();
    BladTga blad = BladTga::brak;
    const auto obraz =
        CzytajTga({reinterpret_cast<const std::uint8_t*>(dane.constData()), std::size_t(dane.size())}, blad);
    ASSERT_TRUE(obraz.has_value());
    ASSERT_EQ(obraz->szerokosc, 1024);
    ASSERT_EQ(obraz->wysokosc, 768);
    const int bajty = obraz->rgba ? 4 : 3;
    // A score of seat s starts at (876, 187 + 42 s), 14 pixels high; seven digits of the
    // widest glyph reach x 981.
    for (int s = 0; s < 4; ++s) {
        int zlote = 0;
        for (int y = 187 + 42 * s; y < 187 + 42 * s + 14; ++y)
            for (int x = 876; x < 982; ++x) {
                const int wiersz = obraz->wysokosc - 1 - y;  // TGA rows run bottom-up
                zlote += CzyZloty(&obraz->piksele[(std::size_t(wiersz) * obraz->szerokosc + x) * bajty]);
            }
        EXPECT_EQ(zlote, 0) << "score of seat " << s;
    }
}

}  // namespace
