/*
 * Tests the helpers used to save a game: which names the save dialog accepts, the default name
 * built from a variant and a local time, and how a picture of the table becomes JPEG bytes that
 * decode back to the same size and colour.
 */
#include "app/ZapisywanieGry.h"

#include <QColor>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ZapisywanieGry, NazwaZapisuJakPozwalaDialog) {
    struct P {
        const char* nazwa;
        bool poprawna;
    };
    // clang-format off
    const std::vector<P> przypadki = {
        {"hongkong 1-1-2016 8-5-9", true},
        {"Żółta gra", true},
        {"japonski 31-12-2016 23-59-59", true}, // 28 characters, the dialog's limit
        {"japonski 31-12-2016 23-59-590", false},
        {"", false},
        {" gra", false},
        {"gra ", false},
        {"../settings", false},
        {"..\\settings", false},
        {"gra.ini", false},
        {"gra/gra", false},
    };
    // clang-format on
    for (const P& p : przypadki) EXPECT_EQ(CzyPoprawnaNazwaZapisu(QString::fromUtf8(p.nazwa)), p.poprawna) << p.nazwa;
}

TEST(ZapisywanieGry, DomyslnaNazwaZCzasuLokalnego) {
    // Day, month, hour, minute and second are written without leading zeros.
    EXPECT_EQ(DomyslnaNazwaZapisu("hongkong", QDateTime(QDate(2016, 1, 1), QTime(8, 5, 9))), "hongkong 1-1-2016 8-5-9");
    EXPECT_EQ(DomyslnaNazwaZapisu("riichi", QDateTime(QDate(2016, 12, 31), QTime(23, 59, 59))),
              "riichi 31-12-2016 23-59-59");
}

TEST(ZapisywanieGry, ObrazStoluJakoJpeg) {
    // A null image gives empty bytes rather than a JPEG.
    EXPECT_TRUE(ObrazStoluJpeg(QImage()).isEmpty());
    QImage obraz(64, 48, QImage::Format_RGB32);
    obraz.fill(QColor(20, 120, 60));
    const QByteArray jpeg = ObrazStoluJpeg(obraz);
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));  // a JPEG stream
    const QImage odczytany = QImage::fromData(jpeg, "JPG");
    ASSERT_FALSE(odczytany.isNull());
    EXPECT_EQ(odczytany.size(), obraz.size());
    // JPEG is lossy, so the decoded green is only required to lie within 8 of the filled value of
    // 120.
    EXPECT_NEAR(QColor(odczytany.pixel(30, 20)).green(), 120, 8);
}

}  // namespace
