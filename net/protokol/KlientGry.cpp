#include "net/protokol/KlientGry.h"

#include <algorithm>
#include <optional>

#include "common/Funkcje.h"
#include "engine/play/Miejsca.h"
#include "engine/play/OknoRozgrywka.h"
#include "net/protokol/HasloStolu.h"
#include "net/protokol/Komunikaty.h"
#include "net/protokol/RuchySieci.h"
#include "net/protokol/TabelaKomunikatow.h"
#include "engine/save/Walidacja.h"

namespace {

std::size_t IleZnakow(std::string_view tekst) {
    std::size_t n = 0;
    for (unsigned char c : tekst) n += (c & 0xC0) != 0x80;
    return n;
}

// The first n characters of a UTF-8 text.
std::string PoczatekTekstu(std::string_view tekst, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t znaki = 0; i < tekst.size(); ++i)
        if ((static_cast<unsigned char>(tekst[i]) & 0xC0) != 0x80 && znaki++ == n) break;
    return std::string(tekst.substr(0, i));
}

}  // namespace

KKlientGry::KKlientGry(KRozgrywka& rozgrywka, KUstawienia& ustawienia, IZdarzeniaKlienta& zdarzenia)
    : r_(rozgrywka), u_(ustawienia), zdarzenia_(zdarzenia) {}

std::string KKlientGry::Adres() const { return host_ != nullptr ? host_->adres : std::string(); }

bool KKlientGry::CzytajLinie(std::string_view linia) {
    for (const std::string& kawalek : KawalkiOdczytu(linia))
        if (!ObsluzKawalek(kawalek, PolaKawalka(kawalek), linia)) {
            czyZleDane_ = true;
            return false;
        }
    return true;
}

namespace {

// The messages of play count only in play: before it a host has nothing to say with
// them, and what it said would only be kept.
bool CzyKomunikatGry(RodzajKomunikatu r) {
    using R = RodzajKomunikatu;
    return r == R::inGameHosta || r == R::gamePlayerDate || r == R::whatsYourKleintNumber || r == R::gameDataUpdate ||
           r == R::executePlayBuffer;
}

}  // namespace

bool KKlientGry::ObsluzKawalek(const std::string& kawalek, std::vector<std::string> pola, std::string_view odczyt) {
    // The one connection carries the lobby's question and the game: a message the lobby
    // receives goes to its dispatch, the others are the client's.
    KKomunikat k;
    WynikOdczytu wynik = CzytajKomunikat(Strona::lobby, pola, k);
    if (wynik == WynikOdczytu::obcy) wynik = CzytajKomunikat(Strona::klient, std::move(pola), k);
    switch (wynik) {
        case WynikOdczytu::nieznany: return true;
        case WynikOdczytu::obcy:
            Loguj("ODRZUCONO: " + Adres() + ": nie do klienta: " + PoczatekTekstu(kawalek, 20));
            return true;
        case WynikOdczytu::bledny:
        case WynikOdczytu::komunikat: break;
    }
    if (CzyKomunikatGry(k.Rodzaj()) && !czyWGrze_) {
        Loguj(Adres() + ": poza grą: " + PoczatekTekstu(kawalek, 20));
        return true;
    }
    if (wynik == WynikOdczytu::bledny) return false;
    if (k.opis->odbiorca == Strona::lobby) return ObsluzPokoj(kawalek, k, odczyt);
    return ObsluzKomunikat(kawalek, k, odczyt);
}

bool KKlientGry::ObsluzPokoj(const std::string& kawalek, const KKomunikat& k, std::string_view odczyt) {
    Loguj(Krotko(kawalek, odczyt));
    zdarzenia_.PrzyjmijPokoj(CzytajPokoj(k.pola), Adres());
    // the lobby goes on to the next address
    if (host_ != nullptr) host_->Przerwij();
    return true;
}

std::string KKlientGry::Krotko(const std::string& kawalek, std::string_view odczyt) const {
    // the first characters of the read, as many as the piece has, at most 20
    return Adres() + ": " + PoczatekTekstu(odczyt, std::min<std::size_t>(IleZnakow(kawalek), 20));
}

