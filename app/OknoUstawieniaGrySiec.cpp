// Hosting and joining a network game on the setup screen: publishing the table, the
// player-list timer, the host's START with the game-data transfer, and the client's START
// with its report of readiness.
#include <QComboBox>
#include <QLabel>

#include "net/Bazy.h"
#include "app/Globalne.h"
#include "net/hosting/Hostowanie.h"
#include "app/siec/EkranySieci.h"
#include "net/lobby/Lobby.h"
#include "app/ModalOknoKomunikat.h"
#include "app/ModalOknoProgress.h"
#include "engine/Nazwy.h"
#include "app/OknoChat.h"
#include "app/OknoGlowne.h"
#include "app/siec/OknoGraSieciowa.h"
#include "app/OknoUstawieniaGry.h"
#include "engine/play/Miejsca.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/PictureButton.h"
#include "app/PlikProfili.h"
#include "common/Sciezki.h"
#include "app/siec/DolaczanieInternet.h"
#include "app/UstawieniaGryOpcje.h"
#include "app/UstawieniaProfilu.h"

void TFOknoUstawieniaGry::UpublicznijGre() {
    TFOknoGraSieciowa& lobby = *FOknoGraSieciowa;
    if (!lobby.hostowanie.Nasluchuj(lobby.siecPort, sciezki.plikUstawien)) return;
    nazwaHosta = ustawieniaProfilu.setWybranyProfil;
    // a table of the local network is always social
    czyRankingowa = false;
    ustawieniaProfilu.setRodzajRozgrywki = 0;
    ZapiszUstawienie(usRodzajRozgrywki, "0");
    pTowarzyskaClick(nullptr);
    lHost->setText(nazwaHosta);
    // the password never leaves this computer: each player proves it against a challenge
    ustawieniaProfilu.setHasloStolu = edHasloStolu->text();
    lobby.hostowanie.Otworz(edHasloStolu->text().toStdString());
    tmWyslijListeGraczy.start();
    czyTrybHosta = false;
    Inicjuj();
    PokazKomunikat(0, QStringLiteral("Gra została upubliczniona w sieci lokalnej."), FOknoGlowne);
}

void TFOknoUstawieniaGry::tmWyslijListeGraczyTimer() {
    KHostowanie& hostowanie = FOknoGraSieciowa->hostowanie;
    hostowanie.ZwolnijMiejscaOdeszlych(FOknoGlowne->rozgrywka.gracze);
    ListaChange();
    UstawPodpowiedz();
    const std::string tekst = hostowanie.WyslijListeGraczy(FOknoGlowne->rozgrywka.gracze);
    FOknoGlowne->Memo1.Dodaj(QString::fromStdString(tekst));
}

void TFOknoUstawieniaGry::StartHosta() {
    TFOknoGlowne& okno = *FOknoGlowne;
    TFOknoRozgrywka& sterownik = *FOknoRozgrywka;
    KRozgrywka& r = okno.rozgrywka;
    KHostowanie& hostowanie = FOknoGraSieciowa->hostowanie;
    if (!hostowanie.CzyOtwarty() || !czyHostGotowyDoGry) return;
    okno.ustawienia.trybGracza = TrybGracza::host;
    sterownik.InicjujGre();
    r.gracze[2].poziom = PoziomBota::losowy;
    r.gracze[2].nazwa = nazwaHosta.toStdString();
    for (int i = 0; i < 3; ++i) {
        KGracz& g = GraczMiejsca(r.gracze, i);
        if (g.typ == RodzajGracza::czlowiek) {
            g.poziom = PoziomBota::losowy;
            g.nazwa = lUsers[std::size_t(i)]->text().toStdString();
        } else {
            g.poziom = PoziomBotaZListy(cbBots[std::size_t(i)]->currentText().toStdString());
            g.nazwa = NazwaBota(i, g.poziom);
        }
    }
    okno.ustawienia.siecNumerKlienta = 0;
    bool ok = false;
    okno.KrokGry([&] {
        sterownik.InicjujRozgrywke();
        sterownik.NowaRozgrywka();
        sterownik.RozpocznijRozgrywke();
        ok = true;
    });
    if (!ok) return;
    okno.grafika.Inicjuj();
    if (okno.siecOknoProgress != nullptr) {
        okno.siecOknoProgress->Inicjuj(1, QStringLiteral("Wysyłanie danych rozgrywki"), 0);
        // the host may give up a start that a client holds up
        okno.siecOknoProgress->przyAnulowaniu = [] { PorzucGreSieciowa(); };
        okno.siecOknoProgress->UstawPozycje(0);
        okno.siecOknoProgress->show();
    }
    tmWyslijListeGraczy.stop();
    hostowanie.RozpocznijTransfer();
    tmWyslijDaneRozgrywki.start();
}

