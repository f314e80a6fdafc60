// The setup screen's controls, their look and the mouse and keyboard around them.
#include "app/OknoUstawieniaGry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>

#include "app/SesjaGry.h"
#include "app/ObrazPrzyPokazaniu.h"
#include "app/OknoGlowne.h"
#include "app/PictureButton.h"
#include "app/Pictures.h"
#include "app/UstawieniaGryOpcje.h"
#include "resources/Zasoby.h"
#include "app/ZnakiXml.h"

namespace {

// The pixel size fixes the text height in device pixels, whatever the screen's DPI setting.
QFont Czcionka(int piksele, bool pogrubiona) {
    QFont f("DejaVu Sans");
    f.setPixelSize(piksele);
    f.setBold(pogrubiona);
    return f;
}

// The transparent background lets the screen picture show through the text.
QString KolorTekstu(const QColor& kolor) { return QString("color: %1; background: transparent;").arg(kolor.name()); }

// Where the six look panels lie, in the order of their settings.
constexpr std::array<QPoint, 6> miejscaWygladu = {
    {{90, 472}, {288, 472}, {90, 530}, {288, 530}, {90, 588}, {288, 588}}};
// The list object names are "cb" plus these names, at the same index as miejscaWygladu; OpcjaListy
// looks up each list's values by that object name.
constexpr std::array<const char*, 6> nazwyWygladu = {"StylGraficzny", "StylKamieni", "KolorStolu",
                                                     "KolorKamieni",  "PoleGry",     "Widok"};

}  // namespace

// Both timers get their intervals (1000 ms and 100 ms) and handlers here but are not started here.
TFOknoUstawieniaGry::TFOknoUstawieniaGry(KSesjaGry& sesja, QWidget* wlasciciel) : QWidget(wlasciciel), sesja_(sesja) {
    setObjectName("FOknoUstawieniaGry");
    setFixedSize(kSzerokosc, kWysokosc);
    setFocusPolicy(Qt::StrongFocus);
    setFont(Czcionka(11, false));
    UtworzKontrolki();
    tmWyslijListeGraczy.setInterval(1000);
    tmWyslijDaneRozgrywki.setInterval(100);
    connect(&tmWyslijListeGraczy, &QTimer::timeout, this, &TFOknoUstawieniaGry::tmWyslijListeGraczyTimer);
    connect(&tmWyslijDaneRozgrywki, &QTimer::timeout, this, &TFOknoUstawieniaGry::tmWyslijDaneRozgrywkiTimer);
    hide();
}

// Only hover is wired here; each caller connects the click itself.
PictureButton* TFOknoUstawieniaGry::NowyPrzycisk(const QString& nazwa, const QRect& miejsce) {
    auto* p = new PictureButton(nazwa, miejsce, this);
    connect(p, &PictureButton::entered, this, [this, p] { PrzyciskiEnter(p); });
    connect(p, &PictureButton::left, this, [this, p] { PrzyciskiLeave(p); });
    return p;
}

// A list never takes the focus, so Enter and Esc stay with the screen. In the style sheet, %1 is
// the background, %2 the golden text and %3 the selected row's colour.
QComboBox* TFOknoUstawieniaGry::NowaLista(const QString& nazwa, const QRect& miejsce) {
    auto* lista = new QComboBox(this);
    lista->setObjectName(nazwa);
    lista->setGeometry(miejsce);
    lista->setFocusPolicy(Qt::NoFocus);
    lista->setFont(Czcionka(13, true));
    const QString tlo = FPictures->kolorTloList.name();
    const QString tekst = FPictures->kolorZlotyTekst.name();
    lista->setStyleSheet(QString("QComboBox { background: %1; color: %2; border: none; }"
                                 "QComboBox QAbstractItemView { background: %1; color: %2;"
                                 " selection-background-color: %3; selection-color: %2; }")
                             .arg(tlo, tekst, FPictures->kolorZaznaczenieWiersza.name()));
    return lista;
}

