/*
 * Gives each test its own data folder by redirecting the environment for the object's lifetime,
 * plus whole-file read and write helpers.
 */
#include "tests/app/program/Srodowisko.h"

#include <fstream>
#include <sstream>

// The previous values are captured before the environment is changed, so the destructor can
// restore them.
KTymczasoweDane::KTymczasoweDane() : poprzedniXdg_(qgetenv("XDG_DATA_HOME")), poprzedniHome_(qgetenv("HOME")) {
    qputenv("XDG_DATA_HOME", folder_.filePath("xdg").toUtf8());
    qputenv("HOME", folder_.filePath("home").toUtf8());
    // The variables point at subfolders that the temporary folder does not contain yet, so they
    // are created here.
    std::filesystem::create_directories(Folder() / "xdg");
    std::filesystem::create_directories(Folder() / "home");
}

KTymczasoweDane::~KTymczasoweDane() {
    qputenv("XDG_DATA_HOME", poprzedniXdg_);
    qputenv("HOME", poprzedniHome_);
}

std::string CzytajPlik(const std::filesystem::path& plik) {
    std::ifstream we(plik, std::ios::binary);
    std::ostringstream tresc;
    // A file that cannot be opened yields an empty string.
    tresc << we.rdbuf();
    return tresc.str();
}

void ZapiszPlik(const std::filesystem::path& plik, const std::string& tresc) {
    // Missing parent folders are created first, so a new nested path can be written.
    std::filesystem::create_directories(plik.parent_path());
    std::ofstream(plik, std::ios::binary) << tresc;
}
