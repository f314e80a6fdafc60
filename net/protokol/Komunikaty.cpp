#include "protokol/Komunikaty.h"

#include <charconv>
#include <initializer_list>

#include "Funkcje.h"
#include "Gracz.h"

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
    const auto [ptr, ec] = std::from_chars(tekst.data(), koniec, wartosc);
    return !tekst.empty() && ec == std::errc() && ptr == koniec;
}

std::array<std::string, 8> WierszPokoju(const std::vector<std::string>& pola, std::string_view adres) {
    auto pole = [&](std::size_t i) { return i < pola.size() ? pola[i] : std::string(); };
    std::array<std::string, 8> w;
    w[0] = pole(1);
    w[1] = adres;
    w[2] = pole(2);
    w[3] = pole(3);
    w[4] = pole(4) == "0" ? "∞" : pole(4);
    w[5] = pole(5);
    w[6] = pole(6);
    w[7].assign(1, pole(7) == "1" ? '1' : '0');
    return w;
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
    std::string linia = Tekst({std::to_string(nrKlienta - 1), ";", polecenie, ";", std::to_string(gracz)});
    if (!argument.empty()) linia += Tekst({";", argument});
    return linia;
}

std::string TekstMyKlientNumberIs(int nrKlienta) {
    return Tekst({komunikat::MY_KLIENT_NUMBER_IS, ";", std::to_string(nrKlienta - 1), ";"});
}

std::string TekstGamePlayerDate(int gracz, const KGracz& nowy, std::string_view staraNazwa) {
    return Tekst({komunikat::GAME_PLAYER_DATE, ";", std::to_string(gracz), ";", nowy.nazwa, ";", Tekst(nowy.typ), ";",
                  Tekst(nowy.poziom), ";", staraNazwa, "*"});
}

std::string OczyscNazwe(std::string_view nazwa) {
    std::string czysta;
    for (unsigned char c : nazwa) {
        if (c < 32 || c == 127 || c == ';' || c == '*' || c == ':') continue;
        czysta += static_cast<char>(c);
    }
    const std::size_t od = czysta.find_first_not_of(' ');
    czysta.erase(0, od == std::string::npos ? czysta.size() : od);
    while (!czysta.empty() && czysta.back() == ' ') czysta.pop_back();
    // at most 32 characters, a UTF-8 sequence never cut
    std::size_t znaki = 0, i = 0;
    for (; i < czysta.size(); ++i) {
        if ((static_cast<unsigned char>(czysta[i]) & 0xC0) != 0x80) {
            if (znaki == 32) break;
            ++znaki;
        }
    }
    czysta.resize(i);
    return czysta;
}
