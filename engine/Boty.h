#pragma once
// The bots' three decisions for a seat: what to discard, what to claim on another seat's
// discard, and what to declare after its own draw. Each reads the seat's lists from the
// last hand analysis; a bot keeps no state between decisions. The level comes from the
// seat's poziom ("amator", "adept", "mistrz"; anything else plays at random).
#include <string>
#include <string_view>

class IRegulyGry;
class KZrodloLosowe;
struct KUstawienia;
class KRozgrywka;
class KGracz;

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
    // A claim from the seat's lists, or "pas".
    std::string WybierzLicytacjeBota(int gracz);
    // A winning hand or a concealed kong to declare, or "".
    std::string WybierzDeklaracjeBota(int gracz);

private:
    int KamienLosowy(const KGracz& g);
    int KamienPozaUkladami(const KGracz& g);
    int KamienMistrza(const KGracz& g);
    std::string UkladLosowy(int gracz);
    std::string UkladZachlanny(int gracz);
    std::string UkladWlasny(int gracz);

    KRozgrywka& gra_;
    IRegulyGry& reguly_;
    const KUstawienia& ustawienia_;
    KZrodloLosowe& los_;
};
