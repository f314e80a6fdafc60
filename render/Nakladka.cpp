/*
 * Turns the game state, settings and textures into the overlay's rectangle list for a 1024 x 768
 * panel. Budowa chooses one column of the per-layout position tables from the screen layout, then
 * appends the frame, players' panel, move clock, compass, shout bubbles and buttons in that fixed
 * order. Text becomes one rectangle per laid-out character. The seat shift from
 * LiczPrzesuniecieWiodacego turns seats into table sides for the bubbles, and WariantKompasu
 * computes that shift again on its own.
 */
#include "render/Nakladka.h"

#include <QString>
#include <cmath>

#include "engine/play/Miejsca.h"
#include "engine/Nazwy.h"
#include "render/TekstStolu.h"
#include "engine/Uklad.h"
#include "render/UkladStolu.h"

namespace {

constexpr int SZEROKOSC_PANELU = 1024;
constexpr int WYSOKOSC_PANELU = 768;
// Wind letters by index 0..3, used for the prevailing-wind letter and for matching a seat's side
// in WariantKompasu.
constexpr const char* WIATRY = "ESWN";

// Column of the per-layout tables: framed, enlarged 2D, enlarged 3D.
int Kolumna(UkladEkranu u) {
    switch (u) {
        case UkladEkranu::wRamce: return 0;
        case UkladEkranu::powiekszone2D: return 1;
        case UkladEkranu::powiekszone3D: return 2;
    }
    // Reached only for a value outside the three layouts; it falls back to the framed column.
    return 0;
}

struct Pozycja {
    int x, y;
};

// Per layout: ball, name, score, purse at (x, y0 + dy * seat); the name row has its own y0.
struct Wiersze {
    int pilkaX, nazwaX, punktyX, mieszekX;
    int y0, nazwaY0, dy;
};
// Rows follow Kolumna; e.g. in enlarged 2D, seat 2 puts the score at (876, 187 + 42 * 2) = (876,
// 271).
constexpr Wiersze wiersze[3] = {
    {33, 50, 230, 320, 24, 25, 22},
    {862, 858, 876, 996, 187, 172, 42},
    {8, 21, 185, 270, 3, 4, 21},
};
constexpr Pozycja wiatrRundy[3] = {{810, 86}, {984, 390}, {486, 3}};
constexpr int numerPartiiX[3][2] = {{925, 928}, {937, 940}, {650, 650}};
constexpr int numerPartiiY[3] = {87, 426, 3};
constexpr int zegarX[3][5] = {{705, 732, 740, 767, 775}, {912, 939, 947, 976, 982}, {730, 757, 765, 792, 800}};
constexpr int zegarY[3] = {40, 353, 3};
constexpr Pozycja zegarRuchu[3] = {{85, 656}, {30, 696}, {10, 656}};
constexpr Pozycja sekundyRuchu[3] = {{96, 674}, {41, 714}, {21, 674}};
constexpr Pozycja kompas[3] = {{875, 640}, {760, 680}, {940, 640}};
// Rows: framed "2D", framed other view, enlarged 2D, enlarged 3D; columns: sides 0..3.
constexpr Pozycja okrzyki[4][4] = {
    {{467, 120}, {814, 350}, {467, 622}, {130, 350}},
    {{467, 140}, {830, 350}, {467, 540}, {100, 350}},
    {{379, 30}, {716, 350}, {379, 712}, {40, 350}},
    {{467, 60}, {874, 350}, {467, 682}, {100, 350}},
};

int Podloga(double x) { return static_cast<int>(std::floor(x)); }

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Pads to at least two digits: 7 gives "07", while 123 stays whole.
QString DwieCyfry(int n) { return QString::number(n).rightJustified(2, u'0'); }

class Budowa {
public:
    explicit Budowa(const KDaneNakladki& d)
        : d_(d), r_(d.rozgrywka), uklad_(UkladEkranuStolu(d.wyglad)), k_(Kolumna(uklad_)) {
        // Fills przesuniecie_ and nrWiodacego_ from the settings before any drawing step reads
        // them.
        LiczPrzesuniecieWiodacego(d.ustawienia, przesuniecie_, nrWiodacego_);
    }

    std::vector<KElementNakladki> Zbuduj() {
        Ramka();
        Panel();
        ZegarRuchu();
        Kompas();
        Okrzyki();
        Przyciski();
        // Moves the list out, leaving lista_ spent; ZbudujNakladke calls this once on a temporary
        // Budowa.
        return std::move(lista_);
    }

private:
    void Prostokat(int x, int y, int w, int h, KluczTekstury t) { lista_.push_back({x, y, w, h, t, 1}); }

