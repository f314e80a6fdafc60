#pragma once
// Where the program and the player's data live. Every folder path ends with a separator,
// so a file name can be appended to it as it stands.
#include <filesystem>
#include <string>

struct KSciezki {
    std::filesystem::path folderUzytkownika;     // <local data>/Quorvane/
    std::filesystem::path folderProgramu;        // the executable's folder ("dane", "help")
    std::filesystem::path folderDanych;          // <user>/dane/
    std::filesystem::path plikProfili;           // <user>/dane/profiles.xml
    std::filesystem::path plikUstawien;          // <user>/dane/settings.ini
    std::filesystem::path folderZapisanychGier;  // <user>/dane/games/
};

// The paths for a local data folder (FolderDanychLokalnych) and the program's folder.
KSciezki UstalSciezki(const std::string& folderLokalny, const std::filesystem::path& folderProgramu);

// The paths of this run; set at start-up, cleared at program end.
extern KSciezki sciezki;
