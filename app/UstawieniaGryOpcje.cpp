/*
 * Describes the setup screen's lists, rule sets and control rules as static tables and pure
 * functions. OpcjeList and RegulyGry are function-local statics, built on first use and kept for
 * the program's life, so pointers and references into them stay valid. OpcjaListy is the lookup
 * behind WartoscListy, DomyslnaWartosc and CzyListaOtwieralna. The functions read only their
 * arguments and these tables.
 */
#include "app/UstawieniaGryOpcje.h"

#include <algorithm>
#include <optional>

namespace {

bool Zawiera(const std::vector<std::string_view>& lista, std::string_view wartosc) {
    return std::find(lista.begin(), lista.end(), wartosc) != lista.end();
}

// The profile's defaults, which a new profile has: these are what an unknown value becomes.
std::string_view DomyslnaWartosc(std::string_view nazwaListy) {
    // These four defaults are not the first item of their list. For example, cbKolorKamieni
    // defaults to "czerwony", its third value.
    if (nazwaListy == "cbCzas") return "15";
    if (nazwaListy == "cbPartie") return "4";
    if (nazwaListy == "cbKolorKamieni") return "czerwony";
    if (nazwaListy == "cbKolorStolu") return "zielony";
    const KOpcjaListy* opcja = OpcjaListy(nazwaListy);
    // Lists without an explicit default fall back to their first value, e.g. "uproszczony" for
    // cbStylKamieni. An unknown name gives an empty view, but WartoscListy never asks for one.
    return opcja != nullptr ? opcja->wartosci.front() : std::string_view();
}

}  // namespace

const std::vector<KOpcjaListy>& OpcjeList() {
    // Each entry is the control name, the profile setting position and the values in display
    // order.
    static const std::vector<KOpcjaListy> opcje = {
        {"cbCzas", 3, {"10", "15", "20", "30", "60", "∞"}},
        {"cbPartie", 4, {"1", "2", "3", "4"}},
        {"cbStylGraficzny", 8, {"domyślny"}},
        {"cbStylKamieni", 9, {"uproszczony", "wschodni", "dziecięcy"}},
        {"cbKolorStolu", 10, {"czerwony", "zielony", "szary", "niebieski"}},
        {"cbKolorKamieni", 11, {"zielony", "niebieski", "czerwony", "szary"}},
        {"cbPoleGry", 12, {"w ramce", "powiększone"}},
        {"cbWidok", 13, {"3D", "2D"}},
    };
    return opcje;
}

const KOpcjaListy* OpcjaListy(std::string_view nazwa) {
    for (const KOpcjaListy& o : OpcjeList())
        if (o.nazwa == nazwa) return &o;
    return nullptr;
}

const std::vector<std::string_view>& PoziomyBotow() {
    static const std::vector<std::string_view> poziomy = {Tekst(PoziomBota::amator), Tekst(PoziomBota::adept),
                                                          Tekst(PoziomBota::mistrz)};
    return poziomy;
}

// Bot list 0 maps to setting 5, list 1 to 6 and list 2 to 7.
int UstawienieBota(int i) { return 5 + i; }

std::string WartoscListy(std::string_view nazwaListy, std::string_view wartosc) {
    const KOpcjaListy* opcja = OpcjaListy(nazwaListy);
    // Names with no list, such as "cbBots", pass through unchanged. A value outside its list is
    // replaced, so WartoscListy("cbCzas", "45") gives "15".
    if (opcja == nullptr || Zawiera(opcja->wartosci, wartosc)) return std::string(wartosc);
    return std::string(DomyslnaWartosc(nazwaListy));
}

PoziomBota PoziomBotaZListy(std::string_view wartosc) {
    const std::optional<PoziomBota> p = PoziomBotaZTekstu(wartosc);
    // Both unparsable text and a level that CzyPoziomGry rejects become amator.
    return p && CzyPoziomGry(*p) ? *p : PoziomBota::amator;
}

TypMahjonga TypMahjongaProfilu(std::string_view wartosc) {
    // Unknown text becomes the first rule set in RegulyGry, which is chinski.
    return TypMahjongaZTekstu(wartosc).value_or(RegulyGry().front().typ);
}

const std::vector<KRegulaGry>& RegulyGry() {
    static const std::vector<KRegulaGry> reguly = {
        {TypMahjonga::chinski, "pChinski", "pChinskiScreen",
         "Chiński Oficjalny – odmiana ta łączy liczne mniej lub bardziej znane warianty mahjonga. Powstała "
         "jako uniwersalny system dla graczy z różnych stron świata i przyzwyczajonych do lokalnych zasad, "
         "których elementy zawarte są w tej odmianie. Jest to jeden z często wykorzystywanych systemów "
         "podczas zawodów."},
        {TypMahjonga::hongkong, "pHongkong", "pHongkongScreen",
         "Hong Kong – wywodzi się ze starszych chińskich odmian gry. Obecnie Wyróżnia się systemem liczenia "
         "punktów - prostym i opartym na tabelach. Od innych wariantów mahjonga różni się też niektórymi "
         "premiowanymi układami. Kamienie kwiatów i wiatrów są przypisane określonym graczom."},
        {TypMahjonga::riichi, "pRiichi", "pRiichiScreen",
         "Riichi – pochodzi od japońskiego wariantu gry. Podobnie występuje prosty sposób liczenia punktów, "
         "które, tak jak pieniądze przy pokerowym stole zmieniają właścicieli niezwykle szybko - często za "
         "mahjonga można zdobyć kilkanaście tysięcy punktów. „Riichi” oznacza gotowość – gdy gracz jest "
         "bliski zwycięstwa, może ją zadeklarować, aby zdobyć podwojenie punktów."},
        {TypMahjonga::japonski, "pJaponski", "pJaponskiScreen",
         "Japoński – uproszczone liczenie punktów i liczne możliwości wielokrotnych podwojeń wartości układu "
         "to najbardziej charakterystyczne cechy tego wariantu. Sprawiają, że gra ma dynamiczny przebieg. "
         "Nie występują w niej kamienie premiowe – Kwiaty i Pory Roku."},
    };
    return reguly;
}

