#pragma once
// The replies of the maker's web services as the game reads them: the news list and the
// version reply. Plain C++ with no Qt, so the readers can be fuzzed on their own. A reply
// comes from the network and is trusted in nothing: whatever does not have the expected
// form is refused here, where it enters.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A reply body as the game takes it: split into lines (CR LF, LF or CR), joined again
// with CR LF, and trimmed.
std::string TekstOdpowiedzi(std::string_view tresc);

// A whole number in decimal, optionally signed, with nothing else around it; nothing when
// the text is not one or it does not fit an int.
std::optional<int> LiczbaCalkowita(std::string_view tekst);

// What the news list says: the message's number, whether it opens by itself, and the page's
// size (0 x 0 when the reply does not give a usable one).
struct KOdpowiedzKomunikatow {
    int nr = 0;
    bool pokaz = false;
    int szerokosc = 0;
    int wysokosc = 0;
};

// The news list: everything up to and including the first "^#^" is cut away, the rest is
// split at "^"; item 1 is "<name>=<number>", item 2 "<name>=<1 to show>", items 3 and 4
// the width and height (each item split at "=", its second part read). Nothing when there are fewer than three items or items 1 and 2 are
// not of that form; a width or height that is not a positive number gives no size.
std::optional<KOdpowiedzKomunikatow> CzytajOdpowiedzKomunikatow(std::string_view tekst);

// The version reply: "name=value" items separated by "&" (or line breaks). Names are
// matched without regard to case, the first match wins; a value is everything after the
// first "=", untrimmed.
class KOdpowiedzWersji {
public:
    explicit KOdpowiedzWersji(std::string_view tekst);
    // Empty when the name is missing.
    std::string Wartosc(std::string_view nazwa) const;

private:
    std::vector<std::pair<std::string, std::string>> pary_;
};

// Whether the offered version (dotted numbers, a run of dots being one separator) is newer
// than the program's: the offered fields are compared with the program's at the same
// places, positions the program lacks are skipped, the first difference decides. An empty
// offer, or one with a field that is not a number where it is compared, is never newer.
bool CzyNowszaWersja(std::string_view oferowana, std::string_view programu);

// The archive size of the reply's "rozmiar" in blocks of 1024 bytes; 10000 when it is
// empty, not a number or not positive (a bar of that many blocks).
int RozmiarWBlokach(std::string_view rozmiar);

// Whether a version is four whole numbers joined by single dots ("1.0.3.0"), surrounding
// blanks ignored: the only form an update may be offered in.
bool CzyWersjaCzteroczesciowa(std::string_view wersja);

// The largest update archive the game downloads, whatever a reply says: well above a
// release, so that no reply can make it fill the disk.
inline constexpr std::uint64_t limitArchiwumAktualizacji = 256ull * 1024 * 1024;

// Hexadecimal digits (either case), surrounding blanks ignored, exactly N bytes' worth.
template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> BajtyZSzesnastkowych(std::string_view tekst);
extern template std::optional<std::array<std::uint8_t, 32>> BajtyZSzesnastkowych<32>(std::string_view);
extern template std::optional<std::array<std::uint8_t, 64>> BajtyZSzesnastkowych<64>(std::string_view);

// What the release key signs for one update, the reply's "wydanie":
// "<version>;<size in bytes>;<SHA-256 of the archive, 64 hexadecimal digits>". It binds
// the offered version to one archive of one size, so an answer to the version query cannot
// pass an older signed archive off as a newer version, nor make the game download more.
struct KWydanie {
    std::string wersja;
    std::uint64_t bajty = 0;
    std::array<std::uint8_t, 32> sha256{};
};

// Nothing unless the text has exactly that form, with a four-part version and a size from 1
// to limitArchiwumAktualizacji.
std::optional<KWydanie> CzytajWydanie(std::string_view tekst);
