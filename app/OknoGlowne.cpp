#include "OknoGlowne.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QPixmap>
#include <QTcpSocket>

#include "Globalne.h"
#include "Info.h"
#include "scoring/KatalogPremii.h"
#include "KlawiszeGlowne.h"
#include "ModalOknoKomunikat.h"
#include "ModalOknoWybierzUklad.h"
#include "ModalOknoProgress.h"
#include "OknoChat.h"
#include "siec/OknoGraSieciowa.h"
#include "OknoHelp.h"
#include "OknoKonsoli.h"
#include "PanelGL.h"
#include "OknoNowyGracz.h"
#include "OknoStartowe.h"
#include "OknoUstawieniaGry.h"
#include "OknoWczytajGre.h"
#include "Pictures.h"
#include "PierwszeUruchomienie.h"
#include "RuchyKontrolera.h"
#include "Sciezki.h"
#include "UkladyBP.h"
#include "Zasoby.h"
#include "ZegarQt.h"
#include "Wiadomosci.h"

#include <QIcon>

TFOknoGlowne::TFOknoGlowne(const std::filesystem::path& folderProgramu)
    : Image1(new QLabel(this)), panRozgrywkaGL(new KPanelRozgrywkiGL(grafika, this)) {
    FOknoGlowne = this;
    setObjectName("FOknoGlowne");
    setWindowTitle("Quorvane");
    setWindowIcon(QIcon(QStringLiteral(":/pictures/ikona.png")));
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);
    // The table and the screens over it are drawn at their own size: a smaller window
    // would cut off the scores and the claim buttons.
    setMinimumSize(SZEROKOSC_STOLU, WYSOKOSC_STOLU);
    Image1->setObjectName("Image1");
    // The background is kept only at the window's size (UstawTlo), not also at the
    // picture's own.
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->lower();
    panRozgrywkaGL->setObjectName("panRozgrywkaGL");
    panRozgrywkaGL->installEventFilter(this);
    panRozgrywkaGL->OdlozTekstury(true);

    PrzygotujDaneUzytkownika(folderProgramu);

    wersjaExe = QString::fromStdString(NumerWersjiPliku(SciezkaProgramu()));
    czyPytacOHasloPrzyUpublicznianiu = true;
    menuTypOknaStartowego = "startowe";
    menuTypOknaUstawien = "startowe";

    WypelnijUkladyBP(rozgrywka.ukladyBP);
    WypelnijPremieSpecjalne(rozgrywka.premieSpecjalne);

    siecOknoProgress = new TFModalOknoProgress(this);
    UtworzOkna();
}

void TFOknoGlowne::UtworzSterownikGry() {
    reguly_ = std::make_unique<KRegulyGry>(ustawienia, FKonsola);
    KSiecGry& siec = FOknoGraSieciowa->siec;
    sterownik_ =
        std::make_unique<TFOknoRozgrywka>(rozgrywka, ustawienia, *FKonsola, los_, zaznaczenie, *reguly_, widok_, siec);
    FOknoRozgrywka = sterownik_.get();
    siec.UstawSterownik(sterownik_.get());
    siec.UstawDziennik([this](std::string_view linia) {
        Memo1.Dodaj(QString::fromUtf8(linia.data(), static_cast<qsizetype>(linia.size())));
    });
    tmRozgrywka_ = std::make_unique<KZegarQt>(sterownik_->tmRozgrywka,
                                              [this] { KrokGry([this] { sterownik_->tmRozgrywkaTimer(); }); });
    tmOpoznijBota_ = std::make_unique<KZegarQt>(sterownik_->tmOpoznijBota,
                                                [this] { KrokGry([this] { sterownik_->tmOpoznijBotaTimer(); }); });
    UtworzWejscieStolu();
}

void TFOknoGlowne::KrokGry(const std::function<void()>& krok) {
    try {
        krok();
    } catch (const std::exception& e) {
        PrzerwijGre(e.what());
    } catch (...) {
        PrzerwijGre("nieznany wyjątek");
    }
}

