#pragma once
// One seat of the table: its person or bot, its score and wind, and its hand. The hand
// holds tile numbers; what a tile is and where it lies is in the record's tiles, which the
// operations that need it take as an argument.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Kamien.h"
#include "engine/Slowa.h"
#include "engine/Uklad.h"

inline constexpr int LICZBA_GRACZY = 4;
inline constexpr int SLOTY_REKI = 18;  // 14 tiles and one more per kong
inline constexpr int SLOTY_PREMIOWE = 8;
inline constexpr int SLOTY_UKLADOW = 5;

// Who plays a seat: a bot, or a person (at this screen or at a client's). A seat is a bot
// until a person takes it.
enum class RodzajGracza : std::uint8_t { bot, czlowiek };
inline constexpr std::array<std::string_view, 2> slowaRodzajuGracza = {"bot", "czlowiek"};
constexpr std::string_view Tekst(RodzajGracza r) { return SlowoWartosci(slowaRodzajuGracza, r); }
constexpr std::optional<RodzajGracza> RodzajGraczaZTekstu(std::string_view s) {
    return WartoscSlowa<RodzajGracza>(slowaRodzajuGracza, s);
}

// How the game chooses a seat's moves: a bot's always, a person's when their time runs out.
// A game's bot plays at one of the first three levels. "losowy" chooses every move at
// random (a person on a host, a bot of the simulator), and so does a seat with no level
// set, whose word is empty (the person at this screen).
enum class PoziomBota : std::uint8_t { amator, adept, mistrz, losowy, brak };
inline constexpr std::array<std::string_view, 5> slowaPoziomuBota = {"amator", "adept", "mistrz", "losowy", ""};
constexpr std::string_view Tekst(PoziomBota p) { return SlowoWartosci(slowaPoziomuBota, p); }
constexpr std::optional<PoziomBota> PoziomBotaZTekstu(std::string_view s) {
    return WartoscSlowa<PoziomBota>(slowaPoziomuBota, s);
}
// amator, adept or mistrz: a level a game's bot may have.
constexpr bool CzyPoziomGry(PoziomBota p) { return p <= PoziomBota::mistrz; }

template <std::size_t SLOTY, std::size_t UKLADY>
struct KPamiecAnalizy;  // analysis/PamiecAnalizy.h
using KPamiec = KPamiecAnalizy<SLOTY_REKI, SLOTY_UKLADOW>;
class KGracz;

// Where a seat keeps what the hand analysis read of its hand between two analyses: made by
// the analysis at the seat's first, and not copied with the seat, whose copy reads its
// hand anew (which gives the same answers). Its parts are the analysis's (PamiecReki.cpp).
// The hand as the last sort left it: for each sorted tile, in slot order, its number and
// the state and kind it had then, with its sort key in the same word; the slots past them
// were empty.
struct KUlozenieReki {
    struct KWpis {
        KStan stan;
        KRodzaj nazwa;
        std::uint8_t klucz = 0;
        std::uint8_t nr = 0;
    };
    std::array<KWpis, SLOTY_REKI> wpisy{};
    int ile = 0;
};

class KMiejscePamieci {
public:
    KMiejscePamieci();
    KMiejscePamieci(const KMiejscePamieci&);
    KMiejscePamieci& operator=(const KMiejscePamieci&);
    KMiejscePamieci(KMiejscePamieci&&) noexcept;
    KMiejscePamieci& operator=(KMiejscePamieci&&) noexcept;
    ~KMiejscePamieci();

private:
    friend KPamiec& PamiecAnalizy(KGracz& gracz);
    friend KPamiec& NowaPamiecAnalizy(KGracz& gracz);
    std::unique_ptr<KPamiec> pamiec_;
};

// What a seat keeps for the readers of its hand, reachable by them alone: its last sort
// (UstawRekeKorzystnie) and the hand analysis's reading (PamiecAnalizy). A class of its own,
// so that the seat keeps one access for all its fields.
class KPamieciGracza {
    friend class KGracz;
    friend KPamiec& PamiecAnalizy(KGracz& gracz);
    friend KPamiec& NowaPamiecAnalizy(KGracz& gracz);
    KUlozenieReki ulozenie;
    KMiejscePamieci analiza;
};

