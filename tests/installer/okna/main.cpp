// The wizard's tests run with real widgets on Qt's offscreen platform.
#include "installer/okna/Czcionki.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ZaladujCzcionki();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
