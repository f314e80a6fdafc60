// quorvane-tool as scripts use it: its exact output and its exit codes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Wynik holds the tool's exit code (or -1 when the command could not be started or did not exit
// normally) and every byte it wrote to stdout.
struct Wynik {
    int kod;
    std::string wyjscie;
};

// Runs the tool with the arguments (already quoted for the shell); stderr is dropped.
Wynik Uruchom(const std::string& argumenty) {
    // The tool's path is wrapped in single quotes so a path with spaces stays one word, while the
    // arguments go in unchanged so each test quotes its own hands. Dropping stderr leaves only
    // stdout to compare, which is what lets the error cases demand an empty output.
    const std::string polecenie = std::string("'") + QUORVANE_TOOL + "' " + argumenty + " 2>/dev/null";
    FILE* potok = popen(polecenie.c_str(), "r");
    // An unopened pipe gives code -1 and no output, so every case fails its check of exit code 0
    // or 2 rather than passing.
    if (potok == nullptr) return {-1, {}};
    std::string wyjscie;
    // The output is read in 4096-byte chunks until fread returns 0. Exactly n bytes are appended
    // each time, so a short last chunk is neither lost nor padded.
    char bufor[4096];
    std::size_t n;
    while ((n = fread(bufor, 1, sizeof bufor, potok)) > 0) wyjscie.append(bufor, n);
    // pclose waits for the shell and gives its raw wait status, not the exit code itself.
    const int status = pclose(potok);
    // Only a normal exit yields a code. A process killed by a signal becomes -1, so a crash can
    // never pass as exit 0 or exit 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, wyjscie};
}

// Splits on '\n' with getline. A trailing newline adds no empty last element, so "a\nb\n" gives
// two lines; a last line without a newline still counts, and empty text gives no lines.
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
    // The whole output is compared, trailing newline included, so any extra line or missing
    // newline fails.
    EXPECT_EQ(w.wyjscie, "Quorvane 1.0.2.0\n");
}

TEST(QuorvaneTool, Katalog) {
    const Wynik w = Uruchom("catalogue");
    ASSERT_EQ(w.kod, 0);
    const auto linie = Linie(w.wyjscie);
    // ASSERT stops the test here, before linie[97] is read, when the catalogue has fewer rows.
    ASSERT_EQ(linie.size(), 107u);
    // Row 0 shows the shape of every row: seven '|' separate eight fields, with the description
    // last. Here the second and last fields are empty.
    EXPECT_EQ(linie[0], "0||0000|0|-1|0|0|");
    EXPECT_EQ(linie[84], "84|Kamień Premiowy Wiatru Rundy|0100|0|1|0|0|Kamień premiowy przypisany graczowi");
    EXPECT_TRUE(linie[97].starts_with("97|Błogosławieństwo Ziemii|0111|0|10|100|500|Madżong")) << linie[97];
    // The description is the rest of the line: row 16's own text holds '|'.
    EXPECT_TRUE(linie[16].ends_with("numerów, np.: 1-2-3 | 2-3-4 | 3-4-5 | 4-5-6")) << linie[16];
    for (std::size_t i = 0; i < linie.size(); ++i) {
        // Each row must begin with its own index. If a row has no '|', find gives npos and the
        // whole line is compared, so the mismatch is still reported.
        EXPECT_EQ(linie[i].substr(0, linie[i].find('|')), std::to_string(i));
        std::size_t kreski = 0;
        // Each '|' adds one, because the bool converts to 0 or 1.
        for (const char c : linie[i]) kreski += c == '|';
        // At least seven rather than exactly seven, because the description is taken as the rest
        // of the line and may itself hold '|'.
        EXPECT_GE(kreski, 7u) << linie[i];
    }
}

// Each case pins the complete stdout, one value per line. The riichi and japonski cases add a
// closing "fu" line. The last case gives --words, --hand and --rules in another order, so the
// result must not depend on the order of options.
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
    // Every case must exit 0 and print exactly the expected text. The argument string is streamed
    // into each failure to name the case that broke.
    for (const auto& p : przypadki) {
        const Wynik w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, 0) << p.argumenty;
        EXPECT_EQ(w.wyjscie, p.wyjscie) << p.argumenty;
    }
}