// Puts a picture and a label over a list. The label's name drops the list name's first two
// letters, so "cbCzas" gives "lCzas". Both are tagged with the list's object name in the "lista"
// property, and both clicks go to OtworzListe.
void TFOknoUstawieniaGry::NowyPanel(const QString& nazwa, const QRect& miejsce, QWidget*& panel, PictureButton*& obraz,
                                    PictureButton*& etykieta, QComboBox* lista) {
    panel = new QWidget(this);
    panel->setObjectName(nazwa + "Pan");
    panel->setGeometry(miejsce);
    obraz = new PictureButton(nazwa + "Img", panel);
    obraz->setGeometry(0, 0, miejsce.width(), miejsce.height());
    etykieta = new PictureButton("l" + nazwa.mid(2), panel);
    // The label is inset 30 px from the left and 5 px from the top; a 93 x 24 panel gives a 59 x
    // 16 label.
    etykieta->setGeometry(30, 5, miejsce.width() - 34, miejsce.height() - 8);
    etykieta->setScaledContents(false);
    etykieta->setFont(Czcionka(11, true));
    etykieta->setStyleSheet(KolorTekstu(FPictures->kolorZlotyTekst));
    obraz->setProperty("lista", lista->objectName());
    etykieta->setProperty("lista", lista->objectName());
    connect(obraz, &PictureButton::clicked, this, [this, obraz] { OtworzListe(obraz); });
    connect(etykieta, &PictureButton::clicked, this, [this, etykieta] { OtworzListe(etykieta); });
    // The list lies under its panel: only its drop-down is ever seen.
    lista->stackUnder(panel);
}

