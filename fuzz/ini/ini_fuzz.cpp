// An INI file of any bytes: reading it, every section and key in it, and one write and
// save must neither crash nor leak.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "common/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("quorvane-fuzz-ini-" + std::to_string(getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    const auto plik = folder / "plik.ini";
    {
        std::ofstream out(plik, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(dane), static_cast<std::streamsize>(rozmiar));
    }
    IniFile ini(plik);
    for (const std::string& sekcja : ini.ReadSections())
        for (const std::string& klucz : ini.ReadSection(sekcja)) {
            ini.ReadString(sekcja, klucz, "");
            ini.ReadInteger(sekcja, klucz, 0);
        }
    ini.WriteString("gra", "klucz", "wartosc");
    ini.UpdateFile();
    return 0;
}
