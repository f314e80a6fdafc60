/*
 * Builds the table of texture keys. Rejestr appends each picture file name to nazwy and returns
 * the new size, so keys run from 1 in call order and 0 stays free for "none". The order of the
 * dodaj calls is itself the key assignment: moving or inserting a call renumbers every later key.
 * Glyph slots are filled only for characters in ALFABET_ZNAKOW, and the second picture variant of
 * the four menu buttons is never filled.
 */
#include "render/TeksturyStolu.h"

#include <QString>

#include "engine/Kamien.h"

namespace {

class Rejestr {
public:
    explicit Rejestr(KTeksturyStolu& t) : t_(t) {}
    KluczTekstury operator()(const std::string& nazwa) {
        t_.nazwy.push_back(nazwa);
        // The size after the push is the key, so the first name gets key 1 and is stored at
        // nazwy[0].
        return static_cast<KluczTekstury>(t_.nazwy.size());
    }

private:
    KTeksturyStolu& t_;
};

std::string N(int i) { return std::to_string(i); }

}  // namespace

KTeksturyStolu ZbudujTeksturyStolu() {
    KTeksturyStolu t;
    Rejestr dodaj(t);
    const char* ramki[4] = {"ramka_chinski", "ramka_hongkong", "ramka_richii", "ramka_japonski"};
    // ramka_chinski.tga gets key 1 and ramka_japonski.tga key 4, so ramka_boczna.tga below gets
    // key 5.
    for (int i = 0; i < 4; ++i) t.texRamka[i] = dodaj(std::string(ramki[i]) + ".tga");
    t.texRamkaBoczna = dodaj("ramka_boczna.tga");
    for (int i = 0; i < 4; ++i) {
        // File numbers count from 1: i 0 gives bokMniejszy1.tga, bokWiekszy1.tga and spod1.tga, in
        // that interleaved order.
        t.texKamienKrotkiBok[i] = dodaj("bokMniejszy" + N(i + 1) + ".tga");
        t.texKamienDlugiBok[i] = dodaj("bokWiekszy" + N(i + 1) + ".tga");
        t.texKamienDol[i] = dodaj("spod" + N(i + 1) + ".tga");
    }
    for (int i = 0; i < 4; ++i) t.texPlanszaGora[i] = dodaj("stol" + N(i + 1) + ".jpg");
    t.texPodloga = dodaj("podloga.tga");
    t.texStrzalka = dodaj("strzalka.tga");
    const char* okrzyki[5] = {"deklPas", "deklChow", "deklPung", "deklKong", "deklMahjong"};
    for (int i = 0; i < 5; ++i) t.texOkrzyki[i] = dodaj(std::string(okrzyki[i]) + ".tga");
    t.texPilka = dodaj("pilka.tga");
    t.texMieszek = dodaj("mieszek.tga");
    // File names take the style number from 0, for example the tile's name followed by "_0.jpg".
    for (int s = 0; s < LICZBA_STYLOW; ++s)
        for (int k = 0; k < LICZBA_RODZAJOW_KAMIENI; ++k)
            t.texKamienie[s][k] = dodaj(std::string(nazwyKamieni[k]) + "_" + N(s) + ".jpg");
    for (int i = 0; i < 4; ++i) t.texKompas[i] = dodaj("kompas" + N(i + 1) + ".tga");
    // Slots are indexed by UTF-16 code: "0" (code 48) gets 48c.tga and 48z.tga. Codes not in the
    // alphabet keep key 0.
    for (const QChar z : QString::fromUtf16(ALFABET_ZNAKOW)) {
        const int kod = z.unicode();
        t.texZnakiC[kod] = dodaj(N(kod) + "c.tga");
        t.texZnakiZ[kod] = dodaj(N(kod) + "z.tga");
    }
    struct Przycisk {
        const char* nazwa;
        KTeksturyStolu::Siatka<2, 3>* slot;
    };
    const Przycisk przyciski[8] = {{"pas", &t.texDalej},         {"chow", &t.texChow},
                                   {"pung", &t.texPung},         {"kong", &t.texKong},
                                   {"selfKong", &t.texSelfKong}, {"mahjong", &t.texMahjong},
                                   {"riichi", &t.texRiichi},     {"selfMahjong", &t.texSelfMahjong}};
    // State l is the outer loop and the eight buttons the inner one, so one button's keys are
    // spread through the list. "pas" with variant 0 and state 1 loads pas0_1.tga into
    // texDalej[0][1].
    for (int l = 0; l < 3; ++l)
        for (int m = 0; m < 2; ++m)
            for (const Przycisk& p : przyciski) (*p.slot)[m][l] = dodaj(p.nazwa + N(m) + "_" + N(l) + ".tga");
    struct PrzyciskMenu {
        const char* nazwa;
        KTeksturyStolu::Siatka<2, 2>* slot;
    };
    const PrzyciskMenu menu[4] = {
        {"menu0_", &t.texMenu}, {"ustawienia0_", &t.texUstawienia}, {"wynik0_", &t.texWyniki}, {"help0_", &t.texPomoc}};
    for (int l = 0; l < 2; ++l)
        for (const PrzyciskMenu& p : menu) (*p.slot)[0][l] = dodaj(p.nazwa + N(l) + ".tga");
    t.texZegar = dodaj("zegar.tga");
    return t;
}
