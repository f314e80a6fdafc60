// A saved game of any bytes, loaded as the saved-games list loads it and, when it loads,
// played on by four bots to the end of its hand: no crash, no exception out of play, and
// the record stays a possible game after every move.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/play/OknoProgress.h"
#include "engine/play/StolBezEkranu.h"
#include "engine/save/SpojnoscRozgrywki.h"
#include "engine/save/WznowienieGry.h"

namespace {

// A hand that has not ended after this many virtual seconds stands still.
constexpr int LIMIT_SEKUND = 5000;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("quorvane-fuzz-zapis-" + std::to_string(getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

void Sprawdz(const KRozgrywka& gra) {
    if (!SprawdzSpojnoscRozgrywki(gra).empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    {
        std::ofstream out(Folder() / "gra.ini", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(dane), static_cast<std::streamsize>(rozmiar));
    }
    KStolBezEkranu stol;
    stol.UsadzBoty({PoziomBota::adept, PoziomBota::mistrz, PoziomBota::amator, PoziomBota::adept});
    KBezPostepu postep;
    std::string blad;
    if (!WczytajDoWznowienia(stol.okno, *stol.gra, stol.ustawienia, Folder(), "gra.ini", postep, blad)) return 0;
    // Bots in every seat: a person's seat would wait for moves nobody makes.
    for (KGracz& g : stol.gra->gracze) {
        g.typ = RodzajGracza::bot;
        g.poziom = PoziomBota::adept;
    }
    stol.ustawienia.trybGracza = TrybGracza::host;
    Sprawdz(*stol.gra);
    stol.okno.RozpocznijRozgrywke();
    stol.okno.Graj();
    for (int sekunda = 0; stol.gra->stan != StanRozgrywki::koniec && sekunda < LIMIT_SEKUND; ++sekunda) {
        Sprawdz(*stol.gra);
        if (!stol.okno.tmOpoznijBota.CzyWlaczony()) break;
        if (stol.okno.tmRozgrywka.CzyWlaczony()) stol.okno.tmRozgrywkaTimer();
        stol.okno.tmOpoznijBotaTimer();
    }
    return 0;
}
