/*
 * Builds the tail of an installer error message from an errno value: a Polish cause where
 * PrzyczynaPoPolsku knows the number, then the text from strerror in brackets in every case.
 */
#include "installer/KomunikatySystemu.h"

#include <cerrno>
#include <cstring>

namespace {

const char* PrzyczynaPoPolsku(int numer) {
    switch (numer) {
        case ENOSPC: return "brak miejsca na dysku";
        case EDQUOT: return "przekroczony przydział miejsca na dysku";
        case EACCES:
        // The player sees the same text for both refusals.
        case EPERM: return "brak uprawnień do zapisu";
        case EROFS: return "dysk tylko do odczytu";
        case ENOTDIR: return "część ścieżki nie jest folderem";
        case EISDIR: return "w tym miejscu jest folder";
        case ENOENT: return "brak pliku lub folderu";
        case EEXIST: return "w tym miejscu jest już plik";
        case ENAMETOOLONG: return "zbyt długa nazwa";
        case ELOOP: return "zbyt wiele dowiązań w ścieżce";
        case EIO: return "błąd odczytu lub zapisu dysku";
        case EMFILE:
        case ENFILE: return "zbyt wiele otwartych plików";
        default: return nullptr;
    }
}

}  // namespace

std::string OpisBleduSystemu(int numer) {
    const std::string systemu = std::string("(") + std::strerror(numer) + ")";
    const char* polski = PrzyczynaPoPolsku(numer);
    // ENOSPC gives " — brak miejsca na dysku (" plus the strerror text plus ")"; a number that is
    // not listed keeps only " (" plus the text plus ")".
    return polski ? std::string(" — ") + polski + " " + systemu : " " + systemu;
}