    void Tekst(const QString& tekst, int x, int y, const char* zestaw) {
        const QString z = QString::fromLatin1(zestaw);
        for (const KZnakTekstu& znak : UlozTekst(tekst, x, y, z)) {
            // Each laid-out character names its glyph set; kod indexes that set's textures.
            const auto& zbior = znak.zestawC ? d_.tekstury.texZnakiC : d_.tekstury.texZnakiZ;
            Prostokat(znak.x, znak.y, znak.w, znak.h, zbior[znak.kod]);
        }
    }

    void Ramka() {
        if (uklad_ == UkladEkranu::wRamce)
            Prostokat(0, 0, SZEROKOSC_PANELU, WYSOKOSC_PANELU, d_.ramka);
        else if (uklad_ == UkladEkranu::powiekszone2D)
            Prostokat(0, 0, SZEROKOSC_PANELU, WYSOKOSC_PANELU, d_.tekstury.texRamkaBoczna);
    }

    void Panel() {
        const Wiersze& w = wiersze[k_];
        for (int s = 0; s < LICZBA_GRACZY; ++s) {
            const KGracz& g = r_.gracze[s];
            const int y = w.y0 + w.dy * s;
            if (s == r_.aktywnyGracz) Prostokat(w.pilkaX, y, 9, 16, d_.tekstury.texPilka);
            // Name row: WykropkujNazweGracza's form of the name, then the side string lower-cased
            // in parentheses, on the row's own y base.
            Tekst(WykropkujNazweGracza(Q(g.nazwa)) + QStringLiteral(" (") + Q(g.strona).toLower() + u')', w.nazwaX,
                  w.nazwaY0 + w.dy * s, "z");
            Tekst(QString::number(g.punkty), w.punktyX, y, "c");
            if (g.riichi) Prostokat(w.mieszekX, y, 16, 16, d_.tekstury.texMieszek);
        }
        if (uklad_ == UkladEkranu::powiekszone2D) {
            const QString nazwa = Q(std::string(::Tekst(d_.ustawienia.setTypMahjonga))).toLower();
            // Centres the type name in 155 pixels from x 865: a 55-pixel-wide name starts at
            // floor(100 / 2) + 865 = 915.
            Tekst(nazwa, Podloga((155 - SzerokoscTekstu(nazwa)) / 2.0) + 865, 63, "z");
        }
        if (uklad_ == UkladEkranu::powiekszone3D) {
            Tekst(QStringLiteral("wiatr rundy: "), 330, 3, "z");
            Tekst(QStringLiteral("nr partii: "), 530, 3, "z");
        }
        // The hand index comes from files and the network; a value past the four winds
        // draws no letter.
        if (r_.nrPartii >= 0 && r_.nrPartii < 4)
            Tekst(QString(QChar::fromLatin1(WIATRY[r_.nrPartii])).toLower(), wiatrRundy[k_].x, wiatrRundy[k_].y, "c");
        // Shown one-based: nrPartii 0 of 4 hands reads "1 z 4".
        const QString numer =
            QString::number(r_.nrPartii + 1) + QStringLiteral(" z ") + QString::number(d_.ustawienia.setIlePartii);
        const int x0 = numerPartiiX[k_][r_.nrPartii == 0 ? 0 : 1];
        Tekst(numer, Podloga((40 - SzerokoscTekstu(numer)) / 2.0) + x0, numerPartiiY[k_], "c");

        const int czas = r_.czasGry;
        // Example: 3725 seconds gives "01", "02", "05", drawn as 01:02:05.
        const QString czesci[5] = {DwieCyfry(czas / 3600), QStringLiteral(":"), DwieCyfry(czas / 60 % 60),
                                   QStringLiteral(":"), DwieCyfry(czas % 60)};
        for (int i = 0; i < 5; ++i) Tekst(czesci[i], zegarX[k_][i], zegarY[k_], "c");
    }

    void ZegarRuchu() {
        const int a = r_.aktywnyGracz;
        // Only the leading seat's clock is shown, and only for a human with seconds left.
        if (a != nrWiodacego_ || a < 0 || a >= LICZBA_GRACZY) return;
        if (r_.gracze[a].typ != RodzajGracza::czlowiek || r_.liczCzasRuchu <= 0) return;
        const int s = r_.liczCzasRuchu;
        // Values 10..19 shift 3 pixels right; at five seconds or fewer the digits switch to the
        // "c" glyph set.
        const int d = s >= 10 && s <= 19 ? 3 : 0;
        Prostokat(zegarRuchu[k_].x, zegarRuchu[k_].y, 50, 50, d_.tekstury.texZegar);
        Tekst(DwieCyfry(s), sekundyRuchu[k_].x + d, sekundyRuchu[k_].y, s <= 5 ? "c" : "z");
    }

