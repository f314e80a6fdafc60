#include "uslugi/PodmianaProgramu.h"

#include <unistd.h>

#include <exception>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

KPodmianaProgramu::KPodmianaProgramu(fs::path program) : program_(std::move(program)) {}

fs::path KPodmianaProgramu::Kopia() const {
    fs::path kopia = program_;
    kopia += "_bcp";
    return kopia;
}

bool KPodmianaProgramu::CzyMoznaPodmienic() const {
    const std::string folder = Folder().string();
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

bool KPodmianaProgramu::Przygotuj(const ZdarzeniePostepu& postep, std::string& blad) {
    std::error_code kod;
    fs::remove_all(Poczekalnia(), kod);
    try {
        fs::create_directory(Poczekalnia());
        RozpakujArchiwum(Archiwum(), Poczekalnia(), postep);
    } catch (const std::exception& e) {
        blad = e.what();
        fs::remove_all(Poczekalnia(), kod);
        return false;
    }
    // The update's own working names may not come from the archive.
    for (const fs::path& nazwa :
         {Poczekalnia().filename(), Odlozone().filename(), Archiwum().filename(), Kopia().filename()})
        if (fs::exists(fs::symlink_status(Poczekalnia() / nazwa, kod))) {
            blad = "Archiwum zawiera niedozwoloną nazwę: " + nazwa.string();
            fs::remove_all(Poczekalnia(), kod);
            return false;
        }
    if (!fs::is_regular_file(fs::symlink_status(Poczekalnia() / program_.filename(), kod))) {
        blad = "Archiwum nie zawiera pliku programu: " + program_.filename().string();
        fs::remove_all(Poczekalnia(), kod);
        return false;
    }
    return true;
}

namespace {

// One file moved into place, and where the file it replaced was set aside (empty: none).
struct KPrzeniesienie {
    fs::path cel;
    fs::path odlozony;
};

}  // namespace

bool KPodmianaProgramu::Podmien(std::string& blad) {
    std::error_code kod;
    std::vector<fs::path> pliki;
    for (auto it = fs::recursive_directory_iterator(Poczekalnia(), kod);
         !kod && it != fs::recursive_directory_iterator(); it.increment(kod))
        if (it->is_regular_file(kod) && it->path() != Poczekalnia() / program_.filename())
            pliki.push_back(fs::relative(it->path(), Poczekalnia()));
    if (kod) {
        blad = "Nie można odczytać rozpakowanej aktualizacji: " + kod.message();
        return false;
    }

    fs::remove(Kopia(), kod);
    if (kod) {
        blad = "Nie można usunąć starej kopii programu: " + kod.message();
        return false;
    }
    fs::rename(program_, Kopia(), kod);
    if (kod) {
        blad = "Nie można przenieść programu: " + kod.message();
        return false;
    }

    std::vector<KPrzeniesienie> zrobione;
    const auto przenies = [&](const fs::path& zrodlo, const fs::path& cel, const fs::path& wzgledna) {
        KPrzeniesienie krok{cel, {}};
        fs::create_directories(cel.parent_path(), kod);
        if (kod) return false;
        if (fs::exists(fs::symlink_status(cel, kod))) {
            krok.odlozony = Odlozone() / wzgledna;
            fs::create_directories(krok.odlozony.parent_path(), kod);
            if (!kod) fs::rename(cel, krok.odlozony, kod);
            if (kod) return false;
        }
        fs::rename(zrodlo, cel, kod);
        if (kod) {
            if (!krok.odlozony.empty()) fs::rename(krok.odlozony, cel, kod);
            return false;
        }
        zrobione.push_back(krok);
        return true;
    };
    bool ok = true;
    for (const fs::path& wzgledna : pliki)
        if (!przenies(Poczekalnia() / wzgledna, Folder() / wzgledna, wzgledna)) {
            blad = "Nie można zapisać pliku " + (Folder() / wzgledna).string() + ": " + kod.message();
            ok = false;
            break;
        }
    if (ok) {
        fs::rename(Poczekalnia() / program_.filename(), program_, kod);
        if (!kod)
            fs::permissions(program_,
                            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec,
                            fs::perm_options::replace, kod);
        if (kod) {
            blad = "Nie można zapisać pliku programu: " + kod.message();
            fs::remove(program_, kod);
            ok = false;
        }
    }
    if (!ok) {
        std::error_code pomijany;
        for (auto it = zrobione.rbegin(); it != zrobione.rend(); ++it) {
            fs::remove(it->cel, pomijany);
            if (!it->odlozony.empty()) fs::rename(it->odlozony, it->cel, pomijany);
        }
        fs::rename(Kopia(), program_, pomijany);
        Posprzataj();
        return false;
    }
    fs::remove_all(Odlozone(), kod);
    fs::remove_all(Poczekalnia(), kod);
    return true;
}

void KPodmianaProgramu::Posprzataj() const {
    std::error_code kod;
    fs::remove_all(Poczekalnia(), kod);
    fs::remove_all(Odlozone(), kod);
    fs::remove(Archiwum(), kod);
}
