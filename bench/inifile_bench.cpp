// Loading a saved game: the INI file of a dealt hand read key by key, and the whole load
// with its checks. A saved game holds some 900 keys in two sections.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "common/IniFile.h"
#include "bench/StolRozdania.h"
#include "engine/save/ZapisGry.h"

namespace {

// A folder with "gra.ini", the file of a freshly dealt game; removed with the object.
class ZapisanaGra {
public:
    ZapisanaGra()
        : folder_(std::filesystem::temp_directory_path() / ("quorvane-bench-ini-" + std::to_string(::getpid()))) {
        UstawZiarnoLosowania(3);
        auto s = std::make_unique<StolRozdania>();
        s->u.setTypMahjonga = TypMahjonga::chinski;
        s->u.setIlePartii = 4;
        for (int g = 0; g < 4; ++g) {
            s->r.gracze[g].typ = RodzajGracza::bot;
            s->r.gracze[g].poziom = PoziomBota::adept;
            s->r.gracze[g].nazwa = "Bot " + std::to_string(g);
        }
        s->rozdanie.InicjujGre();
        s->rozdanie.InicjujRozgrywke();
        s->rozdanie.NowaRozgrywka();
        s->rozdanie.RozpocznijRozgrywke();
        // The last hand of four: three results before it, as large as a file gets.
        s->r.nrPartii = 3;
        for (int i = 0; i < 3; ++i) {
            KWynikPartii& w = s->r.wynikiPartii[i];
            w.gracz = "Bot 1";
            w.mahjong = "K1K2K3 L5L5L5 B7B8B9 ScScSc WnWn";
            w.premie = {"39", "49", "59"};
            for (int k = 0; k < 20; ++k) w.wyniki[k] = k % 6 == 0 ? -999 : k;
        }
        KBezPostepu okno;
        std::filesystem::create_directories(folder_);
        std::ofstream(plik(), std::ios::binary) << TekstZapisuGry(s->r, s->u, okno);
    }
    ~ZapisanaGra() { std::filesystem::remove_all(folder_); }

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path plik() const { return folder_ / "gra.ini"; }

private:
    std::filesystem::path folder_;
};

// Reads the file and then every key of every section, as the saved-game loader does.
void WczytanieIOdczytWszystkichKluczy(benchmark::State& state) {
    const ZapisanaGra gra;
    std::int64_t klucze = 0;
    for (auto _ : state) {
        const IniFile ini(gra.plik());
        for (const auto& sekcja : ini.ReadSections())
            for (const auto& klucz : ini.ReadSection(sekcja)) {
                benchmark::DoNotOptimize(ini.ReadString(sekcja, klucz));
                ++klucze;
            }
    }
    state.SetItemsProcessed(klucze);
}

// The reads alone, on a file already in memory.
void OdczytWszystkichKluczy(benchmark::State& state) {
    const ZapisanaGra gra;
    const IniFile ini(gra.plik());
    std::vector<std::pair<std::string, std::string>> klucze;
    for (const auto& sekcja : ini.ReadSections())
        for (const auto& klucz : ini.ReadSection(sekcja)) klucze.emplace_back(sekcja, klucz);
    for (auto _ : state)
        for (const auto& [sekcja, klucz] : klucze) benchmark::DoNotOptimize(ini.ReadString(sekcja, klucz));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(klucze.size()));
}

// The whole load: file, every value, the checks, the record replaced.
void WczytajRozgrywke(benchmark::State& state) {
    const ZapisanaGra gra;
    KRozgrywka r;
    KUstawienia u;
    KZegaryRozgrywki zegary;
    KZapisGry zapis(r, u, zegary, gra.folder());
    KBezPostepu okno;
    for (auto _ : state)
        if (!zapis.WczytajRozgrywke("gra.ini", okno)) state.SkipWithError(zapis.Blad().c_str());
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(WczytanieIOdczytWszystkichKluczy)->Unit(benchmark::kMillisecond);
BENCHMARK(OdczytWszystkichKluczy)->Unit(benchmark::kMillisecond);
BENCHMARK(WczytajRozgrywke)->Unit(benchmark::kMillisecond);
