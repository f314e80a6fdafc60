#include "tools/sim/Symulator.h"

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "common/Funkcje.h"
#include "common/Losowanie.h"
#include "tools/sim/Niezmienniki.h"
#include "engine/save/SpojnoscRozgrywki.h"
#include "engine/play/OknoRozgrywka.h"
#include "engine/play/StolBezEkranu.h"

namespace {

// A hand that has not ended after this many virtual seconds is taken as hung.
constexpr int LIMIT_SEKUND = 10000;

class KSymulacja {
public:
    KSymulacja(const KOpcjeSymulacji& opcje, int nrGry)
        : opcje_(opcje),
          nrGry_(nrGry),
          ziarno_(ZiarnoGry(opcje.ziarno, nrGry)),
          transkrypt_(opcje.transkrypt),
          sprawdzajKroki_(opcje.sprawdzajKroki) {
        stol_.ustawienia.setTypMahjonga = opcje.reguly;
        stol_.ustawienia.setIlePartii = opcje.partieNaGre;
        stol_.UsadzBoty(opcje.poziomy);
        stol_.okno.przyRuchu = [this](const KZapisRuchu& ruch) { PoRuchu(ruch); };
    }

    KWynikGry Graj() {
        try {
            UstawZiarnoLosowania(ziarno_);
            stol_.okno.InicjujGre();
            for (int p = 0; p < opcje_.partieNaGre && wynik_.naruszenie.empty(); ++p) GrajPartie(p);
        } catch (const std::exception& e) {
            Naruszenie("exception", e.what());
        }
        if (wynik_.naruszenie.empty()) ++wynik_.statystyki.gry;
        return std::move(wynik_);
    }

private:
    void GrajPartie(int p) {
        KRozgrywka& gra = *stol_.gra;
        if (p > 0) ++gra.nrPartii;
        stol_.okno.InicjujRozgrywke();
        stol_.okno.NowaRozgrywka();
        stol_.okno.RozpocznijRozgrywke();
        std::array<int, 4> punktyPrzed{};
        for (int s = 0; s < 4; ++s) punktyPrzed[s] = gra.gracze[s].punkty;
        if (opcje_.transkrypt) wynik_.transkrypt += "PARTIA;" + std::to_string(nrGry_) + ";" + std::to_string(p) + "\n";
        Sprawdz("deal");
        stol_.okno.Graj();
        for (int sekunda = 0; gra.stan != StanRozgrywki::koniec && wynik_.naruszenie.empty(); ++sekunda) {
            if (sekunda >= LIMIT_SEKUND || !stol_.okno.tmOpoznijBota.CzyWlaczony()) {
                Naruszenie("clock", "the hand stands still in \"" + std::string(Tekst(gra.stan)) + "\"");
                return;
            }
            if (stol_.okno.tmRozgrywka.CzyWlaczony()) stol_.okno.tmRozgrywkaTimer();
            stol_.okno.tmOpoznijBotaTimer();
        }
        // every move was checked on the state the step before it left; this is the last one
        Sprawdz("end of hand");
        if (!wynik_.naruszenie.empty()) return;
        const std::string blad = SprawdzWynikPartii(gra, punktyPrzed, gulasz_, opcje_.reguly);
        if (!blad.empty()) {
            Naruszenie("payments", blad);
            return;
        }
        Zlicz(punktyPrzed);
    }

    void Zlicz(const std::array<int, 4>& punktyPrzed) {
        const KRozgrywka& gra = *stol_.gra;
        KStatystyki& st = wynik_.statystyki;
        ++st.partie;
        const KWynikPartii& w = gra.wynikiPartii[gra.nrPartii];
        if (gulasz_) {
            ++st.gulasze;
        } else {
            ++st.wygrane[gra.aktywnyGracz];
            for (const std::string& nr : w.premie) ++st.premie[std::stoi(nr)];
        }
        if (opcje_.transkrypt) {
            std::string linia = "WYNIK";
            for (int s = 0; s < 4; ++s) {
                linia += ';';
                linia += std::to_string(gra.gracze[s].punkty - punktyPrzed[s]);
            }
            wynik_.transkrypt += linia + "\n";
        }
    }

    // The move's line is put together only for the transcript and a violation's report.
    void PoRuchu(const KZapisRuchu& ruch) {
        ++krok_;
        gulasz_ = ruch.polecenie == "GULASZ";
        if (transkrypt_) {
            ruch.DopiszLinie(wynik_.transkrypt);
            wynik_.transkrypt += '\n';
        }
        if (ruch.polecenie == "ARBITRAZ" && stol_.gra->licytacja.size() != 3)
            Naruszenie(ruch.Linia(), std::to_string(stol_.gra->licytacja.size()) + " bids at the arbitration");
        if (!sprawdzajKroki_) return;
        if (const std::string* blad = Blad(false)) Naruszenie(ruch.Linia(), *blad);
    }