class KGracz {
public:
    std::string nazwa;
    std::string siecIp;
    RodzajGracza typ = RodzajGracza::bot;
    PoziomBota poziom = PoziomBota::brak;
    int punkty = 0;
    int numer = 0;                             // the seat 0..3
    std::string strona;                        // the seat wind "E", "S", "W" or "N"
    std::string licytuje;                      // the bid on the current discard: empty, "pas" or a meld text
    std::array<int, SLOTY_REKI> reka;          // tile numbers, -1 for an empty slot
    std::array<int, SLOTY_PREMIOWE> premiowe;  // bonus tiles set aside, -1 for an empty slot
    std::vector<std::string> mozliweMahjongi;
    std::vector<std::string> mozliweKongi;
    std::vector<std::string> mozliwePungi;
    std::vector<std::string> mozliweChowy;
    std::vector<std::string> mozliwePary;
    std::vector<std::string> mozliweUklady;
    std::uint64_t rodzajeWUkladach = 0;  // bit k: kind k is in a meld the last analysis found
    std::array<KUklad, SLOTY_UKLADOW> ukladyOdkryte;
    std::vector<std::string> mozliwePremie;  // catalogue numbers reached, as text
    int punktyBazowe = 0;                    // fu
    std::string mahjong;                     // the declared winning hand
    bool riichi = false;                     // declared in this hand

    KGracz() {
        reka.fill(-1);
        premiowe.fill(-1);
    }

    // Puts the tile number into the first empty hand slot and returns the slot; -1 (and
    // nothing changed) when all 18 are taken.
    int DodajKamienReka(int nrKamienia);
    // Hand slots whose tile is "zakr" or "odrz".
    int LiczZakryte(const KKamienie& kamienie) const;
    // The hand slot holding tile number index, -1 when none.
    int NumerKamieniaNaRece(int index) const;
    // The numbers (as decimal text) of the hand's tiles exposed in meld slot nrUkladu by
    // this seat, in hand-slot order.
    void ZnajdzNumeryOdkrytegoUkladu(const KKamienie& kamienie, int nrUkladu, std::vector<std::string>& list) const;
    // The kinds, run together in hand-slot order, of the concealed tiles that could turn
    // one of the seat's pungs into a kong; empty when none.
    std::string ZnajdzKamienieDoUlepszaniaKongow(const KKamienie& kamienie) const;
    // Sorts the hand: concealed tiles by kind, then exposed tiles by kind, no gaps. Tiles in
    // any other state (a discard, a bonus tile set aside) leave the hand.
    void UstawRekeKorzystnie(const KKamienie& kamienie);
    // Puts a meld, a kong upgrade or a winning hand into the meld slots and exposes its
    // tiles. Returns false and changes nothing when the move does not fit the seat: an
    // upgrade with no pung of that kind, or a winning hand not among mozliweMahjongi.
    bool PokazZakrytyUklad(KKamienie& kamienie, std::string_view uklad, bool czySelfKong, bool czyUlepszanie);

    // The seat's caches, each kept by its reader for itself.
    KPamieciGracza pamieci;

private:
    // The sort when, since the last one, the hand changed only by one tile: drawn into the
    // first free slot, or gone out of play (discarded, set aside). False, with nothing
    // changed, for anything else.
    bool UlozPoJednejZmianie(const KKamienie& kamienie);
    void UlozOdNowa(const KKamienie& kamienie);
    void OdkryjRodzaj(KKamienie& kamienie, KRodzaj rodzaj, int nrUkladu) const;
    // Exposes a concealed tile for each tile of the meld text, into meld slot nrUkladu.
    void OdkryjUklad(KKamienie& kamienie, std::string_view meld, int nrUkladu) const;
    int PierwszyWolnyUklad() const;
};