// A case: the tool's arguments and its whole expected output.
struct Przypadek {
    std::string argumenty;
    std::string wyjscie;
};

// Runs the same check as the Wykrywanie loop, but takes an initializer_list of Przypadek, so that
// expected outputs can be built inline by concatenating std::string pieces.
void SprawdzPrzypadki(std::initializer_list<Przypadek> przypadki) {
    for (const auto& p : przypadki) {
        const Wynik w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, 0) << p.argumenty;
        EXPECT_EQ(w.wyjscie, p.wyjscie) << p.argumenty;
    }
}

// The four claim lists printed empty, in the tool's fixed order. Cases where nothing can be
// claimed splice this block in between the mozliweUklady line and the mozliweMahjongi line.
constexpr const char* bezList = "mozliwePary:\nmozliweChowy:\nmozliwePungi:\nmozliweKongi:\n";

TEST(QuorvaneTool, Analiza) {
    // Thirteen tiles offered K7. The --chow case and the plain case share this text and differ
    // only by the flag appended to it.
    const std::string brzeg = "analyse --rules chinski --hand 'K4 K5 K6 K8 K9 L3 L3 L3 B1 B2 B3 Sb Sb' --discard K7";
    // The mozliweUklady line is identical with and without --chow, so only the claim lists between
    // it and the mahjong line change.
    const std::string uklady = "mozliweUklady: L3L3L3|L3L3|SbSb|K4K5K6|K5K6K7|K6K7K8|B1B2B3|K7K8K9\n";
    const std::string mahjong = "mozliweMahjongi: SbSb L3L3L3 K4K5K6 B1B2B3 K7K8K9\n";
    // Six pairs and a lone K7, so the discard K7 completes both seven pairs and several standard
    // shapes.
    const std::string siedemPar = "K1K1 K2K2 K3K3 K4K4 K5K5 K6K6 K7";
    // The same mozliweUklady and claim lines are expected under hongkong and japonski. Only the
    // mozliweMahjongi line differs between the two.
    const std::string siedemParUklady =
        "mozliweUklady: K1K1|K2K2|K3K3|K4K4|K5K5|K6K6|K7K7|K1K2K3|K1K2K3|K2K3K4|K2K3K4|K3K4K5|K3K4K5|"
        "K4K5K6|K4K5K6|K5K6K7|K5K6K7\nmozliwePary: K7K7\nmozliweChowy:\nmozliwePungi:\nmozliweKongi:\n";
    // The three standard decompositions, joined by '|'. Under hongkong the seven-pairs form comes
    // before them; under japonski they stand alone.
    const std::string siedemParStandardowe =
        "K1K1 K2K3K4 K2K3K4 K5K6K7 K5K6K7|K4K4 K1K2K3 K1K2K3 K5K6K7 K5K6K7|K7K7 K1K2K3 K1K2K3 K4K5K6 K4K5K6\n";
    SprawdzPrzypadki({
        // The discard on offer takes every chow it belongs to: K7 with K8 K9 is the edge win.
        {brzeg + " --chow", uklady +
                                "mozliwePary:\nmozliweChowy: K5K6K7|K6K7K8|K7K8K9\nmozliwePungi:\n"
                                "mozliweKongi:\n" +
                                mahjong},
        // Without --chow the seat may claim no chow; the win stays.
        {brzeg, uklady + bezList + mahjong},
        // Declared melds (a claimed chow, a concealed kong) stay out of the free tiles.
        {"analyse --rules riichi --hand 'K3K3K3 K4K5 L9L9 ScSc' --declared B5B6B7:odkr --declared WnWnWnWn:zakr "
         "--discard K3 --chow",
         "mozliweUklady: K3K3K3|K3K3K3K3|K3K3|L9L9|ScSc|K3K4K5\nmozliwePary: K3K3\nmozliweChowy: K3K4K5\n"
         "mozliwePungi: K3K3K3\nmozliweKongi: K3K3K3K3\nmozliweMahjongi:\n"},
        {"analyse --rules chinski --hand 'K1K1K1 K2K3 ScSc WnWnWn' --declared 'B5B6B7:odkr' --discard K4",
         "mozliweUklady: K1K1K1|WnWnWn|K1K1|ScSc|WnWn|K1K2K3|K2K3K4\n" + std::string(bezList) +
             "mozliweMahjongi: ScSc K1K1K1 WnWnWn K2K3K4 B5B6B7\n"},
        // No discard: every meld of the free tiles may be declared.
        {"analyse --rules chinski --hand K2K2K2K3K4K4K5K6K7ScSc --declared WnWnWn:odkr",
         "mozliweUklady: K2K2K2|K2K2|K4K4|ScSc|K2K3K4|K3K4K5|K4K5K6|K5K6K7\nmozliwePary: K2K2|K4K4|ScSc\n"
         "mozliweChowy:\nmozliwePungi: K2K2K2\nmozliweKongi:\nmozliweMahjongi:\n"},
        // Thirteen orphans: the special hand is the raw tiles.
        {"analyse --rules chinski --hand 'K1 K9 L1 L9 B1 B9 Sc Sb Sz Wn Ws Ww We' --discard K1",
         "mozliweUklady: K1K1\nmozliwePary: K1K1\nmozliweChowy:\nmozliwePungi:\nmozliweKongi:\n"
         "mozliweMahjongi: K1K9L1L9B1B9ScSbSzWnWsWwWeK1\n"},
        // Seven pairs lead the list where the rule set knows them, and never under japonski.
        {"analyse --rules hongkong --hand '" + siedemPar + "' --discard K7",
         siedemParUklady + "mozliweMahjongi: K1K1K2K2K3K3K4K4K5K5K6K6K7K7|" + siedemParStandardowe},
        {"analyse --rules japonski --hand '" + siedemPar + "' --discard K7",
         siedemParUklady + "mozliweMahjongi: " + siedemParStandardowe},
    });
}

