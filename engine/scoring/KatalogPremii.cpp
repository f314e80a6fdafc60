/*
 * The catalogue of bonus elements: one constant table, with a lookup by number or by text, a
 * variant test, a bulk copy into KPremia records, and a per-variant form of a description. In the
 * shown table each entry sits at the position equal to its own number, and entry 0 is an empty
 * placeholder that stands for no element. Each entry holds a name, four point values, a
 * description and an odmiany set that CzyPremiaWOdmianie tests against a TypMahjonga.
 * PremiaZTekstu parses a number and hands it to PremiaONumerze, so both reject the same numbers.
 * The table is constinit, so it is filled at compile time and is ready before any dynamic
 * initialization in other files reads it.
 */
#include "engine/scoring/KatalogPremii.h"

#include <charconv>

// clang-format off
constinit const std::array<KWpisPremii, LICZBA_PREMII> katalogPremii{{
    {0, "", {0, -1, 0, 0}, "", "0000"},
    {1, "Wielkie Cztery Wiatry", {88, -1, 200, 500}, "Cztery pung lub kongi Wiatrów i dowolna para.", "1011"},
    {2, "Wielkie Trzy Smoki", {88, 6, 100, 500}, "Trzy pung lub kongi Smoków.", "1111"},
    {3, "Wszystko w Zieleni", {88, -1, 100, 0}, "Kamienie użyte w madżongu są zielone, czyli ręka składa się z dowolnych kamieni ze zbioru: [2, 3, 4, 5, 6, 7, 8 z Bambusów oraz Zielone Smoki]", "1010"},
    {4, "Dziewięć Bram", {88, 10, 100, 500}, "Kamienie tylko w jednym kolorze, z ukrytymi pungami brzegowych z tego koloru (1 i 9) i po jednej sztuce pozostałych kamieni koloru (2, 3, 4, 5, 6, 7, 8) i jeszcze jednym kamieniu z przedziału 2-8, tak by powstała para. Do momentu wzięcia ostatniego kamienia ręka musi być ukryta", "1111"},
    {5, "Cztery Kongi", {88, -1, 100, 0}, "Ręka zawiera cztery kongi.", "1010"},
    {6, "Siedem Postępujących Par", {88, -1, 0, 0}, "Ukryta ręka z siedmiu par jednego koloru o siedmiu kolejnych numerach, np. od 1 do 7, od 2 do 8 albo od 3 do 9.", "1000"},
    {7, "Trzynaście sierot", {88, 10, 100, 500}, "Układ zawierający po jednym egzemplarzu każdego typu kamienia brzegowego, jednym egzemplarzu każdego kamienia Honoru i parze do któregokolwiek z ręki", "1111"},
    {8, "Same Kamienie Brzegowe", {64, 10, 100, 500}, "Ręka złożona wyłącznie z kamieni brzegowych (1 i 9 w każdym z kolorów).", "1111"},
    {9, "Małe Cztery Wiatry", {64, 4, 100, 0}, "Trzy pung Wiatrów i para Wiatru. Kong Wiatru nie jest tu liczony ani jako pung, ani jako para.", "1110"},
    {10, "Małe Trzy Smoki", {64, 4, 2, 1}, "Dwa pung Smoków i para Smoka. Kong Smoka nie jest tu liczony ani jako pung, ani jako para.", "1111"},
    {11, "Same Kamienie Honorów", {64, 7, 100, 500}, "Ręka złożona wyłącznie z kamieni Honorów (Smoków i Wiatrów).", "1111"},
    {12, "Cztery Ukryte Pung", {64, 10, 100, 500}, "Cztery ukryte pung w ręce. Kong nie jest liczony jako pung.", "1110"},
    {13, "Czyste Brzegowe Chow", {64, -1, 0, 1}, "Ręka w jednym kolorze: dwa chow 1-2-3, dwa chow 7-8-9 i para piątek.", "1000"},
    {14, "Poczwórne Chow", {48, -1, 0, 1}, "Cztery jednakowe chow (ten sam kolor i te same numery).", "1000"},
    {15, "Cztery Czyste Postępujące Chow", {48, -1, 0, 1}, "Cztery pung jednego koloru, z kamieni o czterech kolejnych numerach", "1000"},
    {16, "Cztery Postępujące Chow", {32, 6, 0, 1}, "Cztery Chow jednego koloru i zaczynające się od czterech kolejnych numerów, np.: 1-2-3 | 2-3-4 | 3-4-5 | 4-5-6", "1100"},
    {17, "Trzy Kong", {32, -1, 2, 1}, "Ręka zawiera dokładnie trzy kongi.", "1010"},
    {18, "Same Brzegowe i Honory", {32, -1, 2, 500}, "Ręka złożona wyłącznie z kamieni brzegowych (1 i 9) i Honorów.", "1011"},
    {19, "Siedem Par", {24, 4, 2, 1}, "Ręka złożona z samych par różnych typów kamieni. Cztery jednakowe kamienie liczą się jako jedna para.", "1110"},
    {20, "Większe Honory i Wiązane Kamienie", {24, -1, 0, 1}, "Jedna sztuka z każdego typu Smoków i Wiatrów oraz 7 dowolnych kamieni z Wiązanego Strita", "1000"},
    {21, "Same Parzyste Pung", {24, -1, 0, 1}, "Cztery pung i para, wszystkie z kamieni kolorów o numerach parzystych (2, 4, 6, 8). Kong nie jest liczony jako pung.", "1000"},
    {22, "Pełen Czysty Kolor", {24, 6, 5, 3}, "Ręka złożona wyłącznie z kamieni jednego koloru, bez Honorów.", "1111"},
    {23, "Czyste Potrójne Chow", {24, 6, 0, 0}, "Trzy jednakowe chow (ten sam kolor i te same numery).", "1100"},
    {24, "Czyste Wiązane Pung", {24, 4, 0, 0}, "Trzy pung jednego koloru z kamieni o trzech kolejnych numerach, np. 3-3-3, 4-4-4 i 5-5-5.", "1100"},
    {25, "Górne Kamienie", {24, -1, 0, 0}, "Ręka złożona wyłącznie z kamieni 7, 8 i 9 dowolnych kolorów.", "1000"},
    {26, "Środkowe Kamienie", {24, -1, 0, 0}, "Ręka złożona wyłącznie z kamieni 4, 5 i 6 dowolnych kolorów.", "1000"},
    {27, "Dolne Kamienie", {24, -1, 0, 0}, "Ręka złożona wyłącznie z kamieni 1, 2 i 3 dowolnych kolorów.", "1000"},
    {28, "Czysty Strit", {16, -1, 1, 1}, "Trzy chow jednego koloru tworzące strit od 1 do 9: 1-2-3, 4-5-6 i 7-8-9.", "1011"},
    {29, "Brzegowe Chow w Trzech Kolorach", {16, -1, 0, 0}, "Przeciwne brzegowe chow (1-2-3 i 7-8-9) w dwóch kolorach (dwa przeciwne w jednym kolorze i dwa przeciwne w drugim) i para 5 w trzecim kolorze", "1000"},
    {30, "Czyste Wiązane Chow", {16, -1, 0, 0}, "Trzy chow jednego koloru, każde przesunięte o jeden numer względem poprzedniego, np. 1-2-3, 2-3-4 i 3-4-5.", "1000"},
    {31, "Wszystko z Piątką", {16, -1, 0, 0}, "Każdy układ ręki, włącznie z parą, zawiera piątkę.", "1000"},
    {32, "Potrójny Pung", {16, 4, 2, 0}, "Trzy pung tego samego numeru, po jednym w każdym z trzech kolorów.", "1110"},
    {33, "Trzy Ukryte Pung", {16, -1, 2, 1}, "Co najmniej trzy ukryte pung w ręce. Kong nie jest liczony jako pung.", "1011"},
    {34, "Mniejsze Honory i Wiązane Kamienie", {12, -1, 0, 0}, "Dowolne 5 lub 6 pojedynczych kamieni Honorów I 8 lub 9 kamieni z Wiązanego Strita", "1000"},
    {35, "Wiązany Strit", {12, -1, 0, 0}, "Specjalny rodzaj strita złożony z trzech kolorów i kamieni: 1-4-7 w jednym kolorze, 2-5-8 w drugim i 3-6-9 w trzecim", "1000"},
    {36, "Górna Czwórka", {12, -1, 0, 0}, "Ręka złożona wyłącznie z kamieni 6, 7, 8 i 9 dowolnych kolorów.", "1000"},
    {37, "Dolna Czwórka", {12, -1, 0, 0}, "Ręka złożona wyłącznie z kamieni 1, 2, 3 i 4 dowolnych kolorów.", "1000"},
    {38, "Wielkie Trzy Wiatry", {12, -1, 0, 0}, "Co najmniej trzy pung lub kongi Wiatrów.", "1000"},
    {39, "Mieszany Strit", {8, -1, 0, 0}, "Trzy chow w trzech różnych kolorach tworzące strit od 1 do 9: 1-2-3 w pierwszym, 4-5-6 w drugim i 7-8-9 w trzecim.", "1000"},
    {40, "Odwracane Kamienie", {8, -1, 0, 0}, "Ręka skomponowana z kamieni symetrycznch w taki sposób, że po obróceniu o 180 stopni wyglądają one identycznie. Do takich kamieni zalicza się: 2, 4, 5, 6, 8 i 9 z Bambusów, 1, 2, 3, 4, 5, 8 z Kółek oraz Białego Smoka", "1000"},
    {41, "Mieszane Potrójne Chow", {8, -1, 1, 0}, "Trzy chow o tych samych numerach, każde w innym kolorze.", "1010"},
    {42, "Mieszane Postępujące Pung", {8, -1, 0, 0}, "Trzy pung z kamieni o trzech kolejnych numerach, każdy w innym kolorze.", "1000"},
    {43, "Kurza Ręka", {8, 0, 0, 1}, "Gdyby nie umieszczenie na liście, taki zestaw byłby  wart 0 (zero) punktów. Ręka w trzech kolorach, z parą Honorów, która miała dwudrożne oczekiwanie, skompletowana przez wzięcie odrzuconego kamienia. Nie może zawierać pung brzegowego i nie może kwalifikować się do jakiejkolwiek premii, choćby jednopunktowej. Cokolwiek podwyższy podstawową wartość kombinacji, nawet o jeden punkt, uniemożliwia otrzymanie 8 punktów z tytułu opisywanej premii", "1101"},
    {44, "Ostatni Kamień Muru", {8, 1, 0, 1}, "Madżong skompletowany ostatnim kamieniem z muru.", "1101"},
    {45, "Ostatni Odrzucony Kamień", {8, -1, 0, 1}, "Madżong skompletowany ostatnim odrzuconym kamieniem rozdania.", "1001"},
    {46, "Wygrana po Wymianie", {8, 1, 0, 1}, "Madżong skompletowany kamieniem dobranym na wymianę po odkryciu konga.", "1101"},
    {47, "Kradzież Konga", {8, -1, 0, 1}, "Madżong skompletowany kamieniem, którym inny gracz uzupełnia swój pung do konga.", "1001"},
    {48, "Dwa Ukryte Kong", {8, -1, 0, 0}, "Co najmniej dwa ukryte kongi w ręce.", "1000"},
    {49, "Same Pung", {6, 3, 2, 1}, "Cztery pung lub kongi i para.", "1111"},
    {50, "Pół-Kolor", {6, 3, 2, 2}, "Ręka złożona z kamieni jednego koloru i Honorów.", "1111"},
    {51, "Mieszane Postępujące Chow", {6, -1, 0, 0}, "Trzy chow w trzech różnych kolorach, każde przesunięte o jeden numer względem poprzedniego, np. 1-2-3, 2-3-4 i 3-4-5.", "1000"},
    {52, "Wszystkie Typy", {6, 3, 0, 0}, "Ręka zawiera kamienie każdego z trzech kolorów, Smoki i Wiatry.", "1100"},
    {53, "Odkryta Ręka", {6, 2, 0, 0}, "Ręka, w której wszystkie układy są odkryte, a ostatni kamień jest wzięty z odrzuconego", "1100"},
    {54, "Dwa Smoki", {6, -1, 0, 0}, "Dwa pung lub kongi Smoków.", "1000"},
    {55, "Zewnętrzna Ręka", {4, -1, 1, 0}, "Każdy układ ręki, włącznie z parą, zawiera kamień brzegowy lub Honor.", "1010"},
    {56, "Całkowicie Ukryta Ręka", {4, -1, 1, 0}, "Ręka bez odkrytych układów, skompletowana przez wzięcie kamienia z muru", "1010"},
    {57, "Dwa Odkryte Kong", {4, -1, 0, 0}, "Co najmniej dwa odkryte kongi w ręce.", "1000"},
    {58, "Ostatni Kamień Typu", {4, -1, 0, 0}, "Madżong skompletowany ostatnim kamieniem danego typu, gdy trzy pozostałe są już widoczne na stole.", "1000"},
    {59, "Pung Smoków", {2, 1, 1, 1}, "Co najmniej jeden pung lub kong Smoków.", "1111"},
    {60, "Wiatr Rundy", {2, 1, 1, 1}, "Pung lub kong Wiatru bieżącej rundy. Para tego Wiatru się nie liczy.", "1111"},
    {61, "Wiatr Gracza", {2, 1, 1, 1}, "Pung lub kong Wiatru gracza. Para tego Wiatru się nie liczy.", "1111"},
    {62, "Ukryta Ręka", {2, 1, 0, 1}, "Brak odkrytych  układów i skompletowanie madżonga przez wzięcie odrzuconego kamienia", "1101"},
    {63, "Same Chow", {2, 1, 0, 0}, "Cztery chow i para, która nie jest z Honorów.", "1100"},
    {64, "Zajęcie Typu", {2, -1, 0, 0}, "Wykorzystanie wszystkich czterech sztuk danego typu kamienia, bez formowania konga (mogą tworzyć pung, chow lub parę)", "1000"},
    {65, "Podwójny Pung", {2, -1, 0, 0}, "Dwa pung tego samego numeru w dwóch różnych kolorach. Liczone osobno dla każdego takiego numeru.", "1000"},
    {66, "Dwa Ukryte Pung", {2, -1, 0, 0}, "Co najmniej dwa ukryte pung w ręce. Kong nie jest liczony jako pung.", "1000"},
    {67, "Ukryty Kong", {2, -1, 0, 0}, "Co najmniej jeden ukryty kong w ręce.", "1000"},
    {68, "Same Proste Kamienie", {2, -1, 1, 1}, "Ręka bez kamieni brzegowych i Honorów, czyli tylko kamienie kolorów o numerach od 2 do 8.", "1011"},
    {69, "Czyste Podwójne Chow", {1, 2, 1, 0}, "Dwa jednakowe chow (ten sam kolor i te same numery).", "1110"},
    {70, "Mieszane Podwójne Chow", {1, 1, 0, 0}, "Dwa chow o tych samych numerach w dwóch różnych kolorach. Liczone osobno dla każdych takich numerów.", "1100"},
    {71, "Krótki Strit", {1, -1, 0, 0}, "Dwa chow jednego koloru, z których drugie zaczyna się trzy numery wyżej niż pierwsze, np. 1-2-3 i 4-5-6. Liczone raz dla każdego koloru.", "1000"},
    {72, "Dwa Brzegowe Chow", {1, 1, 0, 0}, "Chow 1-2-3 i chow 7-8-9 w jednym kolorze. Liczone raz dla każdego koloru.", "1100"},
    {73, "Pung Brzegowych lub Honorów", {1, -1, 0, 0}, "Pung lub kong kamieni brzegowych albo Honorów. Liczony za każdy taki układ.", "1000"},
    {74, "Odkryty Kong", {1, -1, 0, 0}, "Co najmniej jeden odkryty kong w ręce.", "1000"},
    {75, "Brak Jednego Koloru", {1, 1, 0, 0}, "W ręce brakuje kamieni jednego z trzech kolorów. Liczone za każdy brakujący kolor.", "1100"},
    {76, "Bez Honorów", {1, -1, 0, 0}, "Ręka bez kamieni Smoków i Wiatrów.", "1000"},
    {77, "Czekanie Brzegowe", {1, -1, 0, 0}, "Madżong skompletowany przy czekaniu brzegowym, np. 1-2 na 3 albo 8-9 na 7.", "1000"},
    {78, "Czekanie Zamknięte", {1, -1, 0, 0}, "Madżong skompletowany przy czekaniu na środkowy kamień chow, np. 4-6 na 5.", "1000"},
    {79, "Czekanie Pojedyncze", {1, -1, 0, 0}, "Madżong skompletowany przy czekaniu na drugi kamień pary.", "1000"},
    {80, "Wygrana z Muru", {1, 1, 0, 0}, "Madżong skompletowany kamieniem dobranym z muru.", "1100"},
    {81, "Kamienie Kwiatów", {1, -1, 0, 0}, "Po ogłoszeniu madżonga za każdy kamień Kwiatów dolicza się graczowi 1 punkt", "1000"},
    {82, "Brak Kamieni Premiowych", {0, 1, 0, 0}, "Gracz nie ma żadnego kamienia premiowego (Kwiatu ani Pory Roku).", "0100"},
    {83, "Kamień Premiowy Wiatru Gracza", {0, 1, 0, 0}, "Kamień premiowy przypisany graczowi", "0100"},
    {84, "Kamień Premiowy Wiatru Rundy", {0, 1, 0, 0}, "Kamień premiowy przypisany graczowi", "0100"},
    {85, "Para 2 lub 5 lub 8", {0, 1, 0, 0}, "Para z kamieni o numerze 2, 5 lub 8.", "0100"},
    {86, "Odkryty Wąż", {0, 2, 0, 0}, "Trzy Chow tworzące sekwencję od 1 do 9, przy czym jedno Chow jest odkryte", "0100"},
    {87, "Wszystkie Kamienie Premiowe", {0, 3, 0, 0}, "Gracz ma wszystkie cztery Kwiaty albo wszystkie cztery Pory Roku.", "0100"},
    {88, "Ukryty Wąż", {0, 3, 0, 0}, "Trzy Chow tworzące sekwencję od 1 do 9, wszystkie ukryte", "0100"},
    {89, "Tylko numery 1-5", {0, 3, 0, 0}, "Ręka złożona wyłącznie z kamieni kolorów o numerach od 1 do 5, bez Honorów.", "0100"},
    {90, "5 rogów", {0, 3, 0, 0}, "Każdy układ ręki, włącznie z parą, zawiera kamień brzegowy (1 lub 9).", "0100"},
    {91, "Wszystkie kamienie 3-7", {0, 3, 0, 0}, "Ręka złożona wyłącznie z kamieni kolorów o numerach od 3 do 7, bez Honorów.", "0100"},
    {92, "Wszystkie kamienie 5-9", {0, 3, 0, 0}, "Ręka złożona wyłącznie z kamieni kolorów o numerach od 5 do 9, bez Honorów.", "0100"},
    {93, "Kong na Kongu", {0, 4, 0, 0}, "Madżong skompletowany zaraz po ogłoszeniu konga.", "0100"},
    {94, "Jeden numer", {0, 6, 0, 0}, "Każdy układ ręki, włącznie z parą zawiera kamień wybranego numeru. Mogą być różne kolory, różne typy układów, ale każdy musi zawierać kamień koloru o tym samym numerze (np. w każdym układzie będzie 7 (Siódemka))", "0100"},
    {95, "Trzy numery", {0, 6, 0, 0}, "Ręka zawiera kamienie kolorów tylko w trzech różnych numerach (może dodatkowo zawierać Honory)", "0100"},
    {96, "Błogosławieństwo Niebios", {0, 10, 100, 500}, "Wschodni gracz ma madżonga już w kamieniach otrzymanych w rozdaniu.", "0111"},
    {97, "Błogosławieństwo Ziemii", {0, 10, 100, 500}, "Madżong skompletowany pierwszym kamieniem dobranym z muru.", "0111"},
    {98, "Błogosławieństwo Ludzi", {0, -1, 100, 0}, "Madżong skompletowany pierwszym odrzuconym kamieniem rozdania.", "0010"},
    {99, "Richii", {0, -1, 1, 0}, "Oczekująca ręka na którą gracz postawił 1000 punktów + dodatkowe yaku, gdy gracz skompletuje madżonga w pierwszej rundzie po ogłoszeniu riichi + dodatkowe yaku, gdy gracz ogłosi riichi w pierwszej rundzie gry", "0010"},
    {100, "Brzegowe we Wszystkich Układach", {0, -1, 2, 0}, "Każdy układ ręki, włącznie z parą, zawiera kamień brzegowy (1 lub 9), a ręka ma co najmniej jedno chow.", "0010"},
    {101, "Dwa Czyste Podwójne Chow", {0, -1, 3, 0}, "Cztery chow tworzące dwie pary chow zaczynających się od tych samych numerów, przy czym co najmniej dwa chow są jednakowe.", "0010"},
    {102, "Nagashi Mangan", {0, -1, 5, 0}, "Specjalna sytuacja gdy gra nie kończy się zadeklarowaniem madżonga, a zostaje przerwana z powodu końca kamieni w murze. Aby mieć opisywaną premię ręka musi być całkowicie ukryta, wszystkie odrzucone kamienie są kamieniami brzegowymi i honorami. Żaden z odrzuconych przez gracza kamieni nie został wzięty przez innych do skompletowania układów", "0010"},
    {103, "Premia za Czerwoną Piątkę", {0, -1, 10, 1}, "Premia z posiadanie w skompletowanych Mahjongu conajmniej jednej czerwonej piątki", "0011"},
    {104, "Pinfu", {0, -1, 1, 0}, "4 ukryte chow i bezwartościowa para (para nie może składać się z honorów). Z definicji taki układ jest wart 30 punktów – przy wzięciu z odrzuconych i 20 punktów – przy dobraniu z muru. Aby uzyskać premię z pinfu, na końcu gracz musi mieć dwudrożne oczekiwanie (dobiera do chow i pasują mu dwa kamienie: potenecjalny pierwszy i ostatni w chow)", "0010"},
    {105, "Zajęcie typu Pung i Chow", {0, 1, 0, 0}, "Wykorzystanie wszystkich czterech sztuk danego kamienia, bez formowania konga (3 egzemplarze w Pung i 1 w Chow)", "0100"},
    {106, "Zajęcie typu 2 Chow i Para", {0, 2, 0, 0}, "Wykorzystanie wszystkich czterech sztuk danego kamienia, bez formowania konga (2 egzemplarze w Chow i 2 w Parze)", "0100"},
}};
// clang-format on

