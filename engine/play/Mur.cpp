// The wall operations of KRozdanie: giving, setting aside and drawing tiles.
#include "engine/Nazwy.h"
#include "engine/play/Rozdanie.h"

// The count is cached here, and each later take from the wall lowers it through WezZMuru instead
// of recounting.
void KRozdanie::PoliczMur() { wMurze_ = rozgrywka_.LiczKamienieMuru(); }

// The hand ends once the count reaches the rule set's threshold, so the last tiles up to that
// threshold are never drawn.
bool KRozdanie::CzyKoniecMuru() const { return wMurze_ <= progMuru[IndeksZasad(ustawienia_.setTypMahjonga)]; }

void KRozdanie::WezZMuru(const KKamien& k) {
    // Only a tile still in the wall lowers the count; a claimed discard given to a seat does not.
    if (k.stan == Stan::mur) --wMurze_;
}

int KRozdanie::DajKamienGraczowi(int gracz, int nr) {
    KKamien& k = rozgrywka_.kamienie.at(nr);
    const int slot = rozgrywka_.gracze.at(gracz).DodajKamienReka(nr);
    if (slot < 0) return -1;  // a full hand: the tile stays where it was
    WezZMuru(k);
    k.stan = Stan::zakr;
    k.gracz = gracz;
    return slot;
}

void KRozdanie::OdlozPremiowy(int gracz, int nr) {
    KKamien& k = rozgrywka_.kamienie.at(nr);
    for (int& p : rozgrywka_.gracze.at(gracz).premiowe) {
        if (p == -1) {
            p = nr;
            break;
        }
    }
    WezZMuru(k);
    k.stan = Stan::prem;
    k.gracz = gracz;
}

int KRozdanie::DobierzZTylu(int gracz, int slot) {
    KRozgrywka& r = rozgrywka_;
    int& miejsce = r.gracze.at(gracz).reka.at(slot);
    // A replacement comes from the back end, wyrwaPrawa. It is refused when that tile has left the
    // wall or the wall is at its end, and the bonus tile then stays in the slot.
    if (r.kamienie[r.wyrwaPrawa].stan != Stan::mur || CzyKoniecMuru()) return -1;
    // The bonus tile is set aside before the slot is overwritten with the replacement's number.
    OdlozPremiowy(gracz, miejsce);
    miejsce = r.wyrwaPrawa;
    KKamien& k = r.kamienie[miejsce];
    WezZMuru(k);
    k.stan = Stan::zakr;
    k.gracz = gracz;
    konsola_.Dodaj(Kanal::braneZMuru, k.nazwa.tekst());
    r.wyrwaPrawa = NastepnaWyrwaPrawa(r.wyrwaPrawa);
    return miejsce;
}

int KRozdanie::DobierzZMuru(int gracz) {
    if (CzyKoniecMuru()) {
        rozgrywka_.stan = StanRozgrywki::gulasz;  // nothing left to draw: a drawn hand
        return -1;
    }
    return DobierzPoKoncuMuru(gracz);
}

int KRozdanie::DobierzPoKoncuMuru(int gracz) {
    KRozgrywka& r = rozgrywka_;
    KGracz& g = r.gracze.at(gracz);
    const int f = r.wyrwaLewa;
    if (r.kamienie[f].stan != Stan::mur) {
        r.stan = StanRozgrywki::gulasz;  // the front tile is gone: a drawn hand
        return -1;
    }
    const int slot = DajKamienGraczowi(gracz, f);
    if (slot < 0) return -1;
    // The front end wraps to tile 0 after the last tile.
    r.wyrwaLewa = (f + 1) % LICZBA_KAMIENI;
    konsola_.Dodaj(Kanal::braneZMuru, r.kamienie[f].nazwa.tekst());

    int t = f;
    // A replacement may itself be a bonus tile, so the loop repeats until the drawn tile is not a
    // bonus, each pass taking one more tile from the back.
    while (CzyKodPremiowy(r.kamienie[t].nazwa.kod())) {
        const int zastepczy = DobierzZTylu(gracz, slot);
        if (zastepczy < 0) {
            // No replacement: the bonus tile is still set aside and the hand ends drawn,
            // rather than play going on with a bonus tile or a short hand.
            OdlozPremiowy(gracz, t);
            g.reka[slot] = -1;
            g.UstawRekeKorzystnie(r.kamienie);
            r.otrzymany = -1;
            zaznaczenie_.glOdrzucany = -1;
            r.stan = StanRozgrywki::gulasz;
            return -1;
        }
        t = zastepczy;
    }
    // otrzymany is the final tile that is not a bonus, while the return value is the front tile
    // first drawn, which may have been a bonus.
    r.otrzymany = t;
    g.UstawRekeKorzystnie(r.kamienie);
    zaznaczenie_.glOdrzucany = t;
    return f;
}

bool KRozdanie::WymienPremiowe() {
    KRozgrywka& r = rozgrywka_;
    bool wynik = true;
    for (int gracz = 0; gracz < LICZBA_GRACZY; ++gracz) {
        for (int slot = 0; slot < SLOTY_REKI; ++slot) {
            const int nr = r.gracze[gracz].reka[slot];
            if (nr < 0) continue;
            const KKamien& k = r.kamienie[nr];
            if (k.stan != Stan::zakr || !CzyKodPremiowy(k.nazwa.kod())) continue;
            const int zastepczy = DobierzZTylu(gracz, slot);
            // The result is false when a replacement is itself a bonus tile left in the hand; a
            // refused replacement does not make it false.
            if (zastepczy >= 0 && CzyKodPremiowy(r.kamienie[zastepczy].nazwa.kod())) wynik = false;
        }
    }
    return wynik;
}
