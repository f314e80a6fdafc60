/*
 * Lets the player choose one of several melds shown as rows of tile pictures and returns the
 * chosen index into uklady, or -1. Inicjuj builds one row of tile buttons per entry from
 * WierszeWyboru and sizes the window to fit. UlozWiersz places a row at the current tile size.
 * Mouse-over and the arrow keys enlarge the row being pointed at. A click, or Enter on the
 * selected row, stores that row's index into uklady and closes the window. ZastepczyWyborUkladu
 * temporarily sets an answer function that WybierzUklad uses instead of the window.
 */
#include "app/ModalOknoWybierzUklad.h"

#include <QKeyEvent>
#include <QVariant>

#include "engine/Uklad.h"

namespace {

// Holds the substitute answer across calls. An empty function means the real window is shown.
OdpowiedzWyboruUkladu& BiezacaOdpowiedz() {
    static OdpowiedzWyboruUkladu f;
    return f;
}

}  // namespace

TFModalOknoWybierzUklad::TFModalOknoWybierzUklad(QWidget* wlasciciel)
    : OknoSkorki("TFModalOknoWybierzUklad", QSize(kSzerokoscWyboru, kWysokoscWyboru), wlasciciel) {
    setObjectName("FModalOknoWybierzUklad");
    // The keys reach the window itself: its tile pictures never take the focus.
    setFocusPolicy(Qt::StrongFocus);
    lTytul = NowaEtykieta(QRect(0, kGoraTytulu, kSzerokoscWyboru, kWysokoscTytulu), true);
    lTytul->setObjectName("lTytul");
    lTytul->setAlignment(Qt::AlignCenter);
    lTytul->setText(QString::fromUtf8("Wybierz układ"));
}

void TFModalOknoWybierzUklad::Inicjuj(const std::vector<std::string>& uklady, int stylKamieni) {
    nrUkladu = -1;
    // Resetting nrUkladu and the selection means that a window closed without a choice returns -1.
    wybranyWiersz_ = -1;
    KAMIEN_W = kKamienW;
    KAMIEN_H = kKamienH;
    // Tile buttons left from an earlier Inicjuj are deleted first, so rows do not pile up.
    for (const auto& wiersz : licUklady) qDeleteAll(wiersz);
    licUklady.clear();

    const std::vector<int> pokazane = WierszeWyboru(uklady);
    setFixedSize(kSzerokoscWyboru, WysokoscOknaWyboru(static_cast<int>(pokazane.size())));
    Image1->setGeometry(rect());
    const QString styl = "_" + QString::number(stylKamieni);
    for (const int indeks : pokazane) {
        const int wiersz = static_cast<int>(licUklady.size());
        std::vector<PictureButton*> kamienie;
        // The tiles of a meld are numbered from 1 until KamienUkladu returns an empty string.
        // Button names count from 0.
        for (int j = 1; !KamienUkladu(uklady[indeks], j).empty(); ++j) {
            const std::string_view rodzaj = KamienUkladu(uklady[indeks], j);
            auto* kamien = new PictureButton(QString("Kamien%1_%2").arg(wiersz).arg(j - 1), this);
            kamien->UstawObraz(QString::fromUtf8(rodzaj.data(), static_cast<qsizetype>(rodzaj.size())) + styl);
            // Tag is the index into uklady, and wiersz is the row's position on screen. They
            // differ when duplicate melds are folded together. Example: if the rows shown are {0,
            // 2}, the second row has wiersz 1 and Tag 2.
            kamien->setProperty("Tag", indeks);
            kamien->setProperty("wiersz", wiersz);
            connect(kamien, &PictureButton::clicked, this, &TFModalOknoWybierzUklad::UkladyClick);
            connect(kamien, &PictureButton::entered, this, &TFModalOknoWybierzUklad::UkladyEnter);
            connect(kamien, &PictureButton::left, this, &TFModalOknoWybierzUklad::UkladyLeave);
            kamien->show();
            kamienie.push_back(kamien);
        }
        licUklady.push_back(std::move(kamienie));
    }
    // the rows' places depend on how many there are
    for (int wiersz = 0; wiersz < static_cast<int>(licUklady.size()); ++wiersz) UlozWiersz(wiersz);
}

