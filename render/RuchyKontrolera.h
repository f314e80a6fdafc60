/*
 * Passes the table input's IRuchyStolu moves to TFOknoRozgrywka. Each override forwards its
 * arguments unchanged to the controller's method of the same name.
 */
#pragma once
// The table input's moves carried out by the game's turn controller.
#include "engine/play/OknoRozgrywka.h"
#include "render/WejscieStolu.h"

class KRuchyKontrolera : public IRuchyStolu {
public:
    // Only a reference is kept, so the controller must outlive this object.
    explicit KRuchyKontrolera(TFOknoRozgrywka& sterownik) : sterownik_(sterownik) {}

    void OdrzucWybranyKamien(int gracz, int numer) override { sterownik_.OdrzucWybranyKamien(gracz, numer); }
    void LicytujDalej() override { sterownik_.LicytujDalej(); }
    void LicytujUklad(int gracz, const std::string& uklad) override { sterownik_.LicytujUklad(gracz, uklad); }
    void ZglosUklad(int gracz, const std::string& uklad) override { sterownik_.ZglosUklad(gracz, uklad); }
    void PokazSelfKong(int gracz, const std::string& uklad) override { sterownik_.PokazSelfKong(gracz, uklad); }
    void UlepszPunga(int gracz, const std::string& uklad) override { sterownik_.UlepszPunga(gracz, uklad); }
    void WybierzRiichi(int gracz) override { sterownik_.WybierzRiichi(gracz); }
    void PokazWynikiPartii() override { sterownik_.PokazWynikiPartii(); }

private:
    TFOknoRozgrywka& sterownik_;
};
