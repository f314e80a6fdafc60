#pragma once
// Putting an update in place of the program. The archive is unpacked into a staging folder
// beside the program first (every entry must stay inside it: no "..", absolute names or
// links), and must hold the program file; only then is anything of the program touched.
// The running program file goes to its backup "<program>_bcp"; every other file the update
// replaces, and the backup of the update before, are set aside until the new program is
// known to start, so a failure at any step up to then puts everything back as it was.
// Plain C++ (libzip through the installer's safe extractor), no Qt.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "installer/ArchiwumZip.h"

// Why a step failed: the archive itself, or this computer (a full disk, a folder this user
// may not write).
enum class PrzyczynaBledu { archiwum, brakMiejsca, brakZapisu };
// The cause of a failed system call's errno; 0 is the archive's fault.
PrzyczynaBledu PrzyczynaZKodu(int kodSystemu);

class KPodmianaProgramu {
public:
    explicit KPodmianaProgramu(std::filesystem::path program);

    const std::filesystem::path& Program() const { return program_; }
    std::filesystem::path Folder() const { return program_.parent_path(); }
    // "qvr.cab" in the program folder: where the download goes.
    std::filesystem::path Archiwum() const { return Folder() / "qvr.cab"; }
    std::filesystem::path Kopia() const;
    std::filesystem::path Poczekalnia() const { return Folder() / ".qvr_nowa"; }
    std::filesystem::path Odlozone() const { return Folder() / ".qvr_stare"; }
    // Where the backup of the update before waits until this update has succeeded.
    std::filesystem::path PoprzedniaKopia() const { return Folder() / ".qvr_bcp"; }

    // Whether the program folder and file can be replaced by this user at all.
    bool CzyMoznaPodmienic() const;

    // Unpacks the archive into the staging folder (made anew) and checks that it holds the
    // program file. False, with the reason in `blad` and its cause in Przyczyna(), and no
    // staging folder left, when not.
    bool Przygotuj(const ZdarzeniePostepu& postep, std::string& blad);
    // Moves the staged files into the program folder, the program file last, with its
    // execute bit. False, with everything as it was before, when a step fails. Until
    // Zatwierdz or Wycofaj the replaced files are kept aside.
    bool Podmien(std::string& blad);
    // The new program works: what was set aside is removed.
    void Zatwierdz();
    // The new program does not work: the program and every replaced file go back.
    void Wycofaj();
    // Removes what an update leaves in the folder besides the backup: the staging folder,
    // the set-aside files and the archive.
    void Posprzataj() const;
    // At start-up: the download and the staging folder of an update that never ended (a
    // crash, a power cut) are removed.
    void UsunPozostalosci() const;

    PrzyczynaBledu Przyczyna() const { return przyczyna_; }

private:
    // One file moved into place, and where the file it replaced was set aside (empty: none).
    struct KPrzeniesienie {
        std::filesystem::path cel;
        std::filesystem::path odlozony;
    };

    std::filesystem::path program_;
    PrzyczynaBledu przyczyna_ = PrzyczynaBledu::archiwum;
    std::vector<KPrzeniesienie> zrobione_;
    std::vector<std::filesystem::path> utworzoneFoldery_;  // made for new files, outermost first
    bool podmieniony_ = false;
};
