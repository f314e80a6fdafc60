/*
 * Builds the saved-games screen and drives it. Each showing (FormShow) rereads the games folder
 * into gry_, refills the one-column table sgGry and enables load and delete only when a game was
 * found. The table's current row is the only selection: WybranaGra maps it into gry_, and the
 * preview, load and delete all go through it. Loading runs WczytajDoWznowienia behind a progress
 * dialog, and only a successful load reaches Wznow, which closes the screen, drops network
 * connections, switches to host mode and starts play. Keys reach ObsluzKlawisz both from this
 * widget and, through the event filter, from the table.
 */
#include "app/OknoWczytajGre.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QtGlobal>
#include <algorithm>
#include <string>

#include "app/SesjaGry.h"
#include "app/ModalOknoKomunikat.h"
#include "app/ModalOknoProgress.h"
#include "app/ObrazPrzyPokazaniu.h"
#include "app/OknoGlowne.h"
#include "app/siec/OknoGraSieciowa.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/Pictures.h"
#include "common/Sciezki.h"
#include "app/Siatki.h"
#include "app/UstawieniaProfilu.h"
#include "engine/save/WznowienieGry.h"
#include "resources/Zasoby.h"

TFOknoWczytajGre::TFOknoWczytajGre(KSesjaGry& sesja, QWidget* wlasciciel) : QWidget(wlasciciel), sesja_(sesja) {
    setObjectName("FOknoWczytajGre");
    setFixedSize(kSzerokosc, kWysokosc);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, kSzerokosc, kWysokosc);
    Image1->setScaledContents(true);
    UstawObrazPrzyPokazaniu(Image1, SciezkaZasobu("screens", "TFOknoWczytajGre_Image1.png"));

    // The table starts with one empty row so that a current cell exists even with no games;
    // FormShow keeps at least that row.
    sgGry = new QTableWidget(1, 1, this);
    sgGry->setObjectName("sgGry");
    sgGry->setGeometry(106, 192, 197, 248);
    sgGry->horizontalHeader()->hide();
    sgGry->verticalHeader()->hide();
    sgGry->horizontalHeader()->setDefaultSectionSize(200);
    sgGry->verticalHeader()->setDefaultSectionSize(18);
    // Rows are a fixed 18 px in a 248 px tall table, so 13 whole rows fit (248 / 18 = 13.7), which
    // is kWidoczneWiersze.
    sgGry->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgGry->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both bars hidden, scrolling goes through pScrollUp and pScrollDown. ScrollPerItem makes
    // the scroll bar's value a row number, which GornyWiersz relies on.
    sgGry->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgGry->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    sgGry->setFrameShape(QFrame::NoFrame);
    sgGry->setShowGrid(false);
    sgGry->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgGry->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgGry->setSelectionMode(QAbstractItemView::SingleSelection);
    sgGry->setItemDelegate(new KomorkaSiatkiDelegate(false, sgGry));
    sgGry->setStyleSheet("QTableWidget { background: black; }");
    QFont czcionka("DejaVu Sans");
    czcionka.setPixelSize(11);
    czcionka.setBold(true);
    sgGry->setFont(czcionka);
    sgGry->setItem(0, 0, new QTableWidgetItem(QString()));
    // Lets Enter, Esc and Delete pressed in the table reach ObsluzKlawisz before the table handles
    // them.
    sgGry->installEventFilter(this);
    connect(sgGry, &QTableWidget::cellDoubleClicked, this, &TFOknoWczytajGre::bWczytajClick);
    // However the selection moves (a click, the arrow keys), the preview follows it.
    connect(sgGry, &QTableWidget::currentCellChanged, this, &TFOknoWczytajGre::PokazPodglad);

    pScreen = new QLabel(this);
    pScreen->setObjectName("pScreen");
    pScreen->setGeometry(335, 197, 160, 120);
    pScreen->setScaledContents(true);

    pWczytaj = NowyPrzycisk("pWczytaj", {344, 389, 119, 22});
    pPowrot = NowyPrzycisk("pPowrot", {353, 424, 101, 20});
    pUsun = NowyPrzycisk("pUsun", {254, 449, 49, 14});
    pScrollUp = NowyPrzycisk("pScrollUp", {307, 416, 20, 10});
    pScrollDown = NowyPrzycisk("pScrollDown", {307, 432, 20, 10});
    connect(pWczytaj, &PictureButton::clicked, this, &TFOknoWczytajGre::bWczytajClick);
    connect(pPowrot, &PictureButton::clicked, this, &TFOknoWczytajGre::pPowrotClick);
    connect(pUsun, &PictureButton::clicked, this, &TFOknoWczytajGre::pUsunClick);
    connect(pScrollUp, &PictureButton::clicked, this, &TFOknoWczytajGre::pScrollUpClick);
    connect(pScrollDown, &PictureButton::clicked, this, &TFOknoWczytajGre::pScrollDownClick);
    // The screen stays hidden until OtworzZMenu shows it.
    hide();
}

