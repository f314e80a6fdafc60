#include "net/protokol/HostGry.h"

#include <algorithm>

#include "engine/Nazwy.h"
#include "engine/play/Miejsca.h"
#include "engine/play/OknoRozgrywka.h"
#include "net/protokol/DaneGry.h"
#include "net/protokol/HasloStolu.h"
#include "net/protokol/RuchySieci.h"
#include "net/protokol/TabelaKomunikatow.h"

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
    polaczenie->wyzwanie = NoweWyzwanie();
    polaczenie->termin = zegar() + limitGotowosci;
    return true;
}

int KHostGry::IndeksPolaczenia(const IPolaczenie* polaczenie) const {
    const auto it = std::find(polaczenia_.begin(), polaczenia_.end(), polaczenie);
    return it == polaczenia_.end() ? -1 : static_cast<int>(it - polaczenia_.begin());
}

bool KHostGry::CzySaGracze() const {
    return std::any_of(polaczenia_.begin(), polaczenia_.end(), [](const IPolaczenie* p) { return p->miejsce >= 0; });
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
    const int s = polaczenie->miejsce;
    if (s < 0 || r_.gracze[s].typ != RodzajGracza::czlowiek) return false;
    if (!czyPoStarcie_) {
        // its seat is free at once: a START now must not wait for a person who is gone
        KGracz& g = r_.gracze[s];
        g.nazwa = NazwaBota(NrGraczaNaNrKlienta(s), g.poziom);
        g.typ = RodzajGracza::bot;
        zdarzenia_.ListaChange();
        return false;
    }
    if (r_.stan == StanRozgrywki::koniec) return false;
    // nobody left to play with: the question finds that out and the game is given up
    if (!CzySaGracze()) return true;
    if (czyGraUruchomiona_) return true;
    // before play: the seat passes to a bot when the others have entered play
    SprawdzWejscieDoGry();
    return false;
}

