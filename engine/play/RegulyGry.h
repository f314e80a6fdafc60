#pragma once
// The rules the turn controller and the bots apply to a seat: the hand analysis, the bonus
// detection, the win-situation flags and the scoring of a finished hand. The game uses
// KRegulyGry, which calls the engine's rule modules; tests give a scripted set instead,
// so a situation at the table can be stated without building the hands that lead to it.
#include <string_view>

class KKonsola;
class KRozgrywka;
struct KUstawienia;

class IRegulyGry {
public:
    virtual ~IRegulyGry() = default;

    // Refills the seat's candidate lists (mozliweUklady, mozliweMahjongi, ...).
    virtual void ZnajdzMozliweUklady(KRozgrywka& gra, int gracz, int odrzucony, bool czyChow) = 0;
    // Whether an analysis leaves a trace somebody may read (the console's lines): then it
    // runs wherever play asks for it, even where nobody reads the lists it refills.
    virtual bool CzyAnalizaZostawiaSlad() const { return true; }
    // The analysis of a bot's seat for its bid on a discard. The bid reads mozliweMahjongi,
    // mozliweKongi, mozliwePungi and mozliweChowy, and a bot that wins the discard is
    // analysed again before it discards; these four come out as ZnajdzMozliweUklady makes
    // them, the other lists may keep what they held.
    virtual void ZnajdzUkladyDoLicytacji(KRozgrywka& gra, int gracz, int odrzucony, bool czyChow) {
        ZnajdzMozliweUklady(gra, gracz, odrzucony, czyChow);
    }
    // The analysis of a bot's seat on its own turn. The bot reads mozliweMahjongi,
    // mozliweKongi and rodzajeWUkladach; these come out as ZnajdzMozliweUklady makes them,
    // the other lists may keep what they held.
    virtual void ZnajdzUkladyWlasne(KRozgrywka& gra, int gracz, int odrzucony) {
        ZnajdzMozliweUklady(gra, gracz, odrzucony, false);
    }
    // Refills the seat's mozliwePremie (and fu) for one winning-hand text.
    virtual void ZnajdzMozliwePremie(KRozgrywka& gra, int gracz, std::string_view zestaw,
                                     std::string_view zakryteOdkryte, std::string_view premiowe) = 0;
    virtual void UstawSytuacjeWygranej(KRozgrywka& gra) = 0;
    // Score the hand nrPartii: a drawn hand, or the active seat's win.
    virtual void PoliczGulasz(KRozgrywka& gra) = 0;
    virtual void PoliczMahjonga(KRozgrywka& gra) = 0;
};

// The game's rules: the engine's hand analysis, bonus detection, win-situation flags and
// scoring, under the rule set of the settings.
class KRegulyGry : public IRegulyGry {
public:
    explicit KRegulyGry(const KUstawienia& ustawienia, KKonsola* konsola = nullptr);

    void ZnajdzMozliweUklady(KRozgrywka& gra, int gracz, int odrzucony, bool czyChow) override;
    bool CzyAnalizaZostawiaSlad() const override;
    void ZnajdzUkladyDoLicytacji(KRozgrywka& gra, int gracz, int odrzucony, bool czyChow) override;
    void ZnajdzUkladyWlasne(KRozgrywka& gra, int gracz, int odrzucony) override;
    void ZnajdzMozliwePremie(KRozgrywka& gra, int gracz, std::string_view zestaw, std::string_view zakryteOdkryte,
                             std::string_view premiowe) override;
    void UstawSytuacjeWygranej(KRozgrywka& gra) override;
    void PoliczGulasz(KRozgrywka& gra) override;
    void PoliczMahjonga(KRozgrywka& gra) override;

private:
    const KUstawienia& ustawienia_;
    KKonsola* konsola_;
};