PictureButton* TFOknoWczytajGre::NowyPrzycisk(const QString& nazwa, const QRect& miejsce) {
    auto* przycisk = new PictureButton(nazwa, miejsce, this);
    // Every button's hover goes to the same two slots, which tell the buttons apart by sender().
    connect(przycisk, &PictureButton::entered, this, &TFOknoWczytajGre::PrzyciskiEnter);
    connect(przycisk, &PictureButton::left, this, &TFOknoWczytajGre::PrzyciskiLeave);
    return przycisk;
}

void TFOknoWczytajGre::OtworzZMenu(QWidget* menu) {
    const TFOknoGlowne& okno = *sesja_.oknoGlowne;
    // Nothing of the old game changes here: only a load that succeeds ends it, so the
    // player may still go back to it from the list.
    if (okno.menuTypOknaStartowego == "rozgrywkowe" && !okno.rozgrywka.czyGraZapisana &&
        PokazKomunikat(1, tekstNiezapisanaWczytaj, menu) != 0)
        return;
    // Reached when no question was needed or the answer was 0; any other answer keeps the menu
    // open.
    menu->hide();
    show();
}

void TFOknoWczytajGre::showEvent(QShowEvent* e) {
    // Centred on the parent with integer halves; a parent smaller than the screen gives negative
    // coordinates.
    if (parentWidget()) move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    QWidget::showEvent(e);
    // Runs after the base showEvent, so every showing rereads the folder.
    FormShow();
}

void TFOknoWczytajGre::FormShow() {
    TFOknoGlowne& okno = *sesja_.oknoGlowne;
    okno.ustawienia.menuEtap = EtapMenu::wczytaj;
    okno.zapisaneGry.clear();
    // An empty folder path leaves the list empty and the table with its single blank row.
    if (!sciezki.folderZapisanychGier.empty())
        for (const std::string& plik : ListaPlikowIni(sciezki.folderZapisanychGier))
            okno.zapisaneGry << QString::fromStdString(plik);
    gry_ = ZapisaneGryZPlikow(okno.zapisaneGry);
    {
        // The row kept after a delete is the same place in the shorter list.
        const int wiersz = std::max(0, sgGry->currentRow());
        // Without the blocker, currentCellChanged would call PokazPodglad while the table is half
        // refilled; the preview is set once, at the end.
        const QSignalBlocker cicho(sgGry);
        sgGry->clearContents();
        sgGry->setRowCount(std::max<int>(1, int(gry_.size())));
        sgGry->setItem(0, 0, new QTableWidgetItem(QString()));
        for (int r = 0; r < int(gry_.size()); ++r) sgGry->setItem(r, 0, new QTableWidgetItem(gry_[r].nazwa));
        // Clamped to the new last row: deleting row 5 of 6 leaves 5 rows, and min(5, 4) selects
        // row 4.
        sgGry->setCurrentCell(std::min(wiersz, sgGry->rowCount() - 1), 0);
    }
    // Every button is reset to Up; lbZapisaneGryClick then turns load and delete to Disable when
    // the list is empty.
    for (PictureButton* p : {pUsun, pWczytaj, pPowrot, pScrollUp, pScrollDown}) p->UstawObraz(p->objectName() + "Up");
    lbZapisaneGryClick();
    PokazPodglad();
    sgGry->viewport()->update();
}