TEST(QuorvaneTool, Punktacja) {
    // Seat W wins on S's discard K7. The string is reused below with --mahjong appended, so both
    // cases score the same tiles.
    const std::string siedemPar =
        "score --rules chinski --seat-wind W --hand 'K1K1 K2K2 K3K3 K4K4 K5K5 K6K6 K7' --discard K7 --discarder S "
        "--dead We";
    // Begins with a space so it can be appended straight after "--seat-wind X"; the fourteenth
    // tile arrives as the self-drawn Ws.
    const std::string reka = " --hand 'K2K3K4 L5L6L7 B3B4B5 K6K7K8 Ws' --self-drawn Ws";
    // The first output line shared by every case that uses reka.
    const std::string mahjong = "mahjong: WsWs K2K3K4 K6K7K8 L5L6L7 B3B4B5\n";
    // Each seat's row lists what it gets from E, S, W and N, with -999 in its own column and the
    // net total last. For example, S: -10|-999|-10|-10 totals -30, and E: -999|16|16|32 totals 64.
    // A riichi declarer's total also takes its stake, as in W: -52 becoming -1052.
    SprawdzPrzypadki({
        // Under 8 points the winner pays 10 to each other player.
        {"score --rules chinski --seat-wind S --hand 'K4 K5 K6 K8 K9 L3 L3 L3 B1 B2 B3 Sb Sb' --discard K7 "
         "--discarder E --dead 'Wn Ww'",
         "mahjong: SbSb L3L3L3 K4K5K6 B1B2B3 K7K8K9\npremie: 77|71|56\npunkty: 6\npunktyBazowe: 0\n"
         "E: -999|10|0|0|10\nS: -10|-999|-10|-10|-30\nW: 0|10|-999|0|10\nN: 0|10|0|-999|10\n"},
        // Declared melds and bonus tiles; an East winner is paid double, the discarder twice
        // what the others pay.
        {"score --rules hongkong --seat-wind E --hand 'K1K1K1 K2K3 ScSc' --declared B5B6B7:odkr "
         "--declared WnWnWnWn:zakr --discard K4 --discarder N --bonus CsPl --dead Ww",
         "mahjong: ScSc K1K1K1 K2K3K4 B5B6B7 WnWnWnWn\npremie: 84|83|75\npunkty: 3\npunktyBazowe: 0\n"
         "E: -999|16|16|32|64\nS: -16|-999|0|0|-16\nW: -16|0|-999|0|-16\nN: -32|0|0|-999|-32\n"},
        // A special hand, self-drawn: each pays points + 8.
        {"score --rules chinski --seat-wind S --hand 'K1 K9 L1 L9 B1 B9 Sc Sb Sz Wn Ws Ww We' --self-drawn K1 "
         "--dead K2",
         "mahjong: K1K9L1L9B1B9ScSbSzWnWsWwWeK1\npremie: 80|7\npunkty: 89\npunktyBazowe: 0\n"
         "E: -999|-97|0|0|-97\nS: 97|-999|97|97|291\nW: 0|-97|-999|0|-97\nN: 0|-97|0|-999|-97\n"},
        // The first winning hand is declared unless --mahjong picks another.
        {siedemPar,
         "mahjong: K1K1K2K2K3K3K4K4K5K5K6K6K7K7\npremie: 76|75|75|19|6\npunkty: 115\npunktyBazowe: 0\n"
         "E: -999|0|-8|0|-8\nS: 0|-999|-123|0|-123\nW: 8|123|-999|8|139\nN: 0|0|-8|-999|-8\n"},
        {siedemPar + " --mahjong 'K4K4 K1K2K3 K1K2K3 K5K6K7 K5K6K7'",
         "mahjong: K4K4 K1K2K3 K1K2K3 K5K6K7 K5K6K7\npremie: 77|69|63|56|19|6\npunkty: 120\npunktyBazowe: 0\n"
         "E: -999|0|-8|0|-8\nS: 0|-999|-128|0|-128\nW: 8|128|-999|8|144\nN: 0|0|-8|-999|-8\n"},
        // Riichi: a self-drawn concealed hand, han 1 and fu 26; East pays double. A riichi
        // declarer's total shows its stake.
        {"score --rules riichi --seat-wind S" + reka + " --dead Wn --riichi W",
         mahjong + "premie: 56\npunkty: 1\npunktyBazowe: 26\n"
                   "E: -999|-104|0|0|-104\nS: 104|-999|52|52|208\nW: 0|-52|-999|0|-1052\nN: 0|-52|0|-999|-52\n"},
        // No dead tile and no meld: won in the first go-around, a limit hand under japonski.
        {"score --rules japonski --seat-wind N" + reka,
         mahjong +
             "premie: 97\npunkty: 0\npunktyBazowe: 24\n"
             "E: -999|0|0|-1000|-1000\nS: 0|-999|0|-500|-500\nW: 0|0|-999|-500|-500\nN: 1000|500|500|-999|2000\n"},
        // A flag the record cannot tell, set on top of the ones it gives.
        {"score --rules hongkong --seat-wind S" + reka + " --dead B1",
         mahjong + "premie: 82|80\npunkty: 2\npunktyBazowe: 0\n"
                   "E: -999|-8|0|0|-8\nS: 8|-999|8|8|24\nW: 0|-8|-999|0|-8\nN: 0|-8|0|-999|-8\n"},
        {"score --rules hongkong --seat-wind S" + reka + " --dead B1 --flag czyOstatniZMuru",
         mahjong + "premie: 82|44\npunkty: 2\npunktyBazowe: 0\n"
                   "E: -999|-8|0|0|-8\nS: 8|-999|8|8|24\nW: 0|-8|-999|0|-8\nN: 0|-8|0|-999|-8\n"},
        // A drawn hand: nobody pays, a riichi declarer's total shows the 1000 it staked.
        {"score --rules riichi --drawn-hand --riichi W --round 2",
         "mahjong:\npremie:\npunkty: 0\npunktyBazowe: 0\n"
         "E: -999|0|0|0|0\nS: 0|-999|0|0|0\nW: 0|0|-999|0|-1000\nN: 0|0|0|-999|0\n"},
    });
}

