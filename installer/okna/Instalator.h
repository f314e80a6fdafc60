#pragma once
// The installer's wizard: one frameless window drawn from its skin picture, with six
// screens (1 welcome, 2 licence, 3 shortcuts, folder and space, 5 summary,
// 6 installation, 7 finish), Back, Next and Cancel, the page indicator, the brand panels
// and their links. Its texts come from the language file, read again on every screen.
#include "FolderyPowloki.h"
#include "Instalacja.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

class IPowloka;
class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QThread;

// A picture that can be clicked.
class ObrazPrzycisk : public QLabel {
    Q_OBJECT
public:
    ObrazPrzycisk(QWidget* rodzic, const QString& nazwa, const QPixmap& obraz, QRect miejsce, bool reka = true);
    // Takes the keyboard focus by Tab; Space or Enter then presses it.
    void PrzezKlawiature();
signals:
    void klikniety();

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void paintEvent(QPaintEvent* zdarzenie) override;
};

// A brand panel: it reports the pointer entering and leaving it.
class PanelMarki : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
signals:
    void wejscie();
    void wyjscie();

protected:
    void enterEvent(QEnterEvent* zdarzenie) override;
    void leaveEvent(QEvent* zdarzenie) override;
};

struct UstawieniaKreatora {
    QString folderInstalatora;  // where the language file, the pictures and the game's files lie
    IPowloka* powloka = nullptr;
    std::string katalogProgramow;  // the default parent of the target, ending in "/"
    FolderyPowloki foldery;
    std::function<std::uint64_t(const std::filesystem::path&)> wolneMiejsce;
    // The install routine, run off the window's thread (tests wrap the real one).
    std::function<WynikInstalacji(const UstawieniaInstalacji&, IOdbiorcaPostepu&)> instaluj = WykonajInstalacje;
    // The game's folder of the player's profiles and saves, which no installation may use.
    std::string folderDanychGracza;
    // Run by root: nothing is started or opened in a user's desktop.
    bool administrator = false;
};

// The wizard's settings for this process: the program's folder, the system's places, root
// or not.
UstawieniaKreatora UstawieniaZSystemu(const QString& folderInstalatora, IPowloka* powloka);

class TfrmInstalator : public QWidget {
    Q_OBJECT
public:
    // Throws BladDystrybucji when a file of the distribution is missing or damaged (BrakObrazu
    // for a picture); nothing of the window is shown then.
    explicit TfrmInstalator(UstawieniaKreatora ustawienia);
    ~TfrmInstalator() override;

    void PokazEkran(int n);
    void WczytajTeksty();
    bool SprawdzZgodeNaUmowe();
    bool SprawdzEkran3();
    void UruchomZainstalowane();
    void PokazOpisInne(int k);
    void btnNastepny1Click();
    void btnPoprzedni1Click();
    void btnAnuluj1Click();
    void imgCloseClick();
    void imgMinimazeClick();
    void btnFolderDocelowyClick();
    void imgWWWClick();
    void imgEmailClick();

    // The game's folder: the target and "Quorvane".
    QString FolderGry() const;
    // Whether screen 6's installation is running.
    bool Instaluje() const { return watek_ != nullptr; }

    bool SkrotNaPulpicie = true;
    bool SkrotWMenuStart = true;
    int KtoryEkran = 1;
    // In bytes: whole megabytes would let a disk pass that is up to 1 MB short.
    std::uint64_t WolneMiejsceNaDysku = 0;
    std::uint64_t PotrzebneMiejsceNaDysku = 0;
    QString SciezkaDocelowa;
    QString NazwaSkrotu;
    QString NazwaKatalogu;
    QString NazwaExeca;
    QString Komunikat1, Komunikat2, Komunikat3, Komunikat4, Komunikat5, Komunikat8, KomunikatLic;
    QString PrzyciskKomunikat4_1, PrzyciskKomunikat4_2, PrzyciskKomunikat8_1, PrzyciskKomunikat8_2;
    QString HtmlBK, HtmlBKR, HtmlQN, HtmlVD;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    QPixmap Obraz(const QString& nazwa) const;
    void UtworzKontrolki();
    void UtworzEkrany();
    void Otworz(const QString& adres);
    void Zakoncz();
    QLabel* Etykieta(QWidget* rodzic, const QString& nazwa, QRect miejsce, const QFont& czcionka, bool zawijaj = false);
    void UstawTekst(QLabel* etykieta, const QString& tekst);
    void UstawEtykieteFolderu();
    void RozpocznijInstalacje();
    void InstalacjaZakonczona();
    // Cancel, the close picture and the window's close while installing: asks, and on yes
    // stops the installation, which takes back what it wrote; then the program ends.
    void ZapytajOPrzerwanie();
    // The question whether to break off; true for yes ("Nie" is the safe answer).
    bool ChcePrzerwac();

    UstawieniaKreatora u_;
    QImage skora_;
    QHash<QWidget*, int> tagi_;
    QPixmap dalej_, zakoncz_;
    bool zakonczony_ = false;
    QPoint przesuniecie_;
    bool przesuwanie_ = false;
    QThread* watek_ = nullptr;
    std::unique_ptr<IOdbiorcaPostepu> odbiorca_;
    std::atomic<bool> przerwij_{false};
    bool pytanieOPrzerwanie_ = false;
    bool zakonczonaWTrakciePytania_ = false;
    WynikInstalacji wynik_;

    ObrazPrzycisk *btnAnuluj, *btnPoprzedni, *btnNastepny;
    QWidget* pnlKrok[8] = {};
    QWidget* pnlPokazInneProgramy;
    QTextBrowser* HTMLViewer;
    QLabel* lblNumerStrony;
    QLabel *lblEkran1_1, *lblEkran1_2;
    QTextBrowser* HTMLLicencja;
    QCheckBox* cbEkran2_Lic;
    QPushButton* btnPokazUmowe;
    QLabel *lblEkran3_1, *lblEkran3_2, *lblEkran3_3, *lblEkran3_4, *lblEkran3_5;
    QCheckBox *cbEkran3_1, *cbEkran3_2;
    QGroupBox* gbEkran3_1;
    QPushButton* btnFolderDocelowy;
    QLabel *lblEkran5_1, *lblEkran5_2, *lblEkran5_3, *lblFolderGry;
    QPlainTextEdit* memoEkran5_1;
    QLabel *lblEkran6_1, *lblEkran6_2, *lblEkran6_3;
    QGroupBox* gbEkran6_1;
    QProgressBar* progresEkran6_1;
    QLabel *lblEkran7_1, *lblEkran7_2;
    QCheckBox *cbEkran7_1, *cbEkran7_2, *cbEkran7_3;
};