// Creation order sets the stacking: Image1 is made first, so every later child lies above it.
void TFOknoUstawieniaGry::UtworzKontrolki() {
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, kSzerokosc, kWysokosc);
    UstawObrazPrzyPokazaniu(Image1, SciezkaZasobu("screens", "TFOknoUstawieniaGry_Image1.png"));

    pChinski = NowyPrzycisk("pChinski", {118, 196, 112, 23});
    pHongkong = NowyPrzycisk("pHongkong", {90, 230, 169, 21});
    pRiichi = NowyPrzycisk("pRiichi", {138, 263, 77, 20});
    pJaponski = NowyPrzycisk("pJaponski", {107, 293, 139, 22});
    // The four mahjong-type buttons share one handler, which is given the clicked button.
    for (PictureButton* p : {pChinski, pHongkong, pRiichi, pJaponski})
        connect(p, &PictureButton::clicked, this, [this, p] { TypMahjongaClick(p); });

    pScreen = new QLabel(this);
    pScreen->setObjectName("pScreen");
    pScreen->setGeometry(288, 198, 160, 120);
    pScreen->setScaledContents(true);
    lOpis = new QLabel(this);
    lOpis->setObjectName("lOpis");
    lOpis->setGeometry(96, 342, 355, 95);
    lOpis->setWordWrap(true);
    lOpis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lOpis->setFont(Czcionka(11, true));
    lOpis->setStyleSheet(KolorTekstu(FPictures->kolorZlotyTekst));

    cbCzas = NowaLista("cbCzas", {482, 365, 93, 24});
    // The list exists before its panel, so NowyPanel can stack it under that panel.
    NowyPanel("cbCzas", {482, 365, 93, 24}, cbCzasPan, cbCzasImg, lCzas, cbCzas);
    cbPartie = NowaLista("cbPartie", {625, 365, 93, 24});
    NowyPanel("cbPartie", {625, 365, 93, 24}, cbPartiePan, cbPartieImg, lPartie, cbPartie);
    connect(cbCzas, &QComboBox::activated, this, [this] { cbCzasChange(); });
    connect(cbPartie, &QComboBox::activated, this, [this] { cbPartieChange(); });

    // The host row is a plain label, not a button, so clicking it does nothing.
    panHost = new QWidget(this);
    panHost->setObjectName("panHost");
    panHost->setGeometry(493, 197, 185, 24);
    imgHost = new QLabel(panHost);
    imgHost->setObjectName("imgHost");
    imgHost->setGeometry(0, 0, 185, 24);
    imgHost->setScaledContents(true);
    lHost = new QLabel(panHost);
    lHost->setObjectName("lHost");
    lHost->setGeometry(30, 5, 150, 16);
    lHost->setFont(Czcionka(11, true));
    // names come from other computers: shown as they are, never as markup
    lHost->setTextFormat(Qt::PlainText);
    lHost->setStyleSheet(KolorTekstu(FPictures->kolorZlotyTekst));

    // Three player rows 30 px apart, at y = 227, 257 and 287. Each row has a bot-level list under
    // a player panel, and both of the panel's buttons carry the row number in the "wiersz"
    // property.
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const int y = 227 + 30 * i;
        cbBots[u] = NowaLista("cbBots" + QString::number(i), {517, y, 138, 24});
        // The bot levels are filled only here; the clearing loop below leaves these lists alone.
        for (std::string_view poziom : PoziomyBotow())
            cbBots[u]->addItem(QString::fromUtf8(poziom.data(), qsizetype(poziom.size())));
        connect(cbBots[u], &QComboBox::activated, this, [this, i] { cbBotChange(i); });
        panUsers[u] = new QWidget(this);
        panUsers[u]->setObjectName("panUsers" + QString::number(i));
        panUsers[u]->setGeometry(493, y, 185, 24);
        imgUsers[u] = new PictureButton("imgUsers" + QString::number(i), panUsers[u]);
        imgUsers[u]->setGeometry(0, 0, 185, 24);
        lUsers[u] = new PictureButton("lUsers" + QString::number(i), panUsers[u]);
        lUsers[u]->setGeometry(30, 5, 150, 16);
        lUsers[u]->setScaledContents(false);
        lUsers[u]->setFont(Czcionka(11, true));
        lUsers[u]->setTextFormat(Qt::PlainText);
        lUsers[u]->setStyleSheet(KolorTekstu(FPictures->kolorZlotyTekst));
        for (PictureButton* p : {imgUsers[u], lUsers[u]}) {
            p->setProperty("wiersz", i);
            connect(p, &PictureButton::clicked, this, [this, p] { OtworzListe(p); });
        }
        cbBots[u]->stackUnder(panUsers[u]);
    }

    for (std::size_t i = 0; i < panWyglad.size(); ++i) {
        const QString nazwa = QString("cb") + nazwyWygladu[i];
        const QPoint m = miejscaWygladu[i];
        cbWyglad[i] = NowaLista(nazwa, {m.x(), m.y(), 168, 24});
        NowyPanel(nazwa, {m.x(), m.y(), 168, 24}, panWyglad[i], imgWyglad[i], lWyglad[i], cbWyglad[i]);
        QComboBox* lista = cbWyglad[i];
        // All six look lists go to the same handler, which is given the list that changed.
        connect(lista, &QComboBox::activated, this, [this, lista] { cbKolorKamieniChange(lista); });
    }
    // The value lists in the order of the options table, each cleared first.
    for (QComboBox* lista :
         {cbCzas, cbPartie, cbWyglad[0], cbWyglad[1], cbWyglad[2], cbWyglad[3], cbWyglad[4], cbWyglad[5]}) {
        lista->clear();
        // Each of these object names must have an entry in OpcjaListy, as its result is used
        // without a check.
        for (std::string_view w : OpcjaListy(lista->objectName().toStdString())->wartosci)
            lista->addItem(QString::fromUtf8(w.data(), qsizetype(w.size())));
    }

    // A masked field limited to 10 characters, with UsuwajZnakiSpozaXml applied to it.
    edHasloStolu = new QLineEdit(this);
    edHasloStolu->setObjectName("edHasloStolu");
    edHasloStolu->setGeometry(490, 486, 122, 16);
    edHasloStolu->setFrame(false);
    edHasloStolu->setEchoMode(QLineEdit::Password);
    UsuwajZnakiSpozaXml(edHasloStolu);
    edHasloStolu->setMaxLength(10);
    edHasloStolu->setFont(Czcionka(12, true));
    edHasloStolu->setStyleSheet(QString("QLineEdit { color: %1; background: %2; border: none; }")
                                    .arg(FPictures->kolorKrewObcego.name(), FPictures->kolorTloList.name()));
    // The filter lets Enter and Esc reach the screen from inside the field, and catches typing
    // while the field is read-only.
    edHasloStolu->installEventFilter(this);
    connect(edHasloStolu, &QLineEdit::textChanged, this, [this] { edHasloStoluChange(); });

    pTowarzyska = NowyPrzycisk("pTowarzyska", {482, 440, 12, 12});
    pRankingowa = NowyPrzycisk("pRankingowa", {610, 440, 12, 12});
    pTowarzyskaLabel = NowyPrzycisk("pTowarzyskaLabel", {497, 440, 106, 12});
    pRankingowaLabel = NowyPrzycisk("pRankingowaLabel", {626, 440, 106, 12});
    // The two mode boxes and their captions all go to one handler, which is given the clicked
    // button.
    for (PictureButton* p : {pTowarzyska, pRankingowa, pTowarzyskaLabel, pRankingowaLabel})
        connect(p, &PictureButton::clicked, this, [this, p] { pTowarzyskaClick(p); });

    pUpublicznij = NowyPrzycisk("pUpublicznij", {502, 520, 177, 16});
    pStart = NowyPrzycisk("pStart", {541, 544, 93, 18});
    // The picture is the start menu's, so it keeps its own size, centred where START is.
    pPowrotDoGry = NowyPrzycisk("pPowrotDoGry", {475, 541, 230, 24});
    pPomoc = NowyPrzycisk("pPomoc", {537, 570, 101, 16});
    pPowrot = NowyPrzycisk("pPowrot", {535, 593, 103, 18});
    // These four get their Up picture at creation; the mode and start buttons are given none here.
    for (PictureButton* p : {pPowrotDoGry, pPowrot, pPomoc, pUpublicznij}) p->UstawObraz(p->objectName() + "Up");
    connect(pUpublicznij, &PictureButton::clicked, this, [this] { pUpublicznijClick(); });
    connect(pStart, &PictureButton::clicked, this, [this] { bStartClick(); });
    connect(pPowrotDoGry, &PictureButton::clicked, this, [this] { pPowrotDoGryClick(); });
    connect(pPomoc, &PictureButton::clicked, this, [this] { pPomocClick(); });
    connect(pPowrot, &PictureButton::clicked, this, [this] { pPowrotClick(); });

    lPodpowiedz = new QLabel(this);
    lPodpowiedz->setObjectName("lPodpowiedz");
    lPodpowiedz->setGeometry(107, 640, 558, 16);
    lPodpowiedz->setAlignment(Qt::AlignCenter);
    lPodpowiedz->setTextFormat(Qt::PlainText);  // it may name the host
    lPodpowiedz->setFont(Czcionka(11, true));
    lPodpowiedz->setStyleSheet(KolorTekstu(FPictures->kolorKrewObcego));
}

