/*
 * Builds each path of a run from the local data folder and the program's folder, ending folder
 * paths with '/', with the player's files under the data folder.
 */
#include "common/Sciezki.h"

namespace {

std::filesystem::path ZSeparatorem(std::filesystem::path folder) {
    // An empty folder stays empty, so the user folder becomes the relative "Quorvane/".
    if (!folder.empty() && !folder.native().ends_with('/')) folder += '/';
    return folder;
}

}  // namespace

KSciezki sciezki;

KSciezki UstalSciezki(const std::string& folderLokalny, const std::filesystem::path& folderProgramu) {
    KSciezki s;
    s.folderUzytkownika = ZSeparatorem(folderLokalny) / "Quorvane/";
    s.folderProgramu = ZSeparatorem(folderProgramu);
    s.folderDanych = s.folderUzytkownika / "dane/";
    s.plikProfili = s.folderDanych / "profiles.xml";
    s.plikUstawien = s.folderDanych / "settings.ini";
    s.folderZapisanychGier = s.folderDanych / "games/";
    return s;
}
