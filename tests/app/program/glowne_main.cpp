// The tests need one application object for all widgets and, as the program has, one
// picture store made before any window; the data folder is a temporary one.
#include <QApplication>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "render/GLInit.h"
#include "app/Pictures.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dane;
    qputenv("XDG_DATA_HOME", dane.path().toUtf8());
    qputenv("HOME", dane.path().toUtf8());
    QSurfaceFormat::setDefaultFormat(UstawTrybPikseli());
    QApplication aplikacja(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    TFPictures magazyn;
    FPictures = &magazyn;
    const int wynik = RUN_ALL_TESTS();
    FPictures = nullptr;
    return wynik;
}
