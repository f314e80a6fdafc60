// The compiled catalogue against a copy of its rows taken independently from the rules
// text (numer|nazwa|odmiany|chinski|hongkong|riichi|japonski), the quoted descriptions
// byte for byte, the aggregates a transcription must match, and the checked lookup.
#include "engine/scoring/KatalogPremii.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

// 107 rows, 0 to 106, one per catalogue index. Where a row's hongkong points are -1, its second
// odmiany digit is 0, as in row 1 "1011". Row 43 "1101" shows that membership with 0 points is
// possible.
constexpr std::string_view wiersze = R"tab(
0||0000|0|-1|0|0
1|Wielkie Cztery Wiatry|1011|88|-1|200|500
2|Wielkie Trzy Smoki|1111|88|6|100|500
3|Wszystko w Zieleni|1010|88|-1|100|0
4|Dziewięć Bram|1111|88|10|100|500
5|Cztery Kongi|1010|88|-1|100|0
6|Siedem Postępujących Par|1000|88|-1|0|0
7|Trzynaście sierot|1111|88|10|100|500
8|Same Kamienie Brzegowe|1111|64|10|100|500
9|Małe Cztery Wiatry|1110|64|4|100|0
10|Małe Trzy Smoki|1111|64|4|2|1
11|Same Kamienie Honorów|1111|64|7|100|500
12|Cztery Ukryte Pung|1110|64|10|100|500
13|Czyste Brzegowe Chow|1000|64|-1|0|1
14|Poczwórne Chow|1000|48|-1|0|1
15|Cztery Czyste Postępujące Chow|1000|48|-1|0|1
16|Cztery Postępujące Chow|1100|32|6|0|1
17|Trzy Kong|1010|32|-1|2|1
18|Same Brzegowe i Honory|1011|32|-1|2|500
19|Siedem Par|1110|24|4|2|1
20|Większe Honory i Wiązane Kamienie|1000|24|-1|0|1
21|Same Parzyste Pung|1000|24|-1|0|1
22|Pełen Czysty Kolor|1111|24|6|5|3
23|Czyste Potrójne Chow|1100|24|6|0|0
24|Czyste Wiązane Pung|1100|24|4|0|0
25|Górne Kamienie|1000|24|-1|0|0
26|Środkowe Kamienie|1000|24|-1|0|0
27|Dolne Kamienie|1000|24|-1|0|0
28|Czysty Strit|1011|16|-1|1|1
29|Brzegowe Chow w Trzech Kolorach|1000|16|-1|0|0
30|Czyste Wiązane Chow|1000|16|-1|0|0
31|Wszystko z Piątką|1000|16|-1|0|0
32|Potrójny Pung|1110|16|4|2|0
33|Trzy Ukryte Pung|1011|16|-1|2|1
34|Mniejsze Honory i Wiązane Kamienie|1000|12|-1|0|0
35|Wiązany Strit|1000|12|-1|0|0
36|Górna Czwórka|1000|12|-1|0|0
37|Dolna Czwórka|1000|12|-1|0|0
38|Wielkie Trzy Wiatry|1000|12|-1|0|0
39|Mieszany Strit|1000|8|-1|0|0
40|Odwracane Kamienie|1000|8|-1|0|0
41|Mieszane Potrójne Chow|1010|8|-1|1|0
42|Mieszane Postępujące Pung|1000|8|-1|0|0
43|Kurza Ręka|1101|8|0|0|1
44|Ostatni Kamień Muru|1101|8|1|0|1
45|Ostatni Odrzucony Kamień|1001|8|-1|0|1
46|Wygrana po Wymianie|1101|8|1|0|1
47|Kradzież Konga|1001|8|-1|0|1
48|Dwa Ukryte Kong|1000|8|-1|0|0
49|Same Pung|1111|6|3|2|1
50|Pół-Kolor|1111|6|3|2|2
51|Mieszane Postępujące Chow|1000|6|-1|0|0
52|Wszystkie Typy|1100|6|3|0|0
53|Odkryta Ręka|1100|6|2|0|0
54|Dwa Smoki|1000|6|-1|0|0
55|Zewnętrzna Ręka|1010|4|-1|1|0
56|Całkowicie Ukryta Ręka|1010|4|-1|1|0
57|Dwa Odkryte Kong|1000|4|-1|0|0
58|Ostatni Kamień Typu|1000|4|-1|0|0
59|Pung Smoków|1111|2|1|1|1
60|Wiatr Rundy|1111|2|1|1|1
61|Wiatr Gracza|1111|2|1|1|1
62|Ukryta Ręka|1101|2|1|0|1
63|Same Chow|1100|2|1|0|0
64|Zajęcie Typu|1000|2|-1|0|0
65|Podwójny Pung|1000|2|-1|0|0
66|Dwa Ukryte Pung|1000|2|-1|0|0
67|Ukryty Kong|1000|2|-1|0|0
68|Same Proste Kamienie|1011|2|-1|1|1
69|Czyste Podwójne Chow|1110|1|2|1|0
70|Mieszane Podwójne Chow|1100|1|1|0|0
71|Krótki Strit|1000|1|-1|0|0
72|Dwa Brzegowe Chow|1100|1|1|0|0
73|Pung Brzegowych lub Honorów|1000|1|-1|0|0
74|Odkryty Kong|1000|1|-1|0|0
75|Brak Jednego Koloru|1100|1|1|0|0
76|Bez Honorów|1000|1|-1|0|0
77|Czekanie Brzegowe|1000|1|-1|0|0
78|Czekanie Zamknięte|1000|1|-1|0|0
79|Czekanie Pojedyncze|1000|1|-1|0|0
80|Wygrana z Muru|1100|1|1|0|0
81|Kamienie Kwiatów|1000|1|-1|0|0
82|Brak Kamieni Premiowych|0100|0|1|0|0
83|Kamień Premiowy Wiatru Gracza|0100|0|1|0|0
84|Kamień Premiowy Wiatru Rundy|0100|0|1|0|0
85|Para 2 lub 5 lub 8|0100|0|1|0|0
86|Odkryty Wąż|0100|0|2|0|0
87|Wszystkie Kamienie Premiowe|0100|0|3|0|0
88|Ukryty Wąż|0100|0|3|0|0
89|Tylko numery 1-5|0100|0|3|0|0
90|5 rogów|0100|0|3|0|0
91|Wszystkie kamienie 3-7|0100|0|3|0|0
92|Wszystkie kamienie 5-9|0100|0|3|0|0
93|Kong na Kongu|0100|0|4|0|0
94|Jeden numer|0100|0|6|0|0
95|Trzy numery|0100|0|6|0|0
96|Błogosławieństwo Niebios|0111|0|10|100|500
97|Błogosławieństwo Ziemii|0111|0|10|100|500
98|Błogosławieństwo Ludzi|0010|0|-1|100|0
99|Richii|0010|0|-1|1|0
100|Brzegowe we Wszystkich Układach|0010|0|-1|2|0
101|Dwa Czyste Podwójne Chow|0010|0|-1|3|0
102|Nagashi Mangan|0010|0|-1|5|0
103|Premia za Czerwoną Piątkę|0011|0|-1|10|1
104|Pinfu|0010|0|-1|1|0
105|Zajęcie typu Pung i Chow|0100|0|1|0|0
106|Zajęcie typu 2 Chow i Para|0100|0|2|0|0
)tab";

