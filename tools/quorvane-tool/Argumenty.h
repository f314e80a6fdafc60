#pragma once
// Command options as "--name value" pairs and bare switches, read in order.
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct KOpcja {
    std::string_view nazwa;
    std::string_view wartosc;  // empty for a switch
};

// Splits the arguments into options; the names in przelaczniki take no value. Gives "" or
// what is wrong.
inline std::string RozbierzOpcje(std::span<const std::string_view> argumenty,
                                 std::span<const std::string_view> przelaczniki, std::vector<KOpcja>& opcje) {
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        const std::string_view nazwa = argumenty[i];
        if (!nazwa.starts_with("--")) return "unexpected argument '" + std::string(nazwa) + "'";
        bool czyPrzelacznik = false;
        for (const auto p : przelaczniki) czyPrzelacznik = czyPrzelacznik || p == nazwa;
        if (czyPrzelacznik) {
            opcje.push_back({nazwa, {}});
            continue;
        }
        if (i + 1 >= argumenty.size()) return "option " + std::string(nazwa) + " needs a value";
        opcje.push_back({nazwa, argumenty[++i]});
    }
    return "";
}
