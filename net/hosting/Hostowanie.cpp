/*
 * Carries out the host's steps that the setup screen asks for, working on the shared sockets, the
 * host's protocol side and the shared network events. Nasluchuj tears down what ran before and
 * then listens again. Otworz and RozpocznijTransfer switch the open flag that the protocol reads
 * through the events. The seat helpers map a list position to a player index through
 * NrKlientaNaNrGracza.
 */
#include "net/hosting/Hostowanie.h"

#include <algorithm>

#include "net/GniazdaGry.h"
#include "net/hosting/ZdarzeniaSieci.h"
#include "net/lobby/Lobby.h"
#include "engine/Nazwy.h"
#include "engine/play/Miejsca.h"
#include "net/protokol/Komunikaty.h"

KGracz& GraczMiejsca(std::array<KGracz, 4>& gracze, int i) {
    // The array is indexed by the mapped number, not by i itself; both overloads share the
    // mapping.
    return gracze[static_cast<std::size_t>(NrKlientaNaNrGracza(i))];
}

const KGracz& GraczMiejsca(const std::array<KGracz, 4>& gracze, int i) {
    return gracze[static_cast<std::size_t>(NrKlientaNaNrGracza(i))];
}

QHostAddress KHostowanie::AdresNasluchu() {
    const QString a = qEnvironmentVariable("QUORVANE_ADRES_NASLUCHU").trimmed();
    return a.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(a);
}

bool KHostowanie::Nasluchuj(quint16 port, const std::filesystem::path& plikUstawien) {
    // The flag is up only while the old sockets close, so their close reports stay silent. It is
    // lowered before listening, so later losses are told again.
    zdarzenia_.czyZamykanieCelowe = true;
    if (zdarzenia_.lobby != nullptr) zdarzenia_.lobby->Zatrzymaj();
    gniazda_.Zamknij();
    // The client socket goes too, so no lobby probe or join stays open while this copy hosts.
    gniazda_.siecKlient->abort();
    zdarzenia_.czyZamykanieCelowe = false;
    host_.NowyStol();
    UstawLimityGry(host_, plikUstawien);
    return gniazda_.Hostuj(host_, port, AdresNasluchu());
}

void KHostowanie::Otworz(std::string haslo) {
    zdarzenia_.hasloStolu = std::move(haslo);
    zdarzenia_.czyStolOtwarty = true;
}

bool KHostowanie::CzyOtwarty() const { return zdarzenia_.czyStolOtwarty; }

void KHostowanie::ZwolnijMiejscaOdeszlych(std::array<KGracz, 4>& gracze) const {
    for (int i = 0; i < 3; ++i) {
        const int s = NrKlientaNaNrGracza(i);
        KGracz& g = GraczMiejsca(gracze, i);
        // A seat counts as present when any live connection holds its client number s.
        const bool obecny = std::any_of(host_.Polaczenia().begin(), host_.Polaczenia().end(),
                                        [s](const IPolaczenie* p) { return p->miejsce == s; });
        // Only a human seat without a connection changes; bots and connected humans are left as
        // they are.
        if (g.typ == RodzajGracza::czlowiek && !obecny) {
            g.nazwa = NazwaBota(i, g.poziom);
            g.typ = RodzajGracza::bot;
            g.siecIp.clear();
        }
    }
}

std::string KHostowanie::WyslijListeGraczy(const std::array<KGracz, 4>& gracze) const {
    std::array<std::string, 3> wpisy;
    for (int i = 0; i < 3; ++i) wpisy[std::size_t(i)] = WpisListyGraczy(GraczMiejsca(gracze, i));
    const std::string tekst = TekstPlayersList(wpisy);
    // A copy of the connection list is walked, and each connection gets the same line.
    for (IPolaczenie* p : std::vector<IPolaczenie*>(host_.Polaczenia())) p->WyslijLinie(tekst);
    return tekst;
}

void KHostowanie::RozpocznijTransfer() {
    // The flag drops first, so from here CzyStolOtwarty answers false to anyone who asks.
    zdarzenia_.czyStolOtwarty = false;
    host_.RozpocznijTransfer();
}

std::optional<int> KHostowanie::PostepTransferu() const {
    // AktualnyKlient must index an existing connection. The result is integer: sekcja 3 gives 300
    // / 8 = 37.
    const IPolaczenie& p = *host_.Polaczenia()[std::size_t(host_.AktualnyKlient())];
    if (!p.stanDanych.CzyCzeka()) return std::nullopt;
    return p.stanDanych.sekcja * 100 / 8;
}