void TFOknoGlowne::PrzerwijGre(const std::string& powod) {
    qWarning("game step failed: %s", powod.c_str());
    // Nothing may move the broken game again, and the menu cannot go back to it.
    sterownik_->tmRozgrywka.Wylacz();
    sterownik_->tmOpoznijBota.Wylacz();
    czyBotWstrzymany_ = false;
    ZamknijPolaczeniaSieciowe();
    // the player gets the game's own words; what failed goes to the log above
    ::PokazKomunikat(0, QString::fromUtf8(tekstGraPrzerwana), this);
    widok_.PokazMenuStartowe();
}

void TFOknoGlowne::UtworzWejscieStolu() {
    ruchy_ = std::make_unique<KRuchyKontrolera>(*sterownik_);
    wejscie_ = std::make_unique<KWejscieStolu>(rozgrywka, ustawienia, zaznaczenie, grafika.glPrzyciski, grafika.glStany,
                                               grafika.glKamienie, *ruchy_, FOknoGraSieciowa->siec);
    KEkranyStolu& e = wejscie_->ekrany;
    e.komunikat = [this](int tryb, const std::string& tekst) {
        return ::PokazKomunikat(tryb, QString::fromStdString(tekst), this);
    };
    e.wybierzUklad = [this](const std::vector<std::string>& uklady) { return WybierzUklad(uklady); };
    e.rysuj = [this] { grafika.Rysuj(); };
    e.menu = [this] { pMenuClick(); };
    e.ustawienia = [this] { pUstawieniaClick(); };
    // clang-format off
    e.pomoc = [] {
        if (FOknoHelp != nullptr)
            FOknoHelp->Pokaz();
    };
    // clang-format on
    wejscie_->PunktEkranuNaSwiat = [this](int x, int y) { return panRozgrywkaGL->PunktEkranuNaSwiat(x, y); };
    grafika.aktywujPrzyciski = [this] { wejscie_->AktywujPrzyciski(); };
    panRozgrywkaGL->przyRuchuMyszy = [this](int x, int y) { return wejscie_->panRozgrywkaGLMouseMove(x, y); };
    panRozgrywkaGL->przyNacisnieciuMyszy = [this](int x, int y) {
        KrokGry([this, x, y] { wejscie_->panRozgrywkaGLMouseDown(x, y); });
    };
}

int TFOknoGlowne::WybierzUklad(const std::vector<std::string>& uklady) {
    return ::WybierzUklad(uklady, IndexStyluKamieni(wyglad.setStylKamieni), this);
}

void TFOknoGlowne::WstrzymajGre() {
    if (ustawienia.menuTrybRozgrywki != "pojedyncza") return;
    czyBotWstrzymany_ = sterownik_->tmOpoznijBota.CzyWlaczony();
    sterownik_->tmOpoznijBota.Wylacz();
    sterownik_->tmRozgrywka.Wylacz();
}

void TFOknoGlowne::WznowGre() {
    if (czyBotWstrzymany_) sterownik_->tmOpoznijBota.Wlacz();
    czyBotWstrzymany_ = false;
    sterownik_->tmRozgrywka.Wlacz();
}

void TFOknoGlowne::WstrzymajNaCzasOkna() {
    if (!sterownik_ || zegaryPrzedOknem_ || ustawienia.menuTrybRozgrywki != "pojedyncza") return;
    zegaryPrzedOknem_ =
        KZegaryPrzedOknem{sterownik_->tmRozgrywka.CzyWlaczony(), sterownik_->tmOpoznijBota.CzyWlaczony()};
    sterownik_->tmRozgrywka.Wylacz();
    sterownik_->tmOpoznijBota.Wylacz();
}

void TFOknoGlowne::WznowPoOknie() {
    if (!zegaryPrzedOknem_) return;
    const KZegaryPrzedOknem zegary = *zegaryPrzedOknem_;
    zegaryPrzedOknem_.reset();
    if (zegary.rozgrywka) sterownik_->tmRozgrywka.Wlacz();
    if (zegary.bot) sterownik_->tmOpoznijBota.Wlacz();
}

