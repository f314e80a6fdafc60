/*
 * Turns a service failure kind into the message the player sees. Only a refused settings file has
 * its reason filled into the text, and no failure gives an empty string.
 */
#include "net/serwis/BladSerwisu.h"

QString KomunikatBleduSerwisu(BladSerwisu blad, const QString& powod) {
    switch (blad) {
        case BladSerwisu::Brak: return {};
        case BladSerwisu::BrakUstawien: return tekstBrakUstawienSerwisu;
        case BladSerwisu::UstawieniaOdrzucone: return tekstUstawieniaSerwisuOdrzucone.arg(powod);
        case BladSerwisu::SerwerNieosiagalny: return tekstBladSieciSerwisu;
        case BladSerwisu::BrakOdpowiedzi: return tekstBrakOdpowiedziSerwisu;
        case BladSerwisu::KontoOdrzucone: return tekstKontoSerwisuOdrzucone;
        case BladSerwisu::NiezaufanySerwer: return tekstNiezaufanySerwer;
        case BladSerwisu::BladPolecenia: return tekstBladModuluMysql;
    }
    // Reached only for a value outside the listed kinds, which falls back to the statement-failure
    // text.
    return tekstBladModuluMysql;
}