// Each description must match the catalogue byte for byte, runs of two spaces included (rows 43
// and 62). Row 16's text itself contains '|'.
constexpr std::string_view cytowaneOpisy = R"tab(
3|Kamienie użyte w madżongu są zielone, czyli ręka składa się z dowolnych kamieni ze zbioru: [2, 3, 4, 5, 6, 7, 8 z Bambusów oraz Zielone Smoki]
4|Kamienie tylko w jednym kolorze, z ukrytymi pungami brzegowych z tego koloru (1 i 9) i po jednej sztuce pozostałych kamieni koloru (2, 3, 4, 5, 6, 7, 8) i jeszcze jednym kamieniu z przedziału 2-8, tak by powstała para. Do momentu wzięcia ostatniego kamienia ręka musi być ukryta
7|Układ zawierający po jednym egzemplarzu każdego typu kamienia brzegowego, jednym egzemplarzu każdego kamienia Honoru i parze do któregokolwiek z ręki
15|Cztery pung jednego koloru, z kamieni o czterech kolejnych numerach
16|Cztery Chow jednego koloru i zaczynające się od czterech kolejnych numerów, np.: 1-2-3 | 2-3-4 | 3-4-5 | 4-5-6
20|Jedna sztuka z każdego typu Smoków i Wiatrów oraz 7 dowolnych kamieni z Wiązanego Strita
29|Przeciwne brzegowe chow (1-2-3 i 7-8-9) w dwóch kolorach (dwa przeciwne w jednym kolorze i dwa przeciwne w drugim) i para 5 w trzecim kolorze
34|Dowolne 5 lub 6 pojedynczych kamieni Honorów I 8 lub 9 kamieni z Wiązanego Strita
35|Specjalny rodzaj strita złożony z trzech kolorów i kamieni: 1-4-7 w jednym kolorze, 2-5-8 w drugim i 3-6-9 w trzecim
40|Ręka skomponowana z kamieni symetrycznch w taki sposób, że po obróceniu o 180 stopni wyglądają one identycznie. Do takich kamieni zalicza się: 2, 4, 5, 6, 8 i 9 z Bambusów, 1, 2, 3, 4, 5, 8 z Kółek oraz Białego Smoka
43|Gdyby nie umieszczenie na liście, taki zestaw byłby  wart 0 (zero) punktów. Ręka w trzech kolorach, z parą Honorów, która miała dwudrożne oczekiwanie, skompletowana przez wzięcie odrzuconego kamienia. Nie może zawierać pung brzegowego i nie może kwalifikować się do jakiejkolwiek premii, choćby jednopunktowej. Cokolwiek podwyższy podstawową wartość kombinacji, nawet o jeden punkt, uniemożliwia otrzymanie 8 punktów z tytułu opisywanej premii
53|Ręka, w której wszystkie układy są odkryte, a ostatni kamień jest wzięty z odrzuconego
56|Ręka bez odkrytych układów, skompletowana przez wzięcie kamienia z muru
62|Brak odkrytych  układów i skompletowanie madżonga przez wzięcie odrzuconego kamienia
64|Wykorzystanie wszystkich czterech sztuk danego typu kamienia, bez formowania konga (mogą tworzyć pung, chow lub parę)
81|Po ogłoszeniu madżonga za każdy kamień Kwiatów dolicza się graczowi 1 punkt
83|Kamień premiowy przypisany graczowi
84|Kamień premiowy przypisany graczowi
86|Trzy Chow tworzące sekwencję od 1 do 9, przy czym jedno Chow jest odkryte
88|Trzy Chow tworzące sekwencję od 1 do 9, wszystkie ukryte
94|Każdy układ ręki, włącznie z parą zawiera kamień wybranego numeru. Mogą być różne kolory, różne typy układów, ale każdy musi zawierać kamień koloru o tym samym numerze (np. w każdym układzie będzie 7 (Siódemka))
95|Ręka zawiera kamienie kolorów tylko w trzech różnych numerach (może dodatkowo zawierać Honory)
99|Oczekująca ręka na którą gracz postawił 1000 punktów + dodatkowe yaku, gdy gracz skompletuje madżonga w pierwszej rundzie po ogłoszeniu riichi + dodatkowe yaku, gdy gracz ogłosi riichi w pierwszej rundzie gry
102|Specjalna sytuacja gdy gra nie kończy się zadeklarowaniem madżonga, a zostaje przerwana z powodu końca kamieni w murze. Aby mieć opisywaną premię ręka musi być całkowicie ukryta, wszystkie odrzucone kamienie są kamieniami brzegowymi i honorami. Żaden z odrzuconych przez gracza kamieni nie został wzięty przez innych do skompletowania układów
103|Premia z posiadanie w skompletowanych Mahjongu conajmniej jednej czerwonej piątki
104|4 ukryte chow i bezwartościowa para (para nie może składać się z honorów). Z definicji taki układ jest wart 30 punktów – przy wzięciu z odrzuconych i 20 punktów – przy dobraniu z muru. Aby uzyskać premię z pinfu, na końcu gracz musi mieć dwudrożne oczekiwanie (dobiera do chow i pasują mu dwa kamienie: potenecjalny pierwszy i ostatni w chow)
105|Wykorzystanie wszystkich czterech sztuk danego kamienia, bez formowania konga (3 egzemplarze w Pung i 1 w Chow)
106|Wykorzystanie wszystkich czterech sztuk danego kamienia, bez formowania konga (2 egzemplarze w Chow i 2 w Parze)
)tab";

