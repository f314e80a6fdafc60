/*
 * Keeps the current message and value replacements in function-local statics. A ZastepczeDialogi
 * saves the ones in place, installs its own and restores the saved ones when destroyed, so nested
 * instances unwind in reverse order; Komunikat and Wartosc return the current ones.
 */
#include "app/OdpowiedziDialogow.h"

namespace {
OdpowiedzKomunikatu& BiezacyKomunikat() {
    static OdpowiedzKomunikatu f;
    return f;
}
OdpowiedzWartosci& BiezacaWartosc() {
    static OdpowiedzWartosci f;
    return f;
}
}  // namespace

ZastepczeDialogi::ZastepczeDialogi(OdpowiedzKomunikatu komunikat, OdpowiedzWartosci wartosc)
    : poprzedniKomunikat_(BiezacyKomunikat()), poprzedniaWartosc_(BiezacaWartosc()) {
    BiezacyKomunikat() = std::move(komunikat);
    BiezacaWartosc() = std::move(wartosc);
}

ZastepczeDialogi::~ZastepczeDialogi() {
    BiezacyKomunikat() = poprzedniKomunikat_;
    BiezacaWartosc() = poprzedniaWartosc_;
}

const OdpowiedzKomunikatu& ZastepczeDialogi::Komunikat() { return BiezacyKomunikat(); }

const OdpowiedzWartosci& ZastepczeDialogi::Wartosc() { return BiezacaWartosc(); }