bool KKlientGry::ObsluzKomunikat(const std::string& kawalek, const KKomunikat& k, std::string_view odczyt) {
    using R = RodzajKomunikatu;
    switch (k.Rodzaj()) {
        case R::inGameHosta:
            u_.menuEtap = EtapMenu::rozgrywka;
            // The host starts play with a step of its turn controller; this table takes the
            // same step, so the active seat's moves are found here before any is run.
            if (sterownik_ != nullptr) sterownik_->Graj();
            return true;
        case R::gamePlayerDate: return DaneGracza(k.liczba, k.pola);
        case R::whatsYourKleintNumber: WyslijDaneHostowi(TekstMyKlientNumberIs(u_.siecNumerKlienta)); return true;
        case R::gameData: Loguj(Krotko(kawalek, odczyt)); return DaneGry(k.liczba, k.pola);
        case R::playersList: Loguj(Krotko(kawalek, odczyt)); return ListaGraczy(k.pola);
        case R::letsPlay:
            bufor_.clear();
            Loguj(Adres() + ": " + std::string(odczyt));
            if (!odbior_.CzyKompletne()) return false;
            u_.siecNumerKlienta = czyObserwator ? 0 : k.liczba;
            czyWGrze_ = true;
            UruchomGreKlienta();
            return true;
        case R::tableChallenge:
            wyzwanie_ = k.pola[1];
            if (gotowoscCzeka_) {
                const Gotowosc g = *gotowoscCzeka_;
                gotowoscCzeka_.reset();
                return WyslijGotowosc(g);
            }
            return true;
        case R::seated: zdarzenia_.Posadzony(); return true;
        case R::wrongTablePassword: zdarzenia_.HasloOdrzucone(); return true;
        case R::gameDataUpdate:
            Loguj("ODBIERAM: " + Adres() + ": " + kawalek);
            if (bufor_.size() >= MAKS_BUFOR_POLECEN || kawalek.size() > MAKS_DLUGOSC_POLECENIA) return false;
            bufor_.push_back(kawalek);
            return true;
        case R::executePlayBuffer: {
            Loguj("ODBIERAM: " + Adres() + ": " + std::string(komunikat::EXECUTE_PLAY_BUFFER));
            int wykonane = 0;
            const bool ok = WykonajBufor(wykonane);
            if (ok && poWykonaniuBufora) poWykonaniuBufora(wykonane);
            return ok;
        }
        default: return true;  // the table gives the client no other kind
    }
}

bool KKlientGry::DaneGry(int sekcja, const std::vector<std::string>& pola) {
    // A watcher never reported ready, so its hand was never reset.
    if (sekcja == 0 && czyObserwator && sterownik_ != nullptr) sterownik_->InicjujRozgrywke();
    try {
        odbior_.Przyjmij(r_, u_, sekcja, pola);
    } catch (const KBladDanych& e) {
        Loguj(Adres() + ": " + e.what());
        return false;
    }
    return host_ != nullptr && host_->WyslijLinie(TekstGotDataGame(sekcja));
}

bool KKlientGry::ListaGraczy(const std::vector<std::string>& pola) {
    for (int i = 0; i < 3 && i + 1 < static_cast<int>(pola.size()); ++i) {
        const std::vector<std::string> czesci = PodzielTekst(pola[static_cast<std::size_t>(i + 1)], ':');
        // a kind or a bot's level the game does not know leaves the seat as it is
        const std::optional<RodzajGracza> typ = czesci.size() == 2 ? RodzajGraczaZTekstu(czesci[0]) : std::nullopt;
        const std::optional<PoziomBota> poziom = PoziomBotaZTekstu(czesci.size() == 2 ? czesci[1] : "");
        if (!typ || (*typ == RodzajGracza::bot && !(poziom && CzyPoziomGry(*poziom)))) continue;
        KGracz& g = r_.gracze[NrKlientaNaNrGracza(i)];
        g.typ = *typ;
        if (*typ == RodzajGracza::czlowiek)
            g.nazwa = OczyscNazwe(czesci[1]);
        else
            g.poziom = *poziom;
    }
    zdarzenia_.ListaChange();
    return true;
}

bool KKlientGry::DaneGracza(int s, const std::vector<std::string>& pola) {
    const std::optional<RodzajGracza> typ = RodzajGraczaZTekstu(pola[3]);
    const std::optional<PoziomBota> poziom = PoziomBotaZTekstu(pola[4]);
    if (!typ || !poziom || (*typ == RodzajGracza::bot && !CzyPoziomGry(*poziom))) return false;
    KGracz& g = r_.gracze[static_cast<std::size_t>(s)];
    g.nazwa = OczyscNazwe(pola[2]);
    g.typ = *typ;
    g.poziom = *poziom;
    zdarzenia_.PokazKomunikat("Gracz " + OczyscNazwe(pola[5]) + " opuścił grę. Zastąpił go " + g.nazwa + ".");
    return true;
}

