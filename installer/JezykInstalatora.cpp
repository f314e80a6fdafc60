/*
 * Turns the language file's values into texts for the screen and into names that are usable as
 * files and folders. Tekst reads through Surowy, which cuts the value of section "PL", and then
 * replaces the line-break tags. FolderZJezyka cleans each "/"-separated part with
 * NazwaPlikuZJezyka.
 */
#include "installer/JezykInstalatora.h"

namespace {

// ASCII only: every byte outside 'A'..'Z', including the bytes of UTF-8 characters, passes
// unchanged.
char Mala(char z) { return z >= 'A' && z <= 'Z' ? static_cast<char>(z + 32) : z; }

bool ZnakSterujacy(char z) { return static_cast<unsigned char>(z) < 0x20 || z == 0x7f; }

}  // namespace

std::string ZamienZnacznikiBR(std::string_view tekst) {
    constexpr std::string_view znacznik = "<br>";
    std::string wynik;
    wynik.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size();) {
        bool pasuje = i + znacznik.size() <= tekst.size();
        // The text is lowered byte by byte and compared with the lower-case tag, so "<Br>" matches
        // too; "a<BR>b" becomes "a", CR LF, "b".
        for (std::size_t j = 0; pasuje && j < znacznik.size(); ++j) pasuje = Mala(tekst[i + j]) == znacznik[j];
        if (pasuje) {
            wynik += "\r\n";
            i += znacznik.size();
        } else {
            wynik += tekst[i++];
        }
    }
    return wynik;
}

JezykInstalatora::JezykInstalatora(const std::filesystem::path& plik) : plik_(plik) {}

std::string JezykInstalatora::Surowy(std::string_view klucz) const {
    std::string wartosc = plik_.ReadString("PL", klucz);
    if (wartosc.size() > NajdluzszaWartoscJezyka) wartosc.resize(NajdluzszaWartoscJezyka);
    return wartosc;
}

std::string JezykInstalatora::Tekst(std::string_view klucz) const { return ZamienZnacznikiBR(Surowy(klucz)); }

std::string NazwaPlikuZJezyka(std::string_view nazwa) {
    std::string wynik;
    for (const char z : nazwa)
        if (z != '/' && !ZnakSterujacy(z)) wynik += z;
    // This check runs after the removal, so "./." loses its "/", becomes "..", and also gives
    // empty text.
    return wynik == "." || wynik == ".." ? std::string() : wynik;
}

std::string FolderZJezyka(std::string_view nazwa) {
    std::string wynik;
    std::size_t od = 0;
    // "<=" lets the part after the last "/", or the whole text when it has none, be cleaned too;
    // "Gry//./Sub" gives "Gry/Sub".
    while (od <= nazwa.size()) {
        std::size_t do_ = nazwa.find('/', od);
        if (do_ == std::string_view::npos) do_ = nazwa.size();
        const std::string czesc = NazwaPlikuZJezyka(nazwa.substr(od, do_ - od));
        if (!czesc.empty()) wynik += (wynik.empty() ? "" : "/") + czesc;
        od = do_ + 1;
    }
    return wynik;
}
