/*
 * Fills and runs the hand-result dialog. Inicjuj takes a view built by ZbudujWidokWyniku and
 * paints its header, table and page texts onto a copy of the bare background. It then makes one
 * label per winning tile, grouped by meld, and one word-wrapped description label per scoring
 * element. RysujPremie lays out the part of the scoring list that starts at indexPremii: it paints
 * names and points onto a fresh copy of the list picture and places the matching descriptions
 * beside them, and the scroll buttons move indexPremii and redraw. The close and paging buttons
 * set wynik and accept, and PokazWynikPartii returns wynik after exec unless a test replacement is
 * installed.
 */
#include "app/ModalOknoWynikPartii.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "app/NapisyGlifami.h"
#include "app/Pictures.h"

namespace {

// The descriptions' left edge and width inside panPremie. The width also bounds the wrap when
// RysujPremie measures each height, so a label is exactly as tall as its measured text.
constexpr int kLewyOpisu = 502, kSzerokoscOpisu = 350;

// An empty function means the real dialog is shown. Being a function static, it exists by the time
// any ZastepczyWynikPartii constructor reads it.
OdpowiedzWynikuPartii& BiezacaOdpowiedz() {
    static OdpowiedzWynikuPartii f;
    return f;
}

// The golden set is chosen with "z"; texts marked red use the other set.
void Rysuj(const KNapisWyniku& napis, QPainter& plotno) {
    RysujTextNaObrazku(napis.tekst, napis.x, napis.y, napis.czerwony ? "c" : "z", plotno);
}

}  // namespace

TFModalOknoWynikPartii::TFModalOknoWynikPartii(QWidget* wlasciciel)
    : OknoSkorki("TFModalOknoWynikPartii", QSize(kSzerokosc, kWysokosc), wlasciciel) {
    setObjectName("FModalOknoWynikPartii");
    // The picture Image1 holds at construction is kept as the unpainted background. Without one, a
    // pixmap of the window's size is used, so RysujTlo still has something to paint on.
    tlo_ = Image1->pixmap().isNull() ? QPixmap(size()) : Image1->pixmap();
    // Each button's name becomes its objectName. UstawStronicowanie and the hover slots append
    // "Up", "Down" or "Disable" to it to pick the picture.
    const auto przycisk = [this](const char* nazwa, QRect miejsce) {
        auto* p = new PictureButton(nazwa, this);
        p->setGeometry(miejsce);
        p->UstawObraz(QString(nazwa) + "Up");
        connect(p, &PictureButton::entered, this, &TFModalOknoWynikPartii::PrzyciskiEnter);
        connect(p, &PictureButton::left, this, &TFModalOknoWynikPartii::PrzyciskiLeave);
        return p;
    };
    pZamknij = przycisk("pZamknij", QRect(809, 624, 91, 15));
    pPoprzednia = przycisk("pPoprzednia", QRect(23, 624, 116, 15));
    pNastepna = przycisk("pNastepna", QRect(207, 624, 104, 15));
    pScrollUp = przycisk("pScrollUp", QRect(884, 573, 20, 10));
    pScrollDown = przycisk("pScrollDown", QRect(884, 589, 20, 10));
    connect(pZamknij, &PictureButton::clicked, this, &TFModalOknoWynikPartii::pZamknijClick);
    connect(pPoprzednia, &PictureButton::clicked, this, &TFModalOknoWynikPartii::pPoprzedniaClick);
    connect(pNastepna, &PictureButton::clicked, this, &TFModalOknoWynikPartii::pNastepnaClick);
    connect(pScrollUp, &PictureButton::clicked, this, &TFModalOknoWynikPartii::pScrollUpClick);
    connect(pScrollDown, &PictureButton::clicked, this, &TFModalOknoWynikPartii::pScrollDownClick);

    // pPremie shows the painted list picture. The description labels are also children of
    // panPremie and lie over it; RysujPremie raises them above it.
    panPremie = new QWidget(this);
    panPremie->setObjectName("panPremie");
    panPremie->setGeometry(23, 413, 854, 186);
    pPremie = new QLabel(panPremie);
    pPremie->setObjectName("pPremie");
    pPremie->setGeometry(panPremie->rect());
    // 9 points at 96 dots per inch, in pixels so that list heights do not follow the screen
    QFont czcionka("DejaVu Sans");
    czcionka.setPixelSize(12);
    panPremie->setFont(czcionka);
}