void KHostGry::Pilnuj() {
    const auto teraz = zegar();
    for (IPolaczenie* p : std::vector<IPolaczenie*>(polaczenia_)) {
        if (p->termin > teraz) continue;
        Loguj("ODRZUCONO: " + p->adres + ": czas minął");
        p->termin = std::chrono::steady_clock::time_point::max();
        p->Przerwij();
    }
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

bool KHostGry::ObsluzKawalek(IPolaczenie& od, std::vector<std::string> pola) {
    KKomunikat k;
    switch (CzytajKomunikat(Strona::host, std::move(pola), k)) {
        case WynikOdczytu::nieznany: return true;
        case WynikOdczytu::obcy: Loguj("ODRZUCONO: " + od.adres + ": nie do hosta: " + k.pola.front()); return true;
        case WynikOdczytu::bledny: return false;
        case WynikOdczytu::komunikat: break;
    }
    switch (k.Rodzaj()) {
        case RodzajKomunikatu::areYouHost:
            // answered on the asking connection only
            od.WyslijLinie(TekstPokoju());
            return true;
        case RodzajKomunikatu::readyToPlay: return GotowyDoGry(od, k.pola[1], k.Pole(2));
        case RodzajKomunikatu::gotDataGame: Potwierdzenie(od, k.liczba); return true;
        case RodzajKomunikatu::inGameKlienta: WGrze(od); return true;
        case RodzajKomunikatu::myKlientNumberIs: Odpowiedz(od, k.pola[1]); return true;
        case RodzajKomunikatu::fromPlay: return ZRozgrywki(od, k.pola);
        default: return true;  // the table gives the host no other kind
    }
}

bool KHostGry::GotowyDoGry(IPolaczenie& od, const std::string& nazwa, const std::string& odpowiedz) {
    if (!zdarzenia_.CzyStolOtwarty()) return true;
    // a client that does not know the table password is not seated; it may try again,
    // a few times
    if (!zdarzenia_.CzyOdpowiedzHasla(od.wyzwanie, odpowiedz)) {
        Loguj("ODRZUCONO: " + od.adres + ": złe hasło stołu");
        od.WyslijLinie(komunikat::WRONG_TABLE_PASSWORD);
        return ++od.zleHasla < MAKS_ZLYCH_HASEL;
    }
    if (!Posadz(od, nazwa)) return false;
    od.WyslijLinie(komunikat::SEATED);
    return true;
}

bool KHostGry::Posadz(IPolaczenie& od, const std::string& nazwa) {
    // The seat is the connection's from now on, whatever other connections do; its
    // LETS_PLAY number will name this seat.
    if (od.miejsce < 0) {
        od.miejsce = WolneMiejsce(od.adres);
        // every seat is taken: a fourth player cannot sit down
        if (od.miejsce < 0) {
            Loguj("ODRZUCONO: " + od.adres + ": brak wolnego miejsca");
            return false;
        }
    }
    KGracz& g = r_.gracze[od.miejsce];
    g.nazwa = OczyscNazwe(nazwa);
    g.siecIp = od.adres;
    g.typ = RodzajGracza::czlowiek;
    od.termin = std::chrono::steady_clock::time_point::max();
    zdarzenia_.ListaChange();
    return true;
}

int KHostGry::WolneMiejsce(const std::string& adres) const {
    const auto wolne = [&](int s) {
        return std::none_of(polaczenia_.begin(), polaczenia_.end(),
                            [s](const IPolaczenie* p) { return p->miejsce == s; });
    };
    // the seat last held from this address, then one nobody held, then any
    for (int proba = 0; proba < 3; ++proba)
        for (int i = 0; i < 3; ++i) {
            const int s = NrKlientaNaNrGracza(i);
            const std::string& ip = r_.gracze[s].siecIp;
            if (wolne(s) && (proba == 2 || (proba == 0 ? ip == adres : ip.empty()))) return s;
        }
    return -1;
}

void KHostGry::WGrze(IPolaczenie& od) {
    // only a seated connection that was sent its LETS_PLAY, once, before play starts
    if (czyGraUruchomiona_ || od.miejsce < 0 || od.nrKlienta <= 0 || od.czyWGrze) return;
    od.czyWGrze = true;
    od.termin = std::chrono::steady_clock::time_point::max();
    DodajRaz(siecKlienciWGrze_, std::to_string(od.nrKlienta));
    SprawdzWejscieDoGry();
}

void KHostGry::SprawdzWejscieDoGry() {
    if (czyGraUruchomiona_ || !czyPoStarcie_ || !CzyTransferSkonczony() || !CzySaGracze()) return;
    const bool wszyscy = std::all_of(polaczenia_.begin(), polaczenia_.end(),
                                     [](const IPolaczenie* p) { return p->miejsce < 0 || p->czyWGrze; });
    if (!wszyscy) return;
    czyGraUruchomiona_ = true;
    // those who left during the transfer: every table hands their seats to bots first
    ZastapOdeszlych();
    UaktualnijDaneKlientom(tekstInGameHosta);
    if (sterownik_ != nullptr) sterownik_->Graj();
}

void KHostGry::Odpowiedz(IPolaczenie& od, const std::string& numer) {
    // an answer counts only while the question is out, once per seated connection
    if (!czyPytanie_ || od.miejsce < 0 || od.czyOdpowiedzial) return;
    od.czyOdpowiedzial = true;
    DodajRaz(siecDostepniGracze_, numer);
    const bool wszyscy = std::all_of(polaczenia_.begin(), polaczenia_.end(),
                                     [](const IPolaczenie* p) { return p->miejsce < 0 || p->czyOdpowiedzial; });
    if (!wszyscy) return;
    czyPytanie_ = false;
    zdarzenia_.ZatrzymajPytanieONumery();
    siecDostepniGracze_.clear();
    SiecOrganizujKlientow();
}

void KHostGry::Potwierdzenie(IPolaczenie& od, int d) {
    // only the connection being served, for the section it was sent
    if (IndeksPolaczenia(&od) != aktualnyKlient_ || od.sekcjaWToku != d) return;
    od.sekcjaWToku = -1;
    od.termin = std::chrono::steady_clock::time_point::max();
    od.stanDanych = d >= LICZBA_SEKCJI_DANYCH - 1 ? KStanTransferu::Odebrane() : KStanTransferu::Czeka(d + 1);
    zdarzenia_.WlaczTransfer();
}

bool KHostGry::ZRozgrywki(IPolaczenie& od, const std::vector<std::string>& pola) {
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
    for (IPolaczenie* p : std::vector<IPolaczenie*>(polaczenia_)) {
        p->sekcjaWToku = -1;
        p->czyWGrze = false;
        p->czyOdpowiedzial = false;
        p->nrKlienta = 0;
        p->termin = std::chrono::steady_clock::time_point::max();
        // the game is the seated players' only: the others get nothing of it
        p->stanDanych = p->miejsce >= 0 ? KStanTransferu::Czeka(0) : KStanTransferu{};
        if (p->miejsce < 0) p->Przerwij();
    }
    aktualnyKlient_ = 0;
    sekcje_.clear();
    siecKlienciWGrze_.clear();
    czyGraUruchomiona_ = false;
    czyPytanie_ = false;
}

bool KHostGry::KrokTransferu() {
    // connections without a seat (closing) are passed over
    while (!CzyTransferSkonczony() && polaczenia_[static_cast<std::size_t>(aktualnyKlient_)]->miejsce < 0)
        ++aktualnyKlient_;
    if (CzyTransferSkonczony()) {
        SprawdzWejscieDoGry();
        return false;
    }
    IPolaczenie& p = *polaczenia_[static_cast<std::size_t>(aktualnyKlient_)];
    if (p.stanDanych.CzyCzeka()) {
        const int n = p.stanDanych.sekcja;
        p.sekcjaWToku = n;
        p.termin = zegar() + limitPotwierdzenia;
        WyslijDaneGry(aktualnyKlient_, n);
        return false;
    }
    // the number names the connection's own seat on its table
    p.nrKlienta = NrGraczaNaNrKlienta(p.miejsce) + 1;
    p.termin = zegar() + limitPotwierdzenia;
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
    if (!CzySaGracze()) {
        czyPytanie_ = false;
        zdarzenia_.PokazKomunikat("Wszyscy gracze opuścili grę. Nie można kontynuować rozgrywki.");
        return false;
    }
    czyPytanie_ = true;
    siecDostepniGracze_.clear();
    const std::string tekst = std::string(komunikat::GAME_WHATS_YOUR_KLEINT_NUMBER) + "*";
    for (IPolaczenie* p : std::vector<IPolaczenie*>(polaczenia_)) {
        p->czyOdpowiedzial = false;
        p->WyslijLinie(tekst);
        Loguj("WYSYŁAM: " + tekst);
    }
    return true;
}

void KHostGry::ZastapOdeszlych() {
    // A seat is left when no connection holds it any more.
    for (int i = 0; i < 3; ++i) {
        const int s = NrKlientaNaNrGracza(i);
        const bool obecny =
            std::any_of(polaczenia_.begin(), polaczenia_.end(), [s](const IPolaczenie* p) { return p->miejsce == s; });
        KGracz& g = r_.gracze[s];
        if (obecny || g.typ != RodzajGracza::czlowiek) continue;
        const std::string stara = g.nazwa;
        g.poziom = zdarzenia_.PoziomZastepczy(i);
        g.nazwa = NazwaBota(i, g.poziom);
        g.typ = RodzajGracza::bot;
        UaktualnijDaneKlientom(TekstGamePlayerDate(s, g, stara));
        zdarzenia_.PokazKomunikat("Gracz " + stara + " opuścił grę. Zastąpił go " + g.nazwa + ".");
    }
}

void KHostGry::SiecOrganizujKlientow() {
    ZastapOdeszlych();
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
