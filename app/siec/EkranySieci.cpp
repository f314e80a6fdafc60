/*
 * Answers the network protocol's questions and notices on behalf of the program's windows, through
 * the global window pointers. Most hooks return quietly when the window they need does not exist.
 * ZamknijKomunikaty closes every message box still open. PorzucGreSieciowa ends a network game and
 * returns to the start menu; it is called from OpuscGre and from the lobby's client-left timer.
 */
#include "app/siec/EkranySieci.h"

#include <QApplication>
#include <optional>

#include "app/Globalne.h"
#include "app/ModalOknoKomunikat.h"
#include "app/OknoGlowne.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/PlikProfili.h"
#include "common/Sciezki.h"
#include "app/siec/OknoGraSieciowa.h"
#include "app/UstawieniaGryOpcje.h"
#include "app/UstawieniaProfilu.h"

void ZamknijKomunikaty() {
    // Only visible message boxes are rejected; hidden ones are left as they are.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* k = qobject_cast<TFModalOknoKomunikat*>(w); k != nullptr && k->isVisible()) k->reject();
}

void KEkranySieci::OpiszPokoj(KPokoj& p) {
    if (FOknoGlowne == nullptr || FOknoUstawieniaGry == nullptr) return;
    const KUstawienia& u = FOknoGlowne->ustawienia;
    p.nazwa = FOknoUstawieniaGry->nazwaHosta.toStdString();
    p.reguly = Tekst(u.setTypMahjonga);
    p.ilePartii = u.setIlePartii;
    p.czasRuchu = u.setCzasRuchu;
    // The room's kind is always published as 0 here.
    p.rodzaj = 0;
}

void KEkranySieci::ListaChange() {
    if (FOknoUstawieniaGry == nullptr) return;
    FOknoUstawieniaGry->ListaChange();
    FOknoUstawieniaGry->UstawPodpowiedz();
}

void KEkranySieci::WlaczTransfer() {
    if (FOknoUstawieniaGry != nullptr) FOknoUstawieniaGry->tmWyslijDaneRozgrywki.start();
}

// The bot level for the given client's seat comes from the chosen profile's setting. A known level
// that CzyPoziomGry refuses also falls back to adept.
PoziomBota KEkranySieci::PoziomZastepczy(int nrKlienta) {
    const QString poziom = XMLPobierzUstawienieGracza(QString::fromStdString(sciezki.plikProfili.string()),
                                                      ustawieniaProfilu.setWybranyProfil, UstawienieBota(nrKlienta));
    // an empty or unknown setting (a hand-edited profile) gives an adept
    const std::optional<PoziomBota> p = PoziomBotaZTekstu(poziom.toStdString());
    return p && CzyPoziomGry(*p) ? *p : PoziomBota::adept;
}

void KEkranySieci::PokazKomunikat(std::string_view tekst) {
    if (FOknoGlowne == nullptr || FOknoGlowne->ustawienia.menuEtap == EtapMenu::sieciowa ||
        FOknoGlowne->ustawienia.menuTrybRozgrywki != TrybRozgrywki::sieciowa)
        return;
    // the host is lost only for a client at its table (its setup screen or the game)
    const KUstawienia& u = FOknoGlowne->ustawienia;
    const bool utracony = tekst.starts_with("Połączenie z hostem");
    // Traced cases: a host sees every message except the loss of the host. A client sees messages
    // only while on the setup screen or in the game. Any other client stage shows nothing.
    if ((u.trybGracza == TrybGracza::klient || utracony) &&
        (u.trybGracza != TrybGracza::klient ||
         (u.menuEtap != EtapMenu::ustawienia && u.menuEtap != EtapMenu::rozgrywka)))
        return;
    // the host's going makes every box about the game out of date: none stays under this one
    if (utracony) ZamknijKomunikaty();
    ::PokazKomunikat(0, QString::fromUtf8(tekst.data(), qsizetype(tekst.size())),
                     FOknoGraSieciowa != nullptr ? static_cast<QWidget*>(FOknoGraSieciowa) : FOknoGlowne);
}

void KEkranySieci::Posadzony() {
    if (FOknoUstawieniaGry != nullptr) FOknoUstawieniaGry->PotwierdzGotowoscKlienta();
}

void KEkranySieci::HasloOdrzucone() {
    if (FOknoUstawieniaGry != nullptr) FOknoUstawieniaGry->OdrzucGotowoscKlienta();
}

void KEkranySieci::PokazStol() {
    if (FOknoGlowne == nullptr || FOknoUstawieniaGry == nullptr) return;
    FOknoUstawieniaGry->hide();
    FOknoGlowne->grafika.Inicjuj();
    FOknoGlowne->ustawienia.menuEtap = EtapMenu::rozgrywka;
    FOknoGlowne->menuTypOknaStartowego = "rozgrywkowe";
    FOknoGlowne->panRozgrywkaGL->show();
}

void KEkranySieci::OpuscGre() {
    if (FOknoGlowne == nullptr || FOknoGlowne->ustawienia.menuTrybRozgrywki != TrybRozgrywki::sieciowa ||
        FOknoGlowne->ustawienia.trybGracza != TrybGracza::klient)
        return;
    // Only a network client reaches this point. The setup stage returns it to the lobby and the
    // game stage gives the game up; any other stage does nothing.
    const EtapMenu etap = FOknoGlowne->ustawienia.menuEtap;
    if (etap == EtapMenu::ustawienia) {
        // back to the lobby, as the setup screen's back button goes
        FOknoUstawieniaGry->hide();
        FOknoGraSieciowa->Inicjuj();
        return;
    }
    if (etap == EtapMenu::rozgrywka) PorzucGreSieciowa();
}

void PorzucGreSieciowa() {
    if (FOknoRozgrywka != nullptr) {
        FOknoRozgrywka->tmRozgrywka.Wylacz();
        FOknoRozgrywka->tmOpoznijBota.Wylacz();
    }
    TFOknoGlowne& okno = *FOknoGlowne;
    // Once the hand is marked over, the lobby's client-left timer no longer gives the game up a
    // second time. It checks this state before calling.
    okno.rozgrywka.stan = StanRozgrywki::koniec;
    FOknoGraSieciowa->siec.OdlaczGreSieciowa();
    if (FOknoUstawieniaGry != nullptr) {
        FOknoUstawieniaGry->tmWyslijListeGraczy.stop();
        FOknoUstawieniaGry->tmWyslijDaneRozgrywki.stop();
        FOknoUstawieniaGry->hide();
    }
    okno.panRozgrywkaGL->hide();
    okno.menuTypOknaStartowego = "startowe";
    okno.ustawienia.menuEtap = EtapMenu::startowe;
    FOknoStartowe->show();
}
