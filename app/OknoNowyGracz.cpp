/*
 * The player-profile screen. It lists the profile names from the profile file in a one-column
 * table and lets the player add, edit, delete or choose a profile, then go back to the start menu.
 * Each showing sets the menu stage to gracze and reloads the list through FormShow. Edit, delete
 * and choose first ask for the profile's password; each change is written to the file, and then
 * the list is reloaded. Three flags enable the buttons that need a profile, and keys reach
 * ObsluzKlawisz from the screen and from the table's event filter.
 */
#include "app/OknoNowyGracz.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include "app/SesjaGry.h"
#include "app/ModalOknoDodajGracza.h"
#include "app/ModalOknoKomunikat.h"
#include "app/ObrazPrzyPokazaniu.h"
#include "app/OknoGlowne.h"
#include "app/OknoStartowe.h"
#include "app/Pictures.h"
#include "common/Sciezki.h"
#include "app/Siatki.h"
#include "app/UstawieniaProfilu.h"
#include "app/UstawieniaProgramu.h"
#include "resources/Zasoby.h"

namespace {

QString Sciezka(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }
QString PlikProfili() { return Sciezka(sciezki.plikProfili); }
QString PlikUstawien() { return Sciezka(sciezki.plikUstawien); }
}  // namespace

QWidget* TFOknoNowyGracz::OknoGlowne() const { return sesja_.oknoGlowne; }

KUstawieniaProfilu& TFOknoNowyGracz::Profil() const { return sesja_.profil; }

// Accepts when SprawdzHasloProfilu does; a wrong password shows a message, while a cancelled
// prompt returns false with no message.
bool TFOknoNowyGracz::HasloPrzyjete(const QString& nazwa) const {
    bool anulowane = false;
    if (SprawdzHasloProfilu(Profil(), PlikProfili(), nazwa, OknoGlowne(), &anulowane)) return true;
    if (!anulowane) PokazKomunikat(0, tekstNieprawidloweHasloProfilu, OknoGlowne());
    return false;
}

TFOknoNowyGracz::TFOknoNowyGracz(KSesjaGry& sesja, QWidget* wlasciciel) : QWidget(wlasciciel), sesja_(sesja) {
    setObjectName("FOknoNowyGracz");
    setFixedSize(kSzerokosc, kWysokosc);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, kSzerokosc, kWysokosc);
    Image1->setScaledContents(true);
    UstawObrazPrzyPokazaniu(Image1, SciezkaZasobu("screens", "TFOknoNowyGracz_Image1.png"));

    // The table starts with one row holding an empty cell; an empty first cell is how the screen
    // tells that there are no profiles.
    sgGracze = new QTableWidget(1, 1, this);
    sgGracze->setObjectName("sgGracze");
    sgGracze->setGeometry(107, 192, 197, 248);
    sgGracze->horizontalHeader()->hide();
    sgGracze->verticalHeader()->hide();
    sgGracze->horizontalHeader()->setDefaultSectionSize(200);
    sgGracze->verticalHeader()->setDefaultSectionSize(18);
    // Fixed row heights, per-item scrolling and hidden scroll bars make the scroll buttons move
    // exactly one row.
    sgGracze->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgGracze->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgGracze->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgGracze->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    sgGracze->setFrameShape(QFrame::NoFrame);
    sgGracze->setShowGrid(false);
    sgGracze->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgGracze->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgGracze->setSelectionMode(QAbstractItemView::SingleSelection);
    sgGracze->setItemDelegate(new KomorkaSiatkiDelegate(false, sgGracze));
    sgGracze->setStyleSheet("QTableWidget { background: black; }");
    QFont czcionka("DejaVu Sans");
    czcionka.setPixelSize(11);
    czcionka.setBold(true);
    sgGracze->setFont(czcionka);
    sgGracze->setItem(0, 0, new QTableWidgetItem(QString()));
    // Keys pressed while the table has the focus go to ObsluzKlawisz before the table can use them
    // itself.
    sgGracze->installEventFilter(this);
    connect(sgGracze, &QTableWidget::cellDoubleClicked, this, &TFOknoNowyGracz::pWybierzClick);

    pNowy = NowyPrzycisk("pNowy", {108, 450, 49, 15});
    pEdytuj = NowyPrzycisk("pEdytuj", {175, 449, 62, 15});
    pUsun = NowyPrzycisk("pUsun", {253, 449, 49, 14});
    pWybierz = NowyPrzycisk("pWybierz", {349, 384, 112, 21});
    pPowrot = NowyPrzycisk("pPowrot", {354, 419, 101, 20});
    pScrollUp = NowyPrzycisk("pScrollUp", {307, 416, 20, 10});
    pScrollDown = NowyPrzycisk("pScrollDown", {307, 432, 20, 10});
    connect(pNowy, &PictureButton::clicked, this, &TFOknoNowyGracz::pNowyClick);
    connect(pEdytuj, &PictureButton::clicked, this, &TFOknoNowyGracz::pEdytujClick);
    connect(pUsun, &PictureButton::clicked, this, &TFOknoNowyGracz::pUsunClick);
    connect(pWybierz, &PictureButton::clicked, this, &TFOknoNowyGracz::pWybierzClick);
    connect(pPowrot, &PictureButton::clicked, this, &TFOknoNowyGracz::pPowrotClick);
    connect(pScrollUp, &PictureButton::clicked, this, &TFOknoNowyGracz::pScrollUpClick);
    connect(pScrollDown, &PictureButton::clicked, this, &TFOknoNowyGracz::pScrollDownClick);
    hide();
}

