#include "installer/UkladKomunikatu.h"

#include <cmath>

namespace {

int Kanal(int c1, int c2, int procent) {
    // nearbyint rounds halves to even in the default rounding mode; the quotient of whole
    // numbers by 100 is exact at every half.
    return c1 + static_cast<int>(std::nearbyint((c2 - c1) * procent / 100.0));
}

}  // namespace

KolorRgb MieszajKolory(KolorRgb c1, KolorRgb c2, int procent) {
    if (procent < 1) return c1;
    if (procent >= 100) return c2;
    return {Kanal(c1.r, c2.r, procent), Kanal(c1.g, c2.g, procent), Kanal(c1.b, c2.b, procent)};
}

int ProcentMaski(int niebieski) { return static_cast<int>(std::nearbyint(niebieski * 100 / 256.0)); }

UkladKomunikatu UlozKomunikat(std::optional<Rozmiar> rysunek, Rozmiar tekst, const std::array<std::string, 4>& podpisy,
                              const std::array<int, 4>& szerokosciPodpisow) {
    UkladKomunikatu u;
    // Without a picture the designed sizes stay: a column of 20 and the bar alone.
    u.szerokoscRysunku = rysunek ? rysunek->szer + 20 : 20;
    u.wysokosc = WysokoscPaskaKomunikatu + (rysunek ? rysunek->wys : 0);
    u.szerokosc = u.szerokoscRysunku + tekst.szer + 10;
    int x = 4;
    for (int i = 0; i < 4; ++i) {
        u.widoczny[i] = i == 0 || !podpisy[i].empty();
        u.szerokoscPrzycisku[i] = SzerokoscPrzyciskuKomunikatu;
        if (szerokosciPodpisow[i] + 15 > SzerokoscPrzyciskuKomunikatu)
            u.szerokoscPrzycisku[i] = szerokosciPodpisow[i] + 35;
        u.lewa[i] = x;  // a hidden button keeps the place the next one would take
        if (u.widoczny[i]) x += u.szerokoscPrzycisku[i] + 4;
    }
    if (x <= u.szerokosc) {
        for (int& lewa : u.lewa) lewa += (u.szerokosc - x) / 2;
    } else {
        u.szerokosc = x;
    }
    if (u.wysokosc < tekst.wys + 20 + WysokoscPaskaKomunikatu) u.wysokosc = tekst.wys + 20 + WysokoscPaskaKomunikatu;
    u.gornaKrawedzTekstu = (u.wysokosc - WysokoscPaskaKomunikatu - tekst.wys) / 2;
    return u;
}

int WynikKomunikatu(int przycisk, int przyciskAnuluj) {
    if (przycisk >= 1 && przycisk <= 4) return przycisk;
    return przyciskAnuluj >= 1 && przyciskAnuluj <= 4 ? przyciskAnuluj : 0;
}
