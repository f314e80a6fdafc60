#pragma once
// The scoring-element tests: one small function per catalogue element, registered under
// its number with the hands it runs for. A test returns how many times its element is
// reached (most reach once at most; some once per meld, suit, number, start or kind).
#include "AnalizaReki.h"

#include <array>
#include <cstdint>
#include <span>

enum class KZakresTestu { PiecUkladow, UkrytaReka, DowolnaReka };

struct KTestPremii {
    int numer;
    KZakresTestu zakres;
    int (*test)(const KAnalizaReki&);
};

std::span<const KTestPremii> TestyPremiiOd1Do52();
std::span<const KTestPremii> TestyPremiiOd53Do106();

// Helpers the tests share.
namespace testy {

// Suit permutations (K=0, L=1, B=2), suit pairs and chow triples in the order tried.
inline constexpr std::array<std::array<int, 3>, 6> permutacjeKolorow{
    {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
// The sixth pair repeats the fourth; the tests match without regard to order.
inline constexpr std::array<std::array<int, 2>, 6> paryKolorow{
    {{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 0}}};
inline constexpr std::array<std::array<int, 3>, 4> trojkiChowow{
    {{0, 1, 2}, {0, 1, 3}, {1, 2, 3}, {0, 2, 3}}};

inline bool WszystkieW(const KAnalizaReki& a, ZbiorKodow z) {
    return KamienieZeZbioru(a.kamienie, z) == a.kamienie.len;
}

inline int LiczUklady(const KAnalizaReki& a, bool (*warunek)(const KUkladPremii&)) {
    int n = 0;
    for (const auto& u : a.uklady)
        if (warunek(u)) ++n;
    return n;
}

inline int Wiatry(const KUkladPremii& u) { return !u.tekst.empty() && u.tekst[0] == 'W' ? u.ileJakPierwszy : 0; }
inline int Smoki(const KUkladPremii& u) { return !u.tekst.empty() && u.tekst[0] == 'S' ? u.ileJakPierwszy : 0; }

// Melds written as the game writes them, packed like KUkladPremii::klucz; 0 names a meld
// that cannot exist (a number above 9) and matches nothing.
constexpr std::uint64_t KluczPowtorzenia(int p, int n, int ile) {
    if (n < 1 || n > 9) return 0;
    char t[8] = {};
    for (int i = 0; i < ile; ++i) {
        t[2 * i] = literyKolorow[p];
        t[2 * i + 1] = static_cast<char>('0' + n);
    }
    return KluczTekstu(std::string_view(t, 2 * ile));
}
constexpr std::uint64_t KluczPunga(int p, int n) { return KluczPowtorzenia(p, n, 3); }
constexpr std::uint64_t KluczPary(int p, int n) { return KluczPowtorzenia(p, n, 2); }
constexpr std::uint64_t KluczChowa(int p, int s) {
    if (s < 1 || s + 2 > 9) return 0;
    const char l = literyKolorow[p];
    const char t[6] = {l, static_cast<char>('0' + s), l, static_cast<char>('1' + s), l, static_cast<char>('2' + s)};
    return KluczTekstu(std::string_view(t, 6));
}

// LiczWspolneUklady over packed melds: patterns taken in order, each matched to the first
// unmatched equal meld of the list.
template <std::size_t M>
int WspolneUklady(const std::uint64_t* lista, int n, const std::array<std::uint64_t, M>& wzory) {
    unsigned uzyte = 0;
    int wynik = 0;
    for (const std::uint64_t w : wzory) {
        if (w == 0) continue;
        for (int i = 0; i < n; ++i) {
            if (!(uzyte & (1u << i)) && lista[i] == w) {
                uzyte |= 1u << i;
                ++wynik;
                break;
            }
        }
    }
    return wynik;
}
template <std::size_t M>
int WspolneChowy(const KAnalizaReki& a, const std::array<std::uint64_t, M>& wzory) {
    return WspolneUklady(a.kluczeChowow.data(), a.naLiscieChowow, wzory);
}
template <std::size_t M>
int WspolnePungi(const KAnalizaReki& a, const std::array<std::uint64_t, M>& wzory) {
    return WspolneUklady(a.kluczePungow.data(), a.naLisciePungow, wzory);
}

// The tiles of the pung list run together.
inline KLicznikKamieni KamieniePungow(const KAnalizaReki& a) {
    KLicznikKamieni l;
    for (int i = 0; i < a.naLisciePungow; ++i) {
        const std::string_view t = a.uklady[a.pungi[i]].tekst;
        for (std::size_t j = 0; j + 1 < t.size(); j += 2) l.Dodaj(KodKamieniaZ(t[j], t[j + 1]));
    }
    return l;
}

}  // namespace testy