bool KKlientGry::WykonajBufor(int& ileWykonanych) {
    // Only the pieces here when the run began, and only those are removed: what comes in
    // while a move's dialog is up waits for the next run.
    const std::size_t ile = bufor_.size();
    std::size_t wykonane = 0;
    bool ok = true;
    for (; wykonane < ile && ok; ++wykonane) {
        const std::string kawalek = bufor_[wykonane];
        Loguj(std::to_string(r_.aktywnyGracz) + ": " + kawalek);
        const std::vector<std::string> pola = PolaKawalka(kawalek);
        if (pola.size() < 2) continue;
        const std::vector<std::string> argumenty(pola.begin() + 2, pola.end());
        KRuch ruch;
        switch (CzytajRuch(pola[1], argumenty, r_.aktywnyGracz, ruch)) {
            case OdczytRuchu::nieznane: continue;
            case OdczytRuchu::blad: ok = false; continue;
            case OdczytRuchu::ruch: break;
        }
        // the host checked the move on the same game: one that does not fit here means
        // the tables went apart
        if (sterownik_ == nullptr || !CzyRuchPoprawny(r_, ruch)) {
            Loguj(Adres() + ": ruch nie pasuje do gry: " + kawalek);
            ok = false;
            continue;
        }
        WykonajRuch(*sterownik_, ruch);
    }
    bufor_.erase(bufor_.begin(), bufor_.begin() + static_cast<std::ptrdiff_t>(std::min(wykonane, bufor_.size())));
    ileWykonanych = static_cast<int>(wykonane);
    return ok;
}

void KKlientGry::UruchomGreKlienta() {
    if (sterownik_ != nullptr) sterownik_->RozpocznijRozgrywke();
    u_.menuEtap = EtapMenu::rozgrywka;
    zdarzenia_.PokazStol();
    WyslijDaneHostowi(TekstInGame(u_.siecNumerKlienta));
}

bool KKlientGry::ZglosGotowosc(std::string_view nazwa, std::string_view haslo) {
    if (sterownik_ != nullptr) sterownik_->InicjujRozgrywke();
    czyObserwator = false;
    czyWGrze_ = false;
    bufor_.clear();
    if (host_ == nullptr) return false;
    const Gotowosc g{std::string(nazwa), std::string(haslo)};
    // The host greets every connection with its challenge; a player who presses START at
    // once can be quicker than it on a busy machine. The answer then waits for the challenge:
    // sent without one, it could only be refused as a wrong password.
    if (wyzwanie_.empty()) {
        gotowoscCzeka_ = g;
        return true;
    }
    return WyslijGotowosc(g);
}

bool KKlientGry::WyslijGotowosc(const Gotowosc& g) {
    return host_ != nullptr &&
           host_->WyslijLinie(TekstReadyToPlay(OczyscNazwe(g.nazwa), OdpowiedzNaWyzwanie(wyzwanie_, g.haslo)));
}

void KKlientGry::PolaczenieUtracone() {
    host_ = nullptr;
    czyWGrze_ = false;
    const bool zleDane = czyZleDane_;
    czyZleDane_ = false;
    if (u_.menuEtap == EtapMenu::rozgrywka && r_.stan == StanRozgrywki::koniec) return;
    // the player is told whether the host went or sent what the game cannot take
    zdarzenia_.PokazKomunikat(zleDane ? tekstZleDaneHosta
                                      : "Połączenie z hostem zostało przerwane i gra nie może być kontynuowana.");
    zdarzenia_.OpuscGre();
}

bool KKlientGry::WyslijDaneHostowi(std::string_view linia) {
    const std::string tekst = std::string(linia) + "*";
    Loguj("WYSYŁAM: " + tekst);
    return host_ != nullptr && host_->WyslijLinie(tekst);
}

bool KKlientGry::WyslijDaneZGryHostowi(std::string_view linia) {
    if (u_.menuEtap != EtapMenu::rozgrywka) return false;
    const std::string tekst = std::string(komunikat::FROM_PLAY) + ";" + std::string(linia) + "*";
    Loguj("WYSYŁAM: " + tekst);
    return host_ != nullptr && host_->WyslijLinie(tekst);
}
