/*
 * Turns mouse and keyboard input on the table into game moves. KWejscieStolu works through
 * references to the record, the settings, the selection, the button rectangles and states, the
 * tile boxes, the move interface and the network. Its optional ekrany callbacks supply dialogs and
 * redrawing. A click first tests the buttons and otherwise picks a concealed tile of the local
 * seat through PunktEkranuNaSwiat and the boxes; keys become button clicks or move the selection.
 * Each move passes Wykonaj, which checks it and then, depending on Droga, applies it locally,
 * sends it to the clients and applies it, or only sends it to the host.
 */
#include "render/WejscieStolu.h"

#include "engine/play/Miejsca.h"
#include "render/Pikowanie.h"
#include "engine/Uklad.h"

namespace {

// In a single game the person sits at the host's seat.
constexpr int GRACZ_HOSTA = 2;

bool CzyZakryty(const KRozgrywka& r, int nr) {
    return nr >= 0 && nr < LICZBA_KAMIENI && r.kamienie[nr].stan == Stan::zakr;
}

bool CzyGracz(int gracz) { return gracz >= 0 && gracz < LICZBA_GRACZY; }

// Builds "name;seat;argument": ("ODRZUC_KAMIEN", 2, "5") gives "ODRZUC_KAMIEN;2;5".
std::string TekstPolecenia(const char* nazwa, int gracz, const std::string& argument) {
    return std::string(nazwa) + ";" + std::to_string(gracz) + ";" + argument;
}

}  // namespace

DrogaRuchu Droga(const KUstawienia& ustawienia) {
    // Any mode other than network play counts as a single game.
    if (ustawienia.menuTrybRozgrywki != TrybRozgrywki::sieciowa) return DrogaRuchu::pojedyncza;
    return ustawienia.trybGracza == TrybGracza::host ? DrogaRuchu::host : DrogaRuchu::klient;
}

int NastepnyKamienNaRece(const KRozgrywka& rozgrywka, int gracz, int slot, int krok) {
    if (!CzyGracz(gracz)) return -1;
    const KGracz& g = rozgrywka.gracze[gracz];
    for (int i = 0; i < SLOTY_REKI; ++i) {
        // The step is taken before the test, so the starting slot is checked last and only after
        // every other slot. Stepping -1 from slot 0 wraps to the last slot. The result is -1 when
        // the hand has no concealed tile.
        slot = ((slot + krok) % SLOTY_REKI + SLOTY_REKI) % SLOTY_REKI;
        if (CzyZakryty(rozgrywka, g.reka[slot])) return slot;
    }
    return -1;
}

KWejscieStolu::KWejscieStolu(const KRozgrywka& rozgrywka, const KUstawienia& ustawienia, KZaznaczenie& zaznaczenie,
                             const KProstokatyPrzyciskow& przyciski, KStanyPrzyciskow& stany,
                             const KKamienieGL& kamienie, IRuchyStolu& ruchy, ISiecRozgrywki& siec)
    : rozgrywka_(rozgrywka),
      ustawienia_(ustawienia),
      zaznaczenie_(zaznaczenie),
      przyciski_(przyciski),
      stany_(stany),
      kamienie_(kamienie),
      ruchy_(ruchy),
      siec_(siec) {}

int KWejscieStolu::GraczLokalny() const {
    int przesuniecie = 0, lokalny = GRACZ_HOSTA;
    // lokalny starts at the host's seat, and LiczPrzesuniecieWiodacego may replace it through its
    // reference.
    LiczPrzesuniecieWiodacego(ustawienia_, przesuniecie, lokalny);
    return lokalny;
}

void KWejscieStolu::AktywujPrzyciski() {
    ::AktywujPrzyciski(stany_, glCzyAktywneKamienie, rozgrywka_, GraczLokalny(), czyObserwator);
}

void KWejscieStolu::DezaktywujWszystkiePrzyciski() { ::DezaktywujWszystkiePrzyciski(stany_, glCzyAktywneKamienie); }

int KWejscieStolu::Komunikat(int tryb, const std::string& tekst) {
    // Returns 1 when no dialog is set. Riichi treats any non-zero answer as no, so without a
    // dialog it never declares.
    return ekrany.komunikat ? ekrany.komunikat(tryb, tekst) : 1;
}

void KWejscieStolu::Rysuj() {
    if (ekrany.rysuj) ekrany.rysuj();
}

bool KWejscieStolu::CzyWybieraKamien() const {
    return rozgrywka_.stan == StanRozgrywki::odrzucanie && rozgrywka_.aktywnyGracz == GraczLokalny() &&
           glCzyAktywneKamienie;
}