// std::getline drops a final empty field, so one is added back: "a|" gives {"a", ""}. Inner empty
// fields such as row 0's name are kept by getline itself.
std::vector<std::string> Pola(const std::string& linia) {
    std::vector<std::string> pola;
    std::stringstream s(linia);
    std::string pole;
    while (std::getline(s, pole, '|')) pola.push_back(pole);
    if (!linia.empty() && linia.back() == '|') pola.emplace_back();
    return pola;
}

// Empty lines are skipped, including the ones right after R"tab( and before the closing delimiter.
std::vector<std::string> Linie(std::string_view tekst) {
    std::vector<std::string> linie;
    std::stringstream s{std::string(tekst)};
    std::string linia;
    while (std::getline(s, linia))
        if (!linia.empty()) linie.push_back(linia);
    return linie;
}

TEST(KatalogPremii, WierszeJakWTabeli) {
    const auto linie = Linie(wiersze);
    // 107 lines with 7 fields each. The row number indexes katalogPremii directly, so w.numer must
    // equal its own index.
    ASSERT_EQ(linie.size(), 107u);
    for (const auto& linia : linie) {
        const auto p = Pola(linia);
        ASSERT_EQ(p.size(), 7u) << linia;
        const int n = std::stoi(p[0]);
        const KWpisPremii& w = katalogPremii[n];
        EXPECT_EQ(w.numer, n);
        EXPECT_EQ(w.nazwa, p[1]) << n;
        EXPECT_EQ(w.odmiany.Tekst(), p[2]) << n;
        // Columns 3..6 map to punkty[0..3].
        for (int r = 0; r < 4; ++r) EXPECT_EQ(w.punkty[r], std::stoi(p[3 + r])) << n << " R" << r;
    }
}