PictureButton* TFOknoNowyGracz::NowyPrzycisk(const QString& nazwa, const QRect& miejsce) {
    auto* przycisk = new PictureButton(nazwa, miejsce, this);
    connect(przycisk, &PictureButton::entered, this, &TFOknoNowyGracz::PrzyciskiEnter);
    connect(przycisk, &PictureButton::left, this, &TFOknoNowyGracz::PrzyciskiLeave);
    return przycisk;
}

void TFOknoNowyGracz::showEvent(QShowEvent* e) {
    // The screen is centred in its parent before it is shown.
    if (parentWidget()) move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    QWidget::showEvent(e);
    FormShow();
}

void TFOknoNowyGracz::FormShow() {
    if (sesja_.oknoGlowne) sesja_.oknoGlowne->ustawienia.menuEtap = EtapMenu::gracze;
    WczytajProfile(Profil(), PlikProfili(), OknoGlowne());
    sgGracze->clearContents();
    const auto& profile = Profil().xmlProfileGraczy;
    // There is always at least one row: 0 profiles give 1 empty row, 3 profiles give 3 rows.
    sgGracze->setRowCount(std::max<int>(1, int(profile.size())));
    // clearContents removed every item, so row 0 gets an empty cell again; the loop overwrites it
    // when a profile exists.
    sgGracze->setItem(0, 0, new QTableWidgetItem(QString()));
    for (int r = 0; r < int(profile.size()); ++r)
        sgGracze->setItem(r, 0, new QTableWidgetItem(profile[std::size_t(r)].value(usNazwa)));
    for (PictureButton* p : {pNowy, pEdytuj, pUsun, pWybierz, pPowrot, pScrollUp, pScrollDown})
        p->UstawObraz(p->objectName() + "Up");
    lbGraczeClick();
}