int KWejscieStolu::KamienPodPunktem(int x, int y) const {
    if (!PunktEkranuNaSwiat) return -1;
    const std::optional<Punkt3> punkt = PunktEkranuNaSwiat(x, y);
    if (!punkt) return -1;
    const int lokalny = GraczLokalny();
    // Returns the lowest-numbered concealed tile of the local seat whose box holds the world
    // point.
    for (int nr = 0; nr < LICZBA_KAMIENI; ++nr) {
        const KKamien& k = rozgrywka_.kamienie[nr];
        if (k.stan == Stan::zakr && k.gracz == lokalny && CzyPunktWPudle(kamienie_[nr], *punkt)) return nr;
    }
    return -1;
}

int KWejscieStolu::SlotWybranego() const {
    const int a = rozgrywka_.aktywnyGracz;
    const int wybrany = zaznaczenie_.glOdrzucany;
    if (!CzyGracz(a) || wybrany < 0) return -1;
    for (int slot = 0; slot < SLOTY_REKI; ++slot) {
        const int nr = rozgrywka_.gracze[a].reka[slot];
        // The selection counts only while it is still a concealed tile in the active seat's hand.
        if (nr == wybrany && CzyZakryty(rozgrywka_, nr)) return slot;
    }
    return -1;
}

bool KWejscieStolu::panRozgrywkaGLMouseMove(int x, int y) {
    const int nr = NajedzPrzyciski(przyciski_, stany_, x, y);
    // Hovering over a tile moves the selection only when no button is under the pointer. The
    // return value tells whether a button is.
    if (nr < 0 && CzyWybieraKamien()) {
        const int kamien = KamienPodPunktem(x, y);
        if (kamien >= 0) zaznaczenie_.glOdrzucany = kamien;
    }
    Rysuj();
    return nr >= 0;
}

void KWejscieStolu::panRozgrywkaGLMouseDown(int x, int y) {
    const int nr = TrafionyPrzycisk(przyciski_, stany_, x, y);
    if (nr >= 0)
        Przycisk(nr);
    else
        OdrzucWskazany(x, y);
}

void KWejscieStolu::Przycisk(int nr) {
    const int a = rozgrywka_.aktywnyGracz;
    // Move buttons need a valid active seat, because they index its lists; the screen buttons
    // below do not.
    if (nr < LICZBA_PRZYCISKOW_RUCHU && !CzyGracz(a)) return;
    switch (nr) {
        case PRZYCISK_DALEJ: Dalej(a); break;
        case PRZYCISK_CHOW:
            // False means the list was empty, which shows the message; a cancelled chooser returns
            // true and shows nothing.
            if (!ZglosUkladZListy(a, rozgrywka_.gracze[a].mozliweChowy)) Komunikat(0, tekstNieChow);
            break;
        case PRZYCISK_PUNG:
            if (!ZglosUkladZListy(a, rozgrywka_.gracze[a].mozliwePungi)) Komunikat(0, tekstNiePung);
            break;
        case PRZYCISK_KONG:
            if (!ZglosUkladZListy(a, rozgrywka_.gracze[a].mozliweKongi)) Komunikat(0, tekstNieKong);
            break;
        case PRZYCISK_SELFKONG:
            if (!ZglosWlasnegoKonga(a, rozgrywka_.gracze[a].mozliweKongi)) Komunikat(0, tekstNieKong);
            break;
        case PRZYCISK_MAHJONG:
        case PRZYCISK_SELFMAHJONG:
            if (!ZglosMahjonga(a)) Komunikat(0, tekstNieMahjong);
            break;
        case PRZYCISK_RIICHI: Riichi(a); break;
        case PRZYCISK_MENU:
            if (ekrany.menu) ekrany.menu();
            break;
        case PRZYCISK_USTAWIENIA:
            if (ekrany.ustawienia) ekrany.ustawienia();
            break;
        case PRZYCISK_WYNIKI: ruchy_.PokazWynikiPartii(); break;
        case PRZYCISK_POMOC:
            if (ekrany.pomoc) ekrany.pomoc();
            break;
        default: break;
    }
}

bool KWejscieStolu::Wykonaj(const KRuch& ruch, const std::string& polecenie, const std::string& polecenieKlienta,
                            const std::function<void()>& zastosuj) {
    // Returns true when the move was applied or sent. A move that fails CzyRuchPoprawny, or a
    // failed send, returns false with nothing changed.
    if (!CzyRuchPoprawny(rozgrywka_, ruch)) return false;
    switch (Droga()) {
        case DrogaRuchu::pojedyncza:
            // In a single game only the host's seat may move from this input.
            if (rozgrywka_.aktywnyGracz != GRACZ_HOSTA) return false;
            zastosuj();
            return true;
        case DrogaRuchu::host:
            // The host applies a move only after it has reached the clients, then disables its own
            // buttons.
            if (!siec_.UaktualnijDaneGryKlientom(polecenie)) return false;
            zastosuj();
            DezaktywujWszystkiePrzyciski();
            return true;
        case DrogaRuchu::klient:
            // The client prefixes its number minus one (client 3 sends "2;..."), applies nothing
            // itself and waits for the host.
            if (!siec_.WyslijDaneZGryHostowi(std::to_string(ustawienia_.siecNumerKlienta - 1) + ";" + polecenieKlienta))
                return false;
            DezaktywujWszystkiePrzyciski();
            return true;
    }
    return false;
}

