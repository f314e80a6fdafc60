/*
 * The wizard's frameless main window, drawn as a skin image. The constructor checks the
 * distribution folder and throws BladDystrybucji on its first fault. It then builds the buttons,
 * brand panels and six pages, fills the target paths from the language file and shows the welcome
 * page. Pokaz rereads the texts on each page change and sets Back, Next and Cancel from the page's
 * states. The install page's work reports its end through skonczona to InstalacjaZakonczona.
 * Cancel, the close picture and closeEvent all route a running installation to ZapytajOPrzerwanie.
 * Every way out ends in Zakoncz, which sets zakonczony_ so later key, button and close events do
 * nothing.
 */
#include "installer/okna/Instalator.h"

#include "installer/okna/Czcionki.h"
#include "installer/JezykInstalatora.h"
#include "installer/okna/Komunikat.h"
#include "installer/okna/KontrolkiStron.h"
#include "installer/okna/ObrazPrzycisk.h"
#include "installer/okna/Obrazy.h"
#include "installer/okna/Powloka.h"
#include "installer/SprawdzenieDystrybucji.h"
#include "installer/okna/StronaFolderu.h"
#include "installer/okna/StronaInstalacji.h"
#include "installer/okna/StronaKonca.h"
#include "installer/okna/StronaLicencji.h"
#include "installer/okna/StronaPodsumowania.h"
#include "installer/okna/StronaPowitania.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QWindow>

namespace {

// The design's client size, which the window's place is computed from.
constexpr int SzerokoscProjektu = 994;
constexpr int WysokoscProjektu = 672;
// Light on the jade page dot: the design's grey could hardly be seen on it.
const QColor KolorNumeruStrony(0xFF, 0xFF, 0xF0);

// The brand's pages; the hosts are the distributor's to fill in.
const QString AdresWww = QStringLiteral("www.vendrasi.example");
const QString AdresProducenta = QStringLiteral("www.brennick.example/rodz/instalator-vdonline");
const QString AdresInnychProgramow = QStringLiteral("https://www.vendrasi.example/rodz/instalator-mahjong");
const QString AdresProduktow = QStringLiteral("https://www.vendrasi.example/produkty");
const QString AdresEdukacji = QStringLiteral("https://edukacja.vendrasi.example");
const QString AdresDzieci = QStringLiteral("https://dzieci.vendrasi.example");
const QString AdresSerii = QStringLiteral("https://quorvane.vendrasi.example");

// The place of the page panels, which the brand's description shares.
const QRect MiejsceStrony(490, 375, 320, 208);

}  // namespace

