// quorvane-tool as scripts use it: its exact output and its exit codes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Wynik {
    int kod;
    std::string wyjscie;
};

// Runs the tool with the arguments (already quoted for the shell); stderr is dropped.
Wynik Uruchom(const std::string& argumenty) {
    const std::string polecenie = std::string("'") + QUORVANE_TOOL + "' " + argumenty + " 2>/dev/null";
    FILE* potok = popen(polecenie.c_str(), "r");
    if (potok == nullptr) return {-1, {}};
    std::string wyjscie;
    char bufor[4096];
    std::size_t n;
    while ((n = fread(bufor, 1, sizeof bufor, potok)) > 0) wyjscie.append(bufor, n);
    const int status = pclose(potok);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, wyjscie};
}

std::vector<std::string> Linie(const std::string& tekst) {
    std::vector<std::string> linie;
    std::stringstream s(tekst);
    std::string linia;
    while (std::getline(s, linia)) linie.push_back(linia);
    return linie;
}

TEST(QuorvaneTool, Wersja) {
    const Wynik w = Uruchom("--version");
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.wyjscie, "Quorvane 1.0.2.0\n");
}

TEST(QuorvaneTool, Katalog) {
    const Wynik w = Uruchom("catalogue");
    ASSERT_EQ(w.kod, 0);
    const auto linie = Linie(w.wyjscie);
    ASSERT_EQ(linie.size(), 107u);
    EXPECT_EQ(linie[0], "0||0000|0|-1|0|0|");
    EXPECT_EQ(linie[84], "84|Kamień Premiowy Wiatru Rundy|0100|0|1|0|0|Kamień premiowy przypisany graczowi");
    EXPECT_TRUE(linie[97].starts_with("97|Błogosławieństwo Ziemii|0111|0|10|100|500|Madżong")) << linie[97];
    // The description is the rest of the line: row 16's own text holds '|'.
    EXPECT_TRUE(linie[16].ends_with("numerów, np.: 1-2-3 | 2-3-4 | 3-4-5 | 4-5-6")) << linie[16];
    for (std::size_t i = 0; i < linie.size(); ++i) {
        EXPECT_EQ(linie[i].substr(0, linie[i].find('|')), std::to_string(i));
        std::size_t kreski = 0;
        for (const char c : linie[i]) kreski += c == '|';
        EXPECT_GE(kreski, 7u) << linie[i];
    }
}

TEST(QuorvaneTool, Wykrywanie) {
    const struct {
        std::string argumenty;
        std::string wyjscie;
    } przypadki[] = {
        {"detect --rules chinski --hand 'K2K3K4 L5L6L7 B3B4B5 K6K7K8 ScSc' --words 'odkr odkr odkr odkr zakr' "
         "--seat-wind S",
         "43\n"},
        {"detect --rules hongkong --hand 'K2K3K4 L5L6L7 B3B4B5 K6K7K8 ScSc' --words 'odkr odkr odkr odkr zakr' "
         "--bonus CsCoCcCb --seat-wind S",
         "87\n84\n83\n"},
        {"detect --rules riichi --hand 'K2K3K4 L5L6L7 B3B4B5 K6K7K8 WsWs' --words 'zakr zakr zakr zakr zakr' "
         "--seat-wind S --flag czyWygranaZMuru --flag czyCzekaniePojedyncze",
         "56\nfu 26\n"},
        {"detect --rules japonski --hand 'K1K1K1 B5B5B5B5 ScSc K2K3K4 L4L5L6' --words 'odkr zakr zakr zakr zakr'",
         "43\nfu 42\n"},
        {"detect --rules chinski --hand 'WsWsWs K1K2K3 L4L5L6 B7B8B9 K5K5' --words 'odkr odkr odkr odkr zakr' "
         "--round 1 --seat-wind W",
         "73\n60\n39\n"},
        {"detect --words 'zakr zakr zakr zakr zakr' --hand 'K1K2K3 K1K2K3 K7K8K9 K7K8K9 K5K5' --rules chinski",
         "56\n13\n"},
    };
    for (const auto& p : przypadki) {
        const Wynik w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, 0) << p.argumenty;
        EXPECT_EQ(w.wyjscie, p.wyjscie) << p.argumenty;
    }
}

TEST(QuorvaneTool, ZleArgumenty) {
    const std::string reka = " --hand 'K2K3K4 L5L6L7 B3B4B5 K6K7K8 ScSc' --words 'zakr'";
    for (const std::string& argumenty : {
             std::string(""),
             std::string("play"),
             std::string("catalogue extra"),
             std::string("--version extra"),
             "detect --rules mahjong" + reka,
             "detect" + reka,
             std::string("detect --rules chinski --words zakr"),
             std::string("detect --rules chinski --hand K1K1"),
             "detect --rules chinski --round 4" + reka,
             "detect --rules chinski --round x" + reka,
             "detect --rules chinski --seat-wind Q" + reka,
             "detect --rules chinski --seat-wind EE" + reka,
             "detect --rules chinski --flag czyNieznana" + reka,
             "detect --rules chinski --colour red" + reka,
             "detect --rules chinski" + reka + " --bonus",
         }) {
        const Wynik w = Uruchom(argumenty);
        EXPECT_EQ(w.kod, 2) << argumenty;
        EXPECT_EQ(w.wyjscie, "") << argumenty;
    }
}

}  // namespace
