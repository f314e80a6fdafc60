#pragma once
// Putting an update in place of the program. The archive is unpacked into a staging folder
// beside the program first (every entry must stay inside it: no "..", absolute names or
// links), and must hold the program file; only then is anything of the program touched.
// The running program file goes to its backup "<program>_bcp"; every other file the update
// replaces is set aside until all files are in place, so a failure half-way puts everything
// back as it was. Plain C++ (libzip through the installer's safe extractor), no Qt.
#include <filesystem>
#include <functional>
#include <string>

#include "ArchiwumZip.h"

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

    // Whether the program folder and file can be replaced by this user at all.
    bool CzyMoznaPodmienic() const;

    // Unpacks the archive into the staging folder (made anew) and checks that it holds the
    // program file. False, with the reason in `blad` and no staging folder left, when not.
    bool Przygotuj(const ZdarzeniePostepu& postep, std::string& blad);
    // Moves the staged files into the program folder, the program file last, with its
    // execute bit. False, with everything as it was before, when a step fails.
    bool Podmien(std::string& blad);
    // Removes what an update leaves in the folder besides the backup: the staging folder,
    // the set-aside files and the archive.
    void Posprzataj() const;

private:
    std::filesystem::path program_;
};