void TFOknoUstawieniaGry::showEvent(QShowEvent* zdarzenie) {
    if (parentWidget() != nullptr)
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    QWidget::showEvent(zdarzenie);
    setFocus();
}

// Decides which buttons get hover pictures. The type and start buttons follow their flags, and
// four buttons are always active; any other button, such as pTowarzyska, is never active, so
// hovering leaves its picture alone.
bool TFOknoUstawieniaGry::CzyPrzyciskCzynny(const PictureButton* p) const {
    if (p == pChinski) return czyChinskiEnable;
    if (p == pHongkong) return czyHongkongEnable;
    if (p == pRiichi) return czyRiichiEnable;
    if (p == pJaponski) return czyJaponskiEnable;
    if (p == pStart) return czyStartEnable;
    return p == pUpublicznij || p == pPowrot || p == pPomoc || p == pPowrotDoGry;
}

void TFOknoUstawieniaGry::PrzyciskiEnter(PictureButton* p) {
    if (CzyPrzyciskCzynny(p)) p->UstawObraz(p->objectName() + "Down");
}

void TFOknoUstawieniaGry::PrzyciskiLeave(PictureButton* p) {
    if (CzyPrzyciskCzynny(p)) p->UstawObraz(p->objectName() + "Up");
}

// Returns true when the key was consumed; Enter always acts as the start button.
bool TFOknoUstawieniaGry::ObsluzKlawisz(int klawisz) {
    // A hidden screen may still hold the focus; its keys are no longer its own.
    if (isHidden()) return false;
    switch (klawisz) {
        case Qt::Key_Return:
        case Qt::Key_Enter: bStartClick(); return true;
        case Qt::Key_Escape:
            // Where the shown back button goes: back to the game during a hand; between hands
            // the back button, as the finished hand's table has nothing left to play.
            if (sesja_.oknoGlowne->menuTypOknaUstawien == "rozgrywkowe" && !pPowrotDoGry->isHidden())
                pPowrotDoGryClick();
            else
                pPowrotClick();
            return true;
        default: return false;
    }
}

void TFOknoUstawieniaGry::keyPressEvent(QKeyEvent* zdarzenie) {
    if (!ObsluzKlawisz(zdarzenie->key())) QWidget::keyPressEvent(zdarzenie);
}

// Only key presses are handled here; every other event goes to the base filter.
bool TFOknoUstawieniaGry::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() != QEvent::KeyPress) return QWidget::eventFilter(obiekt, zdarzenie);
    const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
    if (obiekt == edHasloStolu) {
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter || klawisz == Qt::Key_Escape)
            return ObsluzKlawisz(klawisz);
        // A key alone such as Shift is no attempt to type.
        const bool modyfikator = klawisz == Qt::Key_Shift || klawisz == Qt::Key_Control || klawisz == Qt::Key_Alt ||
                                 klawisz == Qt::Key_Meta || klawisz == Qt::Key_AltGr;
        // In a read-only field, any key that is not a lone modifier goes to edHasloStoluKeyDown
        // and is swallowed.
        if (edHasloStolu->isReadOnly() && !modyfikator) {
            edHasloStoluKeyDown();
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}
