/*
 * Reads a zip entry's name and stored attributes. CzesciNazwyWpisu splits and checks the name and
 * refuses ".." at any depth. RodzajZAtrybutow and TrybPlikuWpisu use the Unix mode held in the top
 * 16 bits of the external attributes, but only when the entry was made on Unix.
 */
#include "installer/NazwyWpisow.h"

#include <sys/stat.h>

namespace {

constexpr std::uint8_t SystemUnix = 3;  // "version made by" of entries made on Unix

bool LiteraNapedu(std::string_view nazwa) {
    if (nazwa.size() < 2 || nazwa[1] != ':') return false;
    const char litera = nazwa[0];
    return (litera >= 'A' && litera <= 'Z') || (litera >= 'a' && litera <= 'z');
}

mode_t TrybUnix(std::uint32_t atrybuty) { return static_cast<mode_t>(atrybuty >> 16); }

}  // namespace

std::optional<std::vector<std::string>> CzesciNazwyWpisu(std::string_view nazwa) {
    if (nazwa.empty() || nazwa.front() == '/' || nazwa.front() == '\\' || LiteraNapedu(nazwa)) return std::nullopt;
    std::vector<std::string> czesci;
    std::string czesc;
    // Closes a part at each separator and at the end: "gra\dane/./x.bin" gives gra, dane and
    // x.bin, while "a/../b" is refused.
    const auto zamknij = [&]() -> bool {
        if (czesc == "..") return false;
        if (!czesc.empty() && czesc != ".") czesci.push_back(czesc);
        czesc.clear();
        return true;
    };
    for (const char znak : nazwa) {
        if (znak == '/' || znak == '\\') {
            if (!zamknij()) return std::nullopt;
        } else {
            czesc += znak;
        }
    }
    if (!zamknij()) return std::nullopt;
    return czesci;
}

RodzajWpisu RodzajZAtrybutow(std::string_view nazwa, std::uint8_t system, std::uint32_t atrybuty) {
    if (system == SystemUnix) {
        const mode_t typ = TrybUnix(atrybuty) & S_IFMT;
        if (typ == S_IFLNK) return RodzajWpisu::Dowiazanie;
        if (typ == S_IFDIR) return RodzajWpisu::Folder;
    }
    // A name ending in a separator marks a folder on any system; only a Unix mode can mark a link.
    if (!nazwa.empty() && (nazwa.back() == '/' || nazwa.back() == '\\')) return RodzajWpisu::Folder;
    return RodzajWpisu::Plik;
}

mode_t TrybPlikuWpisu(std::uint8_t system, std::uint32_t atrybuty) {
    if (system == SystemUnix && (TrybUnix(atrybuty) & 0111) != 0) return 0755;
    return 0644;
}