void TFOknoUstawieniaGry::tmWyslijDaneRozgrywkiTimer() {
    TFOknoGlowne& okno = *FOknoGlowne;
    KHostGry& host = FOknoGraSieciowa->siec.host;
    if (host.CzyTransferSkonczony()) {
        tmWyslijDaneRozgrywki.stop();
        if (okno.siecOknoProgress != nullptr) {
            okno.siecOknoProgress->UstawPozycje(100);
            okno.siecOknoProgress->hide();
        }
        // every player left meanwhile: the client-number question says so and gives up
        if (!host.CzySaGracze()) return;
        hide();
        okno.grafika.Inicjuj();
        okno.ustawienia.menuEtap = EtapMenu::rozgrywka;
        okno.menuTypOknaStartowego = "rozgrywkowe";
        okno.panRozgrywkaGL->show();
        if (FBazy != nullptr) FBazy->ZglosStart(serwisHashStolu, okno.rozgrywka.gracze);
        return;
    }
    if (const std::optional<int> postep = FOknoGraSieciowa->hostowanie.PostepTransferu();
        postep && okno.siecOknoProgress != nullptr)
        okno.siecOknoProgress->UstawPozycje(*postep);
    // a section in flight: its acknowledgement starts the timer again
    if (!host.KrokTransferu() && !host.CzyTransferSkonczony()) tmWyslijDaneRozgrywki.stop();
}

void TFOknoUstawieniaGry::StartKlienta() {
    if (czyKlientGotowyDoGry) return;
    // the host alone can tell whether the password is right: its refusal is the answer
    if (serwisHashStolu.isEmpty()) {
        ZglosGotowoscKlienta("siec");
        return;
    }
    if (FBazy == nullptr) {
        PokazKomunikat(0, tekstBladSieciSerwisu, FOknoGlowne);
        return;
    }
    DolaczDoGryInternetowej(*FBazy, *this, FOknoGlowne, [this] { ZglosGotowoscKlienta("internet"); });
}

void TFOknoUstawieniaGry::ZglosGotowoscKlienta(const QString& tryb) {
    const bool internet = tryb == "internet";
    const QString nazwa = internet ? ustawieniaProfilu.setLoginGracza : ustawieniaProfilu.setWybranyProfil;
    czyUpublicznionaInternet = internet ? 1 : 0;
    // The chat page of this table, under the forum login, with the key of the account the
    // service accepted.
    if (internet && FOknoChat != nullptr)
        FOknoChat->Inicjuj(serwisHashStolu, nazwa, KluczChatu(KKontoSerwisu{nazwa, serwisUserUid, serwisUserPassword}));
    KKlientGry& klient = FOknoGraSieciowa->siec.klient;
    bool wyslano = false;
    const std::string haslo = edHasloStolu->text().toStdString();
    FOknoGlowne->KrokGry([&] { wyslano = klient.ZglosGotowosc(nazwa.toStdString(), haslo); });
    if (!wyslano) return;
    FOknoGraSieciowa->czyObserwator = false;
    czyKlientGotowyDoGry = true;
    UstawStart(false);
    UstawPodpowiedz();
    edHasloStolu->setReadOnly(true);
}

void TFOknoUstawieniaGry::PotwierdzGotowoscKlienta() {
    if (!czyKlientGotowyDoGry) return;
    PokazKomunikat(0,
                   czyUpublicznionaInternet != 0 ? QStringLiteral("Dołączono do rozgrywki internetowej.")
                                                 : QStringLiteral("Dołączono do rozgrywki sieciowej."),
                   FOknoGlowne);
    // Closed and shown again, so that the page loads with the table's values.
    if (czyUpublicznionaInternet != 0 && FOknoChat != nullptr) {
        FOknoChat->hide();
        FOknoChat->show();
    }
}

void TFOknoUstawieniaGry::OdrzucGotowoscKlienta() {
    if (!czyKlientGotowyDoGry) return;
    // the player stays at the table and may type the password again
    czyKlientGotowyDoGry = false;
    FOknoGraSieciowa->czyObserwator = true;
    edHasloStolu->setReadOnly(false);
    UstawStart(true);
    UstawPodpowiedz();
    PokazKomunikat(0, tekstZleHasloStolu, FOknoGlowne);
}