// Every argument list here must exit 2 and print nothing on stdout. Stderr is dropped by Uruchom,
// so only the code and silence are checked.
TEST(QuorvaneTool, ZleArgumenty) {
    // The hand comes with a single --words entry. Both strings begin with a space so they can be
    // appended to a command.
    const std::string reka = " --hand 'K2K3K4 L5L6L7 B3B4B5 K6K7K8 ScSc' --words 'zakr'";
    // Thirteen tiles that win on K7 (and on nothing else asked for below).
    const std::string wygrana = " --hand 'K1K2K3 L4L5L6 B7B8B9 ScScSc K7'";
    // A braced list deduces one element type, so the plain literals are wrapped in std::string to
    // match the concatenated entries, giving std::initializer_list<std::string>.
    for (const std::string& argumenty : {
             // No subcommand at all.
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
             std::string("analyse"),
             std::string("analyse --rules chinski"),
             std::string("analyse --hand K1K1"),
             std::string("analyse --rules mahjong --hand K1K1"),
             std::string("analyse --rules chinski --hand K1K1K"),
             std::string("analyse --rules chinski --hand 'K1 Q9'"),
             std::string("analyse --rules chinski --hand K1K1K1K1K1"),
             std::string("analyse --rules chinski --hand K1Cs"),
             std::string("analyse --rules chinski --hand K1K1 --hand K2K2"),
             std::string("analyse --rules chinski --hand K1K1 --declared K1K2K3"),
             std::string("analyse --rules chinski --hand K1K1 --declared K1K2K3:open"),
             std::string("analyse --rules chinski --hand K1K1 --declared K1K2K4:odkr"),
             std::string("analyse --rules chinski --hand K1K1 --declared K8K9K1:odkr"),
             std::string("analyse --rules chinski --hand K1K1 --declared K1K1K1:zakr"),
             std::string("analyse --rules chinski --hand K1K1 --declared ScSc:odkr"),
             std::string("analyse --rules chinski --hand K1K1 --declared K1K1K1K1:odkr --declared K2K2K2K2:odkr "
                         "--declared K3K3K3K3:odkr --declared K4K4K4K4:odkr --declared K5K5K5K5:odkr"),
             std::string("analyse --rules chinski --hand K1K1 --discard K1K2"),
             std::string("analyse --rules chinski --hand K1K1 --discard"),
             std::string("analyse --rules chinski --hand K1K1 --chow yes"),
             std::string("analyse --rules chinski --hand K1K1 --seat-wind E"),
             std::string("analyse --rules chinski --hand K1K1K1K1 --discard K1"),
             std::string("score"),
             "score --seat-wind S" + wygrana + " --self-drawn K7",
             "score --rules chinski" + wygrana + " --self-drawn K7",
             std::string("score --rules chinski --seat-wind S --self-drawn K7"),
             "score --rules chinski --seat-wind S" + wygrana,
             "score --rules chinski --seat-wind S" + wygrana + " --self-drawn K7 --discard K7 --discarder E",
             "score --rules chinski --seat-wind S" + wygrana + " --discard K7",
             "score --rules chinski --seat-wind S" + wygrana + " --discarder E",
             "score --rules chinski --seat-wind S" + wygrana + " --discard K7 --discarder S",
             "score --rules chinski --seat-wind SE" + wygrana + " --self-drawn K7",
             "score --rules chinski --seat-wind S" + wygrana + " --self-drawn Cs",
             "score --rules chinski --seat-wind S" + wygrana + " --self-drawn K1",
             "score --rules chinski --seat-wind S" + wygrana + " --self-drawn K7 --mahjong 'K7K7 K1K2K3'",
             "score --rules chinski --seat-wind S" + wygrana + " --self-drawn K7 --bonus K1",
             "score --rules chinski --seat-wind S" + wygrana + " --self-drawn K7 --bonus CsCs",
             "score --rules chinski --seat-wind S" + wygrana + " --self-drawn K7 --dead Cs",
             "score --rules chinski --seat-wind S" + wygrana + " --self-drawn K7 --flag czyNieznana",
             "score --rules chinski --seat-wind S" + wygrana + " --self-drawn K7 --round 4",
             "score --rules chinski --seat-wind S" + wygrana + " --self-drawn K7 --riichi Q",
             "score --rules chinski --drawn-hand" + wygrana,
             std::string("score --rules chinski --drawn-hand --discarder E"),
             std::string("score --drawn-hand"),
         }) {
        const Wynik w = Uruchom(argumenty);
        // Compared with 2 exactly, so a crash (-1) or a generic failure code does not pass.
        EXPECT_EQ(w.kod, 2) << argumenty;
        EXPECT_EQ(w.wyjscie, "") << argumenty;
    }
}

}  // namespace
