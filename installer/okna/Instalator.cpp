#include "Instalator.h"

#include "Czcionki.h"
#include "Dodatki.h"
#include "Instalacja.h"
#include "JezykInstalatora.h"
#include "KrokiKreatora.h"
#include "Komunikat.h"
#include "Miejsce.h"
#include "Obrazy.h"
#include "Powloka.h"
#include "WyborKatalogu.h"
#include "Wyglad.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

namespace {

// The design's client size, which the window's place is computed from.
constexpr int SzerokoscProjektu = 994;
constexpr int WysokoscProjektu = 672;
const QString NazwaArchiwum = QStringLiteral("qv.cab");
const QString NazwaBat = QStringLiteral("Odinstaluj_VD_Quorvane");
const QString PodfolderGry = QStringLiteral("Quorvane");
// Light on the jade page dot: the design's grey could hardly be seen on it.
const QColor KolorNumeruStrony(0xFF, 0xFF, 0xF0);
const QColor KolorRamkiLicencji(0xDD, 0x37, 0x36);

// The brand's pages; the hosts are the distributor's to fill in.
const QString AdresWww = QStringLiteral("www.vendrasi.example");
const QString AdresProducenta = QStringLiteral("www.brennick.example/rodz/instalator-vdonline");
const QString AdresInnychProgramow = QStringLiteral("https://www.vendrasi.example/rodz/instalator-mahjong");
const QString AdresProduktow = QStringLiteral("https://www.vendrasi.example/produkty");
const QString AdresEdukacji = QStringLiteral("https://edukacja.vendrasi.example");
const QString AdresDzieci = QStringLiteral("https://dzieci.vendrasi.example");
const QString AdresSerii = QStringLiteral("https://quorvane.vendrasi.example");

// A check box whose indicator wears a frame of the given colour.
class PoleWyboru : public QCheckBox {
public:
    PoleWyboru(QWidget* rodzic, const QString& nazwa, QPoint miejsce, QColor ramka) : QCheckBox(rodzic), ramka_(ramka) {
        setObjectName(nazwa);
        move(miejsce);
        setFont(CzcionkaOkna());
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Enter is the wizard's Next, never a press of the box (Space ticks it).
    void keyPressEvent(QKeyEvent* zdarzenie) override {
        if (zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter)
            zdarzenie->ignore();
        else
            QCheckBox::keyPressEvent(zdarzenie);
    }
    void keyReleaseEvent(QKeyEvent* zdarzenie) override {
        if (zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter)
            zdarzenie->ignore();
        else
            QCheckBox::keyReleaseEvent(zdarzenie);
    }
    void paintEvent(QPaintEvent* zdarzenie) override {
        QCheckBox::paintEvent(zdarzenie);
        QStyleOptionButton opcja;
        initStyleOption(&opcja);
        const QRect wskaznik = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcja, this);
        QPainter malarz(this);
        malarz.setPen(ramka_);
        malarz.drawRect(wskaznik.adjusted(0, 0, -1, -1));
    }

private:
    QColor ramka_;
};

QPushButton* Przycisk(QWidget* rodzic, const QString& nazwa, QRect miejsce) {
    QPushButton* przycisk = PlaskiPrzycisk(rodzic, nazwa, QString(), miejsce);
    przycisk->setFont(CzcionkaOkna());
    return przycisk;
}

// What the install routine reports, from its own thread, goes to screen 6 through the
// window's event queue; the cancel flag is read straight from the routine's thread.
class OdbiorcaOkna : public IOdbiorcaPostepu {
public:
    OdbiorcaOkna(QLabel* status, QLabel* sciezka, QProgressBar* pasek, const std::atomic<bool>& przerwij)
        : status_(status), sciezka_(sciezka), pasek_(pasek), przerwij_(przerwij) {}

    void PokazStatus(const std::string& tekst, const std::string& sciezka) override {
        QMetaObject::invokeMethod(
            status_,
            [status = status_, sciezkaEtykieta = sciezka_, tekst = ZWierszami(tekst),
             sciezka = QString::fromStdString(sciezka)] {
                status->setText(tekst);
                status->adjustSize();
                sciezkaEtykieta->setText(sciezka);
                sciezkaEtykieta->adjustSize();
            },
            Qt::QueuedConnection);
    }
    void PostepWypakowania(FazaPostepu faza, double procent) override {
        if (faza == FazaPostepu::Koniec) return;
        const int pozycja = faza == FazaPostepu::Start ? 0 : PozycjaPaska(procent);
        QMetaObject::invokeMethod(
            pasek_, [pasek = pasek_, pozycja] { pasek->setValue(pozycja); }, Qt::QueuedConnection);
    }
    bool Przerwac() override { return przerwij_.load(); }

private:
    QLabel* status_;
    QLabel* sciezka_;
    QProgressBar* pasek_;
    const std::atomic<bool>& przerwij_;
};

}  // namespace

ObrazPrzycisk::ObrazPrzycisk(QWidget* rodzic, const QString& nazwa, const QPixmap& obraz, QRect miejsce, bool reka)
    : QLabel(rodzic) {
    setObjectName(nazwa);
    setPixmap(obraz);
    setGeometry(miejsce);
    if (reka) setCursor(Qt::PointingHandCursor);
}

