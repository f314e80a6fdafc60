#include "engine/save/PlikZapisu.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool CzyBezpiecznaNazwa(std::string_view nazwa) {
    if (nazwa.empty() || nazwa == "." || nazwa.find("..") != std::string_view::npos) return false;
    for (unsigned char c : nazwa)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    return true;
}

bool ZapiszWszystko(int fd, std::string_view tresc) {
    while (!tresc.empty()) {
        const ssize_t n = ::write(fd, tresc.data(), tresc.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        tresc.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename itself must reach the disk too, or a crash could bring the old file back.
void UtrwalFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<fs::path> SciezkaZapisu(const fs::path& folder, std::string_view nazwa) {
    if (!CzyBezpiecznaNazwa(nazwa)) return std::nullopt;
    std::error_code blad;
    const fs::path baza = fs::weakly_canonical(folder, blad);
    if (blad) return std::nullopt;
    const fs::path plik = baza / fs::path(std::string(nazwa));
    const fs::path rozwiazany = fs::weakly_canonical(plik, blad);
    if (blad || rozwiazany.parent_path() != baza) return std::nullopt;
    // weakly_canonical leaves a link to a missing file as it is; such a link must not lead
    // a later write or read out of the folder either.
    if (fs::is_symlink(fs::symlink_status(plik, blad))) {
        const fs::path cel = fs::canonical(plik, blad);
        if (blad || cel.parent_path() != baza) return std::nullopt;
    }
    return plik;
}

bool ZapiszPlikAtomowo(const fs::path& plik, std::string_view tresc) {
    const fs::path folder = plik.parent_path();
    std::error_code blad;
    if (!folder.empty()) fs::create_directories(folder, blad);
    std::string wzor = (folder / ".zapis-XXXXXX").string();
    const int fd = ::mkstemp(wzor.data());
    if (fd < 0) return false;
    bool ok = ZapiszWszystko(fd, tresc) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(wzor.c_str(), plik.c_str()) == 0;
    if (!ok) {
        ::unlink(wzor.c_str());
        return false;
    }
    UtrwalFolder(folder.empty() ? fs::path(".") : folder);
    return true;
}
