#include "protokol/HostGry.h"

#include <algorithm>

#include "Nazwy.h"
#include "play/Miejsca.h"
#include "play/OknoRozgrywka.h"
#include "protokol/DaneGry.h"
#include "protokol/RuchySieci.h"

namespace {

void DodajRaz(std::vector<std::string>& lista, const std::string& tekst) {
    if (std::find(lista.begin(), lista.end(), tekst) == lista.end()) lista.push_back(tekst);
}

}  // namespace

KHostGry::KHostGry(KRozgrywka& rozgrywka, KUstawienia& ustawienia, IZdarzeniaHosta& zdarzenia)
    : r_(rozgrywka), u_(ustawienia), zdarzenia_(zdarzenia) {}

bool KHostGry::DodajPolaczenie(IPolaczenie* polaczenie) {
    if (static_cast<int>(polaczenia_.size()) >= MAKS_POLACZEN) return false;
    polaczenia_.push_back(polaczenie);
    return true;
}

int KHostGry::IndeksPolaczenia(const IPolaczenie* polaczenie) const {
    const auto it = std::find(polaczenia_.begin(), polaczenia_.end(), polaczenie);
    return it == polaczenia_.end() ? -1 : static_cast<int>(it - polaczenia_.begin());
}

bool KHostGry::UsunPolaczenie(IPolaczenie* polaczenie) {
    const int i = IndeksPolaczenia(polaczenie);
    if (i < 0) return false;
    polaczenia_.erase(polaczenia_.begin() + i);
    // the transfer serves the connection that moved into the gone one's place; one whose
    // section was in flight gets no acknowledgement, so the next is served now
    if (i < aktualnyKlient_)
        --aktualnyKlient_;
    else if (i == aktualnyKlient_ && polaczenie->sekcjaWToku >= 0)
        zdarzenia_.WlaczTransfer();
    // a network hand in play, whatever screen the host shows
    const bool wGrze = u_.menuEtap == "rozgrywka" || (czyPoStarcie_ && CzyTransferSkonczony());
    return wGrze && r_.stan != StanRozgrywki::koniec;
}

bool KHostGry::CzytajLinie(IPolaczenie& od, std::string_view linia) {
    for (const std::string& kawalek : KawalkiOdczytu(linia)) {
        Loguj("ODBIERAM: " + od.adres + ": " + kawalek);
        if (!ObsluzKawalek(od, PolaKawalka(kawalek))) return false;
        // a move may have ended the game and closed the connections
        if (IndeksPolaczenia(&od) < 0) return true;
    }
    return true;
}

bool KHostGry::ObsluzKawalek(IPolaczenie& od, const std::vector<std::string>& pola) {
    const std::string& nazwa = pola.front();
    if (nazwa == komunikat::ARE_YOU_HOST) {
        // answered on the asking connection only
        od.WyslijLinie(TekstPokoju());
    } else if (nazwa == komunikat::READY_TO_PLAY) {
        if (pola.size() < 2) return false;
        if (!zdarzenia_.CzyStolOtwarty()) return true;
        // a client that does not know the table password is not seated, and is closed
        if (!zdarzenia_.CzyHasloStolu(pola.size() > 2 ? pola[2] : std::string())) {
            Loguj("ODRZUCONO: " + od.adres + ": złe hasło stołu");
            return false;
        }
        GotowyDoGry(od, pola[1]);
    } else if (nazwa.find(komunikat::GOT_DATA_GAME) != std::string::npos) {
        const std::size_t d = komunikat::GOT_DATA_GAME.size();
        if (nazwa.size() <= d || nazwa[d] < '0' || nazwa[d] > '9') return false;
        Potwierdzenie(od, nazwa);
    } else if (nazwa == komunikat::IN_GAME) {
        if (pola.size() < 2) return false;
        DodajRaz(siecKlienciWGrze_, pola[1]);
        // counted by connection: watchers all report the number 0
        od.czyWGrze = true;
        const bool wszyscy =
            std::all_of(polaczenia_.begin(), polaczenia_.end(), [](const IPolaczenie* p) { return p->czyWGrze; });
        if (!czyGraUruchomiona_ && wszyscy) {
            czyGraUruchomiona_ = true;
            UaktualnijDaneKlientom(tekstInGameHosta);
            if (sterownik_ != nullptr) sterownik_->Graj();
        }
    } else if (nazwa == komunikat::MY_KLIENT_NUMBER_IS) {
        if (pola.size() < 2) return false;
        DodajRaz(siecDostepniGracze_, pola[1]);
        if (siecDostepniGracze_.size() >= polaczenia_.size()) {
            zdarzenia_.ZatrzymajPytanieONumery();
            siecDostepniGracze_.clear();
            SiecOrganizujKlientow();
        }
    } else if (nazwa == komunikat::FROM_PLAY) {
        return ZRozgrywki(od, pola);
    }
    return true;
}

