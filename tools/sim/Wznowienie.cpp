// quorvane-sim --rules R --levels L1,L2,L3,L4 --hands-per-game 1..4 --seed S
//              --save-at STEP FILE [--transcript T]
// quorvane-sim --load FILE [--transcript T]
//
// --save-at plays game 0 of the seed and saves it at the first moment after move STEP at
// which it waits for a bot's bid on a discard; play then goes on to the end of the game.
// Bidding is where a save resumes move for move: every hand is sorted, and the tile last
// drawn, which the file does not keep, is already gone. Besides the game's own sections the
// file gets a section "symulator" with what a replay needs and the game does not keep: the
// generator's state, the move count and the scores at the start of the hand.
#include "tools/sim/Wznowienie.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Funkcje.h"
#include "common/IniFile.h"
#include "common/Losowanie.h"
#include "tools/sim/Niezmienniki.h"
#include "engine/play/OknoRozgrywka.h"
#include "engine/play/StolBezEkranu.h"
#include "tools/sim/Symulator.h"
#include "engine/save/SpojnoscRozgrywki.h"
#include "engine/save/ZapisGry.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view sekcjaSymulatora = "symulator";
// A hand that has not ended after this many virtual seconds is taken as hung.
constexpr int LIMIT_SEKUND = 10000;

struct KArgumentyZapisu {
    KOpcjeSymulacji opcje;
    long zapiszPoKroku = -1;
    fs::path plikZapisu;
    fs::path plikWczytania;
    std::string plikTranskryptu;
};

template <typename T>
bool Liczba(const std::string& tekst, T& wynik) {
    const auto [p, ec] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wynik);
    return !tekst.empty() && ec == std::errc() && p == tekst.data() + tekst.size();
}

std::string CzytajArgumenty(int argc, char** argv, KArgumentyZapisu& a) {
    bool ustawieniaGry = false;
    for (int i = 1; i < argc; ++i) {
        const std::string nazwa = argv[i];
        const int ileWartosci = nazwa == "--save-at" ? 2 : 1;
        if (i + ileWartosci >= argc) return nazwa + " needs " + (ileWartosci == 2 ? "two values" : "a value");
        const std::string wartosc = argv[++i];
        if (nazwa == "--save-at") {
            if (!Liczba(wartosc, a.zapiszPoKroku) || a.zapiszPoKroku < 0)
                return "--save-at needs a move number of at least 0 and a file";
            a.plikZapisu = argv[++i];
        } else if (nazwa == "--load") {
            a.plikWczytania = wartosc;
        } else if (nazwa == "--transcript") {
            a.plikTranskryptu = wartosc;
            a.opcje.transkrypt = true;
        } else if (nazwa == "--rules") {
            const std::optional<TypMahjonga> reguly = TypMahjongaZTekstu(wartosc);
            if (!reguly) return "unknown rules \"" + wartosc + "\" (chinski, hongkong, riichi, japonski)";
            a.opcje.reguly = *reguly;
            ustawieniaGry = true;
        } else if (nazwa == "--levels") {
            if (std::string blad = CzytajPoziomy(wartosc, a.opcje.poziomy); !blad.empty()) return blad;
            ustawieniaGry = true;
        } else if (nazwa == "--hands-per-game") {
            if (!Liczba(wartosc, a.opcje.partieNaGre) || a.opcje.partieNaGre < 1 || a.opcje.partieNaGre > 4)
                return "--hands-per-game needs 1 to 4";
            ustawieniaGry = true;
        } else if (nazwa == "--seed") {
            if (!Liczba(wartosc, a.opcje.ziarno)) return "--seed needs a whole number from 0 to 4294967295";
            ustawieniaGry = true;
        } else {
            return "unknown option " + nazwa + " with --save-at or --load";
        }
    }
    if (a.plikZapisu.empty() == a.plikWczytania.empty()) return "give either --save-at or --load";
    if (!a.plikWczytania.empty() && ustawieniaGry)
        return "--load takes the rules, levels, hands and seed from the file";
    return {};
}

class KGraZapisu {
public:
    explicit KGraZapisu(const KArgumentyZapisu& a) : a_(a) {
        stol_.okno.przyRuchu = [this](const KZapisRuchu& ruch) { PoRuchu(ruch.Linia()); };
    }