    void Sprawdz(std::string_view gdzie) {
        if (const std::string* blad = Blad(true)) Naruszenie(gdzie, *blad);
    }

    // What the consistency checks find wrong after this step; nothing once a violation is
    // out. calyMur: the wall is checked even where its pointers stayed.
    const std::string* Blad(bool calyMur) {
        if (!wynik_.naruszenie.empty()) return nullptr;
        const KRozgrywka& gra = *stol_.gra;
        if (sprawdzajKroki_) {
            const std::string& blad = straznik_.Sprawdz(gra);
            if (!blad.empty()) return &blad;
        } else {
            // only at each deal and hand's end, when most of the record changed since the
            // last check: the full check costs less than following the changes
            blad_ = SprawdzNiezmienniki(gra);
            if (!blad_.empty()) return &blad_;
        }
        blad_ = SprawdzOdrzuconyRozgrywki(gra);
        // The wall is a pass over every tile: it is looked at when its pointers moved, and
        // at each deal and hand's end. A tile gone from the wall between moves of the
        // pointers is found at their next move, since the check reads the whole run between.
        if (blad_.empty() && (calyMur || gra.wyrwaLewa != wyrwy_[0] || gra.wyrwaPrawa != wyrwy_[1])) {
            wyrwy_ = {gra.wyrwaLewa, gra.wyrwaPrawa};
            blad_ = SprawdzMurRozgrywki(gra);
            if (blad_.empty()) blad_ = SprawdzLiczbeMuru(stol_.okno, gra);
        }
        // no step of play changes a tile's kind
        if (blad_.empty() && calyMur) blad_ = SprawdzRodzajeRozgrywki(gra);
        return blad_.empty() ? nullptr : &blad_;
    }

    void Naruszenie(std::string_view gdzie, const std::string& blad) {
        if (!wynik_.naruszenie.empty()) return;
        wynik_.naruszenie = "game " + std::to_string(nrGry_) + " (seed " + std::to_string(ziarno_) + "), hand " +
                            std::to_string(stol_.gra->nrPartii) + ", step " + std::to_string(krok_) + " at " +
                            std::string(gdzie) + ": " + blad;
    }

    const KOpcjeSymulacji& opcje_;
    const int nrGry_;
    const std::uint32_t ziarno_;
    KStolBezEkranu stol_;
    KStraznikNiezmiennikow straznik_;
    std::string blad_;                  // what the turn's and the wall's checks found
    std::array<int, 2> wyrwy_{-1, -1};  // the wall pointers at the last wall check
    // What every step reads, kept together on a few cache lines: the options lie far away,
    // and a line missed at every step costs as much as a check.
    KWynikGry wynik_;
    long krok_ = 0;
    bool gulasz_ = false;  // the last move ended the hand drawn
    const bool transkrypt_;
    const bool sprawdzajKroki_;
};

}  // namespace

void KStatystyki::Dodaj(const KStatystyki& inne) {
    gry += inne.gry;
    partie += inne.partie;
    gulasze += inne.gulasze;
    for (int s = 0; s < 4; ++s) wygrane[s] += inne.wygrane[s];
    for (const auto& [nr, ile] : inne.premie) premie[nr] += ile;
}

std::string CzytajPoziomy(std::string_view tekst, std::array<PoziomBota, 4>& poziomy) {
    const std::vector<std::string> slowa = PodzielTekst(tekst, ',');
    if (slowa.size() != 4) return "--levels needs four levels separated by commas";
    std::array<PoziomBota, 4> wynik{};
    for (std::size_t s = 0; s < slowa.size(); ++s) {
        // a bot plays at one of the game's levels or, for comparison, at random
        const std::optional<PoziomBota> p = PoziomBotaZTekstu(slowa[s]);
        if (!p || *p == PoziomBota::brak) return "unknown level \"" + slowa[s] + "\" (amator, adept, mistrz, losowy)";
        wynik[s] = *p;
    }
    poziomy = wynik;
    return {};
}

std::uint32_t ZiarnoGry(std::uint32_t ziarno, int nrGry) {
    // splitmix64 of the pair, so neighbouring games get unrelated seeds
    std::uint64_t z = (static_cast<std::uint64_t>(ziarno) << 32) + static_cast<std::uint32_t>(nrGry);
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

KWynikGry SymulujGre(const KOpcjeSymulacji& opcje, int nrGry) { return KSymulacja(opcje, nrGry).Graj(); }
