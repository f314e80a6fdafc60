// quorvane-tool score: a finished hand scored as play scores it. A won hand is set up on
// the winner's seat, analysed, declared and scored; a drawn hand is scored with nobody
// winning. Prints the declared hand, the elements reached, the points, the fu and the
// payment matrix, one row per wind: what that wind receives from E, S, W and N, then its
// total.
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "tools/quorvane-tool/Argumenty.h"
#include "tools/quorvane-tool/Flagi.h"
#include "engine/analysis/MozliweUklady.h"
#include "engine/Nazwy.h"
#include "tools/quorvane-tool/Polecenia.h"
#include "engine/scoring/Punktacja.h"
#include "tools/quorvane-tool/Stol.h"
#include "engine/play/SytuacjeWygranej.h"

namespace {

// A won hand as the arguments describe it.
struct KOpisWygranej {
    // Stays -1 until --seat-wind is read.
    int zwyciezca = -1;
    std::vector<KRodzaj> wolne;
    std::vector<KZadeklarowany> zadeklarowane;
    KRodzaj zDyskardu;  // the discard it is won on
    // -1 means no discarder was given.
    int odrzucajacy = -1;
    KRodzaj zMuru;  // the self-drawn winning tile
    // Without a value, the first winning hand the analysis lists is declared.
    std::optional<std::string> mahjong;
    std::vector<KRodzaj> premiowe;
    // Tiles that died before the win; they are marked as the next seat's and listed in r.martwe.
    std::vector<KRodzaj> martwe;
    // Names already checked while parsing; applied only after the win situation has been derived.
    std::vector<std::string_view> flagi;
};

void Wypisz(const KWynikPartii& w, std::ostream& out) {
    // The space appears only when a hand was declared, so a drawn hand prints "mahjong:".
    out << "mahjong:" << (w.mahjong.empty() ? "" : " ") << w.mahjong << '\n';
    out << "premie:";
    const char* odstep = " ";
    for (const auto& p : w.premie) {
        out << odstep << p;
        odstep = "|";
    }
    out << '\n';
    out << "punkty: " << w.punkty << '\n';
    out << "punktyBazowe: " << w.punktyBazowe << '\n';
    // wyniki is read as 4 rows of 5: row r is wind r, columns 0..3 what it gets from E, S, W and
    // N, column 4 its total. So S's total is wyniki[1*5+4], that is wyniki[9].
    for (int r = 0; r < 4; ++r) {
        out << strony[r] << ':';
        for (int c = 0; c < 5; ++c) out << (c == 0 ? " " : "|") << w.wyniki[r * 5 + c];
        out << '\n';
    }
}

// Sets up the win on the record and scores it; "" or what is wrong.
std::string Wygrana(KRozgrywka& r, const KUstawienia& ustawienia, const KOpisWygranej& o) {
    const int w = o.zwyciezca;
    // The hand is laid out first, so the bonus and dead tiles below come from what is left in the
    // wall.
    if (std::string blad = UlozReke(r, w, o.wolne, o.zadeklarowane); !blad.empty()) return blad;
    int nr = -1;
    KGracz& g = r.gracze[w];
    for (const KRodzaj k : o.premiowe) {
        // Stan::prem marks the tile as the winner's without a hand slot. Its number then goes into
        // the first bonus slot that holds -1.
        if (std::string blad = Daj(r, w, k, Stan::prem, nr); !blad.empty()) return blad;
        *std::find(g.premiowe.begin(), g.premiowe.end(), -1) = nr;
    }
    std::size_t ileMartwych = 0;
    // The seat after the winner, wrapping: W (2) gives N (3), and N (3) gives E (0).
    const int wlascicielMartwych = (w + 1) % LICZBA_GRACZY;
    for (const KRodzaj k : o.martwe) {
        if (std::string blad = Daj(r, wlascicielMartwych, k, Stan::mar, nr); !blad.empty()) return blad;
        // Filled from index 0 in argument order.
        r.martwe[ileMartwych++] = nr;
    }
    // Checked after the bonus and dead tiles; the winning tile still needs a free hand slot.
    if (g.reka.back() >= 0) return "no room for the winning tile: the hand holds 18 tiles";

    r.aktywnyGracz = w;
    if (!o.zMuru.empty()) {
        // The seat drew its winning tile and is to discard.
        if (std::string blad = Daj(r, w, o.zMuru, Stan::zakr, r.otrzymany); !blad.empty()) return blad;
        r.stan = StanRozgrywki::odrzucanie;
        r.czyWygranaZMuru = true;
        // -1: no discard is offered; the full hand is analysed in the discard state.
        ZnajdzMozliweUklady(r, ustawienia, w, -1, false, nullptr);
    } else {
        // The seat bids on the discard, then takes it into its hand.
        if (std::string blad = Daj(r, o.odrzucajacy, o.zDyskardu, Stan::odrz, r.odrzucony); !blad.empty()) return blad;
        r.graczOdrzucajacy = o.odrzucajacy;
        r.stan = StanRozgrywki::licytacja;
        // The analysis runs while the tile is still a discard, as during bidding. Only then does
        // the tile join the hand, marked as the winner's concealed tile.
        ZnajdzMozliweUklady(r, ustawienia, w, r.odrzucony, false, nullptr);
        g.DodajKamienReka(r.odrzucony);
        r.kamienie[r.odrzucony].stan = Stan::zakr;
        r.kamienie[r.odrzucony].gracz = w;
    }
    if (g.mozliweMahjongi.empty()) return "these tiles make no winning hand";
    // A person declares the first winning hand; --mahjong picks another of the list.
    const std::string mahjong = o.mahjong.value_or(g.mozliweMahjongi.front());
    // The --mahjong text must match a listed entry exactly.
    const bool czyNaLiscie =
        std::find(g.mozliweMahjongi.begin(), g.mozliweMahjongi.end(), mahjong) != g.mozliweMahjongi.end();
    // PokazZakrytyUklad must also accept the text. On either failure, every winning hand the
    // analysis found is listed in the message.
    if (!czyNaLiscie || !g.PokazZakrytyUklad(r.kamienie, mahjong, false, false)) {
        std::string blad = "--mahjong: not a winning hand of these tiles, which make:";
        for (const auto& m : g.mozliweMahjongi) blad += "\n  " + m;
        return blad;
    }
    // The order of these steps matters: the hand is arranged and declared, and the state is set to
    // mahjong before the situation is derived from the record. The --flag names come after that,
    // so they can only add flags to it; scoring runs last.
    g.UstawRekeKorzystnie(r.kamienie);
    g.mahjong = mahjong;
    r.stan = StanRozgrywki::mahjong;
    UstawSytuacjeWygranej(r, ustawienia);
    // The return value is ignored because each name was checked while parsing.
    for (const auto f : o.flagi) UstawFlage(r, f);
    PoliczMahjonga(r, ustawienia);
    return "";
}

}  // namespace

