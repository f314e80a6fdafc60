#include "engine/save/WznowienieGry.h"

#include <utility>

#include "engine/Konsola.h"
#include "engine/save/ZapisGry.h"
#include "engine/play/Zaznaczenie.h"
#include "engine/play/ZrodloLosowe.h"

bool WczytajDoWznowienia(TFOknoRozgrywka& okno, KRozgrywka& rozgrywka, KUstawienia& ustawienia,
                         const std::filesystem::path& folderGier, std::string_view zapisanaGra,
                         IOknoProgress& oknoProgress, std::string& blad) {
    KRozgrywka kopia = rozgrywka;
    KUstawienia kopiaUstawien = ustawienia;
    // The copy's own timers, trace and selection: the reset and the read switch and clear
    // them, and none of that may reach the live game before the file has proved sound.
    KZegaryRozgrywki zegary;
    KKonsolaPusta konsola;
    KLosowanieWspolne los;
    KZaznaczenie zaznaczenie;
    KRozdanie rozdanie(kopia, kopiaUstawien, konsola, los, zaznaczenie, zegary.tmRozgrywka);
    rozdanie.InicjujRozgrywke();
    KZapisGry zapis(kopia, kopiaUstawien, zegary, folderGier);
    if (!zapis.WczytajRozgrywke(zapisanaGra, oknoProgress)) {
        blad = zapis.Blad();
        return false;
    }
    okno.tmRozgrywka.Wylacz();
    okno.tmOpoznijBota.Wylacz();
    okno.InicjujRozgrywke();
    rozgrywka = std::move(kopia);
    ustawienia = std::move(kopiaUstawien);
    blad.clear();
    return true;
}
