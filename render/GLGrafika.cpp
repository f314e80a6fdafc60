/*
 * Builds the table scene and keeps it matched to the profile. The constructor sizes the fixed
 * objects. Inicjuj picks each object's texture keys from the rule-set, cloth, tile-colour and
 * tile-style indices, and makes fresh tile boxes. Rysuj hands the drawing to the panel.
 * UlozKamienie and Nakladka build the frame model from the record. CzyTeksturaInnegoWygladu uses
 * the same four indices to decide which textures the chosen look needs, and CzyBrakujeTekstur uses
 * that to tell whether a reload is due.
 */
#include "render/GLGrafika.h"

#include "render/PanelRozgrywkiGL.h"

#include "engine/Kamien.h"
#include "engine/Nazwy.h"

int IndeksNazwyKamienia(std::string_view rodzaj) { return KodKamienia(rodzaj); }

KGLGrafika::KGLGrafika(const KRozgrywka& rozgrywka, const KUstawienia& ustawienia, const KWygladStolu& wyglad,
                       KZaznaczenie& zaznaczenie)
    : tekstury(ZbudujTeksturyStolu()),
      zaznaczenie(zaznaczenie),
      rozgrywka_(rozgrywka),
      ustawienia_(ustawienia),
      wyglad_(wyglad) {
    // The frame's size is the main window's; the frame draws as a panel-sized picture.
    glRamka.UstawRozmiar(5, 0, 5);
    glPlansza.UstawRozmiar(7, 0, 7);
    glPlansza.UstawPolozenie(ROG_STOLU, 0, ROG_STOLU);
    glPodloga.UstawRozmiar(12, 0, 12);
    // With size 12 placed at -6, the floor spans -6 to 6 in x and z, centred on the origin, a
    // tenth below the table's plane.
    glPodloga.UstawPolozenie(-6, -0.1, -6);
    glStrzalka.UstawRozmiar(0.5, 0, 0.5);
    for (KGLKamien& k : glKamienie) k.UstawRozmiar(DUZY_X, DUZY_Y, DUZY_Z);
}

void KGLGrafika::Inicjuj() {
    kamera = KameraWidoku(wyglad_);
    // These four indices must match those in CzyTeksturaInnegoWygladu: the keys chosen here are
    // the only ones of their groups that get loaded.
    const int r = static_cast<int>(IndeksZasad(ustawienia_.setTypMahjonga));
    const int c = IndexKoloruStolu(wyglad_.setKolorStolu);
    const int k = IndexKoloruKamieni(wyglad_.setKolorKamieni);
    const int s = IndexStyluKamieni(wyglad_.setStylKamieni);

    glPlansza.texGora = tekstury.texPlanszaGora[c];
    glPlansza.goraRazy = 1;
    glRamka.texGora = tekstury.texRamka[r];
    glRamka.goraRazy = 1;
    glPodloga.texGora = tekstury.texPodloga;
    glPodloga.goraRazy = 32;
    glStrzalka.texGora = tekstury.texStrzalka;
    glStrzalka.goraRazy = 1;

    for (int i = 0; i < LICZBA_KAMIENI; ++i) {
        KGLKamien kamien;
        kamien.UstawRozmiar(MALY_X, MALY_Y, MALY_Z);
        // Tile i of the record is drawn by box i, so both arrays share their order.
        const int rodzaj = IndeksNazwyKamienia(rozgrywka_.kamienie[i].nazwa);
        // A kind that is not one of the 42 (a damaged file or message) shows a plain face.
        kamien.texGora = rodzaj >= 0 ? tekstury.texKamienie[s][rodzaj] : 0;
        kamien.texKrotkiBok = tekstury.texKamienKrotkiBok[k];
        kamien.texDlugiBok = tekstury.texKamienDlugiBok[k];
        kamien.texDol = tekstury.texKamienDol[k];
        kamien.goraRazy = 1;
        // Each box is replaced whole, so the MALY_ sizes replace the DUZY_ ones the constructor
        // set.
        glKamienie[i] = kamien;
    }
    glKompas.goraRazy = 1;
    glPrzyciski = ProstokatyPrzyciskow(UkladEkranuStolu(wyglad_), ustawienia_.setTypMahjonga);
    zaznaczenie.glNajechany = -1;
    zaznaczenie.glOdrzucany = -1;
}

void KGLGrafika::Rysuj() {
    // A hidden panel is not drawn: before the first hand the record would place tile 0
    // everywhere, and nothing could see the frame anyway.
    if (panel_ && panel_->isVisible()) {
        panel_->RysujTeraz();
        return;
    }
    // With no panel shown, only the button states are recomputed.
    if (aktywujPrzyciski) aktywujPrzyciski();
}

KKlatkaStolu KGLGrafika::UlozKamienie() {
    return UlozKlatke(rozgrywka_, ustawienia_, wyglad_, zaznaczenie.glOdrzucany, zaznaczenie.glNajechany, glKamienie,
                      glStrzalka);
}

std::vector<KElementNakladki> KGLGrafika::Nakladka() const {
    return ZbudujNakladke({rozgrywka_, ustawienia_, wyglad_, tekstury, glRamka.texGora, glPrzyciski, glStany});
}

bool KGLGrafika::CzyTeksturaInnegoWygladu(KluczTekstury klucz) const {
    const int r = static_cast<int>(IndeksZasad(ustawienia_.setTypMahjonga));
    const int c = IndexKoloruStolu(wyglad_.setKolorStolu);
    const int k = IndexKoloruKamieni(wyglad_.setKolorKamieni);
    const int s = IndexStyluKamieni(wyglad_.setStylKamieni);
    // The first group holding the key decides. With cloth index 2, texPlanszaGora[0] gives true
    // and texPlanszaGora[2] gives false.
    for (int i = 0; i < 4; ++i) {
        if (klucz == tekstury.texRamka[i]) return i != r;
        if (klucz == tekstury.texPlanszaGora[i]) return i != c;
        if (klucz == tekstury.texKamienKrotkiBok[i] || klucz == tekstury.texKamienDlugiBok[i] ||
            klucz == tekstury.texKamienDol[i])
            return i != k;
    }
    for (int i = 0; i < LICZBA_STYLOW; ++i)
        for (const KluczTekstury t : tekstury.texKamienie[i])
            if (klucz == t) return i != s;
    // A key in no look group, such as the floor or the arrow, serves every look, so it is always
    // needed.
    return false;
}

bool KGLGrafika::CzyBrakujeTekstur() const {
    // Keys run from 1 to the name count, as DoladujTekstury assigns them. A GL name of 0 means not
    // loaded.
    for (std::size_t i = 1; i <= tekstury.nazwy.size(); ++i) {
        const auto klucz = static_cast<KluczTekstury>(i);
        if (nazwyGL[klucz] == 0 && !CzyTeksturaInnegoWygladu(klucz)) return true;
    }
    return false;
}