bool TFOknoGlowne::event(QEvent* zdarzenie) {
    // Every modal window of the program blocks the main window while it is open, whoever
    // opened it: one place catches them all.
    if (zdarzenie->type() == QEvent::WindowBlocked)
        WstrzymajNaCzasOkna();
    else if (zdarzenie->type() == QEvent::WindowUnblocked)
        WznowPoOknie();
    return QWidget::event(zdarzenie);
}

void TFOknoGlowne::pMenuClick() {
    WstrzymajGre();
    menuTypOknaStartowego = "rozgrywkowe";
    ZapamietajObrazStolu();
    panRozgrywkaGL->hide();
    // The keyboard starts on the way back: Esc and Enter, pressed out of habit, return to
    // the table instead of reaching for a new game.
    FOknoStartowe->zoom = pmPowrotDoGry;
    FOknoStartowe->show();
}

void TFOknoGlowne::pUstawieniaClick() {
    WstrzymajGre();
    menuTypOknaUstawien = "rozgrywkowe";
    FOknoUstawieniaGry->czyTrybHosta = false;
    FOknoUstawieniaGry->Inicjuj();
    panRozgrywkaGL->hide();
    FOknoUstawieniaGry->show();
}

QWidget* TFOknoGlowne::EkranEtapu() const {
    const std::string& etap = ustawienia.menuEtap;
    if (etap == "startowe") return FOknoStartowe;
    if (etap == "wczytaj") return FOknoWczytajGre;
    if (etap == "gracze") return FOknoNowyGracz;
    if (etap == "sieciowa") return FOknoGraSieciowa;
    if (etap == "ustawienia") return FOknoUstawieniaGry;
    return nullptr;
}

void TFOknoGlowne::keyPressEvent(QKeyEvent* zdarzenie) {
    // A key a screen passed on comes back here once; it is not sent to the screen again.
    if (czyPrzekazujeKlawisz_) {
        zdarzenie->ignore();
        return;
    }
    FormKeyDown(zdarzenie);
}

bool TFOknoGlowne::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The table has no focus of its own: its keys come to the main window. Whatever screen
    // had the focus before is hidden now and must not keep the keys.
    if (obiekt == panRozgrywkaGL && zdarzenie->type() == QEvent::Show) setFocus();
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TFOknoGlowne::FormKeyDown(QKeyEvent* zdarzenie) {
    const int klawisz = zdarzenie->key();
    if (ustawienia.menuEtap == "rozgrywka") {
        if (const std::optional<KlawiszStolu> k = KlawiszStoluQt(klawisz); k && panRozgrywkaGL->isVisible())
            KrokGry([this, k] { wejscie_->FormKeyDown(*k); });
    } else if (QWidget* ekran = EkranEtapu(); ekran != nullptr && ekran->isVisible()) {
        // Each screen handles its own keys; a key that reached the main window from
        // elsewhere (no focus, another window) is handed to it.
        const QWidget* fokus = QApplication::focusWidget();
        if (fokus == nullptr || (fokus != ekran && !ekran->isAncestorOf(fokus))) {
            QKeyEvent kopia(zdarzenie->type(), klawisz, zdarzenie->modifiers(), zdarzenie->text());
            czyPrzekazujeKlawisz_ = true;
            QCoreApplication::sendEvent(ekran, &kopia);
            czyPrzekazujeKlawisz_ = false;
        }
    }
    const bool czySieciowa = ustawienia.menuTrybRozgrywki == "sieciowa";
    const bool czyUpubliczniona = FOknoUstawieniaGry != nullptr && FOknoUstawieniaGry->czyUpublicznionaInternet != 0;
    switch (AkcjaKlawiszaOgolna(klawisz, ustawienia.menuEtap, czySieciowa, czyUpubliczniona)) {
        case AkcjaOgolna::pomoc:
            if (FOknoHelp != nullptr) FOknoHelp->Pokaz();
            break;
        case AkcjaOgolna::info:
            if (FInfo != nullptr) FInfo->Pokaz();
            break;
        case AkcjaOgolna::chat:
            if (FOknoChat != nullptr) FOknoChat->show();
            break;
        case AkcjaOgolna::brak: break;
    }
}

