/*
 * Adds up the bytes an installation will write and asks the file system how many it can still
 * take. Both archives count with their unpacked sizes. Every sum goes through Dodaj, which stops
 * at the type's maximum, so a huge size cannot wrap around to a small total.
 */
#include "installer/Miejsce.h"

#include "installer/ArchiwumZip.h"
#include "installer/Dodatki.h"
#include "installer/PlikiDystrybucji.h"

#include <sys/statvfs.h>

#include <limits>
#include <string>

namespace {

std::uint64_t Dodaj(std::uint64_t a, std::uint64_t b) {
    return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

std::uint64_t RozmiarObecnego(const std::filesystem::path& plik) {
    const std::int64_t rozmiar = PodajRozmiarPliku(plik);
    return rozmiar > 0 ? static_cast<std::uint64_t>(rozmiar) : 0;
}

}  // namespace

std::uint64_t PodajPotrzebneMiejsce(const std::filesystem::path& folderInstalatora, std::string_view nazwaBat,
                                    std::string_view nazwaArchiwum) {
    std::uint64_t suma = RozmiarObecnego(folderInstalatora / PlikProgramuGry);
    for (const std::string& nazwa : PlikiDodatkowe(nazwaBat))
        suma = Dodaj(suma, RozmiarObecnego(folderInstalatora / nazwa));
    for (const std::string_view nazwa : {nazwaArchiwum, DrugieArchiwum})
        suma = Dodaj(suma, RozmiarRozpakowany(folderInstalatora / nazwa).value_or(0));
    return suma;
}

std::uint64_t PodajWolneMiejsce(const std::filesystem::path& sciezka) {
    std::error_code blad;
    std::filesystem::path folder = std::filesystem::absolute(sciezka.empty() ? "." : sciezka, blad);
    if (blad) return 0;
    while (!std::filesystem::exists(folder, blad) && folder.has_relative_path()) folder = folder.parent_path();
    struct statvfs dane {};
    if (::statvfs(folder.c_str(), &dane) != 0) return 0;
    // The blocks free for unprivileged users (f_bavail) times the fragment size, which gives
    // bytes.
    return static_cast<std::uint64_t>(dane.f_bavail) * static_cast<std::uint64_t>(dane.f_frsize);
}
