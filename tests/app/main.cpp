// Widget tests run in one QApplication on the offscreen platform, with one picture store.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/Pictures.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    TFPictures store;
    FPictures = &store;
    const int wynik = RUN_ALL_TESTS();
    FPictures = nullptr;
    return wynik;
}
