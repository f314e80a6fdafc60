#include "hosting/ZdarzeniaSieci.h"

#include <QApplication>
#include <optional>

#include "GniazdaGry.h"
#include "Globalne.h"
#include "lobby/Lobby.h"
#include "ModalOknoKomunikat.h"
#include "OknoGlowne.h"
#include "OknoGraSieciowa.h"
#include "OknoStartowe.h"
#include "OknoUstawieniaGry.h"
#include "play/OknoRozgrywka.h"
#include "PlikProfili.h"
#include "protokol/HasloStolu.h"
#include "Sciezki.h"
#include "UstawieniaGryOpcje.h"
#include "UstawieniaProfilu.h"

void ZamknijKomunikaty() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* k = qobject_cast<TFModalOknoKomunikat*>(w); k != nullptr && k->isVisible()) k->reject();
}

KPokoj KZdarzeniaSieci::Pokoj() {
    KPokoj p;
    p.czyHaslo = !hasloStolu.empty();
    if (FOknoGlowne == nullptr || FOknoUstawieniaGry == nullptr) return p;
    const KUstawienia& u = FOknoGlowne->ustawienia;
    p.nazwa = FOknoUstawieniaGry->nazwaHosta.toStdString();
    p.reguly = Tekst(u.setTypMahjonga);
    p.ilePartii = u.setIlePartii;
    p.czasRuchu = u.setCzasRuchu;
    p.rodzaj = 0;
    return p;
}

bool KZdarzeniaSieci::CzyOdpowiedzHasla(const std::string& wyzwanie, const std::string& odpowiedz) {
    return CzyOdpowiedzPoprawna(wyzwanie, hasloStolu, odpowiedz);
}

void KZdarzeniaSieci::ListaChange() {
    if (FOknoUstawieniaGry == nullptr) return;
    FOknoUstawieniaGry->ListaChange();
    FOknoUstawieniaGry->UstawPodpowiedz();
}

void KZdarzeniaSieci::WlaczTransfer() {
    if (FOknoUstawieniaGry != nullptr) FOknoUstawieniaGry->tmWyslijDaneRozgrywki.start();
}

void KZdarzeniaSieci::ZatrzymajPytanieONumery() {
    if (gniazda != nullptr) gniazda->tmKlientWyszedl.stop();
}

PoziomBota KZdarzeniaSieci::PoziomZastepczy(int nrKlienta) {
    const QString poziom = XMLPobierzUstawienieGracza(QString::fromStdString(sciezki.plikProfili.string()),
                                                      ustawieniaProfilu.setWybranyProfil, UstawienieBota(nrKlienta));
    // an empty or unknown setting (a hand-edited profile) gives an adept
    const std::optional<PoziomBota> p = PoziomBotaZTekstu(poziom.toStdString());
    return p && CzyPoziomGry(*p) ? *p : PoziomBota::adept;
}

void KZdarzeniaSieci::PokazKomunikat(std::string_view tekst) {
    // the lobby's probes end their connections on purpose; nothing is told of them
    if (czyZamykanieCelowe || FOknoGlowne == nullptr || FOknoGlowne->ustawienia.menuEtap == "sieciowa" ||
        FOknoGlowne->ustawienia.menuTrybRozgrywki != "sieciowa")
        return;
    // the host is lost only for a client at its table (its setup screen or the game)
    const KUstawienia& u = FOknoGlowne->ustawienia;
    const bool utracony = tekst.starts_with("Połączenie z hostem");
    if ((u.trybGracza == "klient" || utracony) &&
        (u.trybGracza != "klient" || (u.menuEtap != "ustawienia" && u.menuEtap != "rozgrywka")))
        return;
    // the host's going makes every box about the game out of date: none stays under this one
    if (utracony) ZamknijKomunikaty();
    ::PokazKomunikat(0, QString::fromUtf8(tekst.data(), qsizetype(tekst.size())),
                     FOknoGraSieciowa != nullptr ? static_cast<QWidget*>(FOknoGraSieciowa) : FOknoGlowne);
}

void KZdarzeniaSieci::OdlaczGreSieciowa() {
    czyZamykanieCelowe = true;
    czyStolOtwarty = false;
    if (gniazda != nullptr) gniazda->Zamknij();
    czyZamykanieCelowe = false;
}

void KZdarzeniaSieci::PrzyjmijPokoj(const std::optional<KPokoj>& pokoj, const std::string& adres) {
    if (lobby != nullptr) lobby->PrzyjmijPokoj(pokoj, adres);
}

void KZdarzeniaSieci::Posadzony() {
    if (FOknoUstawieniaGry != nullptr) FOknoUstawieniaGry->PotwierdzGotowoscKlienta();
}

void KZdarzeniaSieci::HasloOdrzucone() {
    if (FOknoUstawieniaGry != nullptr) FOknoUstawieniaGry->OdrzucGotowoscKlienta();
}

void KZdarzeniaSieci::PokazStol() {
    if (FOknoGlowne == nullptr || FOknoUstawieniaGry == nullptr) return;
    FOknoUstawieniaGry->hide();
    FOknoGlowne->grafika.Inicjuj();
    FOknoGlowne->ustawienia.menuEtap = "rozgrywka";
    FOknoGlowne->menuTypOknaStartowego = "rozgrywkowe";
    FOknoGlowne->panRozgrywkaGL->show();
}

void KZdarzeniaSieci::OpuscGre() {
    if (czyZamykanieCelowe || FOknoGlowne == nullptr || FOknoGlowne->ustawienia.menuTrybRozgrywki != "sieciowa" ||
        FOknoGlowne->ustawienia.trybGracza != "klient")
        return;
    const std::string etap = FOknoGlowne->ustawienia.menuEtap;
    if (etap == "ustawienia") {
        // back to the lobby, as the setup screen's back button goes
        FOknoUstawieniaGry->hide();
        FOknoGraSieciowa->Inicjuj();
        return;
    }
    if (etap == "rozgrywka") PorzucGreSieciowa();
}

void PorzucGreSieciowa() {
    if (FOknoRozgrywka != nullptr) {
        FOknoRozgrywka->tmRozgrywka.Wylacz();
        FOknoRozgrywka->tmOpoznijBota.Wylacz();
    }
    TFOknoGlowne& okno = *FOknoGlowne;
    okno.rozgrywka.stan = StanRozgrywki::koniec;
    FOknoGraSieciowa->siec.OdlaczGreSieciowa();
    if (FOknoUstawieniaGry != nullptr) {
        FOknoUstawieniaGry->tmWyslijListeGraczy.stop();
        FOknoUstawieniaGry->tmWyslijDaneRozgrywki.stop();
        FOknoUstawieniaGry->hide();
    }
    okno.panRozgrywkaGL->hide();
    okno.menuTypOknaStartowego = "startowe";
    okno.ustawienia.menuEtap = "startowe";
    FOknoStartowe->show();
}
