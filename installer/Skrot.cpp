#include "installer/Skrot.h"

#include "installer/BladInstalacji.h"
#include "installer/PlikiAtomowe.h"

namespace {

// The string escapes of a Desktop Entry value.
std::string Wartosc(std::string_view tekst) {
    std::string wynik;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char znak = tekst[i];
        switch (znak) {
            case '\\': wynik += "\\\\"; break;
            case '\n': wynik += "\\n"; break;
            case '\r': wynik += "\\r"; break;
            case '\t': wynik += "\\t"; break;
            // a leading blank would be dropped by readers
            case ' ': wynik += i == 0 ? "\\s" : " "; break;
            default: wynik += znak;
        }
    }
    return wynik;
}

// One argument of Exec: in double quotes, with ", `, $ and \ escaped inside them, and "%"
// doubled so it is not taken for a field code.
std::string ArgumentExec(std::string_view argument) {
    std::string wynik = "\"";
    for (const char znak : argument) {
        if (znak == '"' || znak == '`' || znak == '$' || znak == '\\') wynik += '\\';
        if (znak == '%') wynik += '%';
        wynik += znak;
    }
    return wynik + "\"";
}

}  // namespace

std::string TrescSkrotu(std::string_view nazwa, std::string_view program, std::string_view roboczy,
                        std::string_view ikona) {
    const std::string wierszIkony = ikona.empty() ? std::string() : "Icon=" + Wartosc(ikona) + "\n";
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" +
           Wartosc(nazwa) +
           "\n"
           "Exec=" +
           Wartosc(ArgumentExec(program)) +
           "\n"
           "Path=" +
           Wartosc(roboczy) +
           "\n"
           "Terminal=false\n" +
           wierszIkony + "Categories=Game;BoardGame;\n";
}

bool UtworzSkrot(const std::string& nazwa, const std::string& program, const std::string& plikSkrotu,
                 const std::string& roboczy, mode_t tryb, const std::string& ikona) {
    try {
        ZapiszPlik(plikSkrotu, TrescSkrotu(nazwa, program, roboczy, ikona), tryb);
        return true;
    } catch (const BladInstalacji&) {
        return false;
    }
}