    // Game 0 of the seed from its deal, saved on the way.
    int GrajIZapisz() {
        const KOpcjeSymulacji& o = a_.opcje;
        stol_.ustawienia.setTypMahjonga = o.reguly;
        stol_.ustawienia.setIlePartii = o.partieNaGre;
        stol_.UsadzBoty(o.poziomy);
        return Uruchom([&] {
            UstawZiarnoLosowania(ZiarnoGry(o.ziarno, 0));
            stol_.okno.InicjujGre();
            for (int p = 0; p < stol_.ustawienia.setIlePartii && Dalej(); ++p) GrajPartie(p, false);
            if (Dalej() && !zapisano_)
                Blad("the game ended before it waited for a bid after move " + std::to_string(a_.zapiszPoKroku));
        });
    }

    // The saved game from where it was saved to its end.
    int WczytajIGraj() {
        return Uruchom([&] {
            const fs::path plik = fs::absolute(a_.plikWczytania);
            const IniFile ini(plik);
            std::uint32_t stanLosowania = 0;
            if (!Liczba(ini.ReadString(sekcjaSymulatora, "losowanie"), stanLosowania))
                return Blad(plik.string() + " has no section \"symulator\" with the generator's state");
            krok_ = ini.ReadInteger(sekcjaSymulatora, "krok", 0);
            for (int s = 0; s < 4; ++s)
                punktyPrzed_[s] = ini.ReadInteger(sekcjaSymulatora, "punktyPrzed" + std::to_string(s), 0);

            // As the saved-games list resumes a game: reset the hand, read, start, play.
            KZapisGry zapis(*stol_.gra, stol_.ustawienia, stol_.okno, plik.parent_path());
            stol_.okno.InicjujRozgrywke();
            KBezPostepu postep;
            if (!zapis.WczytajRozgrywke(plik.filename().string(), postep))
                return Blad("cannot load " + plik.string() + ": " + zapis.Blad());
            stol_.okno.RozpocznijRozgrywke();
            UstawZiarnoLosowania(stanLosowania);
            zapisano_ = true;
            stol_.okno.Graj();
            const int pierwsza = stol_.gra->nrPartii;
            GrajPartie(pierwsza, true);
            for (int p = pierwsza + 1; p < stol_.ustawienia.setIlePartii && Dalej(); ++p) GrajPartie(p, false);
        });
    }

private:
    template <typename F>
    int Uruchom(F graj) {
        try {
            graj();
        } catch (const std::exception& e) {
            Blad(std::string("exception: ") + e.what());
        }
        if (a_.opcje.transkrypt) {
            std::ofstream plik(a_.plikTranskryptu, std::ios::binary);
            plik << transkrypt_;
            if (!plik) {
                std::cerr << "quorvane-sim: cannot write " << a_.plikTranskryptu << "\n";
                return 2;
            }
        }
        if (!blad_.empty()) {
            std::cout << "FAILED: " << blad_ << "\n";
            return 1;
        }
        std::cout << komunikat_ << "hands played: " << partie_ << "\nmoves: " << krok_ << "\n";
        return 0;
    }

    bool Dalej() const { return blad_.empty(); }

    // A hand from its deal, or the loaded hand from where it was saved.
    void GrajPartie(int p, bool wczytana) {
        KRozgrywka& gra = *stol_.gra;
        if (!wczytana) {
            if (p > 0) ++gra.nrPartii;
            stol_.okno.InicjujRozgrywke();
            stol_.okno.NowaRozgrywka();
            stol_.okno.RozpocznijRozgrywke();
            for (int s = 0; s < 4; ++s) punktyPrzed_[s] = gra.gracze[s].punkty;
            if (a_.opcje.transkrypt) transkrypt_ += "PARTIA;0;" + std::to_string(p) + "\n";
            Sprawdz("deal");
            stol_.okno.Graj();
        }
        for (int sekunda = 0; gra.stan != StanRozgrywki::koniec && Dalej(); ++sekunda) {
            if (!zapisano_ && krok_ >= a_.zapiszPoKroku && gra.stan == StanRozgrywki::licytacja) Zapisz();
            if (sekunda >= LIMIT_SEKUND || !stol_.okno.tmOpoznijBota.CzyWlaczony())
                return Blad("the hand stands still in \"" + std::string(Tekst(gra.stan)) + "\"");
            if (stol_.okno.tmRozgrywka.CzyWlaczony()) stol_.okno.tmRozgrywkaTimer();
            stol_.okno.tmOpoznijBotaTimer();
        }
        if (!Dalej()) return;
        const bool gulasz = ostatni_ == "GULASZ";
        const std::string blad = SprawdzWynikPartii(gra, punktyPrzed_, gulasz, stol_.ustawienia.setTypMahjonga);
        if (!blad.empty()) return Blad("payments: " + blad);
        ++partie_;
        if (a_.opcje.transkrypt) {
            std::string linia = "WYNIK";
            for (int s = 0; s < 4; ++s) {
                linia += ';';
                linia += std::to_string(gra.gracze[s].punkty - punktyPrzed_[s]);
            }
            transkrypt_ += linia + "\n";
        }
    }