TEST(KatalogPremii, CytowaneOpisy) {
    const auto linie = Linie(cytowaneOpisy);
    // The split happens at the first '|' only, so row 16's text keeps its inner " | " separators.
    ASSERT_EQ(linie.size(), 28u);
    for (const auto& linia : linie) {
        const std::size_t kreska = linia.find('|');
        const int n = std::stoi(linia.substr(0, kreska));
        EXPECT_EQ(katalogPremii[n].opis, linia.substr(kreska + 1)) << n;
    }
    // Rows 83 and 84 share one description text.
    EXPECT_EQ(katalogPremii[83].opis, katalogPremii[84].opis);
}

TEST(KatalogPremii, KazdyWierszMaOpisINazwe) {
    // Row 0 has neither a name nor a description. Every other row needs a description of more than
    // 20 bytes (UTF-8 bytes, not letters) and a name no other row uses.
    EXPECT_TRUE(katalogPremii[0].nazwa.empty());
    EXPECT_TRUE(katalogPremii[0].opis.empty());
    std::set<std::string_view> nazwy;
    for (int n = 1; n < LICZBA_PREMII; ++n) {
        EXPECT_GT(katalogPremii[n].opis.size(), 20u) << n;
        // std::set::insert returns false in .second for a name already seen.
        EXPECT_TRUE(nazwy.insert(katalogPremii[n].nazwa).second) << n;
    }
}

TEST(KatalogPremii, Sumy) {
    // Per variant, the test counts member rows and sums points over all rows, member or not.
    std::array<int, 4> czlonkowie{}, sumy{};
    for (const KWpisPremii& w : katalogPremii) {
        for (int r = 0; r < 4; ++r) {
            const bool liczy = w.odmiany.Zawiera(typyMahjonga[r]);
            if (liczy) ++czlonkowie[r];
            sumy[r] += w.punkty[r];
            // -1 stands only in hongkong, exactly where hongkong does not count the element.
            if (r == 1) {
                // In hongkong, -1 means exactly "not a member". The other three variants never use
                // -1, and there a non-member has 0 points.
                EXPECT_EQ(w.punkty[r] == -1, !liczy) << w.numer;
            } else {
                EXPECT_NE(w.punkty[r], -1) << w.numer;
            }
        }
    }
    // The chinski count of 81 is rows 1..81, the only rows whose first odmiany digit is 1.
    EXPECT_EQ(czlonkowie, (std::array<int, 4>{81, 49, 37, 26}));
    // 107 − 49 = 58 rows are not hongkong members and each adds -1, so 120 is the positive
    // hongkong points minus 58.
    EXPECT_EQ(sumy, (std::array<int, 4>{1729, 120, 1452, 5028}));
}

