/*
 * Each rule method forwards to the engine's free rule functions, adding the settings and the
 * console, which may be null. ZnajdzUkladyDoLicytacji and ZnajdzUkladyWlasne also pass a list
 * selector, so the analysis may refill only the lists their contract names.
 */
#include "engine/play/RegulyGry.h"

#include "engine/Konsola.h"
#include "engine/analysis/MozliweUklady.h"
#include "engine/scoring/PremieGracza.h"
#include "engine/scoring/Punktacja.h"
#include "engine/Rozgrywka.h"
#include "engine/play/SytuacjeWygranej.h"
#include "engine/Ustawienia.h"

KRegulyGry::KRegulyGry(const KUstawienia& ustawienia, KKonsola* konsola) : ustawienia_(ustawienia), konsola_(konsola) {}

void KRegulyGry::ZnajdzMozliweUklady(KRozgrywka& gra, int gracz, int odrzucony, bool czyChow) {
    ::ZnajdzMozliweUklady(gra, ustawienia_, gracz, odrzucony, czyChow, konsola_);
}

void KRegulyGry::ZnajdzUkladyDoLicytacji(KRozgrywka& gra, int gracz, int odrzucony, bool czyChow) {
    ::ZnajdzMozliweUklady(gra, ustawienia_, gracz, odrzucony, czyChow, konsola_, ListyAnalizy::doLicytacji);
}

// On the seat's own turn the chow flag is always false.
void KRegulyGry::ZnajdzUkladyWlasne(KRozgrywka& gra, int gracz, int odrzucony) {
    ::ZnajdzMozliweUklady(gra, ustawienia_, gracz, odrzucony, false, konsola_, ListyAnalizy::wlasnyRuch);
}

// Without a console, as the default constructor argument gives, or with one that does not record,
// this is false, unlike the interface's default of true.
bool KRegulyGry::CzyAnalizaZostawiaSlad() const { return konsola_ != nullptr && konsola_->CzyZapisuje(); }

// The seat's own record goes in as the first argument, with the whole game record beside it.
void KRegulyGry::ZnajdzMozliwePremie(KRozgrywka& gra, int gracz, std::string_view zestaw,
                                     std::string_view zakryteOdkryte, std::string_view premiowe) {
    ::ZnajdzMozliwePremie(gra.gracze[gracz], gra, ustawienia_, zestaw, zakryteOdkryte, premiowe);
}

void KRegulyGry::UstawSytuacjeWygranej(KRozgrywka& gra) { ::UstawSytuacjeWygranej(gra, ustawienia_); }

void KRegulyGry::PoliczGulasz(KRozgrywka& gra) { ::PoliczGulasz(gra); }

void KRegulyGry::PoliczMahjonga(KRozgrywka& gra) { ::PoliczMahjonga(gra, ustawienia_, konsola_); }
