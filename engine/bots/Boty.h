#pragma once
// The bots' three decisions for a seat: what to discard, what to claim on another seat's
// discard, and what to declare after its own draw. Each reads the seat's lists from the
// last hand analysis; a bot keeps nothing between decisions but what it has read of the
// dead list, which every reading checks (KMartweRodzaje). The level comes from the
// seat's poziom (amator, adept, mistrz; losowy or none plays at random).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Kamien.h"
#include "engine/bots/OdczytBota.h"
#include "engine/Rozgrywka.h"

class IRegulyGry;
class KZrodloLosowe;
struct KUstawienia;

// The kinds with at least one copy among the dead tiles (gra.martwe), bit k for kind k,
// kept from one call to the next: the master bot asks at every discard, and
// between two discards the list grows by a tile or two. The set depends only on the tiles
// the list names, in its order; each call checks that every entry read before still names
// a tile of the same four bytes (kind, seat, state, meld) and reads only the entries after
// them. Any other change (a new hand refilling the list, a loaded game, a tile changed)
// reads the list anew.
class KMartweRodzaje {
public:
    std::uint64_t Rodzaje(const KRozgrywka& gra);

private:
    const KOdczytBota* odczyt_ = &OdczytBota(NajlepszySposobLiczenia());
    int znane_ = 0;                                       // entries read
    std::array<int, LICZBA_KAMIENI> numery_{};            // their tile numbers
    std::array<std::uint32_t, LICZBA_KAMIENI> obrazy_{};  // the bytes of each one's tile
    std::uint64_t rodzaje_ = 0;                           // their kinds (bit 63: no kind)
};

class KBoty {
public:
    // The rule set is read from the settings at each decision; every random choice is
    // los.Losuj.
    KBoty(KRozgrywka& gra, const KUstawienia& ustawienia, IRegulyGry& reguly, KZrodloLosowe& los);

    // 1 early, 2 middle, 3 late, from the tiles left in the wall.
    int FazaGry() const;
    // The seat's best winning hand by the catalogue's points; "" under chinski when it is
    // worth less than 8. Only for a seat with at least one candidate.
    std::string NajlepszyMahjong(int gracz);
    // A hand slot 0..17 to discard.
    int WybierzKamienBota(int gracz);
    // A claim from the seat's lists, or "pas". With nothing to claim, greedy and random
    // claims alike pass without a draw: most discards end here, at the caller, before the
    // level is read or the phase (a count of the wall) is worked out.
    std::string WybierzLicytacjeBota(int gracz) {
        const KGracz& g = gra_.gracze[gracz];
        if (g.mozliweMahjongi.empty() && g.mozliweKongi.empty() && g.mozliwePungi.empty() && g.mozliweChowy.empty())
            return "pas";
        return LicytacjaPoziomu(gracz);
    }
    // A winning hand or a concealed kong to declare, or "". Most own turns have neither to
    // choose from: they end here, at the caller.
    std::string WybierzDeklaracjeBota(int gracz) {
        const KGracz& g = gra_.gracze[gracz];
        if (g.mozliweMahjongi.empty() && g.mozliweKongi.empty()) return {};
        return UkladWlasny(gracz);
    }

private:
    int KamienLosowy(const KGracz& g);
    int KamienPozaUkladami(const KGracz& g);
    int KamienMistrza(const KGracz& g);
    std::string UkladLosowy(int gracz);
    std::string UkladZachlanny(int gracz);
    [[gnu::noinline]] std::string UkladWlasny(int gracz);
    // WybierzLicytacjeBota for a seat with something to claim: by its level and the phase.
    [[gnu::noinline]] std::string LicytacjaPoziomu(int gracz);

    KRozgrywka& gra_;
    IRegulyGry& reguly_;
    const KUstawienia& ustawienia_;
    KZrodloLosowe& los_;
    const KOdczytBota* odczyt_ = &OdczytBota(NajlepszySposobLiczenia());
    KMartweRodzaje martwe_;
    std::string slowa_;  // the words of the candidate being weighed: its storage is kept
};
