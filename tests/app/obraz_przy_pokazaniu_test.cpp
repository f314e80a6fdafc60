// A hidden window's background is decoded when the window is first shown, and looks as if
// it had been set at once.
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "app/ObrazPrzyPokazaniu.h"
#include "resources/Zasoby.h"

TEST(ObrazPrzyPokazaniu, ThePictureArrivesWithTheFirstShowAndStays) {
    const QString plik = SciezkaZasobu("screens", "TFInfo_paMain.jpg");
    QWidget okno;
    auto* tlo = new QLabel(&okno);
    tlo->setScaledContents(true);
    tlo->setGeometry(0, 0, 200, 150);
    UstawObrazPrzyPokazaniu(tlo, plik);
    EXPECT_TRUE(tlo->pixmap().isNull());

    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    EXPECT_EQ(tlo->pixmap().toImage(), QPixmap(plik).toImage());
    const qint64 klucz = tlo->pixmap().cacheKey();
    okno.hide();
    okno.show();
    EXPECT_EQ(tlo->pixmap().cacheKey(), klucz);

    // the picture a shown window paints is the one a picture set at once gives
    QWidget wzor;
    auto* odRazu = new QLabel(&wzor);
    odRazu->setScaledContents(true);
    odRazu->setGeometry(0, 0, 200, 150);
    odRazu->setPixmap(QPixmap(plik));
    wzor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wzor));
    EXPECT_EQ(tlo->grab().toImage(), odRazu->grab().toImage());
}