bool CzyPremiaWOdmianie(int numer, TypMahjonga typMahjonga) {
    // The range is checked before the table is indexed, so any int may be passed: a negative
    // number or one past the table gives false without reading out of bounds. Unlike
    // PremiaONumerze, 0 passes the check and the answer comes from the placeholder's own odmiany
    // set.
    return numer >= 0 && numer < LICZBA_PREMII && katalogPremii[numer].odmiany.Zawiera(typMahjonga);
}

// Gives a pointer into the static table, which stays valid for the whole run. Only 1 to
// LICZBA_PREMII-1 find an entry. Both 0 (the placeholder) and any number past the table give
// nullptr. So 106 finds "Zajęcie typu 2 Chow i Para", while 0 and -1 find nothing.
const KWpisPremii* PremiaONumerze(int numer) {
    return numer >= 1 && numer < LICZBA_PREMII ? &katalogPremii[numer] : nullptr;
}

// The whole text must be one decimal integer, with no sign other than a leading '-'. from_chars
// skips no blanks and takes no '+', so " 12", "+12" and "" all give nullptr. A number too big for
// int fails with result_out_of_range, which also gives nullptr.
const KWpisPremii* PremiaZTekstu(std::string_view tekst) {
    int numer = 0;
    // from_chars stops at the first non-digit and still reports success. For "12a" it stops after
    // "12", so the comparison of koniec with the text's end is what rejects it. Without that check
    // "12a" would find entry 12.
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), numer);
    if (blad != std::errc{} || koniec != tekst.data() + tekst.size()) return nullptr;
    // A text that parses still has to pass the same range rule as a number. So "-5" and "0" parse
    // cleanly and still give nullptr.
    return PremiaONumerze(numer);
}

