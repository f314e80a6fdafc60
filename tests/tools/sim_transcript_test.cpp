// quorvane-sim's games pinned move for move: the digest of the transcript and of the report
// of a fixed seed per rule set. Speed work on the engine must leave both as they are; a
// deliberate change of the rules or the bots changes them and is pinned anew here.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "common/MD5.h"

namespace {

struct Przypadek {
    const char* reguly;
    const char* poziomy;
    int ziarno;
    const char* skrotTranskryptu;
    const char* skrotRaportu;
};

// Eight games of four hands each.
constexpr Przypadek przypadki[] = {
    {"chinski", "mistrz,mistrz,mistrz,mistrz", 21, "9e73ed20b37cbe4675e7ddbcbf6d9f68",
     "ba2fa4b2416e1f03fc0d84d801e343f1"},
    {"hongkong", "mistrz,adept,amator,losowy", 22, "72f79fa7f3b71ce7557113c057f482fe",
     "0cefb9bcd0f125929e335746b2496f35"},
    {"riichi", "mistrz,mistrz,mistrz,mistrz", 23, "78dcea5a5df7f98ea516c72e56845593",
     "e0f861e1e5aebc817a4b4bcd607fcece"},
    {"japonski", "adept,mistrz,amator,mistrz", 24, "55d941d977cef23cf487bea551e7ed38",
     "82e3db3c4219be764a127fa887e692a7"},
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.reguly << " " << p.poziomy << " " << p.ziarno; }

// The report without its speed line, which differs from run to run, nor the line that says
// the record was checked only at deals and hands' ends.
std::string RaportBezSzybkosci(const std::string& wyjscie) {
    std::stringstream s(wyjscie);
    std::string linia, raport;
    while (std::getline(s, linia))
        if (linia.find("per second") == std::string::npos && !linia.starts_with("checks:")) raport += linia + "\n";
    return raport;
}

struct Przebieg {
    std::string wyjscie;
    std::string transkrypt;
};

// Eight games of four hands of the case, with the extra options given.
Przebieg Symuluj(const Przypadek& p, const std::string& opcje) {
    const std::filesystem::path plik =
        std::filesystem::temp_directory_path() /
        ("quorvane_sim_" + std::string(p.reguly) + "_" + std::to_string(::getpid()) + ".txt");
    const std::string polecenie = std::string("'") + QUORVANE_SIM + "' --rules " + p.reguly + " --levels " + p.poziomy +
                                  " --games 8 --hands-per-game 4 --seed " + std::to_string(p.ziarno) +
                                  " --threads 1 --transcript '" + plik.string() + "' " + opcje;
    Przebieg wynik;
    FILE* potok = popen(polecenie.c_str(), "r");
    if (potok == nullptr) {
        ADD_FAILURE() << "cannot run " << polecenie;
        return wynik;
    }
    char bufor[4096];
    std::size_t n;
    while ((n = fread(bufor, 1, sizeof bufor, potok)) > 0) wynik.wyjscie.append(bufor, n);
    const int status = pclose(potok);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << wynik.wyjscie;

    std::ifstream wejscie(plik, std::ios::binary);
    std::stringstream transkrypt;
    transkrypt << wejscie.rdbuf();
    std::filesystem::remove(plik);
    wynik.transkrypt = transkrypt.str();
    return wynik;
}

// Runs the case with the options and holds its games and report to the pinned digests;
// gives the program's output.
std::string JakPrzypiete(const Przypadek& p, const std::string& opcje) {
    const Przebieg przebieg = Symuluj(p, opcje);
    EXPECT_FALSE(przebieg.transkrypt.empty());
    EXPECT_EQ(SkrotMD5(przebieg.transkrypt), p.skrotTranskryptu);
    EXPECT_EQ(SkrotMD5(RaportBezSzybkosci(przebieg.wyjscie)), p.skrotRaportu) << przebieg.wyjscie;
    return przebieg.wyjscie;
}

class SymulatorPrzypieteGry : public testing::TestWithParam<Przypadek> {};

TEST_P(SymulatorPrzypieteGry, TranskryptIRaportJakPrzypiete) {
    const std::string wyjscie = JakPrzypiete(GetParam(), "");
    EXPECT_EQ(wyjscie.find("checks:"), std::string::npos) << wyjscie;
}

// Checking the record only at deals and hands' ends times the engine alone: the games must
// be the very same ones, and the report must say the moves went unchecked.
TEST_P(SymulatorPrzypieteGry, BezSprawdzaniaKrokowTeSameGry) {
    const std::string wyjscie = JakPrzypiete(GetParam(), "--checks hands");
    EXPECT_NE(wyjscie.find("checks: at each deal and each hand's end only\n"), std::string::npos) << wyjscie;
}

INSTANTIATE_TEST_SUITE_P(Reguly, SymulatorPrzypieteGry, testing::ValuesIn(przypadki),
                         [](const testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.reguly); });

}  // namespace