void ObrazPrzycisk::PrzezKlawiature() { setFocusPolicy(Qt::StrongFocus); }

void ObrazPrzycisk::mousePressEvent(QMouseEvent* zdarzenie) { zdarzenie->accept(); }

void ObrazPrzycisk::keyPressEvent(QKeyEvent* zdarzenie) {
    const int klawisz = zdarzenie->key();
    // Only the focused button itself; a key passing through a picture panel goes on up.
    if (hasFocus() && (klawisz == Qt::Key_Space || klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter)) {
        emit klikniety();
        return;
    }
    QLabel::keyPressEvent(zdarzenie);
}

void ObrazPrzycisk::paintEvent(QPaintEvent* zdarzenie) {
    QLabel::paintEvent(zdarzenie);
    if (!hasFocus()) return;
    QPainter malarz(this);
    malarz.setPen(QPen(QColor(0x30, 0x30, 0x30), 1, Qt::DotLine));
    malarz.drawRect(rect().adjusted(2, 2, -3, -3));
}

void ObrazPrzycisk::mouseReleaseEvent(QMouseEvent* zdarzenie) {
    if (zdarzenie->button() == Qt::LeftButton && rect().contains(zdarzenie->position().toPoint())) emit klikniety();
}

void PanelMarki::enterEvent(QEnterEvent*) { emit wejscie(); }
void PanelMarki::leaveEvent(QEvent*) { emit wyjscie(); }

UstawieniaKreatora UstawieniaZSystemu(const QString& folderInstalatora, IPowloka* powloka) {
    UstawieniaKreatora u;
    u.folderInstalatora = folderInstalatora;
    u.powloka = powloka;
    u.katalogProgramow = KatalogProgramow();
    u.foldery = FolderyZSystemu();
    u.folderDanychGracza = FolderDanychUzytkownika() + "/Quorvane";
    u.wolneMiejsce = [](const std::filesystem::path& p) { return PodajWolneMiejsce(p); };
    u.administrator = ::geteuid() == 0;
    return u;
}

