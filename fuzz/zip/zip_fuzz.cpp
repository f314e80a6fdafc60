// An archive of any bytes extracted as the installer extracts it, into a folder inside a
// sandbox of its own: no crash, and nothing is ever written outside the target folder,
// whatever the entries' names, links or sizes say.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "installer/ArchiwumZip.h"
#include "installer/BladInstalacji.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Piaskownica() {
    static const fs::path folder = [] {
        auto f = fs::temp_directory_path() / ("quorvane-fuzz-zip-" + std::to_string(getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const fs::path piaskownica = Piaskownica();
    const fs::path archiwum = piaskownica / "a.zip";
    const fs::path cel = piaskownica / "gra" / "cel";
    fs::create_directories(cel);
    {
        std::ofstream out(archiwum, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(dane), static_cast<std::streamsize>(rozmiar));
    }
    try {
        RozmiarRozpakowany(archiwum);
        RozpakujArchiwum(archiwum, cel, [](FazaPostepu, double) {});
    } catch (const BladInstalacji&) {}
    // Only the archive, the target's parent and what lies under the target may exist.
    std::error_code e;
    for (auto it = fs::recursive_directory_iterator(piaskownica, e); !e && it != fs::recursive_directory_iterator();
         it.increment(e)) {
        const fs::path p = it->path();
        if (p == archiwum || p == cel.parent_path() || p == cel) continue;
        const auto wzgledna = p.lexically_relative(cel);
        if (wzgledna.empty() || *wzgledna.begin() == "..") std::abort();
    }
    fs::remove_all(cel, e);
    return 0;
}
