/*
 * Turns a play command's name and fields into a KRuch, writes the line the host relays for a move
 * it has checked, and applies a move to the turn controller. CzytajRuch and LiniaPrzekazania are
 * the two directions of the same fields: seat first, then one argument that only a discard reads
 * as a number.
 */
#include "net/protokol/RuchySieci.h"

#include "engine/play/OknoRozgrywka.h"
#include "net/protokol/Komunikaty.h"

OdczytRuchu CzytajRuch(std::string_view p, const std::vector<std::string>& arg, int aktywny, KRuch& ruch) {
    struct KOpis {
        std::string_view nazwa;
        Polecenie polecenie;
    };
    // clang-format off
    static constexpr KOpis opisy[] = {
        {polecenie::DALEJ, Polecenie::dalej},           {polecenie::LICYTUJ_UKLAD, Polecenie::licytujUklad},
        {polecenie::POKAZ_SELF_KONG, Polecenie::selfKong}, {polecenie::ULEPSZ_PUNGA, Polecenie::ulepszPunga},
        {polecenie::ZGLOS_UKLAD, Polecenie::zglosUklad},  {polecenie::ODRZUC_KAMIEN, Polecenie::odrzuc},
        {polecenie::ZGLOS_RIICHI, Polecenie::riichi},
    };
    // clang-format on
    const KOpis* opis = nullptr;
    for (const KOpis& o : opisy)
        if (o.nazwa == p) opis = &o;
    // An unknown name returns before ruch is reset, so the caller's ruch keeps whatever it held.
    if (opis == nullptr) return OdczytRuchu::nieznane;
    // Reset once the command is known, so numer or uklad from an earlier move never stays in a
    // move that does not set them.
    ruch = KRuch{};
    ruch.polecenie = opis->polecenie;
    // With an active seat, DALEJ takes that seat and reads no fields: aktywny 2 gives gracz 2
    // whatever arg holds. With a negative aktywny it falls through and needs the seat in arg[0].
    if (opis->polecenie == Polecenie::dalej && aktywny >= 0) {
        ruch.gracz = aktywny;
        return OdczytRuchu::ruch;
    }
    if (arg.empty() || !CzytajLiczbeKomunikatu(arg[0], ruch.gracz)) return OdczytRuchu::blad;
    // DALEJ and riichi carry only the seat, and every other command needs a second field.
    if (opis->polecenie == Polecenie::dalej || opis->polecenie == Polecenie::riichi) return OdczytRuchu::ruch;
    if (arg.size() < 2) return OdczytRuchu::blad;
    // Only a discard reads its argument as a number. The others keep it as text in uklad,
    // unchecked here.
    if (opis->polecenie == Polecenie::odrzuc)
        return CzytajLiczbeKomunikatu(arg[1], ruch.numer) ? OdczytRuchu::ruch : OdczytRuchu::blad;
    ruch.uklad = arg[1];
    return OdczytRuchu::ruch;
}

// The argument is appended as given. For command X, seat 1 and argument "abc" the line is
// "X;1;abc", for riichi "X;1", and DALEJ drops even the seat.
std::string LiniaPrzekazania(std::string_view polecenie, const KRuch& ruch, std::string_view argument) {
    if (ruch.polecenie == Polecenie::dalej) return std::string(polecenie);
    std::string linia(polecenie);
    linia += ';';
    linia += std::to_string(ruch.gracz);
    if (ruch.polecenie != Polecenie::riichi) {
        linia += ';';
        linia += argument;
    }
    return linia;
}

void WykonajRuch(TFOknoRozgrywka& s, const KRuch& r) {
    switch (r.polecenie) {
        case Polecenie::odrzuc: s.OdrzucWybranyKamien(r.gracz, r.numer); break;
        case Polecenie::dalej: s.LicytujDalej(); break;
        case Polecenie::licytujUklad: s.LicytujUklad(r.gracz, r.uklad); break;
        case Polecenie::zglosUklad: s.ZglosUklad(r.gracz, r.uklad); break;
        case Polecenie::selfKong: s.PokazSelfKong(r.gracz, r.uklad); break;
        case Polecenie::ulepszPunga: s.UlepszPunga(r.gracz, r.uklad); break;
        // Riichi is the one case that also redraws the board here.
        case Polecenie::riichi:
            s.WybierzRiichi(r.gracz);
            s.RysujPlansze();
            break;
    }
}
