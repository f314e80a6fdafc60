/*
 * Table-driven checks of two key mappings. KlawiszStoluQt turns a Qt key code into an optional
 * table key, and AkcjaKlawiszaOgolna picks a general action from a key, a menu stage and two
 * flags. Each failing row is reported with its key, and in the second table also with the stage's
 * name.
 */
#include <gtest/gtest.h>

#include "app/KlawiszeGlowne.h"

namespace {

// Return and Enter both map to enter; I, F1, Up and A fall outside the table and give nullopt.
TEST(KlawiszeGlowne, KlawiszeStolu) {
    // clang-format off
    const std::pair<int, std::optional<KlawiszStolu>> przypadki[] = {
        {Qt::Key_Escape, KlawiszStolu::esc}, {Qt::Key_U, KlawiszStolu::u},         {Qt::Key_W, KlawiszStolu::w},
        {Qt::Key_Space, KlawiszStolu::spacja}, {Qt::Key_C, KlawiszStolu::c},       {Qt::Key_P, KlawiszStolu::p},
        {Qt::Key_R, KlawiszStolu::r},        {Qt::Key_K, KlawiszStolu::k},         {Qt::Key_M, KlawiszStolu::m},
        {Qt::Key_Return, KlawiszStolu::enter}, {Qt::Key_Enter, KlawiszStolu::enter}, {Qt::Key_Left, KlawiszStolu::lewo},
        {Qt::Key_Right, KlawiszStolu::prawo}, {Qt::Key_I, std::nullopt},           {Qt::Key_F1, std::nullopt},
        {Qt::Key_Up, std::nullopt},          {Qt::Key_A, std::nullopt},
    };
    // clang-format on
    for (const auto& [klawisz, oczekiwany] : przypadki) EXPECT_EQ(KlawiszStoluQt(klawisz), oczekiwany) << klawisz;
}

// One row: the key, the stage, the two flags passed as sieciowa and upubliczniona, and the action
// expected.
struct Ogolny {
    int klawisz;
    EtapMenu etap;
    bool sieciowa, upubliczniona;
    AkcjaOgolna oczekiwana;
};

// Control gives chat only where both flags are true and the stage is rozgrywka or ustawienia;
// clearing either flag, or the startowe stage, gives brak.
TEST(KlawiszeGlowne, KlawiszeKazdegoEkranu) {
    const Ogolny przypadki[] = {
        {Qt::Key_F1, EtapMenu::startowe, false, false, AkcjaOgolna::pomoc},
        {Qt::Key_F1, EtapMenu::rozgrywka, true, true, AkcjaOgolna::pomoc},
        {Qt::Key_I, EtapMenu::gracze, false, false, AkcjaOgolna::info},
        {Qt::Key_Return, EtapMenu::rozgrywka, false, false, AkcjaOgolna::brak},
        {Qt::Key_Control, EtapMenu::rozgrywka, true, true, AkcjaOgolna::chat},
        {Qt::Key_Control, EtapMenu::ustawienia, true, true, AkcjaOgolna::chat},
        {Qt::Key_Control, EtapMenu::startowe, true, true, AkcjaOgolna::brak},
        {Qt::Key_Control, EtapMenu::rozgrywka, false, true, AkcjaOgolna::brak},
        {Qt::Key_Control, EtapMenu::rozgrywka, true, false, AkcjaOgolna::brak},
    };
    for (const Ogolny& p : przypadki)
        EXPECT_EQ(AkcjaKlawiszaOgolna(p.klawisz, p.etap, p.sieciowa, p.upubliczniona), p.oczekiwana)
            << p.klawisz << " " << NazwaEtapu(p.etap);
}

}  // namespace
