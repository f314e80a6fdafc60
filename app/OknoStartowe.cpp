/*
 * Runs the start menu. The constructor makes one picture button per ring entry from a table of
 * names and rows. FormShow recomputes the menu state from the chosen profile, the saved games and
 * the menu type, then places the buttons. Mouse hover and the arrow keys move a highlighted "zoom"
 * entry, and Uruchom sends that entry to the other screens held in the session. Button pictures
 * switch between Up, Down and Disable variants by name suffix. The version and news labels are
 * clickable through the event filter, each with a black copy one pixel off as its shadow.
 */
#include "app/OknoStartowe.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "render/GLGrafika.h"
#include "app/SesjaGry.h"
#include "app/Info.h"
#include "app/ModalOknoKomunikat.h"
#include "app/NapisyGlifami.h"
#include "app/OknoGlowne.h"
#include "app/siec/OknoGraSieciowa.h"
#include "app/OknoHelp.h"
#include "app/OknoNowyGracz.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/OknoUstawieniaGry.h"
#include "app/OknoWczytajGre.h"
#include "app/PictureButton.h"
#include "app/Pictures.h"
#include "common/Sciezki.h"
#include "app/UstawieniaProfilu.h"
#include "app/Wiadomosci.h"
#include "app/Aktualizacja.h"
#include "net/uslugi/AdresyUslug.h"
#include "app/ZapisywanieGry.h"
#include "resources/Zasoby.h"

namespace {

constexpr int szerokoscMenu = 457;
constexpr int wysokoscMenu = 571;

// One ring entry: the button's object name, the stem of its picture names, and its top offset
// within the board.
struct KMiejsce {
    const char* nazwa;
    const char* obraz;  // the pictures' name: the help button has a menu-sized set of its own
    int gora;
};

// One size for the whole column, so the buttons and their captions read evenly; the left
// edge is computed, as every button is centred at each showing.
constexpr int szerokoscPrzycisku = 230;
constexpr int wysokoscPrzycisku = 24;

// Ring order. The rows are 36 apart (a pixel off here and there from the original), with
// the exit set apart below.
constexpr std::array<KMiejsce, pmIlePrzyciskow> miejsca = {{
    {"pWybierzGracza", "pWybierzGracza", 199},
    {"pPowrotDoGry", "pPowrotDoGry", 199},
    {"pPojedyncza", "pPojedyncza", 240},
    {"pSieciowa", "pSieciowa", 276},
    {"pWczytajGre", "pWczytajGre", 312},
    {"pGracze", "pGracze", 348},
    {"pZapiszGre", "pZapiszGre", 348},
    {"pInfo", "pInfo", 384},
    {"pPomoc", "pPomocMenu", 420},
    {"pWyjscie", "pWyjscie", 464},
}};

constexpr const char* tekstNiezapisanaNowa = "Bieżąca gra nie została zapisana. Czy mimo tego chcesz rozpocząć nową?";

// Buttons with a Disable picture show it while their flag is off.
bool CzyFlagowany(int nr) { return nr == pmPojedyncza || nr == pmSieciowa || nr == pmWczytajGre || nr == pmGracze; }

// A profile is chosen when the list holds one and the settings file names one that is open
// in this run.
bool CzyWybranyProfil(KUstawieniaProfilu& profil, QWidget* wlasciciel) {
    // With no settings file path there is nowhere to read a chosen profile from, so the answer is
    // no and the profile is left untouched.
    if (sciezki.plikUstawien.empty()) return false;
    WczytajProfile(profil, QString::fromStdString(sciezki.plikProfili.string()), wlasciciel);
    WczytajUstawienia(profil, QString::fromStdString(sciezki.plikUstawien.string()));
    ZamknijProfilBezHasla(profil, QString::fromStdString(sciezki.plikProfili.string()));
    // Both must hold: at least one profile was loaded from the list, and the settings named a
    // chosen profile.
    return !profil.xmlProfileGraczy.empty() && !profil.setWybranyProfil.isEmpty();
}

// The greeting picture's width and top row, and the row the name is drawn at, five pixels lower;
// paintEvent starts the name 10 px past the picture's right edge.
constexpr int witajSzerokosc = 88;
constexpr int witajGora = 199;
constexpr int nazwaGora = 204;

}  // namespace

