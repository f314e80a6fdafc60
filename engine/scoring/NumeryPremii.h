/*
 * Gives each scoring element its number, 1 to 106, by name, so that code testing, storing or
 * paying for an element names it rather than writing the bare number. Numbers travel as decimal
 * text: detection writes them into a seat's mozliwePremie with to_chars, KWygranaReka.premie
 * carries them, and PremiaZTekstu turns them back into catalogue rows, so a number here must equal
 * its row's index and numer in katalogPremii. Zbior packs a list of small element numbers into a
 * 64-bit mask, so one bitwise test can ask about several elements at once.
 */
#pragma once
// The number of each scoring element of the catalogue, by its name: code that means an
// element says which by name. The catalogue (KatalogPremii.cpp) holds the rows in this order.
#include <cstdint>
#include <initializer_list>

namespace premia {

// Numbering starts at 1 because row 0 of the catalogue is a placeholder that PremiaONumerze never
// returns. Renumbering an element changes the decimal text that detection writes, so texts saved
// under the old number would then name a different row.
inline constexpr int wielkieCzteryWiatry = 1;
inline constexpr int wielkieTrzySmoki = 2;
inline constexpr int wszystkoWZieleni = 3;
inline constexpr int dziewiecBram = 4;
inline constexpr int czteryKongi = 5;
inline constexpr int siedemPostepujacychPar = 6;
inline constexpr int trzynascieSierot = 7;
inline constexpr int sameKamienieBrzegowe = 8;
inline constexpr int maleCzteryWiatry = 9;
inline constexpr int maleTrzySmoki = 10;
inline constexpr int sameKamienieHonorow = 11;
inline constexpr int czteryUkrytePung = 12;
inline constexpr int czysteBrzegoweChow = 13;
inline constexpr int poczworneChow = 14;
inline constexpr int czteryCzystePostepujaceChow = 15;
inline constexpr int czteryPostepujaceChow = 16;
inline constexpr int trzyKong = 17;
inline constexpr int sameBrzegoweIHonory = 18;
inline constexpr int siedemPar = 19;
inline constexpr int wiekszeHonoryIWiazaneKamienie = 20;
inline constexpr int sameParzystePung = 21;
inline constexpr int pelenCzystyKolor = 22;
inline constexpr int czystePotrojneChow = 23;
inline constexpr int czysteWiazanePung = 24;
inline constexpr int gorneKamienie = 25;
inline constexpr int srodkoweKamienie = 26;
inline constexpr int dolneKamienie = 27;
inline constexpr int czystyStrit = 28;
inline constexpr int brzegoweChowWTrzechKolorach = 29;
inline constexpr int czysteWiazaneChow = 30;
inline constexpr int wszystkoZPiatka = 31;
inline constexpr int potrojnyPung = 32;
inline constexpr int trzyUkrytePung = 33;
inline constexpr int mniejszeHonoryIWiazaneKamienie = 34;
inline constexpr int wiazanyStrit = 35;
inline constexpr int gornaCzworka = 36;
inline constexpr int dolnaCzworka = 37;
inline constexpr int wielkieTrzyWiatry = 38;
inline constexpr int mieszanyStrit = 39;
inline constexpr int odwracaneKamienie = 40;
inline constexpr int mieszanePotrojneChow = 41;
inline constexpr int mieszanePostepujacePung = 42;
inline constexpr int kurzaReka = 43;
inline constexpr int ostatniKamienMuru = 44;
inline constexpr int ostatniOdrzuconyKamien = 45;
inline constexpr int wygranaPoWymianie = 46;
inline constexpr int kradziezKonga = 47;
inline constexpr int dwaUkryteKong = 48;
inline constexpr int samePung = 49;
inline constexpr int polKolor = 50;
inline constexpr int mieszanePostepujaceChow = 51;
// The values stored per rule set live in the catalogue rows, not here; this list fixes only which
// row a name means.
inline constexpr int wszystkieTypy = 52;
inline constexpr int odkrytaReka = 53;
inline constexpr int dwaSmoki = 54;
inline constexpr int zewnetrznaReka = 55;
inline constexpr int calkowicieUkrytaReka = 56;
inline constexpr int dwaOdkryteKong = 57;
inline constexpr int ostatniKamienTypu = 58;
inline constexpr int pungSmokow = 59;
inline constexpr int wiatrRundy = 60;
inline constexpr int wiatrGracza = 61;
inline constexpr int ukrytaReka = 62;
inline constexpr int sameChow = 63;
inline constexpr int zajecieTypu = 64;
inline constexpr int podwojnyPung = 65;
inline constexpr int dwaUkrytePung = 66;
inline constexpr int ukrytyKong = 67;
inline constexpr int sameProsteKamienie = 68;
inline constexpr int czystePodwojneChow = 69;
inline constexpr int mieszanePodwojneChow = 70;
inline constexpr int krotkiStrit = 71;
inline constexpr int dwaBrzegoweChow = 72;
inline constexpr int pungBrzegowychLubHonorow = 73;
inline constexpr int odkrytyKong = 74;
inline constexpr int brakJednegoKoloru = 75;
inline constexpr int bezHonorow = 76;
inline constexpr int czekanieBrzegowe = 77;
inline constexpr int czekanieZamkniete = 78;
inline constexpr int czekaniePojedyncze = 79;
inline constexpr int wygranaZMuru = 80;
inline constexpr int kamienieKwiatow = 81;
inline constexpr int brakKamieniPremiowych = 82;
inline constexpr int kamienPremiowyWiatruGracza = 83;
inline constexpr int kamienPremiowyWiatruRundy = 84;
inline constexpr int para2Lub5Lub8 = 85;
inline constexpr int odkrytyWaz = 86;
inline constexpr int wszystkieKamieniePremiowe = 87;
inline constexpr int ukrytyWaz = 88;
inline constexpr int tylkoNumery1Do5 = 89;
inline constexpr int piecRogow = 90;
inline constexpr int wszystkieKamienie3Do7 = 91;
inline constexpr int wszystkieKamienie5Do9 = 92;
inline constexpr int kongNaKongu = 93;
inline constexpr int jedenNumer = 94;
inline constexpr int trzyNumery = 95;
inline constexpr int blogoslawienstwoNiebios = 96;
inline constexpr int blogoslawienstwoZiemii = 97;
inline constexpr int blogoslawienstwoLudzi = 98;
inline constexpr int riichi = 99;
inline constexpr int brzegoweWeWszystkichUkladach = 100;
inline constexpr int dwaCzystePodwojneChow = 101;
inline constexpr int nagashiMangan = 102;
inline constexpr int premiaZaCzerwonaPiatke = 103;
inline constexpr int pinfu = 104;
inline constexpr int zajecieTypuPungIChow = 105;
// 106 is the top of the range PremiaONumerze accepts, and three decimal digits are enough for
// every number, which the caller's four-character to_chars buffer relies on.
inline constexpr int zajecieTypu2ChowIPara = 106;

// The elements as a set, bit n for element n (below 64).
constexpr std::uint64_t Zbior(std::initializer_list<int> numery) {
    // Starts empty, so an empty list gives 0, and a repeated number sets the same bit again
    // without changing the mask.
    std::uint64_t z = 0;
    // Each number n sets bit n. For example, Zbior({1, 3}) gives binary 1010, which is 10. Only
    // numbers 0 to 63 can be shifted into a 64-bit mask, so the elements 64 to 106 cannot be put
    // in such a set.
    for (const int n : numery) z |= std::uint64_t{1} << n;
    return z;
}

}  // namespace premia
