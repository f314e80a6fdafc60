#pragma once
// The installer's message box without its window: the colour mixing that smooths its
// pictures, and the sizes and places of its parts for a picture, a text and four buttons.
#include <array>
#include <optional>
#include <string>

struct KolorRgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const KolorRgb&) const = default;
};

// Each channel c1 + (c2 - c1) * procent / 100, the quotient rounded half to even;
// below 1 per cent colour 1, from 100 up colour 2.
KolorRgb MieszajKolory(KolorRgb c1, KolorRgb c2, int procent);

// The share of the window colour a mask pixel asks for: its blue * 100 / 256, rounded half
// to even.
int ProcentMaski(int niebieski);

inline constexpr int WysokoscPaskaKomunikatu = 35;
inline constexpr int SzerokoscPrzyciskuKomunikatu = 72;
inline constexpr int WysokoscPrzyciskuKomunikatu = 28;

struct Rozmiar {
    int szer = 0, wys = 0;
};

struct UkladKomunikatu {
    int szerokosc = 0;  // client area
    int wysokosc = 0;
    int szerokoscRysunku = 0;  // the picture column: picture + 20
    int gornaKrawedzTekstu = 0;
    std::array<bool, 4> widoczny{};
    std::array<int, 4> lewa{};
    std::array<int, 4> szerokoscPrzycisku{};
};

// rysunek: the picture's size, none for a kind without a picture; tekst: the message's
// size; podpisy and szerokosciPodpisow: the four button captions and their widths.
UkladKomunikatu UlozKomunikat(std::optional<Rozmiar> rysunek, Rozmiar tekst, const std::array<std::string, 4>& podpisy,
                              const std::array<int, 4>& szerokosciPodpisow);

// The box's answer for the button that closed it (1..4), or for no button (0): the cancel
// button's number, 0 when there is none.
int WynikKomunikatu(int przycisk, int przyciskAnuluj);
