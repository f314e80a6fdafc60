/*
 * Answers the protocol's callbacks. The table's password and open flag are answered here, and
 * every other call is forwarded to the screens, the lobby or the sockets when that pointer is set.
 * Without a target a call does nothing or returns a default.
 */
#include "net/hosting/ZdarzeniaSieci.h"

#include "net/GniazdaGry.h"
#include "net/lobby/Lobby.h"
#include "net/protokol/HasloStolu.h"

KPokoj KZdarzeniaSieci::Pokoj() {
    KPokoj p;
    // Only the password flag comes from here; the screens fill in the rest of the room.
    p.czyHaslo = !hasloStolu.empty();
    if (ekrany != nullptr) ekrany->OpiszPokoj(p);
    return p;
}

bool KZdarzeniaSieci::CzyOdpowiedzHasla(const std::string& wyzwanie, const std::string& odpowiedz) {
    // The comparison works on the challenge and the answer; the stored password is never sent.
    return CzyOdpowiedzPoprawna(wyzwanie, hasloStolu, odpowiedz);
}

void KZdarzeniaSieci::ListaChange() {
    if (ekrany != nullptr) ekrany->ListaChange();
}

void KZdarzeniaSieci::WlaczTransfer() {
    if (ekrany != nullptr) ekrany->WlaczTransfer();
}

void KZdarzeniaSieci::ZatrzymajPytanieONumery() {
    if (gniazda != nullptr) gniazda->tmKlientWyszedl.stop();
}

PoziomBota KZdarzeniaSieci::PoziomZastepczy(int nrKlienta) {
    // Without screens a left seat falls back to adept.
    return ekrany != nullptr ? ekrany->PoziomZastepczy(nrKlienta) : PoziomBota::adept;
}

void KZdarzeniaSieci::PokazKomunikat(std::string_view tekst) {
    // the lobby's probes end their connections on purpose; nothing is told of them
    if (!czyZamykanieCelowe && ekrany != nullptr) ekrany->PokazKomunikat(tekst);
}

void KZdarzeniaSieci::OdlaczGreSieciowa() {
    // The flag is raised around the close, so the PokazKomunikat and OpuscGre it sets off stay
    // quiet; the table is unpublished as well.
    czyZamykanieCelowe = true;
    czyStolOtwarty = false;
    if (gniazda != nullptr) gniazda->Zamknij();
    czyZamykanieCelowe = false;
}

void KZdarzeniaSieci::PrzyjmijPokoj(const std::optional<KPokoj>& pokoj, const std::string& adres) {
    if (lobby != nullptr) lobby->PrzyjmijPokoj(pokoj, adres);
}

void KZdarzeniaSieci::Posadzony() {
    if (ekrany != nullptr) ekrany->Posadzony();
}

void KZdarzeniaSieci::HasloOdrzucone() {
    if (ekrany != nullptr) ekrany->HasloOdrzucone();
}

void KZdarzeniaSieci::PokazStol() {
    if (ekrany != nullptr) ekrany->PokazStol();
}

void KZdarzeniaSieci::OpuscGre() {
    if (!czyZamykanieCelowe && ekrany != nullptr) ekrany->OpuscGre();
}
