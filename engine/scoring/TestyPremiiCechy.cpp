// What a hand has that the gated element tests need: worked out once per detection, so
// that most of the seventy or so tests a five-meld hand is put to are never called.
#include "engine/scoring/TestyPremii.h"

#include <array>
#include <bit>

namespace {

// The sixteen flags of the situation as bits 0..15, in their order: each is a byte that
// holds 0 or 1, and a multiplication gathers eight such bytes into the top byte.
std::uint64_t FlagiSytuacji(const KSytuacjaWygranej& s) {
    static_assert(sizeof(KSytuacjaWygranej) == 16);
    const auto bajty = std::bit_cast<std::array<std::uint64_t, 2>>(s);
    return BajtyNaBity(bajty[0]) | BajtyNaBity(bajty[1]) << 8;
}

std::uint64_t CechyUkladow(const KAnalizaReki& a) {
    using namespace cecha;
    std::uint64_t c = 0;
    const int chowy = a.naLiscieChowow, pungi = a.ilePungow;
    if (chowy >= 1) c |= chow1;
    if (chowy >= 2) c |= chow2;
    if (chowy >= 3) c |= chow3;
    if (chowy >= 4) c |= chow4;
    if (a.ileChowow == 4 && a.ilePar == 1) c |= czteryChowIPara;
    if (pungi >= 1) c |= pung1;
    if (pungi >= 2) c |= pung2;
    if (pungi >= 3) c |= pung3;
    if (pungi >= 4) c |= pung4;
    if (pungi + a.ileKongow >= 1) c |= pungLubKong;
    if (a.ileKongow >= 1) c |= kong;
    std::uint8_t piatki = 0;
    ZbiorKodow rodzaje = 0;
    for (const KUkladPremii& u : a.uklady) {
        if (testy::Wiatry(u) >= 3) c |= trzyWiatry;
        if (testy::Smoki(u) >= 3) c |= trzySmoki;
        if ((u.typ == UKLAD_PUNG || u.typ == UKLAD_KONG) && u.kodPierwszego >= kodWn && u.kodPierwszego <= kodWe)
            c |= pungWiatru;
        piatki |= u.zPiatka;
        rodzaje |= u.rodzaje;
    }
    if (piatki != 0) c |= piatka;
    if ((rodzaje & zbiorTH13) != 0) c |= brzegowyLubHonor;
    if ((rodzaje & zbiorT6) != 0) c |= brzegowy;
    return c;
}

}  // namespace

std::uint64_t CechyReki(const KAnalizaReki& a) {
    std::uint64_t c = FlagiSytuacji(*a.sytuacja);
    if (RozneZeZbioru(a.kamienie, zbiorH7) >= 5) c |= cecha::piecHonorow;
    if (a.PiecUkladow()) c |= CechyUkladow(a);
    return c;
}
