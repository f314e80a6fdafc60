#include "OknoStartowe.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "GLGrafika.h"
#include "Globalne.h"
#include "IniFile.h"
#include "ModalOknoKomunikat.h"
#include "OknoGlowne.h"
#include "OknoNowyGracz.h"
#include "OknoRozgrywka.h"
#include "OknoUstawieniaGry.h"
#include "PictureButton.h"
#include "Pictures.h"
#include "Sciezki.h"
#include "Zasoby.h"

namespace {

constexpr int szerokoscMenu = 457;
constexpr int wysokoscMenu = 571;

struct KMiejsce {
    const char* nazwa;
    int gora, szerokosc, wysokosc;
};

// Ring order; the left edge is computed, as every button is centred at each showing.
constexpr std::array<KMiejsce, pmIlePrzyciskow> miejsca = {{
    {"pWybierzGracza", 199, 245, 21},
    {"pPowrotDoGry", 199, 234, 22},
    {"pPojedyncza", 240, 250, 23},
    {"pSieciowa", 277, 197, 21},
    {"pWczytajGre", 312, 199, 24},
    {"pGracze", 349, 109, 20},
    {"pZapiszGre", 349, 162, 21},
    {"pInfo", 383, 66, 23},
    {"pPomoc", 420, 101, 20},
    {"pWyjscie", 464, 122, 21},
}};

constexpr const char* tekstNiezapisanaNowa =
    "Bieżąca gra nie została zapisana. Czy mimo tego chcesz rozpocząć nową?";

// Buttons with a Disable picture show it while their flag is off.
bool CzyFlagowany(int nr)
{
    return nr == pmPojedyncza || nr == pmSieciowa || nr == pmWczytajGre || nr == pmGracze;
}

bool CzyWlaczony(const KStanMenu& stan, int nr)
{
    switch (nr) {
    case pmPojedyncza:
        return stan.czyPojedynczaEnable;
    case pmSieciowa:
        return stan.czySieciowaEnable;
    case pmWczytajGre:
        return stan.czyWczytajEnable;
    case pmGracze:
        return stan.czyGraczeEnable;
    default:
        return true;
    }
}

bool CzyWybranyProfil()
{
    if (sciezki.plikUstawien.empty())
        return false;
    IniFile ustawienia(sciezki.plikUstawien);
    return !ustawienia.ReadString("menus", "wybranyProfil", "").empty();
}

} // namespace

TFOknoStartowe::TFOknoStartowe(QWidget* wlasciciel)
    : QWidget(wlasciciel), lWersja_(new QLabel(this)), lWersjaTlo_(new QLabel(this))
{
    setObjectName("FOknoStartowe");
    setFixedSize(SZEROKOSC_STOLU, WYSOKOSC_STOLU);
    setFocusPolicy(Qt::StrongFocus);
    for (int nr = 0; nr < pmIlePrzyciskow; ++nr) {
        const KMiejsce& m = miejsca[static_cast<std::size_t>(nr)];
        auto* p = new PictureButton(m.nazwa, this);
        p->resize(m.szerokosc, m.wysokosc);
        connect(p, &PictureButton::clicked, this, [this, nr] { Uruchom(nr); });
        connect(p, &PictureButton::entered, this, [this, nr] { PrzyciskiEnter(nr); });
        connect(p, &PictureButton::left, this, [this, nr] { PrzyciskiLeave(nr); });
        przyciski_[static_cast<std::size_t>(nr)] = p;
    }
    lWersja_->setObjectName("lWersja");
    lWersjaTlo_->setObjectName("lWersjaTlo");
    QFont czcionka("Tahoma");
    czcionka.setBold(true);
    czcionka.setPixelSize(15);
    lWersja_->setFont(czcionka);
    lWersjaTlo_->setFont(czcionka);
    lWersjaTlo_->stackUnder(lWersja_);
    hide();
}

QPoint TFOknoStartowe::Rog() const
{
    return {(width() - szerokoscMenu) / 2, (height() - wysokoscMenu) / 2};
}

void TFOknoStartowe::showEvent(QShowEvent* zdarzenie)
{
    QWidget::showEvent(zdarzenie);
    // Over the table's area, wherever the main window has put it.
    move(FOknoGlowne->panRozgrywkaGL->pos());
    FormShow();
    setFocus();
}

