// quorvane-tool analyse: the hand analysis of one seat, its six lists one line each as
// "name: entry|entry|...", in the order the analysis builds them.
#include <array>
#include <string>
#include <utility>

#include "tools/quorvane-tool/Argumenty.h"
#include "engine/analysis/MozliweUklady.h"
#include "engine/Nazwy.h"
#include "tools/quorvane-tool/Polecenia.h"
#include "tools/quorvane-tool/Stol.h"

namespace {

// Pairs each printed list name with the KGracz member that holds it. The output loop walks this
// array, so the lines come out in this order, and a new list needs an entry here and a larger
// count.
constexpr std::array<std::pair<std::string_view, std::vector<std::string> KGracz::*>, 6> listy{{
    {"mozliweUklady", &KGracz::mozliweUklady},
    {"mozliwePary", &KGracz::mozliwePary},
    {"mozliweChowy", &KGracz::mozliweChowy},
    {"mozliwePungi", &KGracz::mozliwePungi},
    {"mozliweKongi", &KGracz::mozliweKongi},
    {"mozliweMahjongi", &KGracz::mozliweMahjongi},
}};

constexpr int ANALIZOWANY = 0;  // the analysed seat, East
constexpr int ODRZUCAJACY = 3;  // the seat before it, whose discard is on offer

}  // namespace

// Reads the options, lays out the analysed seat's hand on a fresh table, optionally places a
// discard from the seat before it, runs the analysis and prints the lists. Returns 0, or
// kodZlychArgumentow after writing the reason to err.
int PolecenieAnalyse(std::span<const std::string_view> argumenty, std::ostream& out, std::ostream& err) {
    const auto zle = [&err](const std::string& powod) {
        err << "quorvane-tool analyse: " << powod << '\n';
        return kodZlychArgumentow;
    };
    // Only --chow is a bare switch; every other option takes the next argument as its value.
    constexpr std::array<std::string_view, 1> przelaczniki{"--chow"};
    std::vector<KOpcja> opcje;
    if (std::string blad = RozbierzOpcje(argumenty, przelaczniki, opcje); !blad.empty()) return zle(blad);

    KUstawienia ustawienia;
    bool czyZasady = false;
    bool czyChow = false;
    std::vector<KRodzaj> wolne;
    std::vector<KZadeklarowany> zadeklarowane;
    KRodzaj odrzucony;
    for (const KOpcja& o : opcje) {
        std::string blad;
        if (o.nazwa == "--rules") {
            const std::optional<TypMahjonga> typ = TypMahjongaZTekstu(o.wartosc);
            if (!typ)
                blad = "unknown rule set '" + std::string(o.wartosc) + "'";
            else
                ustawienia.setTypMahjonga = *typ;
            // Set even for an unknown name, but that case has already stored an error and returns
            // below.
            czyZasady = true;
        } else if (o.nazwa == "--hand") {
            // A successful first --hand always leaves wolne non-empty, because CzytajRodzaje
            // refuses an empty list; so a second --hand is caught here.
            if (!wolne.empty())
                blad = "--hand given twice";
            else
                blad = CzytajRodzaje(o.wartosc, false, wolne);
        } else if (o.nazwa == "--declared") {
            // The entry is appended before it is read into; on failure the command returns, so a
            // half-read entry is never used.
            blad = CzytajZadeklarowany(o.wartosc, zadeklarowane.emplace_back());
        } else if (o.nazwa == "--discard") {
            // A later --discard replaces an earlier one.
            blad = CzytajRodzaj(o.wartosc, odrzucony);
        } else if (o.nazwa == "--chow") {
            czyChow = true;
        } else {
            blad = "unknown option '" + std::string(o.nazwa) + "'";
        }
        if (!blad.empty()) return zle(blad);
    }
    // Checked after the loop, so the options may come in any order.
    if (!czyZasady || wolne.empty()) return zle("--rules and --hand are required");

    KRozgrywka r = NowyStol();
    if (std::string blad = UlozReke(r, ANALIZOWANY, wolne, zadeklarowane); !blad.empty()) return zle(blad);
    // -1 tells the analysis that no discard is on offer.
    int nrOdrzuconego = -1;
    if (!odrzucony.empty()) {
        // A filled last hand slot means the hand has no free slot left for the discard to join.
        if (r.gracze[ANALIZOWANY].reka.back() >= 0) return zle("no room for the discard: the hand holds 18 tiles");
        // Stan::odrz marks the tile as seat 3's discard without putting it into any hand; its tile
        // number lands in nrOdrzuconego.
        if (std::string blad = Daj(r, ODRZUCAJACY, odrzucony, Stan::odrz, nrOdrzuconego); !blad.empty())
            return zle(blad);
        r.graczOdrzucajacy = ODRZUCAJACY;
        r.odrzucony = nrOdrzuconego;
    }
    r.aktywnyGracz = ANALIZOWANY;
    ZnajdzMozliweUklady(r, ustawienia, ANALIZOWANY, nrOdrzuconego, czyChow, nullptr);

    const KGracz& g = r.gracze[ANALIZOWANY];
    // Each line is the name and a colon, then the entries joined by '|', with one space after the
    // colon only when there is an entry; an empty list prints just "mozliwePary:".
    for (const auto& [nazwa, lista] : listy) {
        out << nazwa << ':';
        const char* odstep = " ";
        for (const auto& wpis : g.*lista) {
            out << odstep << wpis;
            odstep = "|";
        }
        out << '\n';
    }
    return 0;
}