void KHostGry::GotowyDoGry(IPolaczenie& od, const std::string& nazwa) {
    // The connection plays the seat of its index (0, 1 and 2 sit at 0, 1 and 3), which its
    // client number from LETS_PLAY names on its own table too; a later connection watches.
    const int miejsce = NrKlientaNaNrGracza(IndeksPolaczenia(&od));
    if (miejsce < 0) return;
    KGracz& g = r_.gracze[miejsce];
    g.nazwa = OczyscNazwe(nazwa);
    g.siecIp = od.adres;
    g.typ = RodzajGracza::czlowiek;
    od.miejsce = miejsce;
    zdarzenia_.ListaChange();
}

void KHostGry::Potwierdzenie(IPolaczenie& od, const std::string& pole) {
    const int d = pole[komunikat::GOT_DATA_GAME.size()] - '0';
    // only the connection being served, for the section it was sent
    if (IndeksPolaczenia(&od) != aktualnyKlient_ || od.sekcjaWToku != d) return;
    od.sekcjaWToku = -1;
    od.stanDanych = d >= 8 ? std::string(komunikat::GOT_DATA_GAME) : "WAITING_FOR_DATA_GAME" + std::to_string(d + 1);
    zdarzenia_.WlaczTransfer();
}

bool KHostGry::ZRozgrywki(IPolaczenie& od, const std::vector<std::string>& pola) {
    if (pola.size() < 4) return false;
    const std::vector<std::string> argumenty(pola.begin() + 3, pola.end());
    KRuch ruch;
    switch (CzytajRuch(pola[2], argumenty, -1, ruch)) {
        case OdczytRuchu::blad: return false;
        case OdczytRuchu::nieznane: Loguj("ODRZUCONO: " + od.adres + ": nieznane polecenie " + pola[2]); return true;
        case OdczytRuchu::ruch: break;
    }
    // play has started, the seat is the sender's own, a person's, and the move fits the game
    // as it stands
    const bool nadawca = od.miejsce == ruch.gracz && CzyNadawcaGracza(r_, NrGraczaNaNrKlienta(ruch.gracz), ruch.gracz);
    if (!czyGraUruchomiona_ || !nadawca || !CzyRuchPoprawny(r_, ruch) || sterownik_ == nullptr ||
        sterownik_->CzyKonczyPartie()) {
        Loguj("ODRZUCONO: " + od.adres + ": " + pola[2] + " gracza " + pola[3]);
        return true;
    }
    const std::string argument = argumenty.size() > 1 ? argumenty[1] : std::string();
    if (UaktualnijDaneGryKlientom(LiniaPrzekazania(pola[2], ruch, argument))) WykonajRuch(*sterownik_, ruch);
    return true;
}

std::string KHostGry::TekstPokoju() {
    KPokoj pokoj = zdarzenia_.Pokoj();
    pokoj.ileLudzi = static_cast<int>(std::count_if(r_.gracze.begin(), r_.gracze.end(),
                                                    [](const KGracz& g) { return g.typ == RodzajGracza::czlowiek; }));
    return TekstUpdateRoom(pokoj);
}

void KHostGry::RozpocznijTransfer() {
    czyPoStarcie_ = true;
    for (IPolaczenie* p : polaczenia_) {
        p->stanDanych = "WAITING_FOR_DATA_GAME0";
        p->sekcjaWToku = -1;
        p->czyWGrze = false;
    }
    aktualnyKlient_ = 0;
    sekcje_.clear();
    siecKlienciWGrze_.clear();
    czyGraUruchomiona_ = false;
}