void TFOknoNowyGracz::lbGraczeClick() {
    const bool saGracze = !sgGracze->item(0, 0)->text().isEmpty();
    // A remembered profile still waiting for its password is the one to offer.
    const QString& wybrany = Profil().setWybranyProfil.isEmpty() ? Profil().profilBezHasla : Profil().setWybranyProfil;
    ZaznaczWiersz(ZnajdzWierszSiatki(*sgGracze->model(), 0, wybrany, wybrany));
    if (saGracze && !wybrany.isEmpty()) sgGracze->setFocus();
    // Choose, edit and delete are enabled only when at least one profile is listed.
    czyWybierzEnable = czyEdytujEnable = czyUsunEnable = saGracze;
    for (PictureButton* p : {pWybierz, pEdytuj, pUsun}) {
        p->UstawObraz(p->objectName() + (saGracze ? "Up" : "Disable"));
        p->setCursor(saGracze ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void TFOknoNowyGracz::ZaznaczWiersz(int wiersz) {
    sgGracze->setCurrentCell(wiersz, 0);
    sgGracze->viewport()->update();
}

QString TFOknoNowyGracz::WybranaNazwa() const {
    // With no current row, currentRow is −1, so row 0 is read.
    const QTableWidgetItem* komorka = sgGracze->item(std::max(0, sgGracze->currentRow()), 0);
    return komorka ? komorka->text() : QString();
}

int TFOknoNowyGracz::GornyWiersz() const { return sgGracze->verticalScrollBar()->value(); }

void TFOknoNowyGracz::pNowyClick() {
    TFModalOknoDodajGracza dialog(this);
    dialog.Inicjuj(1, QString(), 0, PlikProfili());
    dialog.exec();
    // A cancelled dialog or an empty name changes nothing.
    if (dialog.wynik != 0 || dialog.nazwa.isEmpty()) return;
    // The new name is checked against the profiles loaded by the last FormShow.
    if (CzyIstniejeGracz(Profil().xmlProfileGraczy, dialog.nazwa)) {
        PokazKomunikat(0, "Gracz o nazwie " + dialog.nazwa + " już istnieje. Nie udało sie utworzyć nowego gracza",
                       this);
        return;
    }
    const auto wynik = DodajProfil(
        PlikProfili(), UstawieniaNowegoProfilu(dialog.nazwa, dialog.login, dialog.haslo, dialog.hasloProfilu));
    if (!ZglosWynikZmiany(wynik, OknoGlowne())) return;
    FormShow();
    ZaznaczWiersz(sgGracze->rowCount() - 1);
    sgGracze->setFocus();
}

void TFOknoNowyGracz::pEdytujClick() {
    if (!czyEdytujEnable) return;
    KUstawieniaProfilu& u = Profil();
    const QString stara = WybranaNazwa();
    // Editing needs the password of the profile under its old name.
    if (!HasloPrzyjete(stara)) return;
    TFModalOknoDodajGracza dialog(this);
    dialog.Inicjuj(1, stara, 1, PlikProfili());
    dialog.exec();
    if (dialog.wynik != 0 || dialog.nazwa.isEmpty()) return;
    const QString nowa = dialog.nazwa;
    // A rename onto another existing profile is refused; keeping the same name passes.
    if (nowa != stara && CzyIstniejeGracz(u.xmlProfileGraczy, nowa)) {
        PokazKomunikat(0, "Gracz o nazwie " + nowa + " już istnieje. Nie udało sie zmienić nazwy gracza", this);
        return;
    }
    const std::pair<int, QString> zmiany[] = {
        {usLoginGracza, dialog.login}, {usHasloGracza, dialog.haslo}, {usHasloProfilu, dialog.hasloProfilu}};
    // The name is written first, under the old name; the other three fields are then written under
    // the new one, since the old name no longer finds the entry.
    if (!ZglosWynikZmiany(XMLZmienUstawienieGracza(PlikProfili(), stara, usNazwa, nowa), OknoGlowne())) return;
    for (const auto& [nr, wartosc] : zmiany) {
        if (!ZglosWynikZmiany(XMLZmienUstawienieGracza(PlikProfili(), nowa, nr, wartosc), OknoGlowne())) return;
    }
    // After a rename, the choice saved in the settings file and both remembered names in memory
    // follow the new name, so none keeps naming a profile that is gone.
    if (nowa != stara) {
        if (WczytajWybranyProfil(PlikUstawien()) == stara && !ZapiszWybranyProfil(PlikUstawien(), nowa))
            PokazKomunikat(0, tekstBladZapisuUstawien, OknoGlowne());
        if (u.setWybranyProfil == stara) u.setWybranyProfil = nowa;
        if (u.profilZeSprawdzonymHaslem == stara) u.profilZeSprawdzonymHaslem = nowa;
    }
    FormShow();
    ZaznaczWiersz(ZnajdzWierszSiatki(*sgGracze->model(), 0, nowa, nowa));
    sgGracze->setFocus();
}

void TFOknoNowyGracz::pUsunClick() {
    if (!czyUsunEnable) return;
    KUstawieniaProfilu& u = Profil();
    const QString nazwa = WybranaNazwa();
    if (!HasloPrzyjete(nazwa)) return;
    // Any answer other than 0 to the question cancels the deletion.
    if (PokazKomunikat(1, tekstUsunacGracza + nazwa + "?", this) != 0) return;
    if (!ZglosWynikZmiany(UsunProfil(PlikProfili(), nazwa), OknoGlowne())) return;
    // Deleting the chosen profile clears the choice in the file and in memory; a failed write
    // shows a message, but memory is still cleared.
    if (nazwa == u.setWybranyProfil) {
        if (!ZapiszWybranyProfil(PlikUstawien(), QString())) PokazKomunikat(0, tekstBladZapisuUstawien, OknoGlowne());
        u.setWybranyProfil.clear();
    }
    FormShow();
}

void TFOknoNowyGracz::pWybierzClick() {
    // Checked again here because a double-click reaches this slot with no button involved.
    if (!czyWybierzEnable || sgGracze->item(0, 0)->text().isEmpty()) return;
    KUstawieniaProfilu& u = Profil();
    const QString nazwa = WybranaNazwa();
    if (!HasloPrzyjete(nazwa)) return;
    // The settings file is written first; if writing fails, the chosen profile in memory stays as
    // it was.
    if (!ZapiszWybranyProfil(PlikUstawien(), nazwa)) {
        PokazKomunikat(0, tekstBladZapisuUstawien, OknoGlowne());
        return;
    }
    u.setWybranyProfil = nazwa;
    PokazMenuStartowe();
}

void TFOknoNowyGracz::pPowrotClick() {
    // With no profile chosen, leaving asks first; an answer other than 0 keeps the screen open.
    if (Profil().setWybranyProfil.isEmpty() && PokazKomunikat(1, tekstNieWybranoGracza, this) != 0) return;
    PokazMenuStartowe();
}

void TFOknoNowyGracz::PokazMenuStartowe() {
    hide();
    if (sesja_.oknoStartowe) sesja_.oknoStartowe->show();
}

void TFOknoNowyGracz::pScrollDownClick() {
    const int wiersze = sgGracze->rowCount();
    // The top row goes no further than rows minus visible rows: with 20 rows and 13 visible, it
    // stops at 7.
    if (wiersze > kWidoczneWiersze && GornyWiersz() < wiersze - kWidoczneWiersze)
        sgGracze->verticalScrollBar()->setValue(GornyWiersz() + 1);
}

void TFOknoNowyGracz::pScrollUpClick() {
    if (sgGracze->rowCount() > kWidoczneWiersze && GornyWiersz() > 0)
        sgGracze->verticalScrollBar()->setValue(GornyWiersz() - 1);
}

bool TFOknoNowyGracz::ObsluzKlawisz(int klawisz) {
    // A hidden screen may still hold the focus; its keys are no longer its own.
    if (isHidden()) return false;
    switch (klawisz) {
        case Qt::Key_Return:
        case Qt::Key_Enter: pWybierzClick(); return true;
        case Qt::Key_Escape: pPowrotClick(); return true;
        case Qt::Key_Insert: pNowyClick(); return true;
        case Qt::Key_Delete: pUsunClick(); return true;
        case Qt::Key_F2: pEdytujClick(); return true;
        default: return false;
    }
}

void TFOknoNowyGracz::keyPressEvent(QKeyEvent* e) {
    if (!ObsluzKlawisz(e->key())) QWidget::keyPressEvent(e);
}

bool TFOknoNowyGracz::eventFilter(QObject* obiekt, QEvent* e) {
    // Returning true consumes a key that ObsluzKlawisz handled, so the table never sees it.
    if (obiekt == sgGracze && e->type() == QEvent::KeyPress && ObsluzKlawisz(static_cast<QKeyEvent*>(e)->key()))
        return true;
    return QWidget::eventFilter(obiekt, e);
}

bool TFOknoNowyGracz::CzyPrzyciskCzynny(const QObject* przycisk) const {
    if (przycisk == pEdytuj) return czyEdytujEnable;
    if (przycisk == pUsun) return czyUsunEnable;
    if (przycisk == pWybierz) return czyWybierzEnable;
    // Buttons that need no profile are always active.
    return true;
}

void TFOknoNowyGracz::PrzyciskiEnter() {
    // Only active buttons light up on hover; disabled ones keep their Disable picture.
    if (auto* p = qobject_cast<PictureButton*>(sender()); p && CzyPrzyciskCzynny(p))
        p->UstawObraz(p->objectName() + "Down");
}

void TFOknoNowyGracz::PrzyciskiLeave() {
    if (auto* p = qobject_cast<PictureButton*>(sender()); p && CzyPrzyciskCzynny(p))
        p->UstawObraz(p->objectName() + "Up");
}
