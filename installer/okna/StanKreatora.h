#pragma once
// What the wizard's pages share: the settings the wizard was started with, the player's
// choices so far and the messages of the language file.
#include "installer/FolderyPowloki.h"
#include "installer/Instalacja.h"

#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>

class IPowloka;
class JezykInstalatora;

// The distribution's archive of the game's files, the uninstall script and the folder the
// game goes to inside the target.
inline const QString NazwaArchiwum = QStringLiteral("qv.cab");
inline const QString NazwaBat = QStringLiteral("Odinstaluj_VD_Quorvane");
inline const QString PodfolderGry = QStringLiteral("Quorvane");

// The install routine as the wizard calls it, off the window's thread.
using FunkcjaInstalacji = std::function<WynikInstalacji(const UstawieniaInstalacji&, IOdbiorcaPostepu&)>;

struct UstawieniaKreatora {
    QString folderInstalatora;  // where the language file, the pictures and the game's files lie
    IPowloka* powloka = nullptr;
    std::string katalogProgramow;  // the default parent of the target, ending in "/"
    FolderyPowloki foldery;
    std::function<std::uint64_t(const std::filesystem::path&)> wolneMiejsce;
    // The install routine (tests wrap the real one).
    FunkcjaInstalacji instaluj = WykonajInstalacje;
    // The game's folder of the player's profiles and saves, which no installation may use.
    std::string folderDanychGracza;
    // Run by root: nothing is started or opened in a user's desktop.
    bool administrator = false;
};

// The wizard's settings for this process: the program's folder, the system's places, root
// or not.
UstawieniaKreatora UstawieniaZSystemu(const QString& folderInstalatora, IPowloka* powloka);

// The language file's messages; the boxes and the install routine show them.
struct KomunikatyKreatora {
    QString Komunikat1, Komunikat2, Komunikat3;                      // the routine's status lines
    QString Komunikat4, PrzyciskKomunikat4_1, PrzyciskKomunikat4_2;  // break off the installation?
    QString Komunikat5;                                              // too little space
    QString Komunikat8, PrzyciskKomunikat8_1, PrzyciskKomunikat8_2;  // the game's folder is not empty
    QString KomunikatLic;                                            // the licence is not accepted

    void Wczytaj(const JezykInstalatora& jezyk);
};

struct StanKreatora {
    UstawieniaKreatora ustawienia;
    QString SciezkaDocelowa;  // the folder the game's folder is made in
    QString NazwaKatalogu;    // the language file's default folder name
    QString NazwaExeca;
    QString NazwaSkrotu;
    bool SkrotNaPulpicie = true;
    bool SkrotWMenuStart = true;
    KomunikatyKreatora komunikaty;

    // The game's folder: the target and "Quorvane".
    QString FolderGry() const;
    // The size the installation needs, in bytes: whole megabytes would let a disk pass that is
    // up to 1 MB short.
    std::uint64_t PotrzebneMiejsce() const;
    std::uint64_t WolneMiejsce() const;
    // The installation the player chose.
    UstawieniaInstalacji Instalacja() const;
};