// Parses the options, then scores a drawn hand with nobody winning, or sets up and scores a won
// hand through Wygrana, and prints the result of the current hand number.
int PolecenieScore(std::span<const std::string_view> argumenty, std::ostream& out, std::ostream& err) {
    const auto zle = [&err](const std::string& powod) {
        err << "quorvane-tool score: " << powod << '\n';
        return kodZlychArgumentow;
    };
    constexpr std::array<std::string_view, 1> przelaczniki{"--drawn-hand"};
    std::vector<KOpcja> opcje;
    if (std::string blad = RozbierzOpcje(argumenty, przelaczniki, opcje); !blad.empty()) return zle(blad);

    KUstawienia ustawienia;
    KRozgrywka r = NowyStol();
    KOpisWygranej o;
    bool czyZasady = false;
    bool czyGulasz = false;
    bool czyReka = false;
    int opcjiWygranej = 0;  // options that only a won hand takes
    for (const KOpcja& op : opcje) {
        std::string blad;
        int wiatr = -1;
        // Every option except these four, unknown ones included, counts; the bool adds 0 or 1.
        const bool czyOpcjaWygranej =
            op.nazwa != "--rules" && op.nazwa != "--drawn-hand" && op.nazwa != "--round" && op.nazwa != "--riichi";
        opcjiWygranej += czyOpcjaWygranej;
        if (op.nazwa == "--rules") {
            const std::optional<TypMahjonga> typ = TypMahjongaZTekstu(op.wartosc);
            if (!typ)
                blad = "unknown rule set '" + std::string(op.wartosc) + "'";
            else
                ustawienia.setTypMahjonga = *typ;
            czyZasady = true;
        } else if (op.nazwa == "--drawn-hand") {
            czyGulasz = true;
        } else if (op.nazwa == "--round") {
            int n = -1;
            // The whole text must be a number from 0 to LICZBA_PARTII-1; "2x" fails because koniec
            // stops before the x.
            const auto [koniec, ec] = std::from_chars(op.wartosc.data(), op.wartosc.data() + op.wartosc.size(), n);
            if (ec != std::errc{} || koniec != op.wartosc.data() + op.wartosc.size() || n < 0 || n >= LICZBA_PARTII)
                blad = "--round takes a hand number 0 to 3";
            else
                r.nrPartii = n;
        } else if (op.nazwa == "--riichi") {
            blad = CzytajWiatr(op.wartosc, wiatr);
            // Marked on the record at once; several winds may each be given.
            if (blad.empty()) r.gracze[wiatr].riichi = true;
        } else if (op.nazwa == "--seat-wind") {
            blad = CzytajWiatr(op.wartosc, o.zwyciezca);
        } else if (op.nazwa == "--hand") {
            // czyReka is set even when reading fails, but that case returns below.
            if (czyReka)
                blad = "--hand given twice";
            else
                blad = CzytajRodzaje(op.wartosc, false, o.wolne);
            czyReka = true;
        } else if (op.nazwa == "--declared") {
            blad = CzytajZadeklarowany(op.wartosc, o.zadeklarowane.emplace_back());
        } else if (op.nazwa == "--discard") {
            blad = CzytajRodzaj(op.wartosc, o.zDyskardu);
        } else if (op.nazwa == "--discarder") {
            blad = CzytajWiatr(op.wartosc, o.odrzucajacy);
        } else if (op.nazwa == "--self-drawn") {
            blad = CzytajRodzaj(op.wartosc, o.zMuru);
        } else if (op.nazwa == "--mahjong") {
            o.mahjong = std::string(op.wartosc);
        } else if (op.nazwa == "--bonus") {
            blad = CzytajRodzaje(op.wartosc, true, o.premiowe);
        } else if (op.nazwa == "--dead") {
            blad = CzytajRodzaje(op.wartosc, false, o.martwe);
        } else if (op.nazwa == "--flag") {
            KSytuacjaWygranej proba;
            // Checked on a scratch record; the name itself is kept and applied later, in Wygrana.
            if (!UstawFlage(proba, op.wartosc)) blad = "unknown flag '" + std::string(op.wartosc) + "'";
            o.flagi.push_back(op.wartosc);
        } else {
            blad = "unknown option '" + std::string(op.nazwa) + "'";
        }
        if (!blad.empty()) return zle(blad);
    }
    if (!czyZasady) return zle("--rules is required");

    if (czyGulasz) {
        if (opcjiWygranej > 0) return zle("a drawn hand takes only --rules, --round and --riichi");
        r.stan = StanRozgrywki::gulasz;
        PoliczGulasz(r);
    } else {
        if (o.zwyciezca < 0 || !czyReka) return zle("a won hand needs --seat-wind and --hand (or give --drawn-hand)");
        // Either --discard or --discarder makes this a discard win.
        const bool zDyskardu = !o.zDyskardu.empty() || o.odrzucajacy >= 0;
        // Exactly one way of winning is required: both given gives true == true, and neither gives
        // false == false, and each case is refused.
        if (zDyskardu == !o.zMuru.empty())
            return zle("give either --self-drawn KIND or --discard KIND with --discarder WIND");
        if (zDyskardu && (o.zDyskardu.empty() || o.odrzucajacy < 0))
            return zle("--discard and --discarder go together");
        // A self-drawn win leaves odrzucajacy at -1, which never equals a valid winner.
        if (o.odrzucajacy == o.zwyciezca) return zle("the winner cannot win on its own discard");
        if (std::string blad = Wygrana(r, ustawienia, o); !blad.empty()) return zle(blad);
    }
    // The same row is printed for drawn and won hands, chosen by --round (0 by default).
    Wypisz(r.wynikiPartii[r.nrPartii], out);
    return 0;
}
