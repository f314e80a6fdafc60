/*
 * Works on one KUstawieniaProfilu through the profile and settings files: loading the profile
 * list, the chosen name and the chosen profile's settings. Its password gate records the profile
 * that passed in profilZeSprawdzonymHaslem, which ZamknijProfilBezHasla and
 * CzyPytacOHasloPrzyUpublicznianiu then read. Stored passwords are MD5 digests, compared with the
 * digest of the typed text.
 */
#include "app/UstawieniaProfilu.h"

#include <utility>

#include "common/MD5.h"
#include "app/ModalOknoKomunikat.h"
#include "app/ModalOknoWprowadzWartosc.h"
#include "app/UstawieniaProgramu.h"

namespace {

// The digest is taken over the text's UTF-8 bytes.
QString Skrot(const QString& tekst) { return QString::fromStdString(SkrotMD5(tekst.toStdString())); }

bool CzyMaHaslo(const QString& plikProfili, const QString& nazwa) {
    const QString zapisane = XMLPobierzUstawienieGracza(plikProfili, nazwa, usHasloProfilu);
    // An empty setting stands for "no password": asking would lock the profile out for good,
    // as no typed answer has the empty digest.
    return !zapisane.isEmpty() && zapisane != Skrot(QString());
}

}  // namespace

bool WczytajProfile(KUstawieniaProfilu& ustawienia, const QString& plikProfili, QWidget* wlasciciel) {
    auto lista = WczytajListeProfili(plikProfili);
    if (!lista) {
        // On failure the existing list is left unchanged and the user is told.
        PokazKomunikat(0, tekstBladWczytaniaProfili, wlasciciel);
        return false;
    }
    ustawienia.xmlProfileGraczy = std::move(*lista);
    return true;
}

void WczytajUstawienia(KUstawieniaProfilu& ustawienia, const QString& plikUstawien) {
    ustawienia.setWybranyProfil = WczytajWybranyProfil(plikUstawien);
}

void WczytajUstawieniaProfilowe(KUstawieniaProfilu& u, KWygladStolu& wyglad, const QString& plikProfili, bool czyHost) {
    const auto pobierz = [&](int nr) { return XMLPobierzUstawienieGracza(plikProfili, u.setWybranyProfil, nr); };
    u.setStylGraficzny = pobierz(usStylGraficzny);
    wyglad.setStylKamieni = pobierz(usStylKamieni).toStdString();
    wyglad.setKolorStolu = pobierz(usKolorStolu).toStdString();
    wyglad.setKolorKamieni = pobierz(usKolorKamieni).toStdString();
    wyglad.setPoleGry = pobierz(usPoleGry).toStdString();
    wyglad.setWidok = pobierz(usWidok).toStdString();
    u.setLoginGracza = pobierz(usLoginGracza);
    u.setHasloGracza = pobierz(usHasloGracza);
    // A joiner keeps whatever table password it already holds.
    if (czyHost) u.setHasloStolu = pobierz(usHasloStolu);
}

void ZamknijProfilBezHasla(KUstawieniaProfilu& ustawienia, const QString& plikProfili) {
    ustawienia.profilBezHasla.clear();
    // A profile that already passed the gate in this run stays open. Otherwise a
    // password-protected choice moves to profilBezHasla and the chosen name is emptied.
    if (ustawienia.setWybranyProfil != ustawienia.profilZeSprawdzonymHaslem &&
        CzyMaHaslo(plikProfili, ustawienia.setWybranyProfil))
        ustawienia.profilBezHasla = std::exchange(ustawienia.setWybranyProfil, QString());
}

bool SprawdzHasloProfilu(KUstawieniaProfilu& ustawienia, const QString& plikProfili, const QString& nazwa,
                         QWidget* wlasciciel, bool* anulowane) {
    if (anulowane) *anulowane = false;
    if (CzyMaHaslo(plikProfili, nazwa)) {
        // No password is empty (that digest means none), so an empty answer is a cancel.
        const QString odpowiedz = PobierzWartosc(1, tekstPytanieHasloProfilu, QString(), 40, 1, wlasciciel);
        // A cancelled or empty answer still goes through the comparison below. The empty digest
        // never matches a stored password here, so the call returns false.
        if (odpowiedz.isEmpty() && anulowane) *anulowane = true;
        if (Skrot(odpowiedz) != XMLPobierzUstawienieGracza(plikProfili, nazwa, usHasloProfilu)) return false;
    }
    // Profiles without a password are also recorded as passed, so publishing with them asks
    // nothing.
    ustawienia.profilZeSprawdzonymHaslem = nazwa;
    return true;
}

bool CzyPytacOHasloPrzyUpublicznianiu(const KUstawieniaProfilu& ustawienia) {
    return ustawienia.setWybranyProfil.isEmpty() || ustawienia.profilZeSprawdzonymHaslem != ustawienia.setWybranyProfil;
}

bool ZglosWynikZmiany(WynikZmiany wynik, QWidget* wlasciciel) {
    switch (wynik) {
        case WynikZmiany::BladWczytania: PokazKomunikat(0, tekstBladWczytaniaProfili, wlasciciel); return false;
        case WynikZmiany::BladZapisu: PokazKomunikat(0, tekstBladZapisuProfili, wlasciciel); return false;
        case WynikZmiany::Zapisano:
        // A missing profile is not reported as an error.
        case WynikZmiany::BrakProfilu: break;
    }
    return true;
}