    void Kompas() {
        const int wariant = WariantKompasu(r_, d_.ustawienia);
        if (wariant < 0) return;
        Prostokat(kompas[k_].x, kompas[k_].y, 69, 64, d_.tekstury.texKompas[wariant]);
    }

    void Okrzyki() {
        if (r_.stan != StanRozgrywki::licytacja) return;
        // Row 3 stays for enlarged 3D; the framed layout splits by whether the view is 2D.
        int wiersz = 3;
        if (uklad_ == UkladEkranu::wRamce)
            wiersz = CzyWidok2D(d_.wyglad) ? 0 : 1;
        else if (uklad_ == UkladEkranu::powiekszone2D)
            wiersz = 2;
        for (int b = 0; b < LICZBA_GRACZY; ++b) {
            const std::string& bid = r_.gracze[b].licytuje;
            if (bid.empty()) continue;
            // The bid text is parsed by TypUkladu and compared by its type name.
            const std::string_view nazwa = NazwaTypuUkladu(TypUkladu(bid));
            int obraz = -1;
            if (nazwa == "PAS")
                obraz = 0;
            else if (nazwa == "CHOW")
                obraz = 1;
            else if (nazwa == "PUNG")
                obraz = 2;
            else if (nazwa == "KONG")
                obraz = 3;
            else if (nazwa == "MAHJONG")
                obraz = 4;
            // A pair has no bubble picture; it shows none.
            if (obraz < 0) continue;
            // The column is the table side of seat b after the leader shift, not the seat number
            // itself.
            const Pozycja p = okrzyki[wiersz][StronaStolu(b, przesuniecie_)];
            Prostokat(p.x, p.y, obraz == 4 ? 142 : 90, 26, d_.tekstury.texOkrzyki[obraz]);
        }
    }

    void Przyciski() {
        // Only enlarged 2D uses the second picture row of the action buttons; menu buttons always
        // use row 0.
        const int v = uklad_ == UkladEkranu::powiekszone2D ? 1 : 0;
        const KTeksturyStolu& t = d_.tekstury;
        const KTeksturyStolu::Siatka<2, 3>* akcje[8] = {&t.texDalej,    &t.texChow,    &t.texPung,        &t.texKong,
                                                        &t.texSelfKong, &t.texMahjong, &t.texSelfMahjong, &t.texRiichi};
        const KTeksturyStolu::Siatka<2, 2>* menu[4] = {&t.texMenu, &t.texUstawienia, &t.texWyniki, &t.texPomoc};
        // Buttons 0..7 are actions with three states, the rest menu buttons with two; an empty
        // rectangle draws nothing.
        for (int i = 0; i < LICZBA_PRZYCISKOW; ++i) {
            const KProstokat& p = d_.przyciski[i];
            if (p.empty()) continue;
            const int stan = d_.stany[i];
            KluczTekstury tex = 0;
            // A state outside a picture grid falls back to 0: state 2 (disabled) on a menu button,
            // whose grid has two states, draws state 0.
            if (i < 8)
                tex = (*akcje[i])[v][stan >= 0 && stan < 3 ? stan : 0];
            else
                tex = (*menu[i - 8])[0][stan >= 0 && stan < 2 ? stan : 0];
            Prostokat(p.x, p.y, p.w, p.h, tex);
        }
    }

    const KDaneNakladki& d_;
    const KRozgrywka& r_;
    UkladEkranu uklad_;
    int k_;
    int przesuniecie_ = 0;
    int nrWiodacego_ = 2;
    std::vector<KElementNakladki> lista_;
};

}  // namespace

int WariantKompasu(const KRozgrywka& r, const KUstawienia& ustawienia) {
    int przesuniecie = 0, nrWiodacego = 2;
    LiczPrzesuniecieWiodacego(ustawienia, przesuniecie, nrWiodacego);
    // The near seat is the one two places past the shift; its side string is matched against the
    // letters E, S, W, N.
    const std::string& strona = r.gracze[StronaStolu(przesuniecie + 2, 0)].strona;
    for (int k = 0; k < 4; ++k) {
        if (strona != std::string(1, WIATRY[k])) continue;
        // In network play with an odd shift the picture turns half way: side S (index 1) gives
        // variant 3.
        const bool obrot = ustawienia.menuTrybRozgrywki == TrybRozgrywki::sieciowa && przesuniecie % 2 == 1;
        return obrot ? (k + 2) % 4 : k;
    }
    return -1;
}

std::vector<KElementNakladki> ZbudujNakladke(const KDaneNakladki& dane) { return Budowa(dane).Zbuduj(); }
