/*
 * Replaces the program in steps that must run in order: Przygotuj unpacks the archive into the
 * staging folder, Podmien moves the files in, then Zatwierdz or Wycofaj ends the update. Podmien
 * records each move in zrobione_ and each folder it makes in utworzoneFoldery_. It sets
 * podmieniony_ once the program file has gone to its backup, and Wycofaj replays these records in
 * reverse. przyczyna_ keeps the cause derived from Przygotuj's error code. Every working path is
 * derived from program_ and lies in the program's folder.
 */
#include "net/uslugi/PodmianaProgramu.h"

#include <unistd.h>

#include <cerrno>
#include <exception>
#include <system_error>

#include "installer/BladInstalacji.h"

namespace fs = std::filesystem;

KPodmianaProgramu::KPodmianaProgramu(fs::path program) : program_(std::move(program)) {}

// Appends to the file name itself: "/opt/q/qvr" gives "/opt/q/qvr_bcp".
fs::path KPodmianaProgramu::Kopia() const {
    fs::path kopia = program_;
    kopia += "_bcp";
    return kopia;
}

bool KPodmianaProgramu::CzyMoznaPodmienic() const {
    const std::string folder = Folder().string();
    // Renaming and creating entries in a folder need both write and search permission; the program
    // file's own mode is not checked here.
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

PrzyczynaBledu PrzyczynaZKodu(int kodSystemu) {
    switch (kodSystemu) {
        // A failure without a system error code is put down to the archive.
        case 0: return PrzyczynaBledu::archiwum;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return PrzyczynaBledu::brakMiejsca;
        default: return PrzyczynaBledu::brakZapisu;
    }
}

bool KPodmianaProgramu::Przygotuj(const ZdarzeniePostepu& postep, std::string& blad) {
    std::error_code kod;
    // The cause is reset first, so a failure caught as a plain std::exception keeps archiwum. Any
    // older staging folder is removed so its files cannot mix with the new ones.
    przyczyna_ = PrzyczynaBledu::archiwum;
    fs::remove_all(Poczekalnia(), kod);
    try {
        fs::create_directory(Poczekalnia());
        RozpakujArchiwum(Archiwum(), Poczekalnia(), postep);
    } catch (const BladInstalacji& e) {
        blad = e.what();
        przyczyna_ = PrzyczynaZKodu(e.KodSystemu());
        fs::remove_all(Poczekalnia(), kod);
        return false;
    } catch (const fs::filesystem_error& e) {
        blad = e.what();
        przyczyna_ = PrzyczynaZKodu(e.code().value());
        fs::remove_all(Poczekalnia(), kod);
        return false;
    } catch (const std::exception& e) {
        blad = e.what();
        fs::remove_all(Poczekalnia(), kod);
        return false;
    }
    // The update's own working names may not come from the archive.
    for (const fs::path& nazwa : {Poczekalnia().filename(), Odlozone().filename(), Archiwum().filename(),
                                  Kopia().filename(), PoprzedniaKopia().filename()})
        if (fs::exists(fs::symlink_status(Poczekalnia() / nazwa, kod))) {
            blad = "Archiwum zawiera niedozwoloną nazwę: " + nazwa.string();
            fs::remove_all(Poczekalnia(), kod);
            return false;
        }
    // The program must be a regular file itself, not a link or a folder.
    if (!fs::is_regular_file(fs::symlink_status(Poczekalnia() / program_.filename(), kod))) {
        blad = "Archiwum nie zawiera pliku programu: " + program_.filename().string();
        fs::remove_all(Poczekalnia(), kod);
        return false;
    }
    return true;
}

bool KPodmianaProgramu::Podmien(std::string& blad) {
    std::error_code kod;
    zrobione_.clear();
    utworzoneFoldery_.clear();
    std::vector<fs::path> pliki;
    // Collects the staged regular files relative to the staging folder, leaving out the program
    // file, which is moved last. An iteration error stops the loop and is reported below.
    for (auto it = fs::recursive_directory_iterator(Poczekalnia(), kod);
         !kod && it != fs::recursive_directory_iterator(); it.increment(kod))
        if (it->is_regular_file(kod) && it->path() != Poczekalnia() / program_.filename())
            pliki.push_back(fs::relative(it->path(), Poczekalnia()));
    if (kod) {
        blad = "Nie można odczytać rozpakowanej aktualizacji: " + kod.message();
        return false;
    }

    // The backup of the update before stays until this one is known to work.
    std::error_code brak;
    // The order matters: the older backup is cleared, the current backup is moved to
    // PoprzedniaKopia, then the program is moved to Kopia. If that last move fails, the backup
    // goes back to Kopia.
    fs::remove_all(PoprzedniaKopia(), kod);
    if (!kod && fs::exists(fs::symlink_status(Kopia(), brak))) fs::rename(Kopia(), PoprzedniaKopia(), kod);
    if (kod) {
        blad = "Nie można odłożyć starej kopii programu: " + kod.message();
        return false;
    }
    fs::rename(program_, Kopia(), kod);
    if (kod) {
        blad = "Nie można przenieść programu: " + kod.message();
        std::error_code pomijany;
        fs::rename(PoprzedniaKopia(), Kopia(), pomijany);
        return false;
    }
    // From here Wycofaj must restore the program from Kopia.
    podmieniony_ = true;

    // Finds the missing parent folders before creating them, outermost first, so Wycofaj can
    // remove them innermost first; for "a/b/f" with neither present that is [F/a, F/a/b]. An
    // existing target is set aside under Odlozone at the same relative path and put back if the
    // move fails. kod carries the error into the caller's message.
    const auto przenies = [&](const fs::path& zrodlo, const fs::path& cel, const fs::path& wzgledna) {
        KPrzeniesienie krok{cel, {}};
        std::vector<fs::path> brakujace;
        std::error_code brak;
        for (fs::path folder = cel.parent_path(); folder != Folder() && !fs::exists(fs::symlink_status(folder, brak));
             folder = folder.parent_path())
            brakujace.insert(brakujace.begin(), folder);
        fs::create_directories(cel.parent_path(), kod);
        if (kod) return false;
        utworzoneFoldery_.insert(utworzoneFoldery_.end(), brakujace.begin(), brakujace.end());
        if (fs::exists(fs::symlink_status(cel, kod))) {
            krok.odlozony = Odlozone() / wzgledna;
            fs::create_directories(krok.odlozony.parent_path(), kod);
            if (!kod) fs::rename(cel, krok.odlozony, kod);
            if (kod) return false;
        }
        fs::rename(zrodlo, cel, kod);
        if (kod) {
            std::error_code pomijany;
            if (!krok.odlozony.empty()) fs::rename(krok.odlozony, cel, pomijany);
            return false;
        }
        zrobione_.push_back(krok);
        return true;
    };
    // A failed move undoes everything done so far, the program file included.
    for (const fs::path& wzgledna : pliki)
        if (!przenies(Poczekalnia() / wzgledna, Folder() / wzgledna, wzgledna)) {
            blad = "Nie można zapisać pliku " + (Folder() / wzgledna).string() + ": " + kod.message();
            Wycofaj();
            return false;
        }
    // The program file goes last, and its mode is replaced with 0755 (rwxr-xr-x).
    fs::rename(Poczekalnia() / program_.filename(), program_, kod);
    if (!kod)
        fs::permissions(program_,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec,
                        fs::perm_options::replace, kod);
    if (kod) {
        blad = "Nie można zapisać pliku programu: " + kod.message();
        Wycofaj();
        return false;
    }
    fs::remove_all(Poczekalnia(), kod);
    return true;
}

// Set-aside files and the older backup are dropped; Kopia stays as the backup of this update.
void KPodmianaProgramu::Zatwierdz() {
    std::error_code kod;
    fs::remove_all(Odlozone(), kod);
    fs::remove_all(PoprzedniaKopia(), kod);
    fs::remove_all(Poczekalnia(), kod);
    zrobione_.clear();
    utworzoneFoldery_.clear();
    podmieniony_ = false;
}

void KPodmianaProgramu::Wycofaj() {
    std::error_code kod;
    // Reverse order undoes later moves first: each placed file is removed and its set-aside
    // original renamed back.
    for (auto it = zrobione_.rbegin(); it != zrobione_.rend(); ++it) {
        fs::remove(it->cel, kod);
        if (!it->odlozony.empty()) fs::rename(it->odlozony, it->cel, kod);
    }
    zrobione_.clear();
    // Only when empty: a folder the player filled since stays.
    for (auto it = utworzoneFoldery_.rbegin(); it != utworzoneFoldery_.rend(); ++it) fs::remove(*it, kod);
    utworzoneFoldery_.clear();
    // The program returns from Kopia, and the older backup returns to Kopia.
    if (podmieniony_) {
        fs::remove(program_, kod);
        fs::rename(Kopia(), program_, kod);
        if (fs::exists(fs::symlink_status(PoprzedniaKopia(), kod))) fs::rename(PoprzedniaKopia(), Kopia(), kod);
        podmieniony_ = false;
    }
    Posprzataj();
}

void KPodmianaProgramu::Posprzataj() const {
    std::error_code kod;
    fs::remove_all(Poczekalnia(), kod);
    fs::remove_all(Odlozone(), kod);
    fs::remove(Archiwum(), kod);
}

// Unlike Posprzataj, this leaves Odlozone in place.
void KPodmianaProgramu::UsunPozostalosci() const {
    std::error_code kod;
    fs::remove_all(Poczekalnia(), kod);
    fs::remove(Archiwum(), kod);
}
