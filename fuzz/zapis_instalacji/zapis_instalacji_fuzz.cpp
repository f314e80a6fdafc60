// The uninstaller's record "bk.dat" of any bytes: reading it must not crash, and a record it
// accepts names an absolute game folder other than "/".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "installer/Odinstalacja.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const auto zapis = CzytajZapisInstalacji(std::string_view(reinterpret_cast<const char*>(dane), rozmiar));
    if (zapis && (!zapis->FolderGry.starts_with('/') || zapis->FolderGry == "/")) std::abort();
    return 0;
}