void TFModalOknoWynikPartii::Inicjuj(const KPokazWyniku& pokaz, TypMahjonga typMahjonga, int stylKamieni) {
    // Each call starts over: the list goes back to its top and wynik back to close.
    indexPremii = 0;
    wynik = 0;
    widok_ = ZbudujWidokWyniku(pokaz, typMahjonga, stylKamieni, SzerokoscTekstuNaObrazku);
    RysujTlo();

    // Labels from an earlier Inicjuj are deleted first, so a second call on the same dialog does
    // not pile up tiles.
    for (const auto& uklad : winUklady) qDeleteAll(uklad);
    winUklady.clear();
    for (const KKamienWyniku& k : widok_.kamienie) {
        // Groups grow on demand from each tile's nrUkladu. For example, tiles with 0, 0, 2 give
        // three groups, and the middle one stays empty.
        if (static_cast<int>(winUklady.size()) <= k.nrUkladu) winUklady.resize(static_cast<size_t>(k.nrUkladu) + 1);
        auto* kamien = new QLabel(this);
        kamien->setGeometry(k.miejsce);
        kamien->setScaledContents(true);
        kamien->setPixmap(FPictures->Obraz(k.obraz));
        kamien->setProperty("Tag", k.nrUkladu);
        kamien->show();
        winUklady[static_cast<size_t>(k.nrUkladu)].push_back(kamien);
    }

    qDeleteAll(lOpisy);
    lOpisy.clear();
    // Labels follow the order of widok_.premie, so in RysujPremie the element indexPremii + k is
    // the description of layout row k.
    for (const KPozycjaPremii& p : widok_.premie) {
        auto* opis = new QLabel(panPremie);
        opis->setWordWrap(true);
        opis->setTextFormat(Qt::PlainText);
        opis->setAutoFillBackground(false);
        // Transparent, so the list picture painted under it shows through.
        opis->setAttribute(Qt::WA_TranslucentBackground);
        QPalette paleta = opis->palette();
        paleta.setColor(QPalette::WindowText, FPictures->kolorOpisPremii);
        opis->setPalette(paleta);
        opis->setText(p.opis);
        lOpisy.push_back(opis);
    }
    RysujPremie();

    // The flags are kept so that the click and hover handlers can refuse a hand that does not
    // exist.
    czyPoprzednia = widok_.czyPoprzednia;
    czyNastepna = widok_.czyNastepna;
    UstawStronicowanie(pPoprzednia, czyPoprzednia);
    UstawStronicowanie(pNastepna, czyNastepna);
}

void TFModalOknoWynikPartii::RysujTlo() {
    // Painting on a copy keeps tlo_ bare for the next Inicjuj.
    QPixmap tlo = tlo_.copy();
    {
        // The painter lives in its own scope, so it has finished before the pixmap is handed to
        // Image1.
        QPainter plotno(&tlo);
        for (const KNapisWyniku& n : widok_.naglowek) Rysuj(n, plotno);
        for (const KNapisWyniku& n : widok_.tabela) Rysuj(n, plotno);
        Rysuj(widok_.strona, plotno);
    }
    Image1->setPixmap(tlo);
}

void TFModalOknoWynikPartii::RysujPremie() {
    // A fresh copy each time, so rows from the previous scroll position do not remain painted.
    QPixmap lista = FPictures->Obraz("pWynikPremie").copy();
    // All descriptions are hidden first; only those of the rows UlozPremie returns are shown again
    // below.
    for (QLabel* opis : lOpisy) opis->hide();
    const QFontMetrics miara(panPremie->font());
    const auto wysokosc = [&miara](const QString& tekst) {
        // The height of the text wrapped at the description width. The huge height limit keeps the
        // measure from being cut short.
        return miara.boundingRect(QRect(0, 0, kSzerokoscOpisu, 100000), Qt::TextWordWrap, tekst).height();
    };
    // A description counts as one line when its wrapped height is at most the font's line height.
    const auto jednaLinia = [&miara](int h) { return h <= miara.height(); };
    // UlozPremie decides which elements from indexPremii onward fit, and where each row's name,
    // points and description top go.
    wierszePremii_ = UlozPremie(widok_.premie, indexPremii, wysokosc, jednaLinia, SzerokoscTekstuNaObrazku);
    // With a null list picture the rows are still laid out and the descriptions placed; only names
    // and points go unpainted.
    if (!lista.isNull()) {
        QPainter plotno(&lista);
        for (const KWierszPremii& w : wierszePremii_) {
            Rysuj(w.nazwa, plotno);
            Rysuj(w.punkty, plotno);
        }
    }
    for (size_t k = 0; k < wierszePremii_.size(); ++k) {
        QLabel* opis = lOpisy[static_cast<size_t>(indexPremii) + k];
        opis->setGeometry(kLewyOpisu, wierszePremii_[k].goraOpisu, kSzerokoscOpisu, wysokosc(opis->text()));
        opis->show();
        opis->raise();
    }
    pPremie->setPixmap(lista);
}

