/*
 * Builds and parses the protocol's text messages. A read is split into pieces at "*" and fields at
 * ";", and numbers must be read whole. An UPDATE_ROOM is checked field by field into a KPokoj, and
 * each outgoing message is joined from its name and fields. Names from peers go through
 * OczyscNazwe before they are stored or sent. No function here keeps state between calls.
 */
#include "net/protokol/Komunikaty.h"

#include <charconv>
#include <initializer_list>

#include "common/Funkcje.h"
#include "engine/Gracz.h"
#include "engine/Nazwy.h"

// Both ends are stripped, so "A*\r\nB" gives "A" and "B", and a read ending in "*" leaves an empty
// last piece.
std::vector<std::string> KawalkiOdczytu(std::string_view odczyt) {
    std::vector<std::string> kawalki = PodzielTekst(odczyt, '*');
    for (std::string& k : kawalki) {
        while (!k.empty() && (k.back() == '\r' || k.back() == '\n')) k.pop_back();
        std::size_t od = 0;
        while (od < k.size() && (k[od] == '\r' || k[od] == '\n')) ++od;
        k.erase(0, od);
    }
    return kawalki;
}

std::vector<std::string> PolaKawalka(std::string_view kawalek) { return PodzielTekst(kawalek, ';'); }

bool CzytajLiczbeKomunikatu(std::string_view tekst, int& wartosc) {
    const char* koniec = tekst.data() + tekst.size();
    // The number is accepted only if every character was used. "12x" fails because ptr stops at
    // "x", "+5" fails because from_chars takes no "+", and a value past int's range gives
    // result_out_of_range, which also fails.
    const auto [ptr, ec] = std::from_chars(tekst.data(), koniec, wartosc);
    return !tekst.empty() && ec == std::errc() && ptr == koniec;
}

namespace {

bool LiczbaWZakresie(std::string_view tekst, int od, int do_, int& wartosc) {
    return CzytajLiczbeKomunikatu(tekst, wartosc) && wartosc >= od && wartosc <= do_;
}

// "n/4": the people seated of the four seats.
bool CzytajLudzi(std::string_view tekst, int& ile) {
    // "3/4" leaves "3", which is in 0..4. "5/4" is out of range, and "/4" leaves an empty text,
    // which does not read as a number.
    return tekst.ends_with("/4") && LiczbaWZakresie(tekst.substr(0, tekst.size() - 2), 0, 4, ile);
}

}  // namespace

std::optional<KPokoj> CzytajPokoj(const std::vector<std::string>& pola) {
    // A missing field reads as "", so a short message fails the name or number checks instead of
    // indexing past the end. Missing fields 7 and 8 mean no password and an empty hash.
    auto pole = [&](std::size_t i) { return i < pola.size() ? pola[i] : std::string(); };
    KPokoj p;
    p.nazwa = OczyscNazwe(pole(1));
    p.reguly = pole(2);
    if (p.nazwa.empty() || !TypMahjongaZTekstu(p.reguly)) return std::nullopt;
    if (!LiczbaWZakresie(pole(3), 1, 4, p.ilePartii) || !LiczbaWZakresie(pole(4), 0, 3600, p.czasRuchu) ||
        !CzytajLudzi(pole(5), p.ileLudzi) || !LiczbaWZakresie(pole(6), 0, 1, p.rodzaj))
        return std::nullopt;
    // Only exactly "1" sets the flag.
    p.czyHaslo = pole(7) == "1";
    p.hashStolu = pole(8);
    return p;
}

namespace {

// A message's text: its name and fields joined by ";" (appended one by one, so that no
// temporary string is made per field).
std::string Tekst(std::initializer_list<std::string_view> czesci) {
    std::string t;
    for (std::string_view c : czesci) t += c;
    return t;
}

}  // namespace

std::string TekstUpdateRoom(const KPokoj& p) {
    return Tekst({komunikat::UPDATE_ROOM, ";", p.nazwa, ";", p.reguly, ";", std::to_string(p.ilePartii), ";",
                  std::to_string(p.czasRuchu), ";", std::to_string(p.ileLudzi), "/4;", std::to_string(p.rodzaj), ";",
                  p.czyHaslo ? "1" : "0", ";", p.hashStolu, ";"});
}

std::string WpisListyGraczy(const KGracz& g) {
    return g.typ == RodzajGracza::bot ? Tekst({"bot:", Tekst(g.poziom)}) : Tekst({Tekst(g.typ), ":", g.nazwa});
}

std::string TekstPlayersList(const std::array<std::string, 3>& wpisy) {
    return Tekst({komunikat::PLAYERS_LIST, ";", wpisy[0], ";", wpisy[1], ";", wpisy[2], ";"});
}

