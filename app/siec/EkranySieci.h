#pragma once
// The screens' side of a network game: the setup screen and the main window answer what
// the protocol asks (hosting/ZdarzeniaSieci.h), through the program's windows.
#include "net/hosting/ZdarzeniaSieci.h"

struct KEkranySieci : IEkranySieci {
    void OpiszPokoj(KPokoj& pokoj) override;
    void ListaChange() override;
    void WlaczTransfer() override;
    PoziomBota PoziomZastepczy(int nrKlienta) override;
    void PokazKomunikat(std::string_view tekst) override;
    void Posadzony() override;
    void HasloOdrzucone() override;
    void PokazStol() override;
    void OpuscGre() override;
};

// Closes every message box still open (the host went: what they said is out of date).
void ZamknijKomunikaty();

// A network game is given up (every player left, the host lost): the turn controller's
// timers stop, the hand ends, the sockets close and the start menu shows.
void PorzucGreSieciowa();
