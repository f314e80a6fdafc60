/*
 * PolozeniePaneluGL places a 1024 x 768 panel centred on the screen, halving the spare width and
 * height and rounding down, negative values included. For 800 wide, (800 - 1024) / 2 gives -112;
 * for 1023, -1 / 2 floors to -1, and for 1021, -3 / 2 to -2.
 */
#include "app/PanelGL.h"

#include <gtest/gtest.h>

TEST(PolozeniePaneluGL, CentredWithHalvesRoundedDown) {
    struct Przypadek {
        QSize ekran;
        QPoint polozenie;
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {{1280, 1024}, {128, 128}}, {{1024, 768}, {0, 0}},     {{800, 600}, {-112, -84}},
        {{1366, 768}, {171, 0}},    {{1023, 767}, {-1, -1}},   {{1025, 769}, {0, 0}},
        {{1021, 765}, {-2, -2}},    {{1920, 1080}, {448, 156}},
    };
    // clang-format on
    for (const auto& p : przypadki)
        EXPECT_EQ(PolozeniePaneluGL(p.ekran), p.polozenie) << p.ekran.width() << "x" << p.ekran.height();
}
