/*
 * Implements the engine's view interface by handing each call to the main window it was built
 * with. That covers the table redraw, the message and hand-result dialogs owned by that window,
 * and hiding the game panel in favour of the settings or start screen.
 */
#include "app/WidokGry.h"

#include <QCoreApplication>

#include "app/SesjaGry.h"
#include "app/ModalOknoKomunikat.h"
#include "app/ModalOknoWynikPartii.h"
#include "app/OknoGlowne.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"

void KWidokGry::RysujPlansze() { okno_.grafika.Rysuj(); }

void KWidokGry::PokazKomunikat(std::string_view tekst) {
    ::PokazKomunikat(0, QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())), &okno_);
}

int KWidokGry::PokazWynikJednejPartii(const KPokazWyniku& pokaz) {
    // made for this one page and gone when it closes
    return PokazWynikPartii(pokaz, okno_.ustawienia.setTypMahjonga, IndexStyluKamieni(okno_.wyglad.setStylKamieni),
                            &okno_);
}

// Lets queued events, painting included, run while the controller is busy.
void KWidokGry::PrzetworzZdarzenia() { QCoreApplication::processEvents(); }

// Opens the settings screen in its between-hands form, not as host; Inicjuj runs before show so
// the screen shows current values.
void KWidokGry::PokazUstawieniaMiedzyPartiami() {
    okno_.menuTypOknaUstawien = "rozgrywkowe";
    okno_.sesja.oknoUstawieniaGry->czyTrybHosta = false;
    okno_.sesja.oknoUstawieniaGry->Inicjuj();
    okno_.panRozgrywkaGL->hide();
    okno_.sesja.oknoUstawieniaGry->show();
}

void KWidokGry::PokazMenuStartowe() {
    okno_.panRozgrywkaGL->hide();
    okno_.menuTypOknaStartowego = "startowe";
    okno_.sesja.oknoStartowe->show();
}
