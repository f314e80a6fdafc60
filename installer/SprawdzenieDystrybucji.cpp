/*
 * Checks the installer's distribution folder in a fixed order and returns the first fault as a
 * Polish message naming the file. The order is: the language file is a regular file and every key
 * in KluczeJezykaKonieczne is non-empty; the licence and the game's program have a size above
 * zero; the archive is a regular file whose unpacked size can be read.
 */
#include "installer/SprawdzenieDystrybucji.h"

#include "installer/ArchiwumZip.h"
#include "installer/Dodatki.h"
#include "installer/JezykInstalatora.h"
#include "installer/PlikiDystrybucji.h"

namespace {

// The error_code form of is_regular_file does not throw, so a path that cannot be examined counts
// as missing.
bool JestPlikiem(const std::filesystem::path& plik) {
    std::error_code blad;
    return std::filesystem::is_regular_file(plik, blad);
}

}  // namespace

std::optional<std::string> BladFolderuDystrybucji(const std::filesystem::path& folder, std::string_view nazwaArchiwum) {
    const std::filesystem::path jezyk = folder / PlikJezyka;
    if (!JestPlikiem(jezyk)) return "Brak pliku tekstów instalatora: " + jezyk.string();
    const JezykInstalatora teksty(jezyk);
    // The keys are checked in array order, so the message names the first empty one.
    for (const std::string_view klucz : KluczeJezykaKonieczne)
        if (teksty.Surowy(klucz).empty())
            return "Plik tekstów instalatora jest uszkodzony (brak tekstu „" + std::string(klucz) +
                   "”): " + jezyk.string();
    const std::filesystem::path licencja = folder / "index_lic.html";
    // A size of zero or less fails, so an empty licence file counts as missing.
    if (PodajRozmiarPliku(licencja) <= 0) return "Brak umowy licencyjnej: " + licencja.string();
    const std::filesystem::path program = folder / PlikProgramuGry;
    if (PodajRozmiarPliku(program) <= 0) return "Brak programu gry: " + program.string();
    const std::filesystem::path archiwum = folder / nazwaArchiwum;
    if (!JestPlikiem(archiwum)) return "Brak archiwum z plikami gry: " + archiwum.string();
    // An archive that exists but whose unpacked size cannot be read counts as damaged.
    if (!RozmiarRozpakowany(archiwum)) return "Archiwum z plikami gry jest uszkodzone: " + archiwum.string();
    return std::nullopt;
}
