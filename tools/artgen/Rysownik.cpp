/*
 * Turns one manifest picture into an image by dispatching on the row's drawing kind. RysujObraz
 * maps each kind name to a lambda that calls the matching generator with the row's size,
 * parameter, name or the picture's state. Only the lambda for the row's kind runs. The whole
 * manifest is passed along because the nicktlo kind takes its pixels from another row's rendered
 * background.
 */
#include "tools/artgen/Rysownik.h"

#include <QHash>
#include <functional>

#include "tools/artgen/Drobiazgi.h"
#include "tools/artgen/EkranUstawien.h"
#include "tools/artgen/Instalator.h"
#include "tools/artgen/Kamienie.h"
#include "tools/artgen/Pedzel.h"
#include "tools/artgen/Przyciski.h"
#include "tools/artgen/Tla.h"

namespace {

// This is a linear search that returns the first row whose base name matches. The pointer points
// into the caller's list.
const WpisManifestu* ZnajdzWpis(const QList<WpisManifestu>& wszystkie, const QString& nazwa) {
    for (const WpisManifestu& w : wszystkie) {
        if (w.nazwa == nazwa) return &w;
    }
    return nullptr;
}

// The start menu's background cut where the greeting name is painted, so the patch hides
// an old name seamlessly.
QImage WycinekMenu(QSize rozmiar, const QList<WpisManifestu>& wszystkie) {
    // Without that row the patch is an empty image. Otherwise the whole menu background is drawn
    // at the row's size, and a rectangle of the requested size is copied from (64, 198).
    const WpisManifestu* tlo = ZnajdzWpis(wszystkie, "TFOknoStartowe_Image2");
    if (!tlo) return {};
    return RysujTloMenu(tlo->rozmiar, tlo->parametr).copy(QRect(QPoint(64, 198), rozmiar));
}

}  // namespace

QImage RysujObraz(const ObrazManifestu& obraz, const QList<WpisManifestu>& wszystkie) {
    const WpisManifestu& w = *obraz.wpis;
    const QSize r = w.rozmiar;
    const QString& s = obraz.stan;
    const QString& par = w.parametr;
    using Rysunek = std::function<QImage()>;
    // The lambdas capture locals by reference. This is sound because one of them is called before
    // the function returns, and the table is built anew on each call.
    const QHash<QString, Rysunek> rysunki = {
        {"button", [&] { return RysujPrzycisk(r, par, s); }},
        {"menubutton", [&] { return RysujPrzyciskMenu(r, par, s); }},
        {"action", [&] { return RysujPrzyciskAkcji(r, par, s); }},
        {"field", [&] { return RysujPole(r, par, s); }},
        {"radio", [&] { return RysujRadio(r, s); }},
        {"scroll", [&] { return RysujStrzalkeListy(r, par, s); }},
        {"mark", [&] { return RysujZnaczek(r, par, s); }},
        {"preview", [&] { return RysujPodglad(r, par); }},
        {"nopreview", [&] { return RysujBrakPodgladu(r, par); }},
        {"nicktlo", [&] { return WycinekMenu(r, wszystkie); }},
        {"panel", [&] { return RysujListePremii(r); }},
        {"dialog", [&] { return RysujEkran(r, par, true); }},
        {"screen", [&] { return RysujEkran(r, par); }},
        {"infopage", [&] { return RysujStroneInfo(r); }},
        {"setupscreen", [&] { return RysujEkranUstawien(r, par); }},
        {"mainback", [&] { return RysujTloGlowne(r); }},
        {"menuback", [&] { return RysujTloMenu(r, par); }},
        {"clear", [&] { return NowyObraz(r.width(), r.height()); }},
        {"label", [&] { return RysujNapis(r, par); }},
        {"closebox", [&] { return RysujZamykanie(r); }},
        {"bar", [&] { return RysujPasek(r, par); }},
        {"edge", [&] { return RysujKrawedz(r, par); }},
        {"glyph", [&] { return RysujGlif(r, par, s); }},
        {"tableglyph", [&] { return RysujGlifStolu(r, par, s); }},
        {"tile", [&] { return RysujKamien(w.nazwa, s.mid(1).toInt(), r); }},
        {"tileside", [&] { return RysujBokKamienia(r, s); }},
        {"tileback", [&] { return RysujSpodKamienia(r, s); }},
        {"cloth", [&] { return RysujSukno(r, s); }},
        {"floor", [&] { return RysujPodloge(r); }},
        {"frame", [&] { return RysujRamke(r, par); }},
        {"sideframe", [&] { return RysujRamkeBoczna(r); }},
        {"arrow", [&] { return RysujStrzalke(r); }},
        {"bubble", [&] { return RysujDymek(r, par); }},
        {"ball", [&] { return RysujPilke(r); }},
        {"purse", [&] { return RysujMieszek(r); }},
        {"gameicon", [&] { return RysujIkoneGry(r); }},
        {"clock", [&] { return RysujZegar(r); }},
        {"compass", [&] { return RysujKompas(r, s); }},
        {"skin", [&] { return RysujSkorke(r, par); }},
        {"winbutton", [&] { return RysujPrzyciskOkna(r, par); }},
        {"instbutton", [&] { return RysujPrzyciskInstalatora(r, par); }},
        {"instunder", [&] { return RysujPodPrzyciskiem(r); }},
        {"series", [&] { return RysujSerie(r, par); }},
        {"brand", [&] { return RysujMarke(r, par, s); }},
        {"pagedot", [&] { return RysujKropkeStrony(r); }},
        {"instpanel", [&] { return RysujPanelInstalatora(r); }},
        {"icon", [&] { return RysujIkone(r, par.toInt()); }},
        {"iconmask", [&] { return RysujMaske(r, w.nazwa, par); }},
    };
    const auto it = rysunki.find(w.rysunek);
    // An unknown drawing kind gives a null image rather than an error message.
    if (it == rysunki.end()) return {};
    return it.value()();
}
