// The readers of the services' replies, case by case.
#include <gtest/gtest.h>

#include "net/uslugi/OdpowiedziUslug.h"

namespace {

// One row per reply: czyJest says whether a result is expected, and the four numbers are checked
// only when it is.
struct PrzypadekKomunikatow {
    const char* odpowiedz;
    bool czyJest;
    int nr, pokaz, szerokosc, wysokosc;
};

// clang-format off
const PrzypadekKomunikatow przypadkiKomunikatow[] = {
    {"naglowek^#^x^nr=12^pokaz=1^w=640^h=480", true, 12, 1, 640, 480},
    {"naglowek^#^x^nr=12^pokaz=0^w=640^h=480", true, 12, 0, 640, 480},
    {"x^nr=7^pokaz=1^w=300^h=200", true, 7, 1, 300, 200},   // no "^#^": the whole text
    {"a^#^x^nr=3^pokaz=1", true, 3, 1, 0, 0},               // three items: no size
    {"a^#^x^nr=3^pokaz=1^w=640", true, 3, 1, 0, 0},         // four items: no size
    {"a^#^x^nr=3^pokaz=2^w=640^h=480", true, 3, 0, 640, 480}, // only "1" shows
    {"a^#^b^#^x^nr=4^pokaz=1", false, 0, 0, 0, 0},          // cut at the first "^#^" only
    {"^#^x^nr=5^pokaz=1^w=abc^h=480", true, 5, 1, 0, 0},    // a size that is no number
    {"^#^x^nr=5^pokaz=1^w=-10^h=480", true, 5, 1, 0, 0},
    {"^#^x^nr=-2^pokaz=1", true, -2, 1, 0, 0},
    {"^#^x^nr=12", false, 0, 0, 0, 0},                      // fewer than three items
    {"", false, 0, 0, 0, 0},
    {"^#^", false, 0, 0, 0, 0},
    {"^#^x^nr12^pokaz=1", false, 0, 0, 0, 0},               // an item without "="
    {"^#^x^nr=12^pokaz1", false, 0, 0, 0, 0},
    {"^#^x^nr=abc^pokaz=1", false, 0, 0, 0, 0},              // a number that is none
    {"^#^x^nr=99999999999^pokaz=1", false, 0, 0, 0, 0},      // too large for a number
    {"^#^x^nr= 12^pokaz=1", false, 0, 0, 0, 0},
    {"^#^x^nr=1=2^pokaz=1=0", true, 1, 1, 0, 0},            // the second part of each split
    {"^#^x^\"nr=8^a\"^pokaz=1^q", false, 0, 0, 0, 0},        // quotes group: item 1 has a "^"
};
// clang-format on

}  // namespace

// For the first row the text after "^#^" splits at "^" into x, nr=12, pokaz=1, w=640, h=480,
// giving message 12, shown, 640 by 480; every row's expected values are checked against that
// reading.
TEST(OdpowiedzKomunikatow, Przypadki) {
    for (const auto& p : przypadkiKomunikatow) {
        const auto wynik = CzytajOdpowiedzKomunikatow(p.odpowiedz);
        // ASSERT rather than EXPECT: a wrong presence stops the whole loop, so later rows go
        // unchecked until it passes.
        ASSERT_EQ(wynik.has_value(), p.czyJest) << p.odpowiedz;
        if (!wynik) continue;
        EXPECT_EQ(wynik->nr, p.nr) << p.odpowiedz;
        // The table keeps pokaz as an int of 0 or 1; the reader's flag is compared with p.pokaz !=
        // 0, so the pokaz=2 row expects false.
        EXPECT_EQ(wynik->pokaz, p.pokaz != 0) << p.odpowiedz;
        EXPECT_EQ(wynik->szerokosc, p.szerokosc) << p.odpowiedz;
        EXPECT_EQ(wynik->wysokosc, p.wysokosc) << p.odpowiedz;
    }
}