void TFModalOknoWybierzUklad::UlozWiersz(int wiersz) {
    const auto& kamienie = licUklady[static_cast<size_t>(wiersz)];
    const int n = static_cast<int>(kamienie.size());
    // The row's position depends on the total number of rows R and on KAMIEN_W and KAMIEN_H, which
    // the caller sets before calling this.
    const int R = static_cast<int>(licUklady.size());
    for (int j = 0; j < n; ++j) {
        kamienie[static_cast<size_t>(j)]->setGeometry(
            MiejsceKamieniaUkladu(wiersz, j, n, R, KAMIEN_W, KAMIEN_H, width(), height()));
        // the enlarged row covers its neighbours' edges, not the other way round
        kamienie[static_cast<size_t>(j)]->raise();
    }
}

void TFModalOknoWybierzUklad::WskazWiersz(int wiersz) {
    const int poprzedni = wybranyWiersz_;
    wybranyWiersz_ = wiersz;
    // The row that was enlarged before is laid out again at the resting size before the new row is
    // enlarged. Pointing at the same row again only enlarges it.
    if (poprzedni >= 0 && poprzedni != wiersz) {
        KAMIEN_W = kKamienW;
        KAMIEN_H = kKamienH;
        UlozWiersz(poprzedni);
    }
    KAMIEN_W = kKamienWNad;
    KAMIEN_H = kKamienHNad;
    UlozWiersz(wiersz);
}

void TFModalOknoWybierzUklad::UkladyEnter() { WskazWiersz(sender()->property("wiersz").toInt()); }

void TFModalOknoWybierzUklad::UkladyLeave() {
    // The row shrinks back when the mouse leaves, but wybranyWiersz_ stays set, so Enter still
    // chooses that row.
    KAMIEN_W = kKamienW;
    KAMIEN_H = kKamienH;
    UlozWiersz(sender()->property("wiersz").toInt());
}

void TFModalOknoWybierzUklad::UkladyClick() {
    nrUkladu = sender()->property("Tag").toInt();
    accept();
}

void TFModalOknoWybierzUklad::showEvent(QShowEvent* e) {
    OknoSkorki::showEvent(e);
    // A keyboard player sees at once which row Enter takes, and the keys come here.
    if (!licUklady.empty() && wybranyWiersz_ < 0) WskazWiersz(0);
    activateWindow();
    setFocus();
}

void TFModalOknoWybierzUklad::keyPressEvent(QKeyEvent* e) {
    const int R = static_cast<int>(licUklady.size());
    switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            // The selection wraps around. Example: with 3 rows, Up from row 0, or from no
            // selection, goes to row 2.
            if (R > 0) WskazWiersz(wybranyWiersz_ <= 0 ? R - 1 : wybranyWiersz_ - 1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            if (R > 0) WskazWiersz(wybranyWiersz_ < 0 || wybranyWiersz_ >= R - 1 ? 0 : wybranyWiersz_ + 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (wybranyWiersz_ >= 0 && wybranyWiersz_ < R) {
                // Every tile in a row carries the same Tag, so the first tile's Tag identifies the
                // meld.
                nrUkladu = licUklady[static_cast<std::size_t>(wybranyWiersz_)].front()->property("Tag").toInt();
                accept();
            }
            break;
        // Escape closes the window without a choice, and nrUkladu keeps its -1.
        case Qt::Key_Escape: reject(); break;
        default: OknoSkorki::keyPressEvent(e);
    }
}

int WybierzUklad(const std::vector<std::string>& uklady, int stylKamieni, QWidget* wlasciciel) {
    // A substitute answer, when one is set, replaces the window completely and is given the full,
    // unfolded list of melds.
    if (const auto& zastepcza = BiezacaOdpowiedz()) return zastepcza(uklady);
    TFModalOknoWybierzUklad okno(wlasciciel);
    okno.Inicjuj(uklady, stylKamieni);
    okno.exec();
    return okno.nrUkladu;
}

// The previous answer is saved and then restored by the destructor, so substitutes that are nested
// in scope come off in reverse order.
ZastepczyWyborUkladu::ZastepczyWyborUkladu(OdpowiedzWyboruUkladu odpowiedz) : poprzednia_(BiezacaOdpowiedz()) {
    BiezacaOdpowiedz() = std::move(odpowiedz);
}

ZastepczyWyborUkladu::~ZastepczyWyborUkladu() { BiezacaOdpowiedz() = poprzednia_; }