// Every position is copied, the placeholder at 0 included, so premieSpecjalne[i] describes the
// same element as katalogPremii[i]. Both arrays have LICZBA_PREMII entries, which the parameter
// type enforces. All earlier contents of premieSpecjalne are overwritten.
void WypelnijPremieSpecjalne(std::array<KPremia, LICZBA_PREMII>& premieSpecjalne) {
    for (std::size_t i = 0; i < katalogPremii.size(); ++i) {
        const KWpisPremii& w = katalogPremii[i];
        premieSpecjalne[i] = KPremia{w.numer, w.nazwa, w.punkty, w.opis, w.odmiany};
    }
}

// The Chinese variant gets the description exactly as stored. Any other TypMahjonga gets a copy
// with the point count taken out of one phrase, since that count is the Chinese value.
std::string OpisWOdmianie(const KWpisPremii& wpis, TypMahjonga typMahjonga) {
    std::string opis(wpis.opis);
    if (typMahjonga == TypMahjonga::chinski) return opis;
    constexpr std::string_view wartoscChinska = "otrzymanie 8 punktów";
    // Only the first occurrence is replaced, and a text without the phrase comes back unchanged.
    // Of the shown entries only 43 holds the phrase. Its "uniemożliwia otrzymanie 8 punktów z
    // tytułu" becomes "uniemożliwia otrzymanie punktów z tytułu". The match is exact, so a
    // different spacing or form of the phrase is left as it is.
    if (const std::size_t gdzie = opis.find(wartoscChinska); gdzie != std::string::npos)
        opis.replace(gdzie, wartoscChinska.size(), "otrzymanie punktów");
    return opis;
}