TfrmInstalator::TfrmInstalator(UstawieniaKreatora ustawienia) : QWidget(nullptr) {
    stan_.ustawienia = std::move(ustawienia);
    setObjectName(QStringLiteral("frmInstalator"));
    setWindowTitle(QStringLiteral("Vendrasi - Quorvane"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(CzcionkaOkna());
    setFixedSize(SzerokoscSkory, WysokoscSkory);

    // The place is computed from the design's size, not the skin's, then adjusted for small
    // screens and offset by the screen's origin in virtual-desktop coordinates. Without a primary
    // screen the window stays where the system puts it.
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect obszar = ekran->geometry();
        const auto [lewa, gora] =
            PolozenieNaMalymEkranie(PolozenieOkna(obszar.width(), obszar.height(), SzerokoscProjektu, WysokoscProjektu),
                                    obszar.width(), obszar.height());
        move(obszar.x() + lewa, obszar.y() + gora);
    }
    // This refers into stan_.ustawienia, so it must come after the move at the top of the
    // constructor.
    const QString& folder = stan_.ustawienia.folderInstalatora;
    // Throwing here stops construction before the skin or any page is read, so no screen can show
    // with missing texts or files.
    if (const auto blad = BladFolderuDystrybucji(folder.toStdString(), NazwaArchiwum.toStdString()))
        throw BladDystrybucji(*blad);
    // paintEvent and the mask below both use the skin kept here.
    skora_ = Premultiplikuj(WczytajSkore(folder));
    UtworzKontrolki();
    UtworzMarki();
    UtworzStrony();

    // The paths are filled after the pages exist but before the first Pokaz, so a page reading
    // stan_ when shown sees them. The program folder and FolderDoc are joined as they are, with no
    // separator added.
    const JezykInstalatora jezyk(std::filesystem::path(folder.toStdString()) / PlikJezyka);
    const QString folderDoc = QString::fromStdString(FolderZJezyka(jezyk.Surowy("FolderDoc")));
    stan_.SciezkaDocelowa = QString::fromStdString(stan_.ustawienia.katalogProgramow) + folderDoc;
    stan_.NazwaKatalogu = folderDoc;
    stan_.NazwaExeca = QString::fromStdString(NazwaPlikuZJezyka(jezyk.Surowy("NazwaExeca")));
    stan_.NazwaSkrotu = QString::fromStdString(NazwaPlikuZJezyka(jezyk.Surowy("NazwaSkrotu")));
    Pokaz(Strona::Powitanie);

    // The window is its skin and the controls shown now; elsewhere presses reach the desktop.
    std::vector<QRect> widoczne;
    // Only direct children count, and the mask is set once, from what the welcome page shows.
    for (QWidget* dziecko : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (dziecko->isVisibleTo(this)) widoczne.push_back(dziecko->geometry());
    setMask(RegionSkory(skora_, widoczne));

    // Tab walks the page's controls, then Back, Next and Cancel.
    QWidget::setTabOrder(przyciskWstecz_, przyciskDalej_);
    // Together with the line above this puts Back, Next and Cancel after the page controls, which
    // come first in creation order.
    QWidget::setTabOrder(przyciskDalej_, przyciskAnuluj_);
    // Raising lifts the description panel above the pages created after it; the hide inside keeps
    // it unseen until a brand is hovered.
    PokazOpisInne(0);
}

// The installation page's work ends with the page: it is broken off and its files taken back.
TfrmInstalator::~TfrmInstalator() = default;

// True while the install page's work runs. It routes Cancel, the close picture and closeEvent to
// the stop question.
bool TfrmInstalator::Instaluje() const { return stronaInstalacji_->Praca().Trwa(); }

QPixmap TfrmInstalator::Obraz(const QString& nazwa) const {
    return QPixmap::fromImage(WczytajObraz(stan_.ustawienia.folderInstalatora, nazwa));
}

// Each navigation button gets a normal picture and a "B" picture for its disabled state. Next's
// two pictures are kept so Pokaz can switch it to the finish picture on the last page.
void TfrmInstalator::UtworzKontrolki() {
    const auto przycisk = [this](const char* nazwa, const char* plik, QRect miejsce) {
        ObrazyPrzycisku obrazy;
        obrazy.zwykly = Obraz(QString(plik) + ".jpg");
        obrazy.wylaczony = Obraz(QString(plik) + "B.jpg");  // the skin's empty slot
        auto* p = new ObrazPrzycisk(this, nazwa, obrazy, miejsce);
        p->PrzezKlawiature();
        return p;
    };
    przyciskAnuluj_ = przycisk("btnAnuluj", "prz_anuluj", {471, 633, 83, 30});
    przyciskWstecz_ = przycisk("btnPoprzedni", "prz_wstecz", {649, 633, 83, 30});
    przyciskDalej_ = przycisk("btnNastepny", "prz_dalej", {747, 633, 83, 30});
    obrazDalej_ = Obraz("prz_dalej.jpg");
    obrazZakoncz_ = Obraz("prz_zakoncz.jpg");
    connect(przyciskAnuluj_, &ObrazPrzycisk::klikniety, this, &TfrmInstalator::Anuluj);
    connect(przyciskWstecz_, &ObrazPrzycisk::klikniety, this, &TfrmInstalator::Wstecz);
    connect(przyciskDalej_, &ObrazPrzycisk::klikniety, this, &TfrmInstalator::Dalej);

    auto* minimalizuj = new ObrazPrzycisk(this, "imgMinimize", Obraz("prz_minimize.jpg"), {804, 47, 18, 18});
    auto* zamknij = new ObrazPrzycisk(this, "imgClose", Obraz("prz_close.jpg"), {828, 47, 18, 18});
    connect(minimalizuj, &ObrazPrzycisk::klikniety, this, &QWidget::showMinimized);
    connect(zamknij, &ObrazPrzycisk::klikniety, this, &TfrmInstalator::Zamknij);

    auto* inne = new ObrazPrzycisk(this, "btnInneProgramzy", Obraz("prz_seria.jpg"), {66, 448, 166, 170});
    connect(inne, &ObrazPrzycisk::klikniety, this, [this] { Otworz(AdresInnychProgramow); });

    // The page number is a 13×13 child holding the dot picture, with the label drawn over it in
    // the light colour set through its palette.
    auto* strona = new QWidget(this);
    strona->setObjectName("SCPanel1");
    strona->setGeometry(803, 607, 13, 13);
    new ObrazPrzycisk(strona, "imgPaginacja", Obraz("paginacja.jpg"), {0, 0, 13, 13}, false);
    numerStrony_ = Etykieta(strona, "lblNumerStrony", {3, -1, 10, 14}, CzcionkaEkranu(11, true));
    QPalette paleta = numerStrony_->palette();
    paleta.setColor(QPalette::WindowText, KolorNumeruStrony);
    numerStrony_->setPalette(paleta);
}

// Each brand panel shows its "2" picture normally and its "1" picture under the pointer. Entering
// it shows description opis (1..4, read into opisyMarek_[opis-1]), leaving hides it, and a click
// opens its address.
void TfrmInstalator::UtworzMarki() {
    struct Marka {
        const char* nazwa;
        const char* plik;
        QRect miejsce;
        int opis;
        QString adres;
    };
    const Marka marki[] = {
        {"pnlBK", "prz_bk", {503, 149, 109, 71}, 1, AdresProduktow},
        {"pnlEDU", "prz_bkr", {660, 149, 116, 71}, 2, AdresEdukacji},
        {"pnlQN", "prz_bk_qn", {497, 262, 121, 58}, 3, AdresDzieci},
        {"pnlVD", "prz_vd", {650, 262, 134, 58}, 4, AdresSerii},
    };
    for (const Marka& m : marki) {
        ObrazyPrzycisku obrazy;
        obrazy.zwykly = Obraz(QString(m.plik) + "2.jpg");
        obrazy.nad = Obraz(QString(m.plik) + "1.jpg");
        auto* marka = new ObrazPrzycisk(this, m.nazwa, obrazy, m.miejsce);
        // The address and the number are copied out of m because the lambdas outlive the loop's
        // array.
        const QString adres = m.adres;
        connect(marka, &ObrazPrzycisk::klikniety, this, [this, adres] { Otworz(adres); });
        const int opis = m.opis;
        connect(marka, &ObrazPrzycisk::wejscie, this, [this, opis] { PokazOpisInne(opis); });
        connect(marka, &ObrazPrzycisk::wyjscie, this, [this] { PokazOpisInne(0); });
    }
}

// The description panel is made before the pages, so it lies under them until PokazOpisInne raises
// it. Its links are not followed, and its transparent background lets the panel picture show
// through.
void TfrmInstalator::UtworzStrony() {
    const QPixmap tlo = Obraz("panel.jpg");
    // The brand's description lies over the pages, on a panel like theirs.
    opisMarki_ = new ObrazPrzycisk(this, "pnlPokazInneProgramy", tlo, MiejsceStrony, false);
    tekstOpisuMarki_ = new QTextBrowser(opisMarki_);
    tekstOpisuMarki_->setObjectName("HTMLViewer");
    tekstOpisuMarki_->setGeometry(0, 0, 320, 208);
    tekstOpisuMarki_->setFrameShape(QFrame::NoFrame);
    tekstOpisuMarki_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tekstOpisuMarki_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tekstOpisuMarki_->setOpenLinks(false);
    tekstOpisuMarki_->viewport()->setAutoFillBackground(false);
    tekstOpisuMarki_->setStyleSheet("background: transparent;");

    // In their order, which is also the order Tab walks their controls in.
    const auto dodaj = [this](auto* strona) {
        // The map is keyed by each page's own Ktora(); a page reporting a number already used
        // would replace the earlier one.
        strony_[strona->Ktora()] = strona;
        strona->hide();
        return strona;
    };
    dodaj(new StronaPowitania(this, tlo, stan_));
    dodaj(new StronaLicencji(this, tlo, stan_));
    stronaFolderu_ = dodaj(new StronaFolderu(this, tlo, stan_));
    dodaj(new StronaPodsumowania(this, tlo, stan_));
    stronaInstalacji_ = dodaj(new StronaInstalacji(this, tlo, stan_));
    stronaKonca_ = dodaj(new StronaKonca(this, tlo, stan_));
    // The work belongs to the install page, so the connection lasts as long as that page.
    connect(&stronaInstalacji_->Praca(), &PracaInstalacji::skonczona, this, &TfrmInstalator::InstalacjaZakonczona);
}

// Rereads the language file on every call. It passes the file to each page and the messages, then
// loads the four brand descriptions in the panels' order 1..4.
void TfrmInstalator::WczytajTeksty() {
    const JezykInstalatora jezyk(std::filesystem::path(stan_.ustawienia.folderInstalatora.toStdString()) / PlikJezyka);
    for (const auto& [_, strona] : strony_) strona->WczytajTeksty(jezyk);
    stan_.komunikaty.Wczytaj(jezyk);
    int i = 0;
    for (const char* klucz : {"HtmlBK", "HtmlBKR", "HtmlQN", "HtmlVD"})
        opisyMarek_[i++] = QString::fromStdString(jezyk.Surowy(klucz));
    update();
}

// The page is made current and the only visible page, the brand description is greyed or plain and
// hidden, and Next shows the finish picture when the page has no next.
void TfrmInstalator::Pokaz(Strona strona) {
    WczytajTeksty();
    biezaca_ = strona;
    StronaKreatora& s = StronaOkna(strona);
    for (const auto& [_, inna] : strony_) inna->setVisible(inna == &s);
    numerStrony_->setText(QString::number(NumerStrony(strona)));
    // The brand's description goes with every page change; it reads plainly only on the
    // welcome page and greyed on the others.
    opisMarki_->UstawStan(strona == Strona::Powitanie ? StanPrzycisku::Czynny : StanPrzycisku::Wstrzymany);
    opisMarki_->hide();
    przyciskDalej_->UstawZwykly(s.Nastepna() ? obrazDalej_ : obrazZakoncz_);
    // A page that works holds its buttons only once it has started, after Next took the
    // focus, so that the focus passes on to Cancel.
    const auto najpierw = [](StanPrzycisku stan) {
        return stan == StanPrzycisku::Wstrzymany ? StanPrzycisku::Czynny : stan;
    };
    // First pass: a held state becomes active, so Next can take the focus. On the install page,
    // for example, Next is active here, takes the focus, then is held after Pokazana starts the
    // work, and the focus moves to Cancel.
    przyciskWstecz_->UstawStan(najpierw(s.Wstecz()));
    przyciskDalej_->UstawStan(najpierw(s.Dalej()));
    przyciskAnuluj_->UstawStan(najpierw(s.Anuluj()));
    // Enter is Next: the focus starts there.
    if (przyciskDalej_->isEnabled()) przyciskDalej_->setFocus();
    // Pokazana runs after the focus is placed and before the page's real button states are applied
    // below.
    s.Pokazana();
    przyciskWstecz_->UstawStan(s.Wstecz());
    przyciskDalej_->UstawStan(s.Dalej());
    przyciskAnuluj_->UstawStan(s.Anuluj());
}

// Three outcomes. An interrupted installation shows its text and ends the program. A failed one
// frees all three buttons, explains and returns to the folder page, where Pokaz sets the buttons
// from that page. A successful one goes to the install page's next page.
void TfrmInstalator::InstalacjaZakonczona() {
    if (pytanieOPrzerwanie_) {
        zakonczonaWTrakciePytania_ = true;  // answered when the question closes
        return;
    }
    const WynikInstalacji wynik = stronaInstalacji_->Praca().OdbierzWynik();
    if (wynik.Przerwana) {
        PokazInformacje(QString::fromStdString(wynik.Blad), 1);
        Zakoncz();
        return;
    }
    if (!wynik.Udana) {
        for (ObrazPrzycisk* p : {przyciskAnuluj_, przyciskWstecz_, przyciskDalej_}) p->UstawStan(StanPrzycisku::Czynny);
        // Nothing of the installation is left: the player may choose another folder.
        PokazInformacje(QStringLiteral("Instalacja nie powiodła się.\n%1\nPliki zapisane przez instalator usunięto. "
                                       "Możesz wybrać inny folder docelowy.")
                            .arg(QString::fromStdString(wynik.Blad)),
                        1);
        Pokaz(Strona::Folder);
        return;
    }
    // The install page's Nastepna is dereferenced without a check, so that page must always have a
    // next page.
    Pokaz(*StronaOkna(Strona::Instalacja).Nastepna());
}

// The flag keeps a second stop question from opening over the first. A finish reported while the
// question is open is recorded by InstalacjaZakonczona and handled here once the answer is known,
// after any Przerwij.
void TfrmInstalator::ZapytajOPrzerwanie() {
    if (pytanieOPrzerwanie_) return;
    pytanieOPrzerwanie_ = true;
    const bool przerwac = ChcePrzerwac();
    pytanieOPrzerwanie_ = false;
    if (przerwac) stronaInstalacji_->Praca().Przerwij();
    if (zakonczonaWTrakciePytania_) {
        zakonczonaWTrakciePytania_ = false;
        InstalacjaZakonczona();
    }
}

// On a page with no next page (the last one), Next starts the game if asked and ends. A page whose
// Sprawdz fails is shown again. Otherwise the page commits its choices before moving on.
void TfrmInstalator::Dalej() {
    if (!przyciskDalej_->isEnabled() || zakonczony_) return;
    StronaKreatora& s = StronaOkna(biezaca_);
    const std::optional<Strona> nastepna = s.Nastepna();
    if (!nastepna) return UruchomZainstalowane();
    if (!s.Sprawdz()) return Pokaz(biezaca_);  // its texts anew and the focus on Next
    s.Zatwierdz();
    Pokaz(*nastepna);
}

void TfrmInstalator::Wstecz() {
    if (!przyciskWstecz_->isEnabled()) return;
    if (const std::optional<Strona> poprzednia = StronaOkna(biezaca_).Poprzednia()) Pokaz(*poprzednia);
}

// Outside an installation a confirmed cancel calls close(). That goes through closeEvent, where
// UruchomZainstalowane starts nothing off the final page and ends the program.
void TfrmInstalator::Anuluj() {
    if (!przyciskAnuluj_->isEnabled()) return;
    if (Instaluje()) return ZapytajOPrzerwanie();
    if (ChcePrzerwac()) close();
}

// The close picture skips the confirmation on the final page.
void TfrmInstalator::Zamknij() {
    if (Instaluje()) return ZapytajOPrzerwanie();
    // Once the game is installed there is nothing left to break off.
    if (biezaca_ == Strona::Koniec) return Zakoncz();
    if (ChcePrzerwac()) Zakoncz();
}

// Asks Komunikat4 with its two captions and returns the negation of ZadajPytanie's answer.
bool TfrmInstalator::ChcePrzerwac() {
    const KomunikatyKreatora& k = stan_.komunikaty;
    return !ZadajPytanie(k.Komunikat4, k.PrzyciskKomunikat4_1, k.PrzyciskKomunikat4_2, 2,
                         BezpiecznaOdpowiedz::Pierwsza);
}

// Escape is Cancel; every other key goes to QWidget.
void TfrmInstalator::keyPressEvent(QKeyEvent* zdarzenie) {
    switch (zdarzenie->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A focused push button takes Enter; elsewhere it is Next, the default button.
            if (auto* przycisk = qobject_cast<QPushButton*>(focusWidget()))
                przycisk->click();
            else
                Dalej();
            return;
        case Qt::Key_Escape: Anuluj(); return;
        default: QWidget::keyPressEvent(zdarzenie);
    }
}

// A close during an installation is refused and turned into the stop question. Otherwise it is
// accepted and, unless the program has already ended, may start the game.
void TfrmInstalator::closeEvent(QCloseEvent* zdarzenie) {
    if (Instaluje()) {
        zdarzenie->ignore();
        ZapytajOPrzerwanie();
        return;
    }
    zdarzenie->accept();
    if (!zakonczony_) UruchomZainstalowane();
}

// The game starts only from the final page with its box ticked. The command is the folder joined
// with NazwaExeca, given the folder with a trailing slash as its one argument and as its working
// folder.
void TfrmInstalator::UruchomZainstalowane() {
    if (zakonczony_) return;
    if (biezaca_ == Strona::Koniec && stronaKonca_->UruchomicGre()) {
        const QString folder = stan_.FolderGry();
        stan_.ustawienia.powloka->Uruchom(folder + "/" + stan_.NazwaExeca, {folder + "/"}, folder + "/");
    }
    Zakoncz();
}

// The flag is set before the shell is asked to end, so events arriving during shutdown find the
// program already ended.
void TfrmInstalator::Zakoncz() {
    zakonczony_ = true;
    stan_.ustawienia.powloka->ZakonczProgram();
}

// Nothing is opened when the installer runs as administrator.
void TfrmInstalator::Otworz(const QString& adres) {
    if (!stan_.ustawienia.administrator) stan_.ustawienia.powloka->OtworzAdres(adres);
}

// The panel is shown and raised on every call. 0 hides it again, 1..4 load that brand's
// description, and any other number shows the panel with its previous text.
void TfrmInstalator::PokazOpisInne(int k) {
    opisMarki_->show();
    opisMarki_->raise();
    if (k == 0)
        opisMarki_->hide();
    else if (k >= 1 && k <= 4)
        tekstOpisuMarki_->setHtml(opisyMarek_[k - 1]);
}

// Source composition copies the skin's pixels, alpha included, instead of blending them over what
// was there, which the translucent background needs.
void TfrmInstalator::paintEvent(QPaintEvent*) {
    QPainter malarz(this);
    malarz.setCompositionMode(QPainter::CompositionMode_Source);
    malarz.drawImage(0, 0, skora_);
}

// Only presses on the skin itself count, not on a child. The move zone asks the window system to
// move the window; if there is no window handle or the request fails, the window follows the
// pointer from the press point p.
void TfrmInstalator::mousePressEvent(QMouseEvent* zdarzenie) {
    przesuwanie_ = false;
    if (zdarzenie->button() != Qt::LeftButton || childAt(zdarzenie->position().toPoint())) return;
    const QPoint p = zdarzenie->position().toPoint();
    switch (StrefaSkoryW(p.x(), p.y())) {
        case StrefaSkory::Www: Otworz(AdresWww); break;
        case StrefaSkory::Email: Otworz(AdresProducenta); break;
        case StrefaSkory::Cicha: break;
        case StrefaSkory::Przesun:
            przesuwanie_ = !(windowHandle() && windowHandle()->startSystemMove());
            przesuniecie_ = p;
            break;
    }
}

// The window's corner is the pointer's global position minus the press offset. For example, a
// press at (100, 20) and the pointer at (600, 300) put the window at (500, 280). Releasing the
// left button ends the following.
void TfrmInstalator::mouseMoveEvent(QMouseEvent* zdarzenie) {
    // Where the window system cannot move the window itself, it follows the pointer.
    if (przesuwanie_ && (zdarzenie->buttons() & Qt::LeftButton))
        move(zdarzenie->globalPosition().toPoint() - przesuniecie_);
    else
        przesuwanie_ = false;
}
