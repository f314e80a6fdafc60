// The setup screen's buttons: START of a single game or of the next hand, back, back to
// the game and help.
#include <QComboBox>
#include <QTcpServer>
#include <QTcpSocket>

#include "app/SesjaGry.h"
#include "app/MenuStartowe.h"
#include "engine/play/Miejsca.h"
#include "app/ModalOknoKomunikat.h"
#include "engine/Nazwy.h"
#include "app/OknoGlowne.h"
#include "app/siec/OknoGraSieciowa.h"
#include "app/OknoHelp.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/PictureButton.h"
#include "app/UstawieniaGryDecyzje.h"
#include "app/UstawieniaGryOpcje.h"
#include "app/UstawieniaProfilu.h"

namespace {

// Asked only when the host leaves while at least one client connection is open; any answer but 0
// keeps the table.
constexpr const char* tekstPytanieHost =
    "Jesteś hostem. Jeśli wyjdziesz, pozostali gracze stracą możliwość gry. Czy chcesz kontynuować?";

// The host's accepted connections that are still open.
QList<QTcpSocket*> PolaczeniaHosta(const TFOknoGraSieciowa& lobby) {
    QList<QTcpSocket*> polaczenia;
    // The server parents the connections it accepts to itself, so its direct children are the
    // host's sockets.
    for (QTcpSocket* p : lobby.siecSerwer->findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        if (p->state() == QAbstractSocket::ConnectedState) polaczenia << p;
    return polaczenia;
}

// Leaves the table: a client closes its connection, a host every connection and its listener.
void ZamknijStol(TFOknoGraSieciowa& lobby, bool czyHost) {
    if (!czyHost) {
        // A client whose connection is already closed has nothing to close.
        if (lobby.siecKlient->state() == QAbstractSocket::ConnectedState) lobby.siecKlient->close();
        return;
    }
    for (QTcpSocket* p : PolaczeniaHosta(lobby)) p->close();
    if (lobby.siecSerwer->isListening()) lobby.siecSerwer->close();
}

}  // namespace

void TFOknoUstawieniaGry::pUpublicznijClick() {
    if (czyTrybHosta && trybGracza == "host" && CzySieciowa()) UpublicznijGre();
}

void TFOknoUstawieniaGry::bStartClick() {
    // Both the flag and the visibility are checked, so a disabled or hidden START does nothing. A
    // new network game goes to the host's or the client's path; everything else is a single game
    // or the next hand.
    if (!czyStartEnable || pStart->isHidden()) return;
    if (CzySieciowa() && sesja_.oknoGlowne->menuTypOknaUstawien == "startowe") {
        if (trybGracza == "host")
            StartHosta();
        else
            StartKlienta();
        return;
    }
    TFOknoGlowne& okno = *sesja_.oknoGlowne;
    TFOknoRozgrywka& sterownik = *sesja_.sterownik;
    KRozgrywka& r = okno.rozgrywka;
    hide();
    okno.ustawienia.trybGracza = trybGracza == "host"     ? TrybGracza::host
                                 : trybGracza == "klient" ? TrybGracza::klient
                                                          : TrybGracza::brak;
    // A new game takes the bot levels from the lists and names seat 2 after the profile. After a
    // finished hand, the counter moves on, for example from hand 1 to hand 2.
    if (okno.menuTypOknaUstawien == "startowe") {
        sterownik.InicjujGre();
        for (int i = 0; i < 3; ++i) {
            KGracz& g = r.gracze[std::size_t(NrKlientaNaNrGracza(i))];
            g.poziom = PoziomBotaZListy(cbBots[std::size_t(i)]->currentText().toStdString());
            g.nazwa = NazwaBota(i, g.poziom);
        }
        r.gracze[2].nazwa = sesja_.profil.setWybranyProfil.toStdString();
    } else if (r.stan == StanRozgrywki::koniec) {
        ++r.nrPartii;
    }
    // The hand is dealt inside KrokGry; the table is shown after the deal and before Graj starts
    // play.
    okno.KrokGry([this, &sterownik] {
        sterownik.InicjujRozgrywke();
        sterownik.NowaRozgrywka();
        sterownik.RozpocznijRozgrywke();
        PokazStol();
        sterownik.Graj();
    });
}

void TFOknoUstawieniaGry::PokazStol() {
    TFOknoGlowne& okno = *sesja_.oknoGlowne;
    okno.grafika.Inicjuj();
    okno.ustawienia.menuEtap = EtapMenu::rozgrywka;
    okno.panRozgrywkaGL->show();
}

void TFOknoUstawieniaGry::pPowrotClick() {
    TFOknoGlowne& okno = *sesja_.oknoGlowne;
    const bool host = trybGracza == "host";
    if (okno.menuTypOknaUstawien == "startowe") {
        if (CzySieciowa()) {
            // No player lists are sent while the table is being left.
            tmWyslijListeGraczy.stop();
            if (host && !PolaczeniaHosta(*sesja_.oknoGraSieciowa).isEmpty() &&
                PokazKomunikat(1, QString::fromUtf8(tekstPytanieHost), this) != 0)
                return;
            // czyZamykanieCelowe is raised only while the connections close, so their close events
            // count as a deliberate exit.
            sesja_.oknoGraSieciowa->Zdarzenia().czyZamykanieCelowe = true;
            sesja_.oknoGraSieciowa->Zdarzenia().czyStolOtwarty = false;
            ZamknijStol(*sesja_.oknoGraSieciowa, host);
            sesja_.oknoGraSieciowa->Zdarzenia().czyZamykanieCelowe = false;
            hide();
            sesja_.oknoGraSieciowa->Inicjuj();
            return;
        }
        hide();
        sesja_.oknoStartowe->show();
        return;
    }
    // During a game, back works only after a hand has ended and while it is shown; the player must
    // then confirm giving up the remaining hands.
    if (okno.rozgrywka.stan != StanRozgrywki::koniec || pPowrot->isHidden()) return;
    const int ile = PozostalePartie(okno.ustawienia.setIlePartii, okno.rozgrywka.nrPartii);
    if (PokazKomunikat(1, QString::fromStdString(PytanieOPozostalychPartiach(ile)), this) != 0) return;
    if (CzySieciowa()) ZamknijStol(*sesja_.oknoGraSieciowa, host);
    // The game is given up: nothing of it may go on in the background.
    if (sesja_.sterownik != nullptr) {
        sesja_.sterownik->tmRozgrywka.Wylacz();
        sesja_.sterownik->tmOpoznijBota.Wylacz();
    }
    okno.menuTypOknaStartowego = "startowe";
    hide();
    sesja_.oknoStartowe->show();
}

void TFOknoUstawieniaGry::pPowrotDoGryClick() {
    hide();
    PokazStol();
    // The table is shown again and the paused game goes on.
    sesja_.oknoGlowne->WznowGre();
}

void TFOknoUstawieniaGry::pPomocClick() {
    // Nothing happens when there is no help window.
    if (sesja_.oknoHelp != nullptr) sesja_.oknoHelp->Pokaz();
}