bool KHostGry::KrokTransferu() {
    if (CzyTransferSkonczony()) return false;
    IPolaczenie& p = *polaczenia_[static_cast<std::size_t>(aktualnyKlient_)];
    static constexpr std::string_view czeka = "WAITING_FOR_DATA_GAME";
    if (p.stanDanych.size() == czeka.size() + 1 && p.stanDanych.starts_with(czeka)) {
        const int n = p.stanDanych.back() - '0';
        p.sekcjaWToku = n;
        WyslijDaneGry(aktualnyKlient_, n);
        return false;
    }
    p.nrKlienta = aktualnyKlient_ + 1;
    p.WyslijLinie(TekstLetsPlay(p.nrKlienta));
    ++aktualnyKlient_;
    return true;
}

void KHostGry::WyslijDaneGry(int nrPolaczenia, int sekcja) {
    if (nrPolaczenia < 0 || nrPolaczenia >= static_cast<int>(polaczenia_.size())) return;
    if (sekcja < 0 || sekcja >= LICZBA_SEKCJI_DANYCH) {
        polaczenia_[static_cast<std::size_t>(nrPolaczenia)]->WyslijLinie(TekstDanychGry(r_, u_, sekcja));
        return;
    }
    if (sekcje_.empty())
        for (int s = 0; s < LICZBA_SEKCJI_DANYCH; ++s) sekcje_.push_back(TekstDanychGry(r_, u_, s));
    polaczenia_[static_cast<std::size_t>(nrPolaczenia)]->WyslijLinie(sekcje_[static_cast<std::size_t>(sekcja)]);
}

bool KHostGry::KrokPytaniaONumery() {
    if (polaczenia_.empty()) {
        zdarzenia_.PokazKomunikat("Wszyscy gracze opuścili grę. Nie można kontynuować rozgrywki.");
        return false;
    }
    siecDostepniGracze_.clear();
    const std::string tekst = std::string(komunikat::GAME_WHATS_YOUR_KLEINT_NUMBER) + "*";
    for (IPolaczenie* p : std::vector<IPolaczenie*>(polaczenia_)) {
        p->WyslijLinie(tekst);
        Loguj("WYSYŁAM: " + tekst);
    }
    return true;
}

void KHostGry::SiecOrganizujKlientow() {
    // A seat is left when no connection given its number is still here (the answers to
    // the question only tell that every connection that remains has been heard).
    for (int i = 0; i < 3; ++i) {
        const int s = NrKlientaNaNrGracza(i);
        const bool obecny = std::any_of(polaczenia_.begin(), polaczenia_.end(),
                                        [&](const IPolaczenie* p) { return p->nrKlienta - 1 == i; });
        KGracz& g = r_.gracze[s];
        if (obecny || g.typ != RodzajGracza::czlowiek) continue;
        const std::string stara = g.nazwa;
        g.poziom = zdarzenia_.PoziomZastepczy(i);
        g.nazwa = NazwaBota(i, g.poziom);
        g.typ = RodzajGracza::bot;
        UaktualnijDaneKlientom(TekstGamePlayerDate(s, g, stara));
        zdarzenia_.PokazKomunikat("Gracz " + stara + " opuścił grę. Zastąpił go " + g.nazwa + ".");
    }
    if (sterownik_ != nullptr) sterownik_->Graj();
}

bool KHostGry::UaktualnijDaneGryKlientom(std::string_view linia) {
    // a snapshot: a failed send may take a connection out of the list
    for (IPolaczenie* p : std::vector<IPolaczenie*>(polaczenia_)) {
        ++r_.test_siec_nr_polecenia;
        const std::string tekst = std::string(komunikat::GAME_DATA_UPDATE) + ";" + std::string(linia) +
                                  ";test: " + std::to_string(r_.test_siec_nr_polecenia) + "*";
        p->WyslijLinie(tekst);
        Loguj("WYSYŁAM: " + tekst);
    }
    return true;
}

bool KHostGry::UaktualnijDaneKlientom(std::string_view linia) {
    const std::string tekst = std::string(linia) + "*";
    for (IPolaczenie* p : std::vector<IPolaczenie*>(polaczenia_)) {
        p->WyslijLinie(tekst);
        Loguj(tekst);
    }
    return true;
}

void KHostGry::WykonajBuforKlientom() {
    const std::string tekst = std::string(komunikat::EXECUTE_PLAY_BUFFER) + "*";
    for (IPolaczenie* p : std::vector<IPolaczenie*>(polaczenia_)) {
        p->WyslijLinie(tekst);
        Loguj("WYSYŁAM: " + tekst);
    }
}
