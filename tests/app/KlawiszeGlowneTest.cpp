/*
 * Checks how Qt key codes map to the table's keys and to the actions that every screen handles.
 */
#include <gtest/gtest.h>

#include "KlawiszeGlowne.h"

namespace {

TEST(KlawiszeGlowne, KlawiszeStolu) {
    const std::pair<int, std::optional<KlawiszStolu>> przypadki[] = {
        {Qt::Key_Escape, KlawiszStolu::esc}, {Qt::Key_U, KlawiszStolu::u},         {Qt::Key_W, KlawiszStolu::w},
        {Qt::Key_Space, KlawiszStolu::spacja}, {Qt::Key_C, KlawiszStolu::c},       {Qt::Key_P, KlawiszStolu::p},
        {Qt::Key_R, KlawiszStolu::r},        {Qt::Key_K, KlawiszStolu::k},         {Qt::Key_M, KlawiszStolu::m},
        {Qt::Key_Return, KlawiszStolu::enter}, {Qt::Key_Enter, KlawiszStolu::enter}, {Qt::Key_Left, KlawiszStolu::lewo},
        {Qt::Key_Right, KlawiszStolu::prawo}, {Qt::Key_I, std::nullopt},           {Qt::Key_F1, std::nullopt},
        {Qt::Key_Up, std::nullopt},          {Qt::Key_A, std::nullopt},
    };
    for (const auto& [klawisz, oczekiwany] : przypadki) EXPECT_EQ(KlawiszStoluQt(klawisz), oczekiwany) << klawisz;
}

TEST(KlawiszeGlowne, KlawiszeKazdegoEkranu) {
    EXPECT_EQ(AkcjaKlawiszaOgolna(Qt::Key_F1), AkcjaOgolna::pomoc);
    EXPECT_EQ(AkcjaKlawiszaOgolna(Qt::Key_I), AkcjaOgolna::info);
    EXPECT_EQ(AkcjaKlawiszaOgolna(Qt::Key_Return), AkcjaOgolna::brak);
    EXPECT_EQ(AkcjaKlawiszaOgolna(Qt::Key_Control), AkcjaOgolna::brak);
}

}  // namespace