void TFOknoStartowe::FormShow()
{
    TFOknoGlowne& okno = *FOknoGlowne;
    okno.ustawienia.menuEtap = "startowe";
    okno.zapisaneGry.clear();
    if (!sciezki.folderZapisanychGier.empty())
        for (const std::string& plik : ListaPlikowIni(sciezki.folderZapisanychGier))
            okno.zapisaneGry << QString::fromStdString(plik);
    stan = StanMenu(CzyWybranyProfil(), !okno.zapisaneGry.isEmpty(),
                    okno.menuTypOknaStartowego == "rozgrywkowe");
    const QPoint rog = Rog();
    for (int nr = 0; nr < pmIlePrzyciskow; ++nr) {
        PictureButton* p = Przycisk(nr);
        p->setVisible(stan.widoczne[static_cast<std::size_t>(nr)]);
        p->setEnabled(CzyWlaczony(stan, nr));
        UstawUp(nr);
        const KMiejsce& m = miejsca[static_cast<std::size_t>(nr)];
        p->move(rog + QPoint(LewaKrawedzWysrodkowana(szerokoscMenu, m.szerokosc), m.gora));
    }
    // The version's right edge stays at x = 152 whatever its width.
    for (QLabel* l : {lWersja_, lWersjaTlo_}) {
        l->setText(okno.wersjaExe);
        l->adjustSize();
    }
    lWersja_->setStyleSheet(QString("color: %1").arg(FPictures->kolorZlotyTekst.name()));
    lWersjaTlo_->setStyleSheet("color: black");
    lWersja_->move(rog + QPoint(152 - lWersja_->width(), 540));
    lWersjaTlo_->move(lWersja_->pos() + QPoint(1, 1));
    UstawZoom(0);
    RysujZoom();
    update();
}

void TFOknoStartowe::UstawUp(int nr)
{
    const QString nazwa = miejsca[static_cast<std::size_t>(nr)].nazwa;
    const bool wylaczony = CzyFlagowany(nr) && !Przycisk(nr)->isEnabled();
    Przycisk(nr)->UstawObraz(nazwa + (wylaczony ? "Disable" : "Up"));
}

void TFOknoStartowe::UstawZoom(int przesuw)
{
    UstawUp(zoom);
    zoom = ::UstawZoom(stan, zoom, przesuw);
}

void TFOknoStartowe::RysujZoom()
{
    Przycisk(zoom)->UstawObraz(QString(miejsca[static_cast<std::size_t>(zoom)].nazwa) + "Down");
}

void TFOknoStartowe::UruchomZoom()
{
    Uruchom(zoom);
}

void TFOknoStartowe::PrzyciskiEnter(int nr)
{
    if (Przycisk(nr)->isEnabled())
        Przycisk(nr)->UstawObraz(QString(miejsca[static_cast<std::size_t>(nr)].nazwa) + "Down");
}

void TFOknoStartowe::PrzyciskiLeave(int nr)
{
    if (nr != zoom)
        UstawUp(nr);
}

void TFOknoStartowe::Uruchom(int nr)
{
    // A disabled or hidden entry does nothing, whether clicked or chosen with Enter.
    if (Przycisk(nr)->isHidden() || !Przycisk(nr)->isEnabled())
        return;
    switch (nr) {
    case pmWybierzGracza:
    case pmGracze:
        hide();
        FOknoNowyGracz->show();
        break;
    case pmPowrotDoGry:
        pPowrotDoGryClick();
        break;
    case pmPojedyncza:
        pPojedynczaClick();
        break;
    case pmWyjscie:
        FOknoGlowne->close();
        break;
    default:
        // Network play, loading, saving, information and help come with their own screens.
        break;
    }
}

void TFOknoStartowe::pPowrotDoGryClick()
{
    hide();
    FOknoGlowne->ustawienia.menuEtap = "rozgrywka";
    FOknoGlowne->panRozgrywkaGL->show();
    if (FOknoRozgrywka != nullptr)
        FOknoRozgrywka->tmRozgrywka.Wlacz();
}

void TFOknoStartowe::pPojedynczaClick()
{
    TFOknoGlowne& okno = *FOknoGlowne;
    okno.menuTypOknaUstawien = "startowe";
    if (okno.menuTypOknaStartowego == "rozgrywkowe" && !okno.rozgrywka.czyGraZapisana &&
        PokazKomunikat(2, QString::fromUtf8(tekstNiezapisanaNowa), this) != 0)
        return;
    // Setting up a new game rewrites the record of the old one: it can no longer be resumed.
    okno.menuTypOknaStartowego = "startowe";
    if (FOknoRozgrywka != nullptr) {
        FOknoRozgrywka->tmRozgrywka.Wylacz();
        FOknoRozgrywka->tmOpoznijBota.Wylacz();
    }
    okno.ustawienia.menuTrybRozgrywki = "pojedyncza";
    FOknoUstawieniaGry->trybGracza = "host";
    FOknoUstawieniaGry->czyTrybHosta = true;
    hide();
    FOknoUstawieniaGry->show();
}

void TFOknoStartowe::keyPressEvent(QKeyEvent* zdarzenie)
{
    switch (zdarzenie->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        UruchomZoom();
        break;
    case Qt::Key_Escape:
        Uruchom(pmWyjscie);
        break;
    case Qt::Key_Up:
        UstawZoom(-1);
        RysujZoom();
        break;
    case Qt::Key_Down:
        UstawZoom(+1);
        RysujZoom();
        break;
    default:
        QWidget::keyPressEvent(zdarzenie);
    }
}

void TFOknoStartowe::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(Rog(), QPixmap(SciezkaZasobu("screens", "TFOknoStartowe_Image2.png")));
}