TFOknoGlowne::~TFOknoGlowne() {
    // The screens go in the reverse order of their creation, before the lists they use;
    // the controller before the console it writes into.
    grafika.aktywujPrzyciski = nullptr;
    panRozgrywkaGL->przyRuchuMyszy = nullptr;
    panRozgrywkaGL->przyNacisnieciuMyszy = nullptr;
    wejscie_.reset();
    ruchy_.reset();
    tmOpoznijBota_.reset();
    tmRozgrywka_.reset();
    FOknoRozgrywka = nullptr;
    sterownik_.reset();
    reguly_.reset();
    delete FKonsola;
    FKonsola = nullptr;
    delete FOknoNowyGracz;
    FOknoNowyGracz = nullptr;
    delete FOknoUstawieniaGry;
    FOknoUstawieniaGry = nullptr;
    delete FOknoGraSieciowa;
    FOknoGraSieciowa = nullptr;
    delete FOknoWczytajGre;
    FOknoWczytajGre = nullptr;
    delete FOknoStartowe;
    FOknoStartowe = nullptr;
    delete siecOknoProgress;
    siecOknoProgress = nullptr;
    if (FOknoGlowne == this) FOknoGlowne = nullptr;
}

void TFOknoGlowne::PrzygotujDaneUzytkownika(const std::filesystem::path& folderProgramu) {
    sciezki = UstalSciezki(FolderDanychLokalnych(), folderProgramu);
    if (const QString blad = KopiujDaneProgramu(sciezki); !blad.isEmpty()) PokazKomunikat(0, blad, nullptr);
    UtworzFolderyUzytkownika(sciezki);
    const QString odlozony = OdlozUszkodzonyPlikProfili(sciezki, QDateTime::currentDateTime());
    if (!UtworzPlikProfili(sciezki))
        PokazKomunikat(0, QString::fromUtf8(tekstBladPlikuProfilu), this);
    else if (!odlozony.isEmpty())
        PokazKomunikat(0, odlozony, this);
}

void TFOknoGlowne::UtworzOkna() {
    // Each is a child of the main window: the screens are drawn over it.
    FOknoStartowe = new TFOknoStartowe(this);
    FOknoWczytajGre = new TFOknoWczytajGre(this);
    FOknoGraSieciowa = new TFOknoGraSieciowa(this, rozgrywka, ustawienia);
    FOknoUstawieniaGry = new TFOknoUstawieniaGry(this);
    // The controller writes its trace into the console, so the console comes first.
    FKonsola = new TFKonsola(this);
    UtworzSterownikGry();
    FOknoNowyGracz = new TFOknoNowyGracz(this);
    FOknoStartowe->zoom = 0;
}

void TFOknoGlowne::showEvent(QShowEvent* zdarzenie) {
    QWidget::showEvent(zdarzenie);
    if (!czyPokazane_) {
        czyPokazane_ = true;
        FormShow();
    }
}

void TFOknoGlowne::FormShow() {
    // Without a window manager a maximized state may not be applied: take the screen itself.
    if (QScreen* ekran = QGuiApplication::primaryScreen()) {
        setGeometry(ekran->geometry());
        panRozgrywkaGL->move(PolozeniePaneluGL(ekran->geometry().size()));
    }
    UstawTlo();
    // The table is not shown with the start menu; its context and textures are made later
    // (PrzygotujStol), once the start menu is drawn.
    panRozgrywkaGL->hide();
}

