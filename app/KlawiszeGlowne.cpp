/*
 * Pure switches with no state: they map Qt key codes to table keys and to the actions that hold on
 * every screen.
 */
#include "app/KlawiszeGlowne.h"

#include <Qt>

std::optional<KlawiszStolu> KlawiszStoluQt(int klawisz) {
    switch (klawisz) {
        case Qt::Key_Escape: return KlawiszStolu::esc;
        case Qt::Key_U: return KlawiszStolu::u;
        case Qt::Key_W: return KlawiszStolu::w;
        case Qt::Key_Space: return KlawiszStolu::spacja;
        case Qt::Key_C: return KlawiszStolu::c;
        case Qt::Key_P: return KlawiszStolu::p;
        case Qt::Key_R: return KlawiszStolu::r;
        case Qt::Key_K: return KlawiszStolu::k;
        case Qt::Key_M: return KlawiszStolu::m;
        case Qt::Key_Return:
        case Qt::Key_Enter: return KlawiszStolu::enter;
        case Qt::Key_Left: return KlawiszStolu::lewo;
        case Qt::Key_Right: return KlawiszStolu::prawo;
        default: return std::nullopt;
    }
}

AkcjaOgolna AkcjaKlawiszaOgolna(int klawisz, EtapMenu menuEtap, bool czySieciowa, bool czyUpubliczniona) {
    switch (klawisz) {
        case Qt::Key_F1: return AkcjaOgolna::pomoc;
        case Qt::Key_I: return AkcjaOgolna::info;
        // Ctrl gives chat only at the setup or table stage of a network game that is announced.
        // For example, Ctrl at the table of a network game that is not announced gives brak.
        case Qt::Key_Control: {
            const bool przyStole = menuEtap == EtapMenu::ustawienia || menuEtap == EtapMenu::rozgrywka;
            return przyStole && czySieciowa && czyUpubliczniona ? AkcjaOgolna::chat : AkcjaOgolna::brak;
        }
        default: return AkcjaOgolna::brak;
    }
}