void TFModalOknoWynikPartii::UstawStronicowanie(PictureButton* przycisk, bool czynny) {
    // For example, pNastepna shows "pNastepnaUp" when usable and "pNastepnaDisable" otherwise.
    przycisk->UstawObraz(przycisk->objectName() + (czynny ? "Up" : "Disable"));
    // a disabled widget gets neither clicks nor hover, and shows the default cursor
    przycisk->setEnabled(czynny);
}

// Only the two paging buttons can be unusable; close and scroll always react to hover.
bool TFModalOknoWynikPartii::CzyCzynny(const QObject* przycisk) const {
    if (przycisk == pPoprzednia) return czyPoprzednia;
    if (przycisk == pNastepna) return czyNastepna;
    return true;
}

// Return, Enter and Esc all close with wynik 0. Any other key is accepted, so it goes no further
// up to the owner.
void TFModalOknoWynikPartii::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape: pZamknijClick(); break;
        default: e->accept();
    }
}

void TFModalOknoWynikPartii::pZamknijClick() {
    wynik = 0;
    accept();
}

void TFModalOknoWynikPartii::pPoprzedniaClick() {
    // With no previous hand the click does nothing: wynik is unchanged and the dialog stays open.
    if (!czyPoprzednia) return;
    wynik = 1;
    accept();
}

void TFModalOknoWynikPartii::pNastepnaClick() {
    if (!czyNastepna) return;
    wynik = 2;
    accept();
}

void TFModalOknoWynikPartii::pScrollUpClick() {
    // PrzewinPremie takes the current start, the step and the element count, and returns the new
    // start; the list is redrawn from it.
    indexPremii = PrzewinPremie(indexPremii, -1, static_cast<int>(widok_.premie.size()));
    RysujPremie();
}

void TFModalOknoWynikPartii::pScrollDownClick() {
    indexPremii = PrzewinPremie(indexPremii, 1, static_cast<int>(widok_.premie.size()));
    RysujPremie();
}

void TFModalOknoWynikPartii::reject() {
    // closed by the window system: the same as the close button
    wynik = 0;
    QDialog::reject();
}

void TFModalOknoWynikPartii::PrzyciskiEnter() {
    // A disabled paging button keeps its "Disable" picture; without this check, hovering would
    // swap it for "Down".
    if (!CzyCzynny(sender())) return;
    auto* p = qobject_cast<PictureButton*>(sender());
    p->UstawObraz(p->objectName() + "Down");
}

void TFModalOknoWynikPartii::PrzyciskiLeave() {
    if (!CzyCzynny(sender())) return;
    auto* p = qobject_cast<PictureButton*>(sender());
    p->UstawObraz(p->objectName() + "Up");
}

int PokazWynikPartii(const KPokazWyniku& pokaz, TypMahjonga typMahjonga, int stylKamieni, QWidget* wlasciciel) {
    // While a ZastepczyWynikPartii lives, its function answers and no window is made.
    if (const auto& zastepcza = BiezacaOdpowiedz()) return zastepcza(pokaz);
    // On the stack, so the dialog is destroyed on return, after wynik has been read.
    TFModalOknoWynikPartii okno(wlasciciel);
    okno.Inicjuj(pokaz, typMahjonga, stylKamieni);
    okno.exec();
    return okno.wynik;
}

// The replacement in place is saved and the new one installed. The destructor puts the saved one
// back, so nested replacements unwind in reverse order.
ZastepczyWynikPartii::ZastepczyWynikPartii(OdpowiedzWynikuPartii odpowiedz) : poprzednia_(BiezacaOdpowiedz()) {
    BiezacaOdpowiedz() = std::move(odpowiedz);
}

ZastepczyWynikPartii::~ZastepczyWynikPartii() { BiezacaOdpowiedz() = poprzednia_; }