TFOknoStartowe::TFOknoStartowe(KSesjaGry& sesja, QWidget* wlasciciel)
    : QWidget(wlasciciel),
      sesja_(sesja),
      lWersja_(new QLabel(this)),
      lWersjaTlo_(new QLabel(this)),
      lWiadomosci_(new QLabel(this)),
      lWiadomosciTlo_(new QLabel(this)) {
    setObjectName("FOknoStartowe");
    setFixedSize(SZEROKOSC_STOLU, WYSOKOSC_STOLU);
    setFocusPolicy(Qt::StrongFocus);
    // Each lambda captures its ring number, so a click, a hover or a leave reaches Uruchom,
    // PrzyciskiEnter or PrzyciskiLeave with the right index.
    for (int nr = 0; nr < pmIlePrzyciskow; ++nr) {
        const KMiejsce& m = miejsca[static_cast<std::size_t>(nr)];
        auto* p = new PictureButton(m.nazwa, this);
        p->resize(szerokoscPrzycisku, wysokoscPrzycisku);
        connect(p, &PictureButton::clicked, this, [this, nr] { Uruchom(nr); });
        connect(p, &PictureButton::entered, this, [this, nr] { PrzyciskiEnter(nr); });
        connect(p, &PictureButton::left, this, [this, nr] { PrzyciskiLeave(nr); });
        przyciski_[static_cast<std::size_t>(nr)] = p;
    }
    lWersja_->setObjectName("lWersja");
    lWersjaTlo_->setObjectName("lWersjaTlo");
    // One bold 15 px font for all four labels, so each shadow matches its text glyph for glyph.
    QFont czcionka("Tahoma");
    czcionka.setBold(true);
    czcionka.setPixelSize(15);
    lWiadomosci_->setObjectName("lWiadomosci");
    lWiadomosciTlo_->setObjectName("lWiadomosciTlo");
    for (QLabel* l : {lWersja_, lWersjaTlo_, lWiadomosci_, lWiadomosciTlo_}) l->setFont(czcionka);
    lWersjaTlo_->stackUnder(lWersja_);
    lWiadomosciTlo_->stackUnder(lWiadomosci_);
    // Only the text labels take clicks, through eventFilter; the shadows lie under them and are
    // never hit.
    for (QLabel* l : {lWersja_, lWiadomosci_}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    // The menu stays hidden until the main window shows it; showEvent then fills it in.
    hide();
}

// Top-left corner of the board, centring 457 x 571 in the widget; a 1024 x 768 widget gives (283,
// 98), with integer division dropping the half pixels.
QPoint TFOknoStartowe::Rog() const { return {(width() - szerokoscMenu) / 2, (height() - wysokoscMenu) / 2}; }

void TFOknoStartowe::showEvent(QShowEvent* zdarzenie) {
    QWidget::showEvent(zdarzenie);
    // Over the table's area, wherever the main window has put it.
    move(sesja_.oknoGlowne->panRozgrywkaGL->pos());
    FormShow();
    // The focus is taken after FormShow so that Enter and the arrow keys reach keyPressEvent at
    // once.
    setFocus();
}

void TFOknoStartowe::FormShow() {
    TFOknoGlowne& okno = *sesja_.oknoGlowne;
    okno.ustawienia.menuEtap = EtapMenu::startowe;
    // Cleared first, so games deleted since the last showing do not linger in the list.
    okno.zapisaneGry.clear();
    if (!sciezki.folderZapisanychGier.empty())
        for (const std::string& plik : ListaPlikowIni(sciezki.folderZapisanychGier))
            okno.zapisaneGry << QString::fromStdString(plik);
    // The state comes from three facts: a profile is chosen, any saved game exists, and the menu
    // is the in-game variant.
    stan = StanMenu(CzyWybranyProfil(sesja_.profil, this), !okno.zapisaneGry.isEmpty(),
                    okno.menuTypOknaStartowego == "rozgrywkowe");
    const QPoint rog = Rog();
    for (int nr = 0; nr < pmIlePrzyciskow; ++nr) {
        PictureButton* p = Przycisk(nr);
        p->setVisible(stan.widoczne[static_cast<std::size_t>(nr)]);
        p->setEnabled(CzyWlaczony(stan, nr));
        // UstawUp reads isEnabled, so it must run after setEnabled above.
        UstawUp(nr);
        const KMiejsce& m = miejsca[static_cast<std::size_t>(nr)];
        p->move(rog + QPoint(LewaKrawedzWysrodkowana(szerokoscMenu, szerokoscPrzycisku), m.gora));
    }
    // The version's right edge stays at x = 152 whatever its width.
    for (QLabel* l : {lWersja_, lWersjaTlo_}) {
        l->setText(okno.wersjaExe);
        l->adjustSize();
    }
    lWersja_->setStyleSheet(QString("color: %1").arg(FPictures->kolorZlotyTekst.name()));
    lWersjaTlo_->setStyleSheet("color: black");
    // For example, a version label 60 px wide starts at x = 92 on the board.
    lWersja_->move(rog + QPoint(152 - lWersja_->width(), 540));
    lWersjaTlo_->move(lWersja_->pos() + QPoint(1, 1));
    // The greeting and the name are centred together, so a long name moves it left.
    powitanie = stan.czyWitajWidoczne ? sesja_.profil.setWybranyProfil : QString();
    witajLeft = LewaKrawedzPowitania(szerokoscMenu, witajSzerokosc, SzerokoscTekstuNaObrazku(powitanie));
    // A shift of 0 restores the old entry's picture and re-checks the focused entry against the
    // new state without moving it; RysujZoom then marks that entry.
    UstawZoom(0);
    RysujZoom();
    update();
    PokazStanWiadomosci();
}

void TFOknoStartowe::PokazStanWiadomosci() {
    UstawEtykieteWiadomosci();
    // A new message meant to open by itself does so over the menu, once the menu is drawn.
    if (czyNowyKomunikat && czyPokazacKomunikat)
        QTimer::singleShot(0, this, [this] {
            if (!czyNowyKomunikat || !czyPokazacKomunikat || isHidden()) return;
            sesja_.oknoGlowne->pokazOstatniKomunikat();
            UstawEtykieteWiadomosci();
        });
}

// Only the flagged buttons have a Disable picture; any other disabled button keeps its Up picture,
// for example "pInfoUp".
void TFOknoStartowe::UstawUp(int nr) {
    const QString nazwa = miejsca[static_cast<std::size_t>(nr)].obraz;
    const bool wylaczony = CzyFlagowany(nr) && !Przycisk(nr)->isEnabled();
    Przycisk(nr)->UstawObraz(nazwa + (wylaczony ? "Disable" : "Up"));
}

// The old entry is drawn Up before zoom moves, so only one entry ever shows Down from the
// keyboard.
void TFOknoStartowe::UstawZoom(int przesuw) {
    UstawUp(zoom);
    zoom = ::UstawZoom(stan, zoom, przesuw);
}

void TFOknoStartowe::RysujZoom() {
    Przycisk(zoom)->UstawObraz(QString(miejsca[static_cast<std::size_t>(zoom)].obraz) + "Down");
}

void TFOknoStartowe::UruchomZoom() { Uruchom(zoom); }

// A disabled button keeps its picture under the mouse.
void TFOknoStartowe::PrzyciskiEnter(int nr) {
    if (Przycisk(nr)->isEnabled())
        Przycisk(nr)->UstawObraz(QString(miejsca[static_cast<std::size_t>(nr)].obraz) + "Down");
}

// The keyboard-focused entry keeps its Down picture when the mouse leaves it.
void TFOknoStartowe::PrzyciskiLeave(int nr) {
    if (nr != zoom) UstawUp(nr);
}

void TFOknoStartowe::Uruchom(int nr) {
    // A disabled or hidden entry does nothing, whether clicked or chosen with Enter.
    if (Przycisk(nr)->isHidden() || !Przycisk(nr)->isEnabled()) return;
    switch (nr) {
        // Both entries lead to the same profiles screen.
        case pmWybierzGracza:
        case pmGracze:
            hide();
            sesja_.oknoNowyGracz->show();
            break;
        case pmPowrotDoGry: pPowrotDoGryClick(); break;
        case pmPojedyncza: pPojedynczaClick(); break;
        case pmSieciowa: pSieciowaClick(); break;
        case pmZapiszGre: pZapiszGreClick(); break;
        case pmInfo:
            // The info and help windows may be absent; their entries then do nothing.
            if (sesja_.info != nullptr) sesja_.info->Pokaz();
            break;
        case pmPomoc:
            if (sesja_.oknoHelp != nullptr) sesja_.oknoHelp->Pokaz();
            break;
        case pmWczytajGre: sesja_.oknoWczytajGre->OtworzZMenu(this); break;
        case pmWyjscie: sesja_.oknoGlowne->close(); break;
        default: break;
    }
}

bool TFOknoStartowe::PorzucGreWToku() {
    TFOknoGlowne& okno = *sesja_.oknoGlowne;
    // Only the in-game variant with an unsaved game asks; any answer other than 0 keeps the game
    // and ends the action.
    if (okno.menuTypOknaStartowego == "rozgrywkowe" && !okno.rozgrywka.czyGraZapisana &&
        PokazKomunikat(2, QString::fromUtf8(tekstNiezapisanaNowa), this) != 0)
        return false;
    // Setting up a new game rewrites the record of the old one: it can no longer be resumed,
    // nor the network game it belonged to.
    okno.menuTypOknaStartowego = "startowe";
    // The game controller may be absent; when it exists, its game and bot-delay timers are stopped
    // so the old game cannot go on in the background.
    if (sesja_.sterownik != nullptr) {
        sesja_.sterownik->tmRozgrywka.Wylacz();
        sesja_.sterownik->tmOpoznijBota.Wylacz();
    }
    sesja_.oknoGraSieciowa->Zdarzenia().OdlaczGreSieciowa();
    return true;
}

void TFOknoStartowe::pSieciowaClick() {
    TFOknoGlowne& okno = *sesja_.oknoGlowne;
    if (!PorzucGreWToku()) return;
    okno.ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    hide();
    sesja_.oknoGraSieciowa->Inicjuj();
}

void TFOknoStartowe::pZapiszGreClick() {
    // Redrawn only after a successful save, so the menu reflects the new saved game.
    if (ZapiszGre(sesja_, this)) FormShow();
}

void TFOknoStartowe::UstawEtykieteWiadomosci() {
    // White text marks a new message; otherwise the label shows the golden text.
    const QString tekst = QString::fromUtf8(czyNowyKomunikat ? "✉ Masz wiadomość!" : "✉ Wiadomości");
    const QColor kolor = czyNowyKomunikat ? QColor(Qt::white) : FPictures->kolorZlotyTekst;
    lWiadomosci_->setText(tekst);
    lWiadomosciTlo_->setText(tekst);
    lWiadomosci_->setStyleSheet(QString("color: %1").arg(kolor.name()));
    lWiadomosciTlo_->setStyleSheet("color: black");
    for (QLabel* l : {lWiadomosci_, lWiadomosciTlo_}) l->adjustSize();
    // The news label sits at x = 269 on the board, on the same row as the version.
    lWiadomosci_->move(Rog() + QPoint(269, 540));
    lWiadomosciTlo_->move(lWiadomosci_->pos() + QPoint(1, 1));
}

void TFOknoStartowe::lWiadomosciClick() {
    // Without a news page address there is no page to show.
    if (!AdresStronyKomunikatow(WczytajAdresyUslug()).isValid()) return;
    sesja_.oknoGlowne->pokazOstatniKomunikat();
    // Hiding and showing again re-runs showEvent and so FormShow, which refreshes the label once
    // the message has been shown.
    hide();
    show();
}

void TFOknoStartowe::lWersjaClick() {
    // Only an up-to-date result is reported here; the message has no owner window.
    SprawdzAktualizacje([this](bool aktualna) {
        if (aktualna)
            PokazKomunikat(0, QString::fromUtf8("Wersja programu ") + sesja_.oknoGlowne->wersjaExe + " jest aktualna!",
                           nullptr);
    });
}

bool TFOknoStartowe::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // A mouse release on a label counts as its click, and returning true consumes the event.
    if (obiekt == lWiadomosci_ && zdarzenie->type() == QEvent::MouseButtonRelease) {
        lWiadomosciClick();
        return true;
    }
    if (obiekt == lWersja_ && zdarzenie->type() == QEvent::MouseButtonRelease) {
        lWersjaClick();
        return true;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TFOknoStartowe::pPowrotDoGryClick() {
    hide();
    // The stage is set to play before the table is shown and the game resumed.
    sesja_.oknoGlowne->ustawienia.menuEtap = EtapMenu::rozgrywka;
    sesja_.oknoGlowne->panRozgrywkaGL->show();
    sesja_.oknoGlowne->WznowGre();
}

void TFOknoStartowe::pPojedynczaClick() {
    TFOknoGlowne& okno = *sesja_.oknoGlowne;
    // The setup screen is told it was opened from the start menu; a single game always runs it in
    // host mode.
    okno.menuTypOknaUstawien = "startowe";
    if (!PorzucGreWToku()) return;
    okno.ustawienia.menuTrybRozgrywki = TrybRozgrywki::pojedyncza;
    sesja_.oknoUstawieniaGry->trybGracza = "host";
    sesja_.oknoUstawieniaGry->czyTrybHosta = true;
    sesja_.oknoUstawieniaGry->Inicjuj();
    hide();
    sesja_.oknoUstawieniaGry->show();
}

void TFOknoStartowe::keyPressEvent(QKeyEvent* zdarzenie) {
    // A hidden menu may still hold the focus; its keys are no longer its own.
    if (isHidden()) {
        QWidget::keyPressEvent(zdarzenie);
        return;
    }
    switch (zdarzenie->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: UruchomZoom(); break;
        // In the in-game menu Esc goes back to the table, as it came from there.
        case Qt::Key_Escape: Uruchom(stan.widoczne[pmPowrotDoGry] ? pmPowrotDoGry : pmWyjscie); break;
        // Up and Down move the focus one entry through the ring: UstawZoom restores the old entry
        // and RysujZoom marks the new one.
        case Qt::Key_Up:
            UstawZoom(-1);
            RysujZoom();
            break;
        case Qt::Key_Down:
            UstawZoom(+1);
            RysujZoom();
            break;
        default: QWidget::keyPressEvent(zdarzenie);
    }
}

void TFOknoStartowe::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPoint rog = Rog();
    // The board picture is loaded from the resources at each paint and drawn at the board's
    // corner.
    p.drawPixmap(rog, QPixmap(SciezkaZasobu("screens", "TFOknoStartowe_Image2.png")));
    if (powitanie.isEmpty()) return;
    p.drawPixmap(rog + QPoint(witajLeft, witajGora), QPixmap(SciezkaZasobu("screens", "TFOknoStartowe_pWitaj.png")));
    // The name starts at the corner plus witajLeft + 88 + 10, just right of the greeting picture.
    RysujTextNaObrazku(powitanie, rog.x() + witajLeft + witajSzerokosc + 10, rog.y() + nazwaGora, "c", p);
}
