#pragma once
// What the installer tests share: a temporary HOME with XDG folders, an installer folder,
// ZIP archives built on the spot, a recording progress sink and a tree snapshot.
#include "installer/Instalacja.h"
#include "installer/Postep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Makes a temporary folder with home/ (HOME, XDG_DATA_HOME=home/.local/share,
// XDG_CONFIG_HOME=home/.config with user-dirs.dirs naming home/Pulpit) and removes it after.
class TestZDomem : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    fs::path korzen_;  // the whole sandbox
    fs::path dom_;
    fs::path dane_;  // XDG_DATA_HOME
    fs::path pulpit_;
};

struct WpisZip {
    std::string nazwa;
    std::string dane;
    std::optional<std::uint32_t> trybUnix;  // full st_mode; none: MS-DOS attributes
};

// Builds the archive with libzip; entries whose name ends in "/" are folders.
void ZbudujZip(const fs::path& plik, const std::vector<WpisZip>& wpisy);

std::string Czytaj(const fs::path& plik);
void Zapisz(const fs::path& plik, const std::string& tresc);
unsigned TrybPliku(const fs::path& plik);  // permission bits incl. set-id

// Every entry under korzen (paths relative to it), except the subtree pomin: type, size,
// content or link target. Two snapshots compare equal when nothing changed there.
std::map<std::string, std::string> Migawka(const fs::path& korzen, const fs::path& pomin = {});

class OdbiorcaTestowy : public IOdbiorcaPostepu {
public:
    void PokazStatus(const std::string& tekst, const std::string& sciezka) override;
    void PostepWypakowania(FazaPostepu faza, double procent) override;
    // True from the call after the first przerwijPo ones on; never when it is negative.
    bool Przerwac() override { return przerwijPo >= 0 && pytania++ >= przerwijPo; }

    int przerwijPo = -1;
    int pytania = 0;
    std::vector<std::string> zdarzenia;  // "status <text> | <path>", "start", "proces <pos>", "koniec"
    std::vector<std::string> Statusy() const;
    std::vector<std::string> Postepy() const;  // start, proces and koniec only
};

// The install routine's settings the tests start from: the distribution folder inst, the
// game's folder cel, the program "quorvane", the uninstaller, both shortcuts, the system's
// folders (the test's own HOME).
UstawieniaInstalacji UstawieniaTestowe(const fs::path& inst, const std::string& cel);

// Key=value pairs of a Desktop Entry file, values unescaped.
std::map<std::string, std::string> CzytajSkrot(const fs::path& plik);
// The single argument of an Exec value, unquoted.
std::string ProgramZExec(const std::string& exec);