TEST(KatalogPremii, Przynaleznosc) {
    // Row 43 belongs to hongkong while scoring 0 there, so membership is read from odmiany, not
    // from the points.
    EXPECT_TRUE(CzyPremiaWOdmianie(43, TypMahjonga::hongkong));
    EXPECT_EQ(katalogPremii[43].punkty[1], 0);
    EXPECT_FALSE(CzyPremiaWOdmianie(43, TypMahjonga::riichi));
    for (int n = 82; n <= 95; ++n) EXPECT_EQ(katalogPremii[n].odmiany.Tekst(), "0100") << n;
    EXPECT_EQ(katalogPremii[103].odmiany.Tekst(), "0011");
    EXPECT_EQ(katalogPremii[96].odmiany.Tekst(), "0111");
    // Row 0 ("0000") and the numbers outside 1..106 belong to no variant.
    EXPECT_FALSE(CzyPremiaWOdmianie(0, TypMahjonga::chinski));
    EXPECT_FALSE(CzyPremiaWOdmianie(107, TypMahjonga::chinski));
    EXPECT_FALSE(CzyPremiaWOdmianie(-1, TypMahjonga::chinski));
}

TEST(KatalogPremii, SprawdzonyOdczyt) {
    EXPECT_EQ(PremiaONumerze(1), &katalogPremii[1]);
    EXPECT_EQ(PremiaONumerze(106), &katalogPremii[106]);
    // Only numbers 1..106 give a catalogue row. 0, negatives and values past the end give nullptr.
    for (const int n : {0, -1, 107, 1000000}) EXPECT_EQ(PremiaONumerze(n), nullptr) << n;
    EXPECT_EQ(PremiaZTekstu("43"), &katalogPremii[43]);
    // The whole text must be a decimal number from 1 to 106. Spaces, a sign, trailing letters, row
    // 0, 107 and a value too large for int all give nullptr.
    for (const std::string_view t : {"", "0", "107", "-5", "4x", " 4", "4 ", "x", "99999999999999999999"})
        EXPECT_EQ(PremiaZTekstu(t), nullptr) << t;
}

TEST(KatalogPremii, WypelnienieRekorduGry) {
    std::array<KPremia, LICZBA_PREMII> premie;
    // Each of the LICZBA_PREMII records must come out as a field-for-field copy of its catalogue
    // row, numbered by its index.
    WypelnijPremieSpecjalne(premie);
    for (int n = 0; n < LICZBA_PREMII; ++n) {
        EXPECT_EQ(premie[n].numer, n);
        EXPECT_EQ(premie[n].nazwa, katalogPremii[n].nazwa);
        EXPECT_EQ(premie[n].opis, katalogPremii[n].opis);
        EXPECT_EQ(premie[n].odmiany, katalogPremii[n].odmiany);
        EXPECT_EQ(premie[n].punkty, katalogPremii[n].punkty);
    }
    EXPECT_EQ(premie[97].nazwa, "Błogosławieństwo Ziemii");
}

}  // namespace

#include "engine/scoring/NumeryPremii.h"

TEST(KatalogPremii, TheNamedElementNumbersAreTheRowsOfTheirNames) {
    const std::pair<int, std::string_view> przypadki[] = {
        {premia::wielkieCzteryWiatry, "Wielkie Cztery Wiatry"},
        {premia::dziewiecBram, "Dziewięć Bram"},
        {premia::siedemPostepujacychPar, "Siedem Postępujących Par"},
        {premia::trzynascieSierot, "Trzynaście sierot"},
        {premia::czysteBrzegoweChow, "Czyste Brzegowe Chow"},
        {premia::siedemPar, "Siedem Par"},
        {premia::wiekszeHonoryIWiazaneKamienie, "Większe Honory i Wiązane Kamienie"},
        {premia::mniejszeHonoryIWiazaneKamienie, "Mniejsze Honory i Wiązane Kamienie"},
        {premia::wiazanyStrit, "Wiązany Strit"},
        {premia::kurzaReka, "Kurza Ręka"},
        {premia::polKolor, "Pół-Kolor"},
        {premia::ukrytaReka, "Ukryta Ręka"},
        {premia::wygranaZMuru, "Wygrana z Muru"},
        {premia::piecRogow, "5 rogów"},
        {premia::riichi, "Richii"},
        {premia::zajecieTypu2ChowIPara, "Zajęcie typu 2 Chow i Para"},
    };
    // Each named constant must be the index of the row that carries that name.
    for (const auto& [numer, nazwa] : przypadki) EXPECT_EQ(katalogPremii[numer].nazwa, nazwa) << numer;
    // Zbior sets bit n for element n. Dziewięć Bram is row 4 and Siedem Par row 19, so the mask is
    // (1 << 4) | (1 << 19).
    EXPECT_EQ(premia::Zbior({premia::dziewiecBram, premia::siedemPar}),
              (std::uint64_t{1} << 4) | (std::uint64_t{1} << 19));
}