    // Saves as the start menu does, then lets the game go on as if nothing had happened:
    // the save stops both timers, and they are switched back as they were.
    void Zapisz() {
        const fs::path plik = fs::absolute(a_.plikZapisu);
        const bool tmRozgrywka = stol_.okno.tmRozgrywka.CzyWlaczony();
        const bool tmOpoznijBota = stol_.okno.tmOpoznijBota.CzyWlaczony();
        KZapisGry zapis(*stol_.gra, stol_.ustawienia, stol_.okno, plik.parent_path());
        KBezPostepu postep;
        if (!zapis.ZapiszRozgrywke(plik.filename().string(), postep))
            return Blad("cannot save " + plik.string() + ": " + zapis.Blad());
        if (tmRozgrywka) stol_.okno.tmRozgrywka.Wlacz();
        if (tmOpoznijBota) stol_.okno.tmOpoznijBota.Wlacz();

        IniFile ini(plik);
        ini.WriteString(sekcjaSymulatora, "losowanie", std::to_string(StanLosowania()));
        ini.WriteString(sekcjaSymulatora, "krok", std::to_string(krok_));
        for (int s = 0; s < 4; ++s)
            ini.WriteInteger(sekcjaSymulatora, "punktyPrzed" + std::to_string(s), punktyPrzed_[s]);
        if (!ini.UpdateFile()) return Blad("cannot write " + plik.string());
        zapisano_ = true;
        komunikat_ = "saved at move " + std::to_string(krok_) + " in hand " + std::to_string(stol_.gra->nrPartii) +
                     " to " + plik.string() + "\n";
    }

    void PoRuchu(std::string_view linia) {
        ++krok_;
        ostatni_ = std::string(linia.substr(0, linia.find(';')));
        if (a_.opcje.transkrypt) {
            transkrypt_ += linia;
            transkrypt_ += '\n';
        }
        Sprawdz(linia);
    }

    void Sprawdz(std::string_view gdzie) {
        if (!Dalej()) return;
        const std::string blad = SprawdzSpojnoscRozgrywki(*stol_.gra);
        if (!blad.empty())
            Blad("hand " + std::to_string(stol_.gra->nrPartii) + ", step " + std::to_string(krok_) + " at " +
                 std::string(gdzie) + ": " + blad);
    }

    void Blad(const std::string& blad) {
        if (blad_.empty()) blad_ = blad;
    }

    const KArgumentyZapisu& a_;
    KStolBezEkranu stol_;
    std::string transkrypt_;
    std::string blad_;
    std::string komunikat_;
    std::string ostatni_;
    std::array<int, 4> punktyPrzed_{};
    long krok_ = 0;
    int partie_ = 0;
    bool zapisano_ = false;
};

}  // namespace

bool CzyZapisLubWczytanie(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--save-at" || std::string_view(argv[i]) == "--load") return true;
    return false;
}

int SymulujZapisLubWczytanie(int argc, char** argv) {
    KArgumentyZapisu a;
    const std::string blad = CzytajArgumenty(argc, argv, a);
    if (!blad.empty()) {
        std::cerr << "quorvane-sim: " << blad << "\n"
                  << "usage: quorvane-sim --rules R --levels L1,L2,L3,L4 --hands-per-game 1..4 --seed S "
                     "--save-at STEP FILE [--transcript FILE]\n"
                  << "       quorvane-sim --load FILE [--transcript FILE]\n";
        return 2;
    }
    KGraZapisu gra(a);
    return a.plikWczytania.empty() ? gra.GrajIZapisz() : gra.WczytajIGraj();
}