TEST(OdpowiedzKomunikatow, TekstOdpowiedziLaczyLinieIPrzycina) {
    // Trims outer blanks, joins lines with \r\n whatever break they used (\n, \r\n or a lone \r)
    // and drops trailing empty lines; "^#^" passes through untouched.
    EXPECT_EQ(TekstOdpowiedzi("  a\nb\r\nc\rd \n\n"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(TekstOdpowiedzi("\r\n \t"), "");
    EXPECT_EQ(TekstOdpowiedzi("x^#^y"), "x^#^y");
}

TEST(Wersja, PorownanieZWersjaProgramu) {
    const struct {
        const char* oferowana;
        bool nowsza;
    } przypadki[] = {
        {"1.0.3.0", true},  {"1.0.2.0", false},  {"1.0.1.9", false},     {"2.0", true},        {"1.0", false},
        {"", false},        {"  ", false},       {"1..0.3", true},       {"1.0.2.0.7", false}, {"1.x", false},
        {"2.x", true},      {" 1.0.3.0 ", true}, {".1.0.3", true},       {"1.0.2.1", true},    {"0.9.9.9", false},
        {"1.0.10.0", true}, {"1.-1", false},     {"99999999999", false}, {"x", false},         {"1.0.2.0x", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(CzyNowszaWersja(p.oferowana, "1.0.2.0"), p.nowsza) << '"' << p.oferowana << '"';
}

TEST(Wersja, OdpowiedzSerwisu) {
    // Pairs split on "&" (and, by the check below, on line breaks), keys match in any case, the
    // first key wins, a value is cut only at its first "=" so "ab=" survives, and a missing key
    // gives an empty string.
    const KOdpowiedzWersji odpowiedz("wersja=1.0.3.0&ADRES_URL= http://h/a.zip?x=1 &rozmiar=12&wersja=9&podpis=ab=");
    EXPECT_EQ(odpowiedz.Wartosc("wersja"), "1.0.3.0");                  // the first one counts
    EXPECT_EQ(odpowiedz.Wartosc("adres_url"), " http://h/a.zip?x=1 ");  // any case, untrimmed
    EXPECT_EQ(odpowiedz.Wartosc("rozmiar"), "12");
    EXPECT_EQ(odpowiedz.Wartosc("podpis"), "ab=");
    EXPECT_EQ(odpowiedz.Wartosc("brak"), "");
    EXPECT_EQ(KOdpowiedzWersji("a=1\r\nb=2\nwersja=3").Wartosc("wersja"), "3");
    // A piece without "=" is no pair, so "wersja" alone yields an empty value.
    EXPECT_EQ(KOdpowiedzWersji("&&=&wersja").Wartosc("wersja"), "");
}

TEST(Wersja, RozmiarWBlokach) {
    // Blanks around the number are allowed; anything that is not a positive integer falls back to
    // 10000.
    EXPECT_EQ(RozmiarWBlokach("120"), 120);
    EXPECT_EQ(RozmiarWBlokach(" 120 "), 120);
    EXPECT_EQ(RozmiarWBlokach(""), 10000);
    EXPECT_EQ(RozmiarWBlokach("abc"), 10000);
    EXPECT_EQ(RozmiarWBlokach("0"), 10000);
    EXPECT_EQ(RozmiarWBlokach("-5"), 10000);
}

TEST(Wersja, TylkoCzteryLiczbySaWersjaOferty) {
    const struct {
        const char* wersja;
        bool cztery;
    } przypadki[] = {
        {"1.0.3.0", true},   {" 1.0.3.0 ", true},    {"10.20.30.40", true},
        {"2.0", false},      {"1.0.3.0.7", false},   {"1..0.3", false},
        {"1.0.3.", false},   {".1.0.3", false},      {"1.0.3.x", false},
        {"1.0.-3.0", false}, {"1.0.+3.0", false},    {"1.0.3.0 <b>", false},
        {"1.0. 3.0", false}, {"\"1\".0.3.0", false}, {"1.0.3.99999999999", false},
        {"", false},
    };
    // True only for exactly four dot-separated runs of digits, outer blanks allowed; signs, inner
    // blanks, empty parts, trailing text or a part too large all fail.
    for (const auto& p : przypadki) EXPECT_EQ(CzyWersjaCzteroczesciowa(p.wersja), p.cztery) << '"' << p.wersja << '"';
}

TEST(Wersja, WydanieWiazeWersjeRozmiarISkrot) {
    const std::string skrot = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    // The line is version;bytes;digest: outer blanks and the trailing \r\n are trimmed, and the 64
    // hex digits become the 32 bytes of sha256.
    const auto wydanie = CzytajWydanie(" 1.0.3.0;12345;" + skrot + "\r\n");
    ASSERT_TRUE(wydanie);
    EXPECT_EQ(wydanie->wersja, "1.0.3.0");
    EXPECT_EQ(wydanie->bajty, 12345u);
    EXPECT_EQ(wydanie->sha256, *BajtyZSzesnastkowych<32>(skrot));
    const std::string limit = std::to_string(limitArchiwumAktualizacji);
    const std::string ponadLimit = std::to_string(limitArchiwumAktualizacji + 1);
    // The limit itself is accepted and one byte more is not, so limitArchiwumAktualizacji is an
    // inclusive bound.
    EXPECT_TRUE(CzytajWydanie("1.0.3.0;" + limit + ";" + skrot));
    for (const std::string& zle : {
             "1.0.3;12345;" + skrot,                 // not four numbers
             std::string("1.0.3.0;12345"),           // no digest
             "1.0.3.0;12345;" + skrot + ";x",        // too much
             "1.0.3.0;0;" + skrot,                   // empty archive
             "1.0.3.0;-5;" + skrot,                  // negative
             "1.0.3.0;+5;" + skrot,                  // a sign
             "1.0.3.0;" + ponadLimit + ";" + skrot,  // over the program's own limit
             "1.0.3.0;99999999999999999999999;" + skrot,
             "1.0.3.0;12345;" + skrot.substr(2),    // short digest
             "1.0.3.0;12345;zz" + skrot.substr(2),  // not hexadecimal
             "1.0.3.0 ;12345;" + skrot,             // blanks inside
             "1.0.3.0;12345; " + skrot,
             std::string(),
         })
        EXPECT_FALSE(CzytajWydanie(zle)) << zle;
}
