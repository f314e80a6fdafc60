// The setup screen's buttons: START of a single game or of the next hand, back, back to
// the game and help.
#include <QComboBox>
#include <QTcpServer>
#include <QTcpSocket>

#include "Globalne.h"
#include "MenuStartowe.h"
#include "play/Miejsca.h"
#include "ModalOknoKomunikat.h"
#include "Nazwy.h"
#include "OknoGlowne.h"
#include "siec/OknoGraSieciowa.h"
#include "OknoHelp.h"
#include "play/OknoRozgrywka.h"
#include "OknoStartowe.h"
#include "OknoUstawieniaGry.h"
#include "PictureButton.h"
#include "UstawieniaGryDecyzje.h"
#include "UstawieniaGryOpcje.h"
#include "UstawieniaProfilu.h"

namespace {

constexpr const char* tekstPytanieHost =
    "Jesteś hostem. Jeśli wyjdziesz, pozostali gracze stracą możliwość gry. Czy chcesz kontynuować?";

bool CzySieciowa() { return FOknoGlowne->ustawienia.menuTrybRozgrywki == "sieciowa"; }

// The host's accepted connections that are still open.
QList<QTcpSocket*> PolaczeniaHosta() {
    QList<QTcpSocket*> polaczenia;
    for (QTcpSocket* p : FOknoGraSieciowa->siecSerwer->findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        if (p->state() == QAbstractSocket::ConnectedState) polaczenia << p;
    return polaczenia;
}

// Leaves the table: a client closes its connection, a host every connection and its listener.
void ZamknijStol(bool czyHost) {
    TFOknoGraSieciowa& lobby = *FOknoGraSieciowa;
    if (!czyHost) {
        if (lobby.siecKlient->state() == QAbstractSocket::ConnectedState) lobby.siecKlient->close();
        return;
    }
    for (QTcpSocket* p : PolaczeniaHosta()) p->close();
    if (lobby.siecSerwer->isListening()) lobby.siecSerwer->close();
}

}  // namespace

void TFOknoUstawieniaGry::pUpublicznijClick() {
    if (czyTrybHosta && trybGracza == "host" && CzySieciowa()) UpublicznijGre();
}

void TFOknoUstawieniaGry::bStartClick() {
    if (!czyStartEnable || pStart->isHidden()) return;
    if (CzySieciowa() && FOknoGlowne->menuTypOknaUstawien == "startowe") {
        if (trybGracza == "host")
            StartHosta();
        else
            StartKlienta();
        return;
    }
    TFOknoGlowne& okno = *FOknoGlowne;
    TFOknoRozgrywka& sterownik = *FOknoRozgrywka;
    KRozgrywka& r = okno.rozgrywka;
    hide();
    okno.ustawienia.trybGracza = trybGracza.toStdString();
    if (okno.menuTypOknaUstawien == "startowe") {
        sterownik.InicjujGre();
        for (int i = 0; i < 3; ++i) {
            KGracz& g = r.gracze[std::size_t(NrKlientaNaNrGracza(i))];
            g.poziom = PoziomBotaZListy(cbBots[std::size_t(i)]->currentText().toStdString());
            g.nazwa = NazwaBota(i, g.poziom);
        }
        r.gracze[2].nazwa = ustawieniaProfilu.setWybranyProfil.toStdString();
    } else if (r.stan == StanRozgrywki::koniec) {
        ++r.nrPartii;
    }
    okno.KrokGry([this, &sterownik] {
        sterownik.InicjujRozgrywke();
        sterownik.NowaRozgrywka();
        sterownik.RozpocznijRozgrywke();
        PokazStol();
        sterownik.Graj();
    });
}

void TFOknoUstawieniaGry::PokazStol() {
    TFOknoGlowne& okno = *FOknoGlowne;
    okno.grafika.Inicjuj();
    okno.ustawienia.menuEtap = "rozgrywka";
    okno.panRozgrywkaGL->show();
}

void TFOknoUstawieniaGry::pPowrotClick() {
    TFOknoGlowne& okno = *FOknoGlowne;
    const bool host = trybGracza == "host";
    if (okno.menuTypOknaUstawien == "startowe") {
        if (CzySieciowa()) {
            tmWyslijListeGraczy.stop();
            if (host && !PolaczeniaHosta().isEmpty() &&
                PokazKomunikat(1, QString::fromUtf8(tekstPytanieHost), this) != 0)
                return;
            FOknoGraSieciowa->Zdarzenia().czyZamykanieCelowe = true;
            FOknoGraSieciowa->Zdarzenia().czyStolOtwarty = false;
            ZamknijStol(host);
            FOknoGraSieciowa->Zdarzenia().czyZamykanieCelowe = false;
            hide();
            FOknoGraSieciowa->Inicjuj();
            return;
        }
        hide();
        FOknoStartowe->show();
        return;
    }
    if (okno.rozgrywka.stan != StanRozgrywki::koniec || pPowrot->isHidden()) return;
    const int ile = PozostalePartie(okno.ustawienia.setIlePartii, okno.rozgrywka.nrPartii);
    if (PokazKomunikat(1, QString::fromStdString(PytanieOPozostalychPartiach(ile)), this) != 0) return;
    if (CzySieciowa()) ZamknijStol(host);
    // The game is given up: nothing of it may go on in the background.
    if (FOknoRozgrywka != nullptr) {
        FOknoRozgrywka->tmRozgrywka.Wylacz();
        FOknoRozgrywka->tmOpoznijBota.Wylacz();
    }
    okno.menuTypOknaStartowego = "startowe";
    hide();
    FOknoStartowe->show();
}

void TFOknoUstawieniaGry::pPowrotDoGryClick() {
    hide();
    PokazStol();
    FOknoGlowne->WznowGre();
}

void TFOknoUstawieniaGry::pPomocClick() {
    if (FOknoHelp != nullptr) FOknoHelp->Pokaz();
}
