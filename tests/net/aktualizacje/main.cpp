// The tests' application: a real QApplication, on the platform CTest chose (offscreen, or
// xcb under Xvfb for the web view). The web view's browser runs without its sandbox when
// the tests run as root (it refuses to start otherwise), unless QUORVANE_WIDOK_TEKSTOWY=1
// asks for the text view that root gets in the game; it never talks to the network on its
// own. Nothing touches the real user's folders: HOME is a temporary folder.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/Pictures.h"

int main(int argc, char** argv) {
    QByteArray flagi = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flagi += " --disable-background-networking --disable-gpu";
    if (geteuid() == 0 && qEnvironmentVariableIntValue("QUORVANE_WIDOK_TEKSTOWY") != 1) flagi += " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flagi);
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) needs no display.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dom;
    qputenv("HOME", dom.path().toUtf8());
    qputenv("XDG_DATA_HOME", (dom.path() + "/.local/share").toUtf8());
    QDir().mkpath(dom.path() + "/.local/share");
    // As in the game: the browser module is loaded after the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication aplikacja(argc, argv);
    // The game's message box draws with the picture store.
    TFPictures obrazy;
    FPictures = &obrazy;
    const int wynik = RUN_ALL_TESTS();
    FPictures = nullptr;
    return wynik;
}
