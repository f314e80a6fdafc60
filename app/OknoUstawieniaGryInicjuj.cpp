// Preparing the setup screen for its situation: the seats and settings of a new game, the
// profile's look, which controls may be used, and the hint line.
#include <QComboBox>
#include <QLabel>

#include "app/SesjaGry.h"
#include "engine/play/Miejsca.h"
#include "app/ModalOknoKomunikat.h"
#include "app/OknoGlowne.h"
#include "app/siec/OknoGraSieciowa.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/OknoUstawieniaGry.h"
#include "app/PictureButton.h"
#include "app/Pictures.h"
#include "app/PlikProfili.h"
#include "common/Sciezki.h"
#include "app/UstawieniaGryDecyzje.h"
#include "app/UstawieniaGryOpcje.h"
#include "app/UstawieniaProfilu.h"

namespace {

// Builds the QString from the view's explicit length, so the view does not have to end in a null
// character.
QString Tekst(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The profile file's path is taken from the global paths on each call.
QString PlikProfili() { return QString::fromStdString(sciezki.plikProfili.string()); }

// Shows the list's entry of that text; a text the list does not hold leaves it as it is.
void UstawTekst(QComboBox* lista, const QString& tekst) {
    // findText matches the whole text exactly, case included, and gives -1 when nothing matches.
    const int i = lista->findText(tekst);
    if (i >= 0) lista->setCurrentIndex(i);
}

// The hand cursor marks a control that answers a click; the arrow marks one that does not.
void UstawKursor(QWidget* w, bool czynny) { w->setCursor(czynny ? Qt::PointingHandCursor : Qt::ArrowCursor); }

}  // namespace

// Reads the profile file under the name of the profile chosen at the moment of the call, so it
// sees what ZapiszUstawienie has just written.
QString TFOknoUstawieniaGry::Ustawienie(int nr) const {
    return XMLPobierzUstawienieGracza(PlikProfili(), sesja_.profil.setWybranyProfil, nr);
}

// Row i is turned into a seat index by NrKlientaNaNrGracza before gracze is indexed; the reference
// points into the main window's game.
KGracz& TFOknoUstawieniaGry::GraczWiersza(int i) const {
    return sesja_.oknoGlowne->rozgrywka.gracze[static_cast<std::size_t>(NrKlientaNaNrGracza(i))];
}

bool TFOknoUstawieniaGry::CzySieciowa() const {
    return sesja_.oknoGlowne->ustawienia.menuTrybRozgrywki == TrybRozgrywki::sieciowa;
}

// The order matters: seats and settings are set first, then the profile's look is loaded, then the
// lists show the values, then the handlers write those values back, and only then START, the
// buttons and the hint are set.
void TFOknoUstawieniaGry::Inicjuj() {
    TFOknoGlowne& okno = *sesja_.oknoGlowne;
    KUstawienia& u = okno.ustawienia;
    KUstawieniaProfilu& profil = sesja_.profil;
    const bool sieciowa = u.menuTrybRozgrywki == TrybRozgrywki::sieciowa;
    const bool nowaGra = okno.menuTypOknaUstawien == "startowe";

    // Stops the game's timer so that no move goes on while the settings are shown.
    if (sesja_.sterownik != nullptr) sesja_.sterownik->tmRozgrywka.Wylacz();
    u.menuEtap = EtapMenu::ustawienia;
    lPodpowiedz->clear();

    // The internet flag is kept only in a network game outside host mode, and not for a client
    // that has not yet reported ready; in every other case it is cleared.
    if (!sieciowa || czyTrybHosta || (trybGracza == "klient" && !czyKlientGotowyDoGry)) czyUpublicznionaInternet = 0;
    // Seat 2 is this player's own seat (bStartClick names it after the profile), so it is always a
    // person.
    okno.rozgrywka.gracze[2].typ = RodzajGracza::czlowiek;
    // Unless the table is on the internet, the host's name becomes the chosen profile's name and
    // the old table hash is dropped.
    if (czyTrybHosta || trybGracza == "host") {
        sesja_.oknoGraSieciowa->czyObserwator = false;
        if (czyUpublicznionaInternet == 0) {
            nazwaHosta = profil.setWybranyProfil;
            serwisHashStolu.clear();
        }
    }
    // A client at a new game watches until ZglosGotowoscKlienta seats it and clears the flag.
    if (trybGracza == "klient" && nowaGra) sesja_.oknoGraSieciowa->czyObserwator = true;

    // Only a new game in host mode resets the rows: each becomes a bot at the profile's level for
    // that row, with no address or name.
    if (czyTrybHosta && nowaGra) {
        for (int i = 0; i < 3; ++i) {
            KGracz& g = GraczWiersza(i);
            g.typ = RodzajGracza::bot;
            g.siecIp.clear();
            g.nazwa.clear();
            g.poziom = PoziomBotaZListy(Ustawienie(UstawienieBota(i)).toStdString());
        }
        // Values outside the lists (a hand-edited profile) take the list's default.
        u.setTypMahjonga = TypMahjongaProfilu(Ustawienie(usTypMahjonga).toStdString());
        u.setCzasRuchu = CzasRuchuZTekstu(WartoscListy("cbCzas", Ustawienie(usCzasRuchu).toStdString()));
        // A single game takes its number of hands from the profile and is always social. A network
        // game plays one hand and keeps the profile's kind, where any value but "1" counts as
        // social.
        if (!sieciowa) {
            u.setIlePartii = std::stoi(WartoscListy("cbPartie", Ustawienie(usIlePartii).toStdString()));
            profil.setRodzajRozgrywki = 0;
        } else {
            u.setIlePartii = 1;
            profil.setRodzajRozgrywki = Ustawienie(usRodzajRozgrywki) == "1" ? 1 : 0;
        }
    }

    // The profile's look must be loaded before the lists below are filled from okno.wyglad.
    WczytajUstawieniaProfilowe();
    lHost->setText(nazwaHosta);
    // A null sender only redraws the rule buttons for the chosen set.
    TypMahjongaClick(nullptr);
    ListaChange();

    // The entries follow the order of cbWyglad; the first comes from the profile, the other five
    // from the main window's look.
    const QString wyglad[] = {profil.setStylGraficzny,
                              QString::fromStdString(okno.wyglad.setStylKamieni),
                              QString::fromStdString(okno.wyglad.setKolorStolu),
                              QString::fromStdString(okno.wyglad.setKolorKamieni),
                              QString::fromStdString(okno.wyglad.setPoleGry),
                              QString::fromStdString(okno.wyglad.setWidok)};
    for (std::size_t i = 0; i < cbWyglad.size(); ++i) {
        const std::string nazwa = cbWyglad[i]->objectName().toStdString();
        // WartoscListy maps the stored value onto an entry of the list named by the combo's
        // objectName; if no entry matches, the list is left as it is.
        UstawTekst(cbWyglad[i], QString::fromStdString(WartoscListy(nazwa, wyglad[i].toStdString())));
    }
    // The hand count is shown as its plain number, for example 4 becomes "4".
    UstawTekst(cbCzas, QString::fromStdString(TekstCzasuRuchu(u.setCzasRuchu)));
    UstawTekst(cbPartie, QString::number(u.setIlePartii));

    UstawPoleHasla();
    // A game is ranked only in a network game whose profile says 1; pTowarzyskaClick below redraws
    // the radios from this flag.
    czyRankingowa = sieciowa && profil.setRodzajRozgrywki == 1;

    // The handlers write every shown value back; a profile file that cannot be written is
    // told once, not once per list.
    czyZglaszacBledyZapisu_ = true;
    // Each handler stores what its list now shows, so a value that WartoscListy replaced with a
    // default is written into the profile as well.
    for (QComboBox* lista : cbWyglad) cbKolorKamieniChange(lista);
    cbCzasChange();
    cbPartieChange();
    for (int i = 0; i < 3; ++i) cbBotChange(i);
    // A null sender only redraws the radios, but RodzajGry may still correct czyRankingowa.
    pTowarzyskaClick(nullptr);

    // A client's START works until it reports ready. A host's START is only switched on here when
    // the host is ready; otherwise it keeps the state ListaChange gave it.
    if (trybGracza != "host")
        UstawStart(!czyKlientGotowyDoGry);
    else if (czyHostGotowyDoGry)
        UstawStart(true);
    // These three calls come after the handlers. UstawPodpowiedz reads czyStartEnable, so it must
    // come last.
    UstawKontrolkiHosta();
    UstawPrzyciski();
    UstawPodpowiedz();
}

void TFOknoUstawieniaGry::WczytajUstawieniaProfilowe() {
    ::WczytajUstawieniaProfilowe(sesja_.profil, sesja_.oknoGlowne->wyglad, PlikProfili(), trybGracza == "host");
}

// bStartClick tests this flag, not the widget's enabled state, so the flag and the picture must
// always be changed together.
void TFOknoUstawieniaGry::UstawStart(bool czynny) {
    czyStartEnable = czynny;
    pStart->UstawObraz(czynny ? "pStartUp" : "pStartDisable");
    UstawKursor(pStart, czynny);
}

// In a single game START always works. In a network game the host may start only when at least one
// row is a person; for example, two bots and one joined client give ludzie = 1, so START is on.
// Any other mode leaves the screen as it is.
void TFOknoUstawieniaGry::ListaChange() {
    const TrybRozgrywki tryb = sesja_.oknoGlowne->ustawienia.menuTrybRozgrywki;
    const bool host = trybGracza == "host";
    if (tryb == TrybRozgrywki::pojedyncza) {
        UstawStart(true);
        for (int i = 0; i < 3; ++i) UstawTekst(cbBots[std::size_t(i)], Tekst(Tekst(GraczWiersza(i).poziom)));
        return;
    }
    if (tryb != TrybRozgrywki::sieciowa) return;
    if (host) {
        int ludzie = 0;
        for (int i = 0; i < 3; ++i) {
            UstawTekst(cbBots[std::size_t(i)], Tekst(Tekst(GraczWiersza(i).poziom)));
            ludzie += GraczWiersza(i).typ == RodzajGracza::czlowiek ? 1 : 0;
        }
        czyHostGotowyDoGry = ludzie > 0;
        UstawStart(czyHostGotowyDoGry);
    }
    // Both host and client redraw the rows: a person shows its name, a bot shows the disabled
    // picture and its level.
    lHost->setText(nazwaHosta);
    for (int i = 0; i < 3; ++i) {
        const auto w = std::size_t(i);
        const KGracz& g = GraczWiersza(i);
        if (g.typ == RodzajGracza::czlowiek) {
            imgUsers[w]->UstawObraz("pCzlowiekUp");
            lUsers[w]->setText(QString::fromStdString(g.nazwa));
            continue;
        }
        // Bot rows get the arrow cursor here; UstawKontrolkiHosta makes them clickable again in
        // host mode.
        imgUsers[w]->UstawObraz("pBotDisable");
        UstawKursor(imgUsers[w], false);
        UstawKursor(lUsers[w], false);
        UstawTekst(cbBots[w], Tekst(Tekst(g.poziom)));
        // Stores the bot's level through the same handler as a change made by hand.
        cbBotChange(i);
    }
}

// Counts every seat in gracze, seat 2 included, so a single game with no joined players already
// gives 1.
int TFOknoUstawieniaGry::LiczLudzi() const {
    int ludzie = 0;
    for (const KGracz& g : sesja_.oknoGlowne->rozgrywka.gracze) ludzie += g.typ == RodzajGracza::czlowiek ? 1 : 0;
    return ludzie;
}

void TFOknoUstawieniaGry::TypMahjongaClick(QObject* sender) {
    KUstawienia& u = sesja_.oknoGlowne->ustawienia;
    auto* przycisk = qobject_cast<PictureButton*>(sender);
    // A button that matches a rule's name, and whose rule CzyRegulaDoWyboru allows, chooses and
    // stores that rule; any other sender changes nothing before the redraw.
    for (const KRegulaGry& r : RegulyGry())
        if (przycisk != nullptr && przycisk->objectName() == Tekst(r.przycisk) &&
            CzyRegulaDoWyboru(r.typ, u.setTypMahjonga, czyTrybHosta)) {
            u.setTypMahjonga = r.typ;
            ZapiszUstawienie(usTypMahjonga, Tekst(Tekst(r.typ)));
        }
    const KRegulaGry& wybrana = RegulaGry(u.setTypMahjonga);
    const std::array<std::pair<PictureButton*, bool*>, 4> przyciski = {{{pChinski, &czyChinskiEnable},
                                                                        {pHongkong, &czyHongkongEnable},
                                                                        {pRiichi, &czyRiichiEnable},
                                                                        {pJaponski, &czyJaponskiEnable}}};
    for (std::size_t i = 0; i < przyciski.size(); ++i) {
        const auto& [p, flaga] = przyciski[i];
        *flaga = CzyRegulaDoWyboru(RegulyGry()[i].typ, wybrana.typ, czyTrybHosta);
        // The picture name is the button's name plus a state, for example "pRiichiUp" or
        // "pRiichiDisable".
        p->UstawObraz(p->objectName() + (*flaga ? "Up" : "Disable"));
        UstawKursor(p, *flaga);
    }
    pScreen->setPixmap(FPictures->Obraz(Tekst(wybrana.obraz)));
    lOpis->setText(Tekst(wybrana.opis));
}

void TFOknoUstawieniaGry::pTowarzyskaClick(QObject* sender) {
    const bool sieciowa = sesja_.oknoGlowne->ustawienia.menuTrybRozgrywki == TrybRozgrywki::sieciowa;
    const QString wybor = sender != nullptr ? sender->objectName() : QString();
    // RodzajGry decides from the clicked radio's name. It may return a message to show and tells
    // whether the choice must be stored.
    const KRodzajGry r = RodzajGry(wybor.toStdString(), czyTrybHosta, sieciowa, czyRankingowa);
    if (!r.komunikat.empty()) PokazKomunikat(0, QString::fromStdString(r.komunikat), sesja_.oknoGlowne);
    czyRankingowa = r.czyRankingowa;
    if (r.zapiszUstawienie) {
        ZapiszUstawienie(usRodzajRozgrywki, czyRankingowa ? "1" : "0");
        // The file and the session profile are changed together, so that Inicjuj reads the same
        // value later.
        sesja_.profil.setRodzajRozgrywki = czyRankingowa ? 1 : 0;
    }
    pRankingowa->UstawObraz(czyRankingowa ? "pRadioOn" : "pRadioOff");
    pTowarzyska->UstawObraz(czyRankingowa ? "pRadioOff" : "pRadioOn");
}

void TFOknoUstawieniaGry::UstawKontrolkiHosta() {
    // Every game control follows czyTrybHosta, while the six look lists stay active in every case.
    const bool czynne = czyTrybHosta;
    const QString stan = czynne ? "Up" : "Disable";
    imgHost->setPixmap(FPictures->Obraz("pCzlowiek" + stan));
    cbCzas->setEnabled(czynne);
    cbPartie->setEnabled(czynne);
    cbCzasImg->UstawObraz("pCzas" + stan);
    cbPartieImg->UstawObraz("pPartie" + stan);
    for (QWidget* w : {static_cast<QWidget*>(cbCzasImg), static_cast<QWidget*>(lCzas),
                       static_cast<QWidget*>(cbPartieImg), static_cast<QWidget*>(lPartie)})
        UstawKursor(w, czynne);
    for (int i = 0; i < 3; ++i) {
        const auto w = std::size_t(i);
        const bool bot = GraczWiersza(i).typ == RodzajGracza::bot;
        imgUsers[w]->UstawObraz((bot ? "pBot" : "pCzlowiek") + stan);
        // Only a bot row can be clicked, and only in host mode; rows of people always keep the
        // arrow.
        UstawKursor(imgUsers[w], czynne && bot);
        UstawKursor(lUsers[w], czynne && bot);
        cbBots[w]->setEnabled(czynne);
    }
    // The publish button is shown only in host mode of a network game.
    pUpublicznij->setVisible(czynne && sesja_.oknoGlowne->ustawienia.menuTrybRozgrywki == TrybRozgrywki::sieciowa);
    for (std::size_t i = 0; i < imgWyglad.size(); ++i) {
        imgWyglad[i]->UstawObraz("pListaUp");
        UstawKursor(imgWyglad[i], true);
        UstawKursor(lWyglad[i], true);
    }
}

void TFOknoUstawieniaGry::UstawPrzyciski() {
    KSytuacjaUstawien s;
    s.czyRozgrywkowe = sesja_.oknoGlowne->menuTypOknaUstawien != "startowe";
    s.czyKoniecPartii = sesja_.oknoGlowne->rozgrywka.stan == StanRozgrywki::koniec;
    s.czyHost = trybGracza == "host";
    // PrzyciskiUstawien decides from the situation which of START, back and back to the game are
    // shown.
    const KPrzyciskiUstawien p = PrzyciskiUstawien(s);
    pStart->setVisible(p.start);
    pPowrot->setVisible(p.powrot);
    pPowrotDoGry->setVisible(p.powrotDoGry);
}

void TFOknoUstawieniaGry::UstawPoleHasla() {
    const KPoleHasla p = PoleHasla(sesja_.oknoGlowne->ustawienia.menuTrybRozgrywki == TrybRozgrywki::sieciowa,
                                   trybGracza == "host", czyTrybHosta, czyKlientGotowyDoGry);
    edHasloStolu->setReadOnly(p.tylkoDoOdczytu);
    // The field is cleared before the profile's password may be written into it.
    if (p.oproznij) edHasloStolu->clear();
    if (p.czyHasloProfilu) edHasloStolu->setText(sesja_.profil.setHasloStolu);
}

void TFOknoUstawieniaGry::UstawPodpowiedz() {
    const TFOknoGlowne& okno = *sesja_.oknoGlowne;
    KSytuacjaUstawien s;
    s.czyRozgrywkowe = okno.menuTypOknaUstawien != "startowe";
    s.czyKoniecPartii = okno.rozgrywka.stan == StanRozgrywki::koniec;
    s.czyHost = trybGracza == "host";
    s.czyTrybHosta = czyTrybHosta;
    s.czySieciowa = okno.ustawienia.menuTrybRozgrywki == TrybRozgrywki::sieciowa;
    s.czyGotowy = czyKlientGotowyDoGry;
    s.czyStartEnable = czyStartEnable;
    s.ileLudzi = LiczLudzi();
    s.nazwaHosta = nazwaHosta.toStdString();
    // Must run again after anything that changes START, the seats or the host's name.
    lPodpowiedz->setText(QString::fromStdString(TekstPodpowiedzi(s)));
}

void TFOknoUstawieniaGry::ZapiszUstawienie(int nr, const QString& wartosc) {
    const WynikZmiany wynik = XMLZmienUstawienieGracza(PlikProfili(), sesja_.profil.setWybranyProfil, nr, wartosc);
    // A missing profile counts as success. Any other failure is told once until Inicjuj sets the
    // flag again; for example, six lists that all fail give one message.
    if (wynik == WynikZmiany::Zapisano || wynik == WynikZmiany::BrakProfilu) return;
    if (czyZglaszacBledyZapisu_) ZglosWynikZmiany(wynik, sesja_.oknoGlowne);
    czyZglaszacBledyZapisu_ = false;
}