void TFOknoWczytajGre::lbZapisaneGryClick() {
    // Emptiness is judged by the files, not by the first row's text: a file named ".ini"
    // gives an empty name, and is still a row that can be deleted.
    const bool saGry = !gry_.isEmpty();
    // With no games the focus is left where it is.
    if (saGry) sgGry->setFocus();
    czyWczytajEnable = czyUsunEnable = saGry;
    for (PictureButton* p : {pWczytaj, pUsun}) {
        p->UstawObraz(p->objectName() + (saGry ? "Up" : "Disable"));
        p->setCursor(saGry ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void TFOknoWczytajGre::PokazPodglad() {
    const KZapisanaGra* gra = WybranaGra();
    // With no selected game the previous preview stays on screen.
    if (gra == nullptr) return;
    const QImage podglad = PodgladGry(sciezki.folderZapisanychGier, *gra);
    // A game without a readable preview shows the default picture.
    pScreen->setPixmap(podglad.isNull() ? FPictures->Obraz("pScreenDefault") : QPixmap::fromImage(podglad));
}

const KZapisanaGra* TFOknoWczytajGre::WybranaGra() const {
    const int wiersz = sgGry->currentRow();
    // Row -1, or the blank row of an empty list, gives null.
    return wiersz >= 0 && wiersz < int(gry_.size()) ? &gry_[wiersz] : nullptr;
}

void TFOknoWczytajGre::bWczytajClick() {
    const KZapisanaGra* wybrana = WybranaGra();
    if (!czyWczytajEnable || wybrana == nullptr) return;
    const KZapisanaGra gra = *wybrana;
    bool wczytana = false;
    {
        // The dialog lives only in this block, so it is gone before the failure message or Wznow
        // runs.
        TFModalOknoProgress postep(this);
        postep.Inicjuj(0, tekstWczytywanieGry + gra.nazwa, 0);
        postep.show();
        wczytana = Wczytaj(gra, postep);
    }
    if (!wczytana) {
        PokazKomunikat(0, tekstNieUdaloSieWczytac, this);
        return;
    }
    Wznow();
}

bool TFOknoWczytajGre::Wczytaj(const KZapisanaGra& gra, TFModalOknoProgress& postep) {
    const QString plik = PlikDoWczytania(gra);
    // An empty path or a missing controller fails without a log line. The user sees the same
    // general message either way.
    if (plik.isEmpty() || sesja_.sterownik == nullptr) return false;
    TFOknoGlowne& okno = *sesja_.oknoGlowne;
    std::string blad;
    if (WczytajDoWznowienia(*sesja_.sterownik, okno.rozgrywka, okno.ustawienia, sciezki.folderZapisanychGier,
                            plik.toStdString(), postep, blad))
        return true;
    // The reason goes only to the log; the user gets the general damaged-file message.
    qWarning("saved game %s not loaded: %s", qUtf8Printable(plik), blad.c_str());
    return false;
}

void TFOknoWczytajGre::Wznow() {
    TFOknoGlowne& okno = *sesja_.oknoGlowne;
    hide();
    okno.ustawienia.menuEtap = EtapMenu::rozgrywka;
    // The game that was in memory is gone: the menu can no longer go back to it, and a
    // network game it belonged to is left.
    okno.menuTypOknaStartowego = "startowe";
    okno.ZamknijPolaczeniaSieciowe();
    // Having watched a network game must not leave this one without moves.
    if (sesja_.oknoGraSieciowa != nullptr) sesja_.oknoGraSieciowa->czyObserwator = false;
    okno.panRozgrywkaGL->show();
    // Play is started on the controller before the mode and profile are set below; the first move
    // runs only through KrokGry at the end.
    sesja_.sterownik->RozpocznijRozgrywke();
    sesja_.oknoUstawieniaGry->trybGracza = "host";
    // A loaded game is always played as host, whatever mode the screen was in before; the setup
    // screen and the settings are both set.
    sesja_.oknoUstawieniaGry->czyTrybHosta = true;
    okno.ustawienia.trybGracza = TrybGracza::host;
    WczytajUstawieniaProfilowe(sesja_.profil, okno.wyglad, QString::fromStdString(sciezki.plikProfili.string()), true);
    okno.grafika.Inicjuj();
    okno.KrokGry([this] { sesja_.sterownik->Graj(); });
}

void TFOknoWczytajGre::pUsunClick() {
    const KZapisanaGra* wybrana = WybranaGra();
    if (!czyUsunEnable || wybrana == nullptr) return;
    const KZapisanaGra gra = *wybrana;
    // Any answer other than 0 cancels the delete.
    if (PokazKomunikat(1, tekstUsunacGre + gra.nazwa + "?", this) != 0) return;
    UsunZapisanaGre(sciezki.folderZapisanychGier, gra);
    // Rereads the folder; the selection keeps its row number, clamped to the shorter list.
    FormShow();
}

void TFOknoWczytajGre::pPowrotClick() {
    hide();
    if (sesja_.oknoStartowe) sesja_.oknoStartowe->show();
}

int TFOknoWczytajGre::GornyWiersz() const { return sgGry->verticalScrollBar()->value(); }

void TFOknoWczytajGre::pScrollDownClick() {
    const int wiersze = sgGry->rowCount();
    // With 20 rows the top row can go up to 7 (20 − 13), which brings the last row to the bottom.
    // With 13 rows or fewer nothing scrolls.
    if (wiersze > kWidoczneWiersze && GornyWiersz() < wiersze - kWidoczneWiersze)
        sgGry->verticalScrollBar()->setValue(GornyWiersz() + 1);
}

void TFOknoWczytajGre::pScrollUpClick() {
    if (sgGry->rowCount() > kWidoczneWiersze && GornyWiersz() > 0)
        sgGry->verticalScrollBar()->setValue(GornyWiersz() - 1);
}

bool TFOknoWczytajGre::ObsluzKlawisz(int klawisz) {
    // A hidden screen may still hold the focus; its keys are no longer its own.
    if (isHidden()) return false;
    switch (klawisz) {
        case Qt::Key_Return:
        case Qt::Key_Enter: bWczytajClick(); return true;
        case Qt::Key_Escape: pPowrotClick(); return true;
        case Qt::Key_Delete: pUsunClick(); return true;
        default: return false;
    }
}

void TFOknoWczytajGre::keyPressEvent(QKeyEvent* e) {
    // Enter, Esc and Delete are handled first; other keys fall through.
    if (ObsluzKlawisz(e->key())) return;
    // The arrows move the list's selection even when the list has not got the focus (a key
    // the main window passed on).
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        QCoreApplication::sendEvent(sgGry, e);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TFOknoWczytajGre::eventFilter(QObject* obiekt, QEvent* e) {
    // Only key presses in the table are checked. Returning true keeps a handled key, such as
    // Enter, from reaching the table itself.
    if (obiekt == sgGry && e->type() == QEvent::KeyPress && ObsluzKlawisz(static_cast<QKeyEvent*>(e)->key()))
        return true;
    return QWidget::eventFilter(obiekt, e);
}

bool TFOknoWczytajGre::CzyPrzyciskCzynny(const QObject* przycisk) const {
    if (przycisk == pWczytaj) return czyWczytajEnable;
    if (przycisk == pUsun) return czyUsunEnable;
    // Buttons other than load and delete are always active for hover.
    return true;
}

void TFOknoWczytajGre::PrzyciskiEnter() {
    // A disabled load or delete button keeps its Disable picture under the pointer.
    if (auto* p = qobject_cast<PictureButton*>(sender()); p && CzyPrzyciskCzynny(p))
        p->UstawObraz(p->objectName() + "Down");
}

void TFOknoWczytajGre::PrzyciskiLeave() {
    if (auto* p = qobject_cast<PictureButton*>(sender()); p && CzyPrzyciskCzynny(p))
        p->UstawObraz(p->objectName() + "Up");
}
