#pragma once
// The game data a host sends each client before play: nine sections (0 the game and the
// turn, 1 to 4 the seats, 5 to 8 the tiles' kinds, states, owners and melds), each one
// message "GAME_DATA;" section ";" key ":" value ";" ... . The fields are those a saved game
// holds, named by the network's keys ("cG", "wP0w3_4", "g2z17", "k143nU").
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"

inline constexpr int LICZBA_SEKCJI_DANYCH = 9;

// WyslijDaneGry's text of one section; a number above 8 gives the header alone.
std::string TekstDanychGry(const KRozgrywka& rozgrywka, const KUstawienia& ustawienia, int sekcja);

// The text value of key among a GAME_DATA message's fields: the first field whose part
// before ":" is the key; with exactly two parts its value ("-1" read as ""), else "".
std::string PobierzWartoscDanych(std::string_view klucz, const std::vector<std::string>& pola);
// Its integer value: -1 when absent or not of two parts; KBladDanych when not a number.
int PobierzLiczbeDanych(std::string_view klucz, const std::vector<std::string>& pola);

// The fields of one message looked up by key (the first of a key counts), as the two
// functions above read them, without a pass over the fields for every key.
class KPolaDanych {
public:
    explicit KPolaDanych(const std::vector<std::string>& pola);
    std::string Wartosc(std::string_view klucz) const;
    int Liczba(std::string_view klucz) const;

private:
    // the parts of each field split at ":", by its key
    std::unordered_map<std::string, std::vector<std::string>> czesci_;
};

// A client's reception of the game data. Sections go into a copy of the record, every
// value checked against what the game can hold as it is read; the copy replaces the live
// record and settings only when all nine sections have come and the whole passes the
// record's checks. Anything wrong throws KBladDanych and leaves the live game as it was.
class KOdbiorDanychGry {
public:
    // Applies one section read from pola (the message's fields); true when this made the
    // data whole and it replaced the live game.
    bool Przyjmij(KRozgrywka& rozgrywka, KUstawienia& ustawienia, int sekcja, const std::vector<std::string>& pola);
    // True once the nine sections of the current transfer have replaced the live game.
    bool CzyKompletne() const { return czyKompletne_; }
    void Wyczysc();

private:
    std::optional<KRozgrywka> rozgrywka_;
    std::optional<KUstawienia> ustawienia_;
    unsigned odebrane_ = 0;  // bit s: section s applied to the copy
    bool czyKompletne_ = false;
};

// Section s read into the record r and settings u with every value range-checked
// (KBladDanych otherwise); what KOdbiorDanychGry applies to its copy.
void CzytajSekcjeDanych(KRozgrywka& r, KUstawienia& u, int sekcja, const KPolaDanych& pola);

// The check of a record whole, once every section has come: "" when sound, else the first
// bad field.
std::string SprawdzDaneGry(const KRozgrywka& r, const KUstawienia& u);