void KWejscieStolu::Dalej(int gracz) {
    // The host broadcasts plain "DALEJ", while the client's command also names the seat.
    const std::string klient = "DALEJ;" + std::to_string(gracz);
    Wykonaj({Polecenie::dalej, gracz, -1, {}}, "DALEJ", klient, [this] { ruchy_.LicytujDalej(); });
}

void KWejscieStolu::Riichi(int gracz) {
    // Only an answer of 0 goes on to declare.
    if (Komunikat(1, tekstPytanieRiichi) != 0) return;
    // The question was modal: the move is checked against the game as it stands now.
    const std::string polecenie = "ZGLOS_RIICHI;" + std::to_string(gracz);
    if (Wykonaj({Polecenie::riichi, gracz, -1, {}}, polecenie, polecenie,
                [this, gracz] { ruchy_.WybierzRiichi(gracz); }))
        Rysuj();
}

std::optional<std::string> KWejscieStolu::Wybierz(const std::vector<std::string>& kandydaci) {
    // A single candidate is taken without the chooser. A missing chooser or an index outside the
    // list gives no choice.
    if (kandydaci.size() == 1) return kandydaci.front();
    const int nr = ekrany.wybierzUklad ? ekrany.wybierzUklad(kandydaci) : -1;
    if (nr < 0 || nr >= static_cast<int>(kandydaci.size())) return std::nullopt;
    return kandydaci[static_cast<std::size_t>(nr)];
}

bool KWejscieStolu::ZglosUkladZListy(int gracz, const std::vector<std::string>& lista) {
    if (lista.empty()) return false;
    // A copy: while the chooser is open the game goes on and may rebuild the seat's lists.
    const std::vector<std::string> kandydaci = lista;
    const std::optional<std::string> uklad = Wybierz(kandydaci);
    // A cancelled choice still counts as handled, so the caller shows no message.
    if (!uklad) return true;
    const std::string polecenie = TekstPolecenia("LICYTUJ_UKLAD", gracz, *uklad);
    Wykonaj({Polecenie::licytujUklad, gracz, -1, *uklad}, polecenie, polecenie,
            [this, gracz, &uklad] { ruchy_.LicytujUklad(gracz, *uklad); });
    return true;
}

bool KWejscieStolu::ZglosWlasnegoKonga(int gracz, const std::vector<std::string>& kongi) {
    if (!CzyGracz(gracz)) return false;
    std::vector<std::string> kandydaci = kongi;
    // Each tile that can turn an exposed pung into a kong is offered as its name written four
    // times, after the concealed kongs.
    const std::string ulepszenia = rozgrywka_.gracze[gracz].ZnajdzKamienieDoUlepszaniaKongow(rozgrywka_.kamienie);
    const int ileUlepszen = LiczKamienieUkladu(ulepszenia);
    for (int i = 1; i <= ileUlepszen; ++i) kandydaci.push_back(PowtorzTekst(KamienUkladu(ulepszenia, i), 4));
    if (kandydaci.empty()) return false;
    const std::optional<std::string> uklad = Wybierz(kandydaci);
    if (!uklad) return true;
    bool czyUlepszenie = false;
    // The choice is an upgrade when its first tile matches any upgrade tile, so if one kind
    // appears in both lists, it is sent as an upgrade.
    for (int i = 1; i <= ileUlepszen; ++i)
        if (KamienUkladu(*uklad, 1) == KamienUkladu(ulepszenia, i)) czyUlepszenie = true;
    if (czyUlepszenie) {
        const std::string polecenie = TekstPolecenia("ULEPSZ_PUNGA", gracz, *uklad);
        Wykonaj({Polecenie::ulepszPunga, gracz, -1, *uklad}, polecenie, polecenie,
                [this, gracz, &uklad] { ruchy_.UlepszPunga(gracz, *uklad); });
    } else {
        const std::string polecenie = TekstPolecenia("POKAZ_SELF_KONG", gracz, *uklad);
        Wykonaj({Polecenie::selfKong, gracz, -1, *uklad}, polecenie, polecenie,
                [this, gracz, &uklad] { ruchy_.PokazSelfKong(gracz, *uklad); });
    }
    return true;
}