std::string TekstReadyToPlay(std::string_view nazwa, std::string_view odpowiedz) {
    return Tekst({komunikat::READY_TO_PLAY, ";", nazwa, ";", odpowiedz});
}

std::string TekstWyzwania(std::string_view wyzwanie) { return Tekst({komunikat::TABLE_CHALLENGE, ";", wyzwanie}); }

std::string TekstGotDataGame(int sekcja) { return Tekst({komunikat::GOT_DATA_GAME, std::to_string(sekcja)}); }

std::string TekstLetsPlay(int nrKlienta) { return Tekst({komunikat::LETS_PLAY, ";", std::to_string(nrKlienta)}); }

std::string TekstInGame(int nrKlienta) { return Tekst({komunikat::IN_GAME, ";", std::to_string(nrKlienta), ";"}); }

std::string LiniaRuchuKlienta(int nrKlienta, std::string_view polecenie, int gracz, std::string_view argument) {
    // The line carries the client number minus one. Client 2 moving for seat 3 with no argument
    // gives "1;" command ";3".
    std::string linia = Tekst({std::to_string(nrKlienta - 1), ";", polecenie, ";", std::to_string(gracz)});
    if (!argument.empty()) linia += Tekst({";", argument});
    return linia;
}

std::string TekstMyKlientNumberIs(int nrKlienta) {
    return Tekst({komunikat::MY_KLIENT_NUMBER_IS, ";", std::to_string(nrKlienta - 1), ";"});
}

std::string TekstGamePlayerDate(int gracz, const KGracz& nowy, std::string_view staraNazwa) {
    // Unlike the other texts, this one already ends in its "*".
    return Tekst({komunikat::GAME_PLAYER_DATE, ";", std::to_string(gracz), ";", nowy.nazwa, ";", Tekst(nowy.typ), ";",
                  Tekst(nowy.poziom), ";", staraNazwa, "*"});
}

namespace {

// The bidirectional controls (U+061C, U+200E, U+200F, U+202A..U+202E, U+2066..U+2069) that
// begin at i of a UTF-8 text: their length in bytes, else 0. A name that carried them would
// turn the text around it in every list it is shown in.
std::size_t DlugoscZnakuKierunku(std::string_view t, std::size_t i) {
    // Past the end b gives 0, so a sequence cut short at the end of the text never matches and is
    // left to the byte checks.
    const auto b = [&](std::size_t k) { return i + k < t.size() ? static_cast<unsigned char>(t[i + k]) : 0u; };
    if (b(0) == 0xD8 && b(1) == 0x9C) return 2;
    if (b(0) != 0xE2) return 0;
    if (b(1) == 0x80 && (b(2) == 0x8E || b(2) == 0x8F || (b(2) >= 0xAA && b(2) <= 0xAE))) return 3;
    if (b(1) == 0x81 && b(2) >= 0xA6 && b(2) <= 0xA9) return 3;
    return 0;
}

}  // namespace

std::string OczyscNazwe(std::string_view nazwa) {
    std::string czysta;
    for (std::size_t i = 0; i < nazwa.size(); ++i) {
        if (const std::size_t n = DlugoscZnakuKierunku(nazwa, i)) {
            // With the loop's own ++i, this skips all n bytes of the mark.
            i += n - 1;
            continue;
        }
        const auto c = static_cast<unsigned char>(nazwa[i]);
        // Bytes of 128 and above pass, so multi-byte UTF-8 characters stay whole; only ASCII
        // controls and the protocol's separators are dropped.
        if (c < 32 || c == 127 || c == ';' || c == '*' || c == ':') continue;
        czysta += static_cast<char>(c);
    }
    const std::size_t od = czysta.find_first_not_of(' ');
    // A name of only spaces gives npos, and everything is erased; the empty result is what
    // CzytajPokoj rejects.
    czysta.erase(0, od == std::string::npos ? czysta.size() : od);
    while (!czysta.empty() && czysta.back() == ' ') czysta.pop_back();
    // at most 32 characters, a UTF-8 sequence never cut
    std::size_t znaki = 0, i = 0;
    for (; i < czysta.size(); ++i) {
        if ((static_cast<unsigned char>(czysta[i]) & 0xC0) != 0x80) {
            // Only lead bytes are counted, and the loop stops at the 33rd. The cut therefore falls
            // before a sequence, never inside one: 40 ASCII letters resize to 32.
            if (znaki == 32) break;
            ++znaki;
        }
    }
    czysta.resize(i);
    return czysta;
}
