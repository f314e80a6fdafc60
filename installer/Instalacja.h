#pragma once
// The install routine: puts the game into its folder, makes the shortcuts, the uninstall
// script and the two data files. It runs headless, off the window's thread, and reports to
// an IOdbiorcaPostepu; the wizard shows that on its installation screen. Whatever way it
// ends other than success, what it wrote is taken back.
#include "installer/FolderyPowloki.h"
#include "installer/Postep.h"

#include <filesystem>
#include <string>

struct UstawieniaInstalacji {
    std::string Cel;            // T: the game's folder, made when missing
    std::string NazwaExeca;     // E: the installed name of the game's executable
    std::string NazwaBat;       // the uninstall script, copied when present
    std::string NazwaArchiwum;  // the game's archive beside the installer
    std::string NazwaSkrotu;    // S: the shortcuts' name
    bool SkrotNaPulpicie = true;
    bool SkrotWMenuStart = true;
    std::string Komunikat1;  // status while T is made
    std::string Komunikat2;  // status while the executable is copied
    std::string Komunikat3;  // status while an archive is extracted
    std::filesystem::path FolderInstalatora;
    FolderyPowloki Foldery;
};

struct WynikInstalacji {
    bool Udana = false;
    bool Przerwana = false;  // the receiver asked to stop
    std::string Blad;        // Polish, names the path and the cause; empty when Udana
};

// Every step in order; stops at the first failure that leaves the game unusable (the game's
// folder or executable, an archive, a data file), or when the receiver asks to stop, and
// then removes what it wrote and puts back what it replaced. A missing optional file or
// archive is skipped, a shortcut that cannot be written is left out of "bk.dat".
WynikInstalacji WykonajInstalacje(const UstawieniaInstalacji& ustawienia, IOdbiorcaPostepu& odbiorca);
