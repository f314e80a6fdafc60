#include "UstawieniaProfilu.h"

#include "MD5.h"
#include "ModalOknoKomunikat.h"
#include "ModalOknoWprowadzWartosc.h"
#include "UstawieniaProgramu.h"

namespace {

QString Skrot(const QString& tekst) { return QString::fromStdString(SkrotMD5(tekst.toStdString())); }

} // namespace

bool WczytajProfile(KUstawieniaProfilu& ustawienia, const QString& plikProfili, QWidget* wlasciciel)
{
    auto lista = WczytajListeProfili(plikProfili);
    if (!lista) {
        PokazKomunikat(0, tekstBladWczytaniaProfili, wlasciciel);
        return false;
    }
    ustawienia.xmlProfileGraczy = std::move(*lista);
    return true;
}

void WczytajUstawienia(KUstawieniaProfilu& ustawienia, const QString& plikUstawien)
{
    ustawienia.setWybranyProfil = WczytajWybranyProfil(plikUstawien);
}

void WczytajUstawieniaProfilowe(KUstawieniaProfilu& u, KWygladStolu& wyglad, const QString& plikProfili,
                                bool czyHost)
{
    const auto pobierz = [&](int nr) { return XMLPobierzUstawienieGracza(plikProfili, u.setWybranyProfil, nr); };
    u.setStylGraficzny = pobierz(usStylGraficzny);
    wyglad.setStylKamieni = pobierz(usStylKamieni).toStdString();
    wyglad.setKolorStolu = pobierz(usKolorStolu).toStdString();
    wyglad.setKolorKamieni = pobierz(usKolorKamieni).toStdString();
    wyglad.setPoleGry = pobierz(usPoleGry).toStdString();
    wyglad.setWidok = pobierz(usWidok).toStdString();
    u.setLoginGracza = pobierz(usLoginGracza);
    u.setHasloGracza = pobierz(usHasloGracza);
    if (czyHost)
        u.setHasloStolu = pobierz(usHasloStolu);
}

bool SprawdzHasloProfilu(KUstawieniaProfilu& ustawienia, const QString& plikProfili, const QString& nazwa,
                         QWidget* wlasciciel)
{
    const QString zapisane = XMLPobierzUstawienieGracza(plikProfili, nazwa, usHasloProfilu);
    // An empty setting stands for "no password": asking would lock the profile out for good,
    // as no typed answer has the empty digest.
    if (!zapisane.isEmpty() && zapisane != Skrot(QString())) {
        const QString odpowiedz = PobierzWartosc(0, tekstPytanieHasloProfilu, QString(), 40, 1, wlasciciel);
        if (Skrot(odpowiedz) != zapisane)
            return false;
    }
    ustawienia.profilZeSprawdzonymHaslem = nazwa;
    return true;
}

bool CzyPytacOHasloPrzyUpublicznianiu(const KUstawieniaProfilu& ustawienia)
{
    return ustawienia.setWybranyProfil.isEmpty() || ustawienia.profilZeSprawdzonymHaslem != ustawienia.setWybranyProfil;
}

bool ZglosWynikZmiany(WynikZmiany wynik, QWidget* wlasciciel)
{
    switch (wynik) {
    case WynikZmiany::BladWczytania:
        PokazKomunikat(0, tekstBladWczytaniaProfili, wlasciciel);
        return false;
    case WynikZmiany::BladZapisu:
        PokazKomunikat(0, tekstBladZapisuProfili, wlasciciel);
        return false;
    case WynikZmiany::Zapisano:
    case WynikZmiany::BrakProfilu:
        break;
    }
    return true;
}