TfrmInstalator::TfrmInstalator(UstawieniaKreatora ustawienia) : QWidget(nullptr), u_(std::move(ustawienia)) {
    setObjectName(QStringLiteral("frmInstalator"));
    setWindowTitle(QStringLiteral("Vendrasi - Quorvane"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(CzcionkaOkna());
    setFixedSize(SzerokoscSkory, WysokoscSkory);

    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect obszar = ekran->geometry();
        const auto [lewa, gora] =
            PolozenieNaMalymEkranie(PolozenieOkna(obszar.width(), obszar.height(), SzerokoscProjektu, WysokoscProjektu),
                                    obszar.width(), obszar.height());
        move(obszar.x() + lewa, obszar.y() + gora);
    }
    if (const auto blad = BladFolderuDystrybucji(u_.folderInstalatora.toStdString(), NazwaArchiwum.toStdString()))
        throw BladDystrybucji(*blad);
    skora_ = Premultiplikuj(WczytajSkore(u_.folderInstalatora));
    UtworzKontrolki();
    UtworzEkrany();

    KtoryEkran = 1;
    const JezykInstalatora jezyk(std::filesystem::path(u_.folderInstalatora.toStdString()) / PlikJezyka);
    const QString folderDoc = QString::fromStdString(FolderZJezyka(jezyk.Surowy("FolderDoc")));
    SciezkaDocelowa = QString::fromStdString(u_.katalogProgramow) + folderDoc;
    NazwaKatalogu = folderDoc;
    NazwaExeca = QString::fromStdString(NazwaPlikuZJezyka(jezyk.Surowy("NazwaExeca")));
    NazwaSkrotu = QString::fromStdString(NazwaPlikuZJezyka(jezyk.Surowy("NazwaSkrotu")));
    PokazEkran(1);
    SkrotNaPulpicie = true;
    SkrotWMenuStart = true;

    // The window is its skin and the controls shown now; elsewhere presses reach the desktop.
    std::vector<QRect> widoczne;
    for (QWidget* dziecko : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (dziecko->isVisibleTo(this)) widoczne.push_back(dziecko->geometry());
    setMask(RegionSkory(skora_, widoczne));

    // Tab walks the screen's controls, then Back, Next and Cancel.
    QWidget::setTabOrder(btnPoprzedni, btnNastepny);
    QWidget::setTabOrder(btnNastepny, btnAnuluj);

    PokazOpisInne(0);
    QFile licencja(u_.folderInstalatora + "/index_lic.html");
    if (licencja.open(QIODevice::ReadOnly)) HTMLLicencja->setHtml(QString::fromUtf8(licencja.readAll()));
    if (u_.administrator) {
        cbEkran7_1->setChecked(false);
        cbEkran7_1->setEnabled(false);
    }
}

TfrmInstalator::~TfrmInstalator() {
    if (watek_ == nullptr) return;
    przerwij_ = true;  // the routine takes back what it wrote before the window goes
    watek_->wait();
    delete watek_;
}

QPixmap TfrmInstalator::Obraz(const QString& nazwa) const {
    return QPixmap::fromImage(WczytajObraz(u_.folderInstalatora, nazwa));
}

QLabel* TfrmInstalator::Etykieta(QWidget* rodzic, const QString& nazwa, QRect miejsce, const QFont& czcionka,
                                 bool zawijaj) {
    auto* etykieta = new QLabel(rodzic);
    etykieta->setObjectName(nazwa);
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setFont(czcionka);
    etykieta->setGeometry(miejsce);
    etykieta->setWordWrap(zawijaj);
    etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return etykieta;
}

// A label without a given size takes the size of its text.
void TfrmInstalator::UstawTekst(QLabel* etykieta, const QString& tekst) {
    etykieta->setText(tekst);
    if (!etykieta->wordWrap() && etykieta->property("samaRozmiar").toBool()) etykieta->adjustSize();
}

void TfrmInstalator::UtworzKontrolki() {
    const auto tag = [this](QWidget* w, int t) {
        tagi_.insert(w, t);
        return w;
    };
    tag(new ObrazPrzycisk(this, "imgPodAnuluj", Obraz("prz_anulujB.jpg"), {471, 633, 83, 30}, false), 0);
    tag(new ObrazPrzycisk(this, "imgPodPoprzedni", Obraz("prz_wsteczB.jpg"), {649, 633, 83, 30}, false), 0);
    tag(new ObrazPrzycisk(this, "imgPodNastepny", Obraz("prz_dalejB.jpg"), {747, 633, 83, 30}, false), 0);
    auto* minimalizuj = new ObrazPrzycisk(this, "imgMinimize", Obraz("prz_minimize.jpg"), {804, 47, 18, 18});
    auto* zamknij = new ObrazPrzycisk(this, "imgClose", Obraz("prz_close.jpg"), {828, 47, 18, 18});
    tag(minimalizuj, 0);
    tag(zamknij, 0);
    connect(minimalizuj, &ObrazPrzycisk::klikniety, this, &TfrmInstalator::imgMinimazeClick);
    connect(zamknij, &ObrazPrzycisk::klikniety, this, &TfrmInstalator::imgCloseClick);

    btnAnuluj = new ObrazPrzycisk(this, "btnAnuluj", Obraz("prz_anuluj.jpg"), {471, 633, 83, 30});
    btnPoprzedni = new ObrazPrzycisk(this, "btnPoprzedni", Obraz("prz_wstecz.jpg"), {649, 633, 83, 30});
    dalej_ = Obraz("prz_dalej.jpg");
    zakoncz_ = Obraz("prz_zakoncz.jpg");
    btnNastepny = new ObrazPrzycisk(this, "btnNastepny", dalej_, {747, 633, 83, 30});
    for (QWidget* w : {btnAnuluj, btnPoprzedni, btnNastepny}) tag(w, 0);
    connect(btnAnuluj, &ObrazPrzycisk::klikniety, this, &TfrmInstalator::btnAnuluj1Click);
    connect(btnPoprzedni, &ObrazPrzycisk::klikniety, this, &TfrmInstalator::btnPoprzedni1Click);
    connect(btnNastepny, &ObrazPrzycisk::klikniety, this, &TfrmInstalator::btnNastepny1Click);
    for (ObrazPrzycisk* przycisk : {btnPoprzedni, btnNastepny, btnAnuluj}) przycisk->PrzezKlawiature();

    auto* inne = new ObrazPrzycisk(this, "btnInneProgramzy", Obraz("prz_seria.jpg"), {66, 448, 166, 170});
    tag(inne, 0);
    connect(inne, &ObrazPrzycisk::klikniety, this, [this] { Otworz(AdresInnychProgramow); });

    auto* strona = new QWidget(this);
    strona->setObjectName("SCPanel1");
    strona->setGeometry(803, 607, 13, 13);
    tag(strona, 0);
    new ObrazPrzycisk(strona, "imgPaginacja", Obraz("paginacja.jpg"), {0, 0, 13, 13}, false);
    lblNumerStrony = Etykieta(strona, "lblNumerStrony", {3, -1, 10, 14}, CzcionkaEkranu(11, true));
    QPalette paleta = lblNumerStrony->palette();
    paleta.setColor(QPalette::WindowText, KolorNumeruStrony);
    lblNumerStrony->setPalette(paleta);

    struct Marka {
        const char* panel;
        const char* nad;
        const char* pod;
        const char* plik;
        QRect miejsce;
        int opis;
        QString adres;
    };
    const Marka marki[] = {
        {"pnlBK", "imgBKNad", "imgBKPod", "prz_bk", {503, 149, 109, 71}, 1, AdresProduktow},
        {"pnlEDU", "imgEDUNad", "imgEDUPod", "prz_bkr", {660, 149, 116, 71}, 2, AdresEdukacji},
        {"pnlQN", "imgQNNad", "imgQNPod", "prz_bk_qn", {497, 262, 121, 58}, 3, AdresDzieci},
        {"pnlVD", "imgVDNad", "imgVDPod", "prz_vd", {650, 262, 134, 58}, 4, AdresSerii},
    };
    for (const Marka& m : marki) {
        auto* panel = new PanelMarki(this);
        panel->setObjectName(m.panel);
        panel->setGeometry(m.miejsce);
        panel->setCursor(Qt::PointingHandCursor);
        tag(panel, 0);
        const QRect calosc(0, 0, m.miejsce.width(), m.miejsce.height());
        auto* nad = new ObrazPrzycisk(panel, m.nad, Obraz(QString(m.plik) + "1.jpg"), calosc);
        auto* pod = new ObrazPrzycisk(panel, m.pod, Obraz(QString(m.plik) + "2.jpg"), calosc);
        const QString adres = m.adres;
        connect(nad, &ObrazPrzycisk::klikniety, this, [this, adres] { Otworz(adres); });
        const int opis = m.opis;
        connect(panel, &PanelMarki::wejscie, this, [this, nad, pod, opis] {
            pod->hide();
            nad->show();
            PokazOpisInne(opis);
        });
        connect(panel, &PanelMarki::wyjscie, this, [this, nad, pod] {
            pod->show();
            nad->hide();
            PokazOpisInne(0);
        });
    }
}

void TfrmInstalator::UtworzEkrany() {
    const QPixmap tloPanelu = Obraz("panel.jpg");
    const QRect miejsce(490, 375, 320, 208);
    for (int n : {1, 2, 3, 5, 6, 7}) {
        auto* panel = new ObrazPrzycisk(this, QStringLiteral("pnlKrok%1").arg(n), tloPanelu, miejsce, false);
        tagi_.insert(panel, n);
        pnlKrok[n] = panel;
    }
    pnlPokazInneProgramy = new ObrazPrzycisk(this, "pnlPokazInneProgramy", tloPanelu, miejsce, false);
    tagi_.insert(pnlPokazInneProgramy, 1);
    HTMLViewer = new QTextBrowser(pnlPokazInneProgramy);
    HTMLViewer->setObjectName("HTMLViewer");
    HTMLViewer->setGeometry(0, 0, 320, 208);
    HTMLViewer->setFrameShape(QFrame::NoFrame);
    HTMLViewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HTMLViewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HTMLViewer->setOpenLinks(false);
    HTMLViewer->viewport()->setAutoFillBackground(false);
    HTMLViewer->setStyleSheet("background: transparent;");

    QWidget* p = pnlKrok[1];
    lblEkran1_1 = Etykieta(p, "lblEkran1_1", {6, 54, 310, 23}, CzcionkaEkranu(17, true));
    lblEkran1_2 = Etykieta(p, "lblEkran1_2", {6, 93, 310, 110}, CzcionkaEkranu(13), true);

    p = pnlKrok[2];
    HTMLLicencja = new QTextBrowser(p);
    HTMLLicencja->setObjectName("HTMLLicencja");
    HTMLLicencja->setGeometry(0, 0, 320, 164);
    HTMLLicencja->setFrameShape(QFrame::Box);
    HTMLLicencja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HTMLLicencja->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HTMLLicencja->setOpenLinks(false);
    HTMLLicencja->setStyleSheet("QTextBrowser { background: white; border: 1px solid #7f7f7f; }");
    cbEkran2_Lic = new PoleWyboru(p, "cbEkran2_Lic", {4, 165}, KolorRamkiLicencji);
    btnPokazUmowe = Przycisk(p, "btnPokazUmowe", {190, 185, 127, 19});
    connect(btnPokazUmowe, &QPushButton::clicked, this, [this] {
        // From the installer's folder, wherever the installer was started from.
        if (!u_.administrator) u_.powloka->OtworzPlik(u_.folderInstalatora + "/index_lic.html");
    });

    p = pnlKrok[3];
    lblEkran3_1 = Etykieta(p, "lblEkran3_1", {6, 5, 300, 14}, CzcionkaOkna());
    lblEkran3_2 = Etykieta(p, "lblEkran3_2", {6, 24, 300, 14}, CzcionkaOkna());
    lblEkran3_3 = Etykieta(p, "lblEkran3_3", {6, 44, 300, 14}, CzcionkaOkna());
    for (QLabel* l : {lblEkran3_1, lblEkran3_2, lblEkran3_3}) l->setProperty("samaRozmiar", true);
    cbEkran3_1 = new PoleWyboru(p, "cbEkran3_1", {38, 65}, Kolor);
    cbEkran3_2 = new PoleWyboru(p, "cbEkran3_2", {38, 84}, Kolor);
    cbEkran3_1->setChecked(true);
    cbEkran3_2->setChecked(true);
    lblEkran3_4 = Etykieta(p, "lblEkran3_4", {6, 106, 310, 30}, CzcionkaOkna(), true);
    gbEkran3_1 = new QGroupBox(p);
    gbEkran3_1->setObjectName("gbEkran3_1");
    gbEkran3_1->setGeometry(6, 153, 310, 49);
    gbEkran3_1->setFont(CzcionkaOkna());
    lblEkran3_5 = Etykieta(gbEkran3_1, "lblEkran3_5", {6, 24, 215, 14}, CzcionkaEkranu(11));
    btnFolderDocelowy = Przycisk(gbEkran3_1, "btnFolderDocelowy", {227, 17, 79, 25});
    connect(btnFolderDocelowy, &QPushButton::clicked, this, &TfrmInstalator::btnFolderDocelowyClick);

    p = pnlKrok[5];
    lblEkran5_1 = Etykieta(p, "lblEkran5_1", {6, 6, 310, 22}, CzcionkaEkranu(17, true));
    lblEkran5_2 = Etykieta(p, "lblEkran5_2", {6, 28, 310, 93}, CzcionkaEkranu(12), true);
    lblEkran5_3 = Etykieta(p, "lblEkran5_3", {6, 123, 310, 16}, CzcionkaEkranu(12));
    // The game's folder on a line of its own, shortened to fit: in the memo it fell under
    // the scroll bar.
    lblFolderGry = Etykieta(p, "lblFolderGry", {6, 100, 310, 16}, CzcionkaEkranu(11));
    memoEkran5_1 = new QPlainTextEdit(p);
    memoEkran5_1->setObjectName("memoEkran5_1");
    memoEkran5_1->setGeometry(6, 142, 310, 62);
    memoEkran5_1->setReadOnly(true);
    memoEkran5_1->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoEkran5_1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoEkran5_1->setFont(CzcionkaEkranu(11));
    memoEkran5_1->document()->setDocumentMargin(1);  // three lines show above the scroll bar
    memoEkran5_1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; }").arg(Kolor.name()));

    p = pnlKrok[6];
    lblEkran6_1 = Etykieta(p, "lblEkran6_1", {6, 66, 310, 23}, CzcionkaOkna());
    gbEkran6_1 = new QGroupBox(p);
    gbEkran6_1->setObjectName("gbEkran6_1");
    gbEkran6_1->setGeometry(6, 94, 310, 81);
    gbEkran6_1->setStyleSheet("QGroupBox#gbEkran6_1 { background: white; border: 1px solid #b0b0b0; }");
    lblEkran6_2 = Etykieta(gbEkran6_1, "lblEkran6_2", {8, 12, 0, 0}, CzcionkaOkna());
    lblEkran6_3 = Etykieta(gbEkran6_1, "lblEkran6_3", {8, 35, 0, 0}, CzcionkaOkna());
    progresEkran6_1 = new QProgressBar(gbEkran6_1);
    progresEkran6_1->setObjectName("progresEkran6_1");
    progresEkran6_1->setGeometry(6, 60, 298, 14);
    progresEkran6_1->setRange(0, 100);
    progresEkran6_1->setValue(0);
    progresEkran6_1->setTextVisible(false);
    progresEkran6_1->setStyleSheet(
        QStringLiteral(
            "QProgressBar { background: %1; border: 1px solid #9a9a9a; } QProgressBar::chunk { background: #0000ff; }")
            .arg(Kolor.name()));

    p = pnlKrok[7];
    lblEkran7_1 = Etykieta(p, "lblEkran7_1", {6, 24, 310, 16}, CzcionkaOkna());
    lblEkran7_2 = Etykieta(p, "lblEkran7_2", {6, 44, 310, 16}, CzcionkaOkna());
    for (QLabel* l : {lblEkran7_1, lblEkran7_2}) l->setProperty("samaRozmiar", true);
    cbEkran7_1 = new PoleWyboru(p, "cbEkran7_1", {38, 80}, Kolor);
    cbEkran7_2 = new PoleWyboru(p, "cbEkran7_2", {38, 106}, Kolor);
    cbEkran7_3 = new PoleWyboru(p, "cbEkran7_3", {38, 132}, Kolor);
    cbEkran7_1->setChecked(true);
    cbEkran7_2->hide();
    cbEkran7_3->hide();
}

QString TfrmInstalator::FolderGry() const {
    return QString::fromStdString(ZamienWszystkie((SciezkaDocelowa + "/" + PodfolderGry).toStdString(), "//", "/"));
}

void TfrmInstalator::UstawEtykieteFolderu() {
    std::string folder = SciezkaDocelowa.toStdString();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const QFontMetrics miara(lblEkran3_5->font());
    lblEkran3_5->setText(QString::fromStdString(SkrocSciezke(folder, 227 - 8 - 50, [&miara](const std::string& t) {
        return miara.horizontalAdvance(QString::fromStdString(t));
    })));
    lblEkran3_5->adjustSize();
}

void TfrmInstalator::WczytajTeksty() {
    const JezykInstalatora j(std::filesystem::path(u_.folderInstalatora.toStdString()) / PlikJezyka);
    const auto t = [&j](const char* klucz) { return ZWierszami(j.Tekst(klucz)); };
    UstawTekst(lblEkran1_1, t("lblEkran1_1"));
    UstawTekst(lblEkran1_2, t("lblEkran1_2"));
    cbEkran2_Lic->setText(BezSkrotow(t("cbEkran2_lic")));
    btnPokazUmowe->setText(BezSkrotow(t("btnPokazUmowe")));
    const QString podpisPotrzebne = t("lblEkran3_1");
    const QString podpisWolne = t("lblEkran3_2");
    UstawTekst(lblEkran3_3, t("lblEkran3_3"));
    cbEkran3_1->setText(BezSkrotow(t("cbEkran3_1")));
    cbEkran3_2->setText(BezSkrotow(t("cbEkran3_2")));
    gbEkran3_1->setTitle(BezSkrotow(t("gbEkran3_1")));
    UstawTekst(lblEkran3_4, t("lblEkran3_4"));
    btnFolderDocelowy->setText(BezSkrotow(t("btnFolderDocelowy")));
    UstawTekst(lblEkran5_1, t("lblEkran5_1"));
    UstawTekst(lblEkran5_2, t("lblEkran5_2"));
    UstawTekst(lblEkran5_3, t("lblEkran5_3"));
    UstawTekst(lblEkran6_1, t("lblEkran6_1"));
    UstawTekst(lblEkran7_1, t("lblEkran7_1"));
    UstawTekst(lblEkran7_2, t("lblEkran7_2"));
    cbEkran7_1->setText(BezSkrotow(t("cbEkran7_1")));
    for (QCheckBox* pole : {cbEkran2_Lic, cbEkran3_1, cbEkran3_2, cbEkran7_1}) pole->adjustSize();
    btnNastepny->setPixmap(KtoryEkran == 7 ? zakoncz_ : dalej_);
    memoEkran5_1->clear();
    memoEkran5_1->appendPlainText(QString::fromStdString(j.Surowy("memoEkran5_1")));

    Komunikat1 = t("Komunikat1");
    Komunikat2 = t("Komunikat2");
    Komunikat3 = t("Komunikat3");
    Komunikat4 = t("Komunikat4");
    PrzyciskKomunikat4_1 = t("PrzyciskKomunikat4_1");
    PrzyciskKomunikat4_2 = t("PrzyciskKomunikat4_2");
    Komunikat5 = t("Komunikat5");
    Komunikat8 = t("Komunikat8");
    PrzyciskKomunikat8_1 = t("PrzyciskKomunikat8_1");
    PrzyciskKomunikat8_2 = t("PrzyciskKomunikat8_2");
    KomunikatLic = t("KomunikatLic");
    HtmlBK = QString::fromStdString(j.Surowy("HtmlBK"));
    HtmlBKR = QString::fromStdString(j.Surowy("HtmlBKR"));
    HtmlQN = QString::fromStdString(j.Surowy("HtmlQN"));
    HtmlVD = QString::fromStdString(j.Surowy("HtmlVD"));

    UstawEtykieteFolderu();
    const std::uint64_t potrzebne =
        PodajPotrzebneMiejsce(u_.folderInstalatora.toStdString(), NazwaBat.toStdString(), NazwaArchiwum.toStdString());
    PotrzebneMiejsceNaDysku = potrzebne;
    UstawTekst(lblEkran3_1, QString::fromStdString(OpisMiejsca(podpisPotrzebne.toStdString(), potrzebne)));
    const std::uint64_t wolne = u_.wolneMiejsce(SciezkaDocelowa.toStdString());
    WolneMiejsceNaDysku = wolne;
    UstawTekst(lblEkran3_2, QString::fromStdString(OpisMiejsca(podpisWolne.toStdString(), wolne)));
    update();
}

void TfrmInstalator::PokazEkran(int n) {
    WczytajTeksty();
    for (QWidget* panel : pnlKrok)
        if (panel) panel->hide();
    if (pnlKrok[n]) pnlKrok[n]->show();
    lblNumerStrony->setText(QString::number(n));
    for (auto it = tagi_.cbegin(); it != tagi_.cend(); ++it) {
        if (it.value() == 123) continue;
        const bool wlaczony = it.value() == 0 || it.value() == n;
        it.key()->setEnabled(wlaczony);
        it.key()->setVisible(wlaczony);
    }
    if (n == 1) {
        pnlPokazInneProgramy->hide();
        btnPoprzedni->hide();
        btnPoprzedni->setEnabled(false);
    }
    if (n == 7) {
        btnPoprzedni->hide();
        btnPoprzedni->setEnabled(false);
        btnAnuluj->hide();
    }
    if (n == 5) {
        memoEkran5_1->appendPlainText(QStringLiteral(" "));
        const std::string ikony = WierszIkon(SkrotNaPulpicie, SkrotWMenuStart);
        if (!ikony.empty()) memoEkran5_1->appendPlainText(QString::fromStdString(ikony));
        const QString podpis = QStringLiteral("Folder gry: ");
        const QFontMetrics miara(lblFolderGry->font());
        lblFolderGry->setText(
            podpis +
            QString::fromStdString(SkrocSciezke(
                FolderGry().toStdString(), lblFolderGry->width() - miara.horizontalAdvance(podpis),
                [&miara](const std::string& t) { return miara.horizontalAdvance(QString::fromStdString(t)); })));
        memoEkran5_1->moveCursor(QTextCursor::Start);
    }
    // Enter is Next: the focus starts there.
    if (btnNastepny->isEnabled()) btnNastepny->setFocus();
    if (n == 6) RozpocznijInstalacje();
}

void TfrmInstalator::RozpocznijInstalacje() {
    // Cancel stays live: it stops the installation.
    for (QWidget* w : {btnPoprzedni, btnNastepny}) w->setEnabled(false);
    progresEkran6_1->setValue(0);
    UstawieniaInstalacji ustawienia;
    ustawienia.Cel = FolderGry().toStdString();
    ustawienia.NazwaExeca = NazwaExeca.toStdString();
    ustawienia.NazwaBat = NazwaBat.toStdString();
    ustawienia.NazwaArchiwum = NazwaArchiwum.toStdString();
    ustawienia.NazwaSkrotu = NazwaSkrotu.toStdString();
    ustawienia.SkrotNaPulpicie = SkrotNaPulpicie;
    ustawienia.SkrotWMenuStart = SkrotWMenuStart;
    ustawienia.Komunikat1 = Komunikat1.toStdString();
    ustawienia.Komunikat2 = Komunikat2.toStdString();
    ustawienia.Komunikat3 = Komunikat3.toStdString();
    ustawienia.FolderInstalatora = u_.folderInstalatora.toStdString();
    ustawienia.Foldery = u_.foldery;
    przerwij_ = false;
    odbiorca_ = std::make_unique<OdbiorcaOkna>(lblEkran6_2, lblEkran6_3, progresEkran6_1, przerwij_);
    watek_ = QThread::create([this, ustawienia] { wynik_ = u_.instaluj(ustawienia, *odbiorca_); });
    connect(watek_, &QThread::finished, this, &TfrmInstalator::InstalacjaZakonczona);
    watek_->start();
}

void TfrmInstalator::InstalacjaZakonczona() {
    if (pytanieOPrzerwanie_) {
        zakonczonaWTrakciePytania_ = true;  // answered when the question closes
        return;
    }
    watek_->wait();
    delete watek_;
    watek_ = nullptr;
    odbiorca_.reset();
    if (wynik_.Przerwana) {
        PokazInformacje(QString::fromStdString(wynik_.Blad), 1);
        Zakoncz();
        return;
    }
    for (QWidget* w : {btnAnuluj, btnPoprzedni, btnNastepny}) w->setEnabled(true);
    if (!wynik_.Udana) {
        // Nothing of the installation is left: the player may choose another folder.
        PokazInformacje(QStringLiteral("Instalacja nie powiodła się.\n%1\nPliki zapisane przez instalator usunięto. "
                                       "Możesz wybrać inny folder docelowy.")
                            .arg(QString::fromStdString(wynik_.Blad)),
                        1);
        KtoryEkran = 3;
        PokazEkran(3);
        return;
    }
    btnNastepny1Click();
}

void TfrmInstalator::ZapytajOPrzerwanie() {
    if (pytanieOPrzerwanie_) return;
    pytanieOPrzerwanie_ = true;
    const bool przerwac = ChcePrzerwac();
    pytanieOPrzerwanie_ = false;
    if (przerwac) przerwij_ = true;
    if (zakonczonaWTrakciePytania_) {
        zakonczonaWTrakciePytania_ = false;
        InstalacjaZakonczona();
    }
}

bool TfrmInstalator::SprawdzZgodeNaUmowe() {
    if (cbEkran2_Lic->isChecked()) return true;
    PokazInformacje(KomunikatLic, 2);
    return false;
}

bool TfrmInstalator::SprawdzEkran3() {
    if (NaczyniaSieZFolderemDanych(FolderGry().toStdString(), u_.folderDanychGracza)) {
        PokazInformacje(
            QStringLiteral("W tym folderze są profile graczy i zapisane gry. Wybierz inny folder docelowy."), 2);
        return false;
    }
    PotrzebneMiejsceNaDysku =
        PodajPotrzebneMiejsce(u_.folderInstalatora.toStdString(), NazwaBat.toStdString(), NazwaArchiwum.toStdString());
    WolneMiejsceNaDysku = u_.wolneMiejsce(SciezkaDocelowa.toStdString());
    if (WolneMiejsceNaDysku < PotrzebneMiejsceNaDysku) {
        PokazInformacje(Komunikat5, 2);
        return false;
    }
    if (!KatalogPusty(FolderGry().toStdString()))
        return !ZadajPytanie(Komunikat8, PrzyciskKomunikat8_1, PrzyciskKomunikat8_2, 2, BezpiecznaOdpowiedz::Pierwsza);
    return true;
}

void TfrmInstalator::btnNastepny1Click() {
    if (!btnNastepny->isEnabled() || zakonczony_) return;
    if (KtoryEkran == 7) {
        UruchomZainstalowane();
        return;
    }
    if (KtoryEkran == 2 && !SprawdzZgodeNaUmowe()) {
        PokazEkran(2);
        return;
    }
    if (KtoryEkran == 3) {
        if (!SprawdzEkran3()) {
            PokazEkran(3);
            return;
        }
        SkrotNaPulpicie = cbEkran3_1->isChecked();
        SkrotWMenuStart = cbEkran3_2->isChecked();
    }
    KtoryEkran = NastepnyEkran(KtoryEkran);
    PokazEkran(KtoryEkran);
}

void TfrmInstalator::btnPoprzedni1Click() {
    if (!btnPoprzedni->isEnabled() || !btnPoprzedni->isVisible()) return;
    KtoryEkran = PoprzedniEkran(KtoryEkran);
    PokazEkran(KtoryEkran);
}

void TfrmInstalator::btnAnuluj1Click() {
    if (!btnAnuluj->isEnabled() || !btnAnuluj->isVisible()) return;
    if (Instaluje()) return ZapytajOPrzerwanie();
    if (ChcePrzerwac()) close();
}

void TfrmInstalator::imgCloseClick() {
    if (Instaluje()) return ZapytajOPrzerwanie();
    // Once the game is installed there is nothing left to break off.
    if (KtoryEkran == 7) return Zakoncz();
    if (ChcePrzerwac()) Zakoncz();
}

bool TfrmInstalator::ChcePrzerwac() {
    return !ZadajPytanie(Komunikat4, PrzyciskKomunikat4_1, PrzyciskKomunikat4_2, 2, BezpiecznaOdpowiedz::Pierwsza);
}

void TfrmInstalator::imgMinimazeClick() { showMinimized(); }

void TfrmInstalator::keyPressEvent(QKeyEvent* zdarzenie) {
    switch (zdarzenie->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A focused push button takes Enter; elsewhere it is Next, the default button.
            if (auto* przycisk = qobject_cast<QPushButton*>(focusWidget()))
                przycisk->click();
            else
                btnNastepny1Click();
            return;
        case Qt::Key_Escape: btnAnuluj1Click(); return;
        default: QWidget::keyPressEvent(zdarzenie);
    }
}

void TfrmInstalator::closeEvent(QCloseEvent* zdarzenie) {
    if (Instaluje()) {
        zdarzenie->ignore();
        ZapytajOPrzerwanie();
        return;
    }
    zdarzenie->accept();
    if (!zakonczony_) UruchomZainstalowane();
}

void TfrmInstalator::UruchomZainstalowane() {
    if (zakonczony_) return;
    if (KtoryEkran == 7 && cbEkran7_1->isChecked() && !u_.administrator) {
        const QString folder = FolderGry();
        u_.powloka->Uruchom(folder + "/" + NazwaExeca, {folder + "/"}, folder + "/");
    }
    Zakoncz();
}

void TfrmInstalator::Zakoncz() {
    zakonczony_ = true;
    u_.powloka->ZakonczProgram();
}

void TfrmInstalator::Otworz(const QString& adres) {
    if (!u_.administrator) u_.powloka->OtworzAdres(adres);
}

void TfrmInstalator::imgWWWClick() { Otworz(AdresWww); }
void TfrmInstalator::imgEmailClick() { Otworz(AdresProducenta); }

void TfrmInstalator::PokazOpisInne(int k) {
    pnlPokazInneProgramy->show();
    pnlPokazInneProgramy->raise();
    switch (k) {
        case 0: pnlPokazInneProgramy->hide(); break;
        case 1: HTMLViewer->setHtml(HtmlBK); break;
        case 2: HTMLViewer->setHtml(HtmlBKR); break;
        case 3: HTMLViewer->setHtml(HtmlQN); break;
        case 4: HTMLViewer->setHtml(HtmlVD); break;
        default: break;
    }
}

void TfrmInstalator::btnFolderDocelowyClick() {
    QString folder = SciezkaDocelowa;
    if (WybierzKatalog(folder, QStringLiteral("Wybierz folder docelowy"), QString(), KolorTlaKomunikatow,
                       NazwaKatalogu))
        SciezkaDocelowa = folder;
    UstawEtykieteFolderu();
    // The free space is that of the new folder's disk.
    WczytajTeksty();
}

void TfrmInstalator::paintEvent(QPaintEvent*) {
    QPainter malarz(this);
    malarz.setCompositionMode(QPainter::CompositionMode_Source);
    malarz.drawImage(0, 0, skora_);
}

void TfrmInstalator::mousePressEvent(QMouseEvent* zdarzenie) {
    przesuwanie_ = false;
    if (zdarzenie->button() != Qt::LeftButton || childAt(zdarzenie->position().toPoint())) return;
    const QPoint p = zdarzenie->position().toPoint();
    switch (StrefaSkoryW(p.x(), p.y())) {
        case StrefaSkory::Www: imgWWWClick(); break;
        case StrefaSkory::Email: imgEmailClick(); break;
        case StrefaSkory::Cicha: break;
        case StrefaSkory::Przesun:
            przesuwanie_ = !(windowHandle() && windowHandle()->startSystemMove());
            przesuniecie_ = p;
            break;
    }
}

void TfrmInstalator::mouseMoveEvent(QMouseEvent* zdarzenie) {
    // Where the window system cannot move the window itself, it follows the pointer.
    if (przesuwanie_ && (zdarzenie->buttons() & Qt::LeftButton))
        move(zdarzenie->globalPosition().toPoint() - przesuniecie_);
    else
        przesuwanie_ = false;
}