void TFOknoGlowne::UstawTlo() {
    // Scaled as a label with scaled contents scales it, so it looks the same; a window not
    // shown yet gets it when it is.
    const QSize rozmiar = Image1->size() * Image1->devicePixelRatio();
    if (!czyPokazane_ || rozmiar.isEmpty() || Image1->pixmap().size() == rozmiar) return;
    const QImage tlo(SciezkaZasobu("screens", "TFOknoGlowne_Image1.jpg"));
    QPixmap obraz = QPixmap::fromImage(tlo.scaled(rozmiar, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    obraz.setDevicePixelRatio(Image1->devicePixelRatio());
    Image1->setPixmap(obraz);
}

void TFOknoGlowne::PrzygotujStol() { panRozgrywkaGL->WczytajTekstury(); }

void TFOknoGlowne::resizeEvent(QResizeEvent* zdarzenie) {
    QWidget::resizeEvent(zdarzenie);
    Image1->setGeometry(rect());
    UstawTlo();
    // The content stays centred as at start-up: the table's place, and each screen shown
    // over it placed again the way it places itself when shown. Before the first show
    // FormShow places the table.
    if (!czyPokazane_) return;
    panRozgrywkaGL->move(PolozeniePaneluGL(size()));
    if (FOknoStartowe != nullptr && FOknoStartowe->isVisible()) FOknoStartowe->move(panRozgrywkaGL->pos());
    for (QWidget* ekran :
         std::initializer_list<QWidget*>{FOknoWczytajGre, FOknoGraSieciowa, FOknoUstawieniaGry, FOknoNowyGracz})
        if (ekran != nullptr && ekran->parentWidget() == this && ekran->isVisible())
            ekran->move((width() - ekran->width()) / 2, (height() - ekran->height()) / 2);
}

bool TFOknoGlowne::CzyGraWToku() const {
    // The in-game menu marks a game left for the menu; a game at the table, or with its
    // setup opened from the table or between hands, is just as much in progress, and the
    // window's own close control reaches all of them.
    const std::string& etap = ustawienia.menuEtap;
    return menuTypOknaStartowego == "rozgrywkowe" || etap == "rozgrywka" ||
           (etap == "ustawienia" && menuTypOknaUstawien == "rozgrywkowe");
}

bool TFOknoGlowne::FormCloseQuery() {
    if (CzyGraWToku() && !rozgrywka.czyGraZapisana) {
        if (PokazKomunikat(2, QString::fromUtf8(tekstPytanieNiezapisanaGra), this) != 0) return false;
        // Closing the sockets runs their handlers at once; they must see the menu state.
        menuTypOknaStartowego = "startowe";
        ZamknijPolaczeniaSieciowe();
        return true;
    }
    if (menuTypOknaStartowego == "rozgrywkowe" || menuTypOknaStartowego == "startowe")
        return PokazKomunikat(2, QString::fromUtf8(tekstPytanieWyjscie), this) == 0;
    return true;
}

void TFOknoGlowne::ZamknijPolaczeniaSieciowe() {
    if (FOknoGraSieciowa == nullptr) return;
    QTcpServer* serwer = FOknoGraSieciowa->siecSerwer;
    for (QTcpSocket* polaczenie : serwer->findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        if (polaczenie->state() == QAbstractSocket::ConnectedState) polaczenie->close();
    if (serwer->isListening()) serwer->close();
    if (FOknoGraSieciowa->siecKlient->state() == QAbstractSocket::ConnectedState) FOknoGraSieciowa->siecKlient->close();
}

void TFOknoGlowne::closeEvent(QCloseEvent* zdarzenie) {
    if (!FormCloseQuery()) {
        zdarzenie->ignore();
        return;
    }
    zdarzenie->accept();
    // Other top-level windows (help, chat) neither keep the program running nor get asked:
    // quit() would send them close requests too.
    QCoreApplication::exit(0);
}

void TFOknoGlowne::ZapamietajObrazStolu() { FPictures->pScreen = panRozgrywkaGL->grabFramebuffer(); }

void TFOknoGlowne::pokazOstatniKomunikat() {
    struct Sprzatanie {
        ~Sprzatanie() {
            delete FWiadomosci;
            FWiadomosci = nullptr;
        }
    } sprzatanie;
    FWiadomosci = new TFWiadomosci(this);
    FWiadomosci->exec();
    czyNowyKomunikat = false;
}
