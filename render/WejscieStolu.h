#pragma once
// The table input: the local player's pointer, clicks and keys at the table become moves.
// Every move is first checked by the engine's move validator, then goes the game's road: a
// single game calls the turn controller at once, a network host broadcasts the move to its
// clients and then applies it, a client sends it to the host and applies nothing itself
// (the host's broadcast brings it back). No GL and no widgets here: the panel supplies the
// picked point, the main window the screens.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "render/Macierz.h"
#include "render/PrzyciskiStolu.h"
#include "engine/Rozgrywka.h"
#include "render/UkladStolu.h"
#include "engine/Ustawienia.h"
#include "engine/play/WalidatorRuchow.h"
#include "engine/play/WidokRozgrywki.h"
#include "engine/play/Zaznaczenie.h"

// The turn controller's operations the input calls.
class IRuchyStolu {
public:
    virtual ~IRuchyStolu() = default;
    virtual void OdrzucWybranyKamien(int gracz, int numer) = 0;
    virtual void LicytujDalej() = 0;
    virtual void LicytujUklad(int gracz, const std::string& uklad) = 0;
    virtual void ZglosUklad(int gracz, const std::string& uklad) = 0;
    virtual void PokazSelfKong(int gracz, const std::string& uklad) = 0;
    virtual void UlepszPunga(int gracz, const std::string& uklad) = 0;
    virtual void WybierzRiichi(int gracz) = 0;
    virtual void PokazWynikiPartii() = 0;
};

// What the input asks of the screens around the table; an empty function does nothing
// (and a missing message box answers Cancel).
struct KEkranyStolu {
    // A message box owned by the main window: mode 0 has OK, mode 1 OK and Cancel; 0 is OK.
    std::function<int(int tryb, const std::string& tekst)> komunikat;
    // The meld chooser over two or more candidates: the chosen index, -1 for none.
    std::function<int(const std::vector<std::string>& uklady)> wybierzUklad;
    std::function<void()> rysuj;       // redraw the table
    std::function<void()> menu;        // the in-game start menu (button 8)
    std::function<void()> ustawienia;  // the setup screen during a game (button 9)
    std::function<void()> pomoc;       // the help window (button 11)
};

enum class DrogaRuchu { pojedyncza, host, klient };

// A game that is not a network game is played as its own host; in a network game the
// player's mode decides.
DrogaRuchu Droga(const KUstawienia& ustawienia);

// The table's keys, whatever the platform calls them.
enum class KlawiszStolu { esc, u, w, spacja, c, p, r, k, m, enter, lewo, prawo };

// The refusals and the riichi question, as the player reads them.
inline constexpr const char* tekstNieChow = "Nie możesz zgłosić układu CHOW.";
inline constexpr const char* tekstNiePung = "Nie możesz zgłosić układu PUNG.";
inline constexpr const char* tekstNieKong = "Nie możesz zgłosić układu KONG.";
inline constexpr const char* tekstNieMahjong = "Nie możesz zgłosić MAHJONGA.";
inline constexpr const char* tekstPytanieRiichi =
    "Po ogłoszeniu Riichi nie będziesz mógł zmieniać zawartości ręki aż do ogłoszenia Mahjonga. "
    "Zgłoszenie kosztuje 1000. Czy chcesz zgłosić Riichi?";

// The next hand slot of the seat, stepping by krok (-1 or +1) round the 18 slots, that holds
// a concealed tile; the starting slot itself when no other does; -1 when none does.
int NastepnyKamienNaRece(const KRozgrywka& rozgrywka, int gracz, int slot, int krok);

class KWejscieStolu {
public:
    KWejscieStolu(const KRozgrywka& rozgrywka, const KUstawienia& ustawienia, KZaznaczenie& zaznaczenie,
                  const KProstokatyPrzyciskow& przyciski, KStanyPrzyciskow& stany, const KKamienieGL& kamienie,
                  IRuchyStolu& ruchy, ISiecRozgrywki& siec);

    // The local player may choose a hand tile to discard.
    bool glCzyAktywneKamienie = false;
    // This copy only watches a network game (the lobby sets it).
    bool czyObserwator = false;
    KEkranyStolu ekrany;
    // The table point under panel pixel (x, y) as the last frame drew it; nothing where
    // no point can be read (no frame yet).
    std::function<std::optional<Punkt3>(int x, int y)> PunktEkranuNaSwiat;

    int GraczLokalny() const;
    DrogaRuchu Droga() const { return ::Droga(ustawienia_); }

    // Button states for the frame about to be drawn; all action buttons off.
    void AktywujPrzyciski();
    void DezaktywujWszystkiePrzyciski();

    // Hover and the choice of a hand tile by pointing; true when a button is under the
    // pointer (the panel shows the hand cursor). Redraws.
    bool panRozgrywkaGLMouseMove(int x, int y);
    // The first button hit acts; with none, the local hand tile under the point is discarded.
    void panRozgrywkaGLMouseDown(int x, int y);
    // A key at the table: most click a button (10 pixels into its rectangle, so its state
    // decides as for the mouse), Enter discards the chosen tile, Left and Right move the choice.
    void FormKeyDown(KlawiszStolu klawisz);

    // A claim on the discard from the candidates (the chooser decides among several); false
    // when there is none. A chooser closed without a choice claims nothing.
    bool ZglosUkladZListy(int gracz, const std::vector<std::string>& lista);
    // A concealed kong or a pung upgraded to a kong; false when there is no candidate.
    bool ZglosWlasnegoKonga(int gracz, const std::vector<std::string>& kongi);
    // The first possible winning hand; false when there is none or it could not be sent.
    bool ZglosMahjonga(int gracz);

private:
    void Przycisk(int nr);
    void KlikKlawisza(int nr);
    void Riichi(int gracz);
    void Dalej(int gracz);
    // Discards the local hand's tile in the slot by the game's road.
    void OdrzucKamien(int slot);
    void OdrzucWskazany(int x, int y);
    void EnterWGrze();
    void PrzesunWybor(int krok);
    // The local concealed tile under the panel point, -1 when none.
    int KamienPodPunktem(int x, int y) const;
    bool CzyWybieraKamien() const;
    int SlotWybranego() const;
    // One candidate is taken, among several the chooser decides; nothing when it closed
    // without a choice.
    std::optional<std::string> Wybierz(const std::vector<std::string>& kandydaci);
    // The checked move on the game's road: the single game applies it (only on the host
    // seat's turn), the host broadcasts polecenie first, the client sends "n;" +
    // polecenieKlienta. True when it was applied or sent.
    bool Wykonaj(const KRuch& ruch, const std::string& polecenie, const std::string& polecenieKlienta,
                 const std::function<void()>& zastosuj);
    int Komunikat(int tryb, const std::string& tekst);
    void Rysuj();

    const KRozgrywka& rozgrywka_;
    const KUstawienia& ustawienia_;
    KZaznaczenie& zaznaczenie_;
    const KProstokatyPrzyciskow& przyciski_;
    KStanyPrzyciskow& stany_;
    const KKamienieGL& kamienie_;
    IRuchyStolu& ruchy_;
    ISiecRozgrywki& siec_;
};