// IndeksZasad(typ) indexes this vector directly, so the table's order must match the rule sets'
// order.
const KRegulaGry& RegulaGry(TypMahjonga typ) { return RegulyGry()[IndeksZasad(typ)]; }

std::string NazwaReguly(TypMahjonga typ) {
    const std::string_view opis = RegulaGry(typ).opis;
    // Cuts at the first " – " (spaced en dash). For example, the Hong Kong text gives "Hong Kong".
    // Without that separator, npos keeps the whole description.
    return std::string(opis.substr(0, opis.find(" – ")));
}

bool CzyRegulaDoWyboru(TypMahjonga regula, TypMahjonga wybrana, bool czyTrybHosta) {
    return czyTrybHosta && regula != wybrana;
}

bool CzyListaOtwieralna(std::string_view nazwaListy, bool czyTrybHosta, bool czyMiejsceBota) {
    // Move time and hand count are checked before the generic lookup because they are also in
    // OpcjeList but need host rights.
    if (nazwaListy == "cbCzas" || nazwaListy == "cbPartie") return czyTrybHosta;
    if (nazwaListy == "cbBots") return czyTrybHosta && czyMiejsceBota;
    // Only the remaining look lists reach here; every other name gives false.
    return OpcjaListy(nazwaListy) != nullptr;
}

KPoleHasla PoleHasla(bool czySieciowa, bool czyHost, bool czyTrybHosta, bool czyKlientGotowyDoGry) {
    KPoleHasla p;
    // Outside a network game the field is locked, emptied, and emptied again after a key press.
    if (!czySieciowa) {
        p.oproznij = true;
        p.powod = "Zmiana hasła stołu możliwa jest tylko w grze sieciowej przed upublicznieniem gry.";
        p.oproznijPoKlawiszu = true;
    } else if (!czyHost) {
        // A joiner that has already joined is locked with a reason. One that has not yet joined
        // may type into an emptied field.
        if (czyKlientGotowyDoGry) {
            p.powod = "Nie ma potrzeby zmieniać hasła stołu po udanym dołączeniu do gry.";
        } else {
            p.tylkoDoOdczytu = false;
            p.oproznij = true;
        }
    } else if (czyTrybHosta) {
        // A host that has not yet published may type, and the field shows the profile's table
        // password.
        p.tylkoDoOdczytu = false;
        p.czyHasloProfilu = true;
    } else {
        // A host that has published gets a locked field and a reason.
        p.powod = "Nie można zmienić hasła stołu po upublicznieniu gry. Aby zmienić hasło załóż stół ponownie.";
    }
    return p;
}

KRodzajGry RodzajGry(std::string_view wybor, bool czyTrybHosta, bool czySieciowa, bool czyRankingowa) {
    KRodzajGry r;
    // A non-host keeps the current kind unchanged. The message is set only for a click, not for a
    // refresh.
    if (!czyTrybHosta) {
        r.czyRankingowa = czyRankingowa;
        if (!wybor.empty()) r.komunikat = "Rodzaj rozgrywki może zmienić tylko host, przed upublicznieniem gry.";
        return r;
    }
    // Matching by prefix lets the label area, for example "pRankingowaLabel", count as the radio.
    // An empty choice keeps the current kind.
    bool rankingowa = wybor.empty() ? czyRankingowa : wybor.starts_with("pRankingowa");
    if (rankingowa && !czySieciowa) {
        // Ranked play is forced off outside a network game, and only a click is told why.
        rankingowa = false;
        if (!wybor.empty()) r.komunikat = "W grze pojedyńczej można rozegrać tylko grę towarzyską.";
    }
    r.czyRankingowa = rankingowa;
    // The choice is saved only in a network game, even when it did not change.
    r.zapiszUstawienie = czySieciowa;
    return r;
}

KZmianaPartii ZmianaPartii(std::string_view wybor, bool czySieciowa) {
    // Example: in a network game "3" comes back as "1" with the message. In a single game any
    // choice stands.
    if (czySieciowa && wybor != "1") return {"1", "W grze sieciowej można rozegrać tylko pojedyńczą partię."};
    return {std::string(wybor), {}};
}

// Example: with 4 hands and nrPartii 1, 4 - 1 - 1 gives 2.
int PozostalePartie(int ilePartii, int nrPartii) { return ilePartii - nrPartii - 1; }