bool KWejscieStolu::ZglosMahjonga(int gracz) {
    if (!CzyGracz(gracz) || rozgrywka_.gracze[gracz].mozliweMahjongi.empty()) return false;
    // The first possible mahjong is claimed without asking.
    const std::string reka = rozgrywka_.gracze[gracz].mozliweMahjongi.front();
    const std::string polecenie = TekstPolecenia("ZGLOS_UKLAD", gracz, reka);
    return Wykonaj({Polecenie::zglosUklad, gracz, -1, reka}, polecenie, polecenie,
                   [this, gracz, &reka] { ruchy_.ZglosUklad(gracz, reka); });
}

void KWejscieStolu::OdrzucKamien(int slot) {
    const int a = rozgrywka_.aktywnyGracz;
    const std::string polecenie = TekstPolecenia("ODRZUC_KAMIEN", a, std::to_string(slot));
    if (Wykonaj({Polecenie::odrzuc, a, slot, {}}, polecenie, polecenie,
                [this, a, slot] { ruchy_.OdrzucWybranyKamien(a, slot); }))
        zaznaczenie_.glOdrzucany = -1;
}

void KWejscieStolu::OdrzucWskazany(int x, int y) {
    if (!CzyWybieraKamien()) return;
    const int nr = KamienPodPunktem(x, y);
    if (nr < 0) return;
    // The hovered tile is turned back into its slot in the active hand, which is the form the
    // discard move takes.
    const int slot = rozgrywka_.gracze[rozgrywka_.aktywnyGracz].NumerKamieniaNaRece(nr);
    if (slot < 0) return;
    OdrzucKamien(slot);
    Rysuj();
}

void KWejscieStolu::EnterWGrze() {
    // Only while the local player may choose a tile, as for a click: a watcher's Enter must
    // not discard for the seat it shows.
    if (!CzyWybieraKamien()) return;
    const int slot = SlotWybranego();
    if (slot >= 0) OdrzucKamien(slot);
}

void KWejscieStolu::PrzesunWybor(int krok) {
    if (!CzyWybieraKamien()) return;
    const int a = rozgrywka_.aktywnyGracz;
    const KGracz& g = rozgrywka_.gracze[a];
    const int slot = SlotWybranego();
    // With no valid selection, the keys select the first slot if it is concealed and otherwise do
    // nothing.
    if (slot < 0) {
        if (CzyZakryty(rozgrywka_, g.reka[0])) zaznaczenie_.glOdrzucany = g.reka[0];
    } else {
        const int nastepny = NastepnyKamienNaRece(rozgrywka_, a, slot, krok);
        if (nastepny >= 0) zaznaczenie_.glOdrzucany = g.reka[nastepny];
    }
    Rysuj();
}

void KWejscieStolu::KlikKlawisza(int nr) {
    const KProstokat& p = przyciski_[nr];
    // A key acts as a click 10 pixels inside the button's corner, so it goes through the same hit
    // test and button states as the mouse.
    panRozgrywkaGLMouseDown(p.x + 10, p.y + 10);
}

void KWejscieStolu::FormKeyDown(KlawiszStolu klawisz) {
    const StanRozgrywki stan = rozgrywka_.stan;
    switch (klawisz) {
        case KlawiszStolu::esc: KlikKlawisza(PRZYCISK_MENU); break;
        case KlawiszStolu::u: KlikKlawisza(PRZYCISK_USTAWIENIA); break;
        case KlawiszStolu::w: KlikKlawisza(PRZYCISK_WYNIKI); break;
        case KlawiszStolu::spacja: KlikKlawisza(PRZYCISK_DALEJ); break;
        case KlawiszStolu::c: KlikKlawisza(PRZYCISK_CHOW); break;
        case KlawiszStolu::p: KlikKlawisza(PRZYCISK_PUNG); break;
        case KlawiszStolu::r: KlikKlawisza(PRZYCISK_RIICHI); break;
        case KlawiszStolu::k:
            // K and M mean claiming the discard while bidding and the self-drawn variant while
            // discarding; in other states they do nothing.
            if (stan == StanRozgrywki::licytacja)
                KlikKlawisza(PRZYCISK_KONG);
            else if (stan == StanRozgrywki::odrzucanie)
                KlikKlawisza(PRZYCISK_SELFKONG);
            break;
        case KlawiszStolu::m:
            if (stan == StanRozgrywki::licytacja)
                KlikKlawisza(PRZYCISK_MAHJONG);
            else if (stan == StanRozgrywki::odrzucanie)
                KlikKlawisza(PRZYCISK_SELFMAHJONG);
            break;
        case KlawiszStolu::enter: EnterWGrze(); break;
        case KlawiszStolu::lewo: PrzesunWybor(-1); break;
        case KlawiszStolu::prawo: PrzesunWybor(+1); break;
    }
}
