#include "app/OknoGlowne.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QPixmap>
#include <QTcpSocket>

#include "app/Globalne.h"
#include "app/SesjaGry.h"
#include "app/Info.h"
#include "engine/scoring/KatalogPremii.h"
#include "app/KlawiszeGlowne.h"
#include "app/ModalOknoKomunikat.h"
#include "app/ModalOknoWybierzUklad.h"
#include "app/ModalOknoProgress.h"
#include "app/OknoChat.h"
#include "app/siec/OknoGraSieciowa.h"
#include "app/OknoHelp.h"
#include "app/OknoKonsoli.h"
#include "app/PanelGL.h"
#include "app/OknoNowyGracz.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/OknoWczytajGre.h"
#include "app/Pictures.h"
#include "app/PierwszeUruchomienie.h"
#include "render/RuchyKontrolera.h"
#include "common/Sciezki.h"
#include "app/UkladyBP.h"
#include "resources/Zasoby.h"
#include "app/ZegarQt.h"
#include "app/Wiadomosci.h"

#include <QIcon>

TFOknoGlowne::TFOknoGlowne(KSesjaGry& sesja, const std::filesystem::path& folderProgramu)
    : sesja(sesja), Image1(new QLabel(this)), panRozgrywkaGL(new KPanelRozgrywkiGL(grafika, this)) {
    sesja.oknoGlowne = this;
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
    reguly_ = std::make_unique<KRegulyGry>(ustawienia, sesja.konsola);
    KSiecGry& siec = sesja.oknoGraSieciowa->siec;
    sterownik_ = std::make_unique<TFOknoRozgrywka>(rozgrywka, ustawienia, *sesja.konsola, los_, zaznaczenie, *reguly_,
                                                   widok_, siec);
    FOknoRozgrywka = sesja.sterownik = sterownik_.get();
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
                                               grafika.glKamienie, *ruchy_, sesja.oknoGraSieciowa->siec);
    KEkranyStolu& e = wejscie_->ekrany;
    e.komunikat = [this](int tryb, const std::string& tekst) {
        return ::PokazKomunikat(tryb, QString::fromStdString(tekst), this);
    };
    e.wybierzUklad = [this](const std::vector<std::string>& uklady) { return WybierzUklad(uklady); };
    e.rysuj = [this] { grafika.Rysuj(); };
    e.menu = [this] { pMenuClick(); };
    e.ustawienia = [this] { pUstawieniaClick(); };
    // clang-format off
    e.pomoc = [this] {
        if (sesja.oknoHelp != nullptr)
            sesja.oknoHelp->Pokaz();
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
    if (ustawienia.menuTrybRozgrywki != TrybRozgrywki::pojedyncza) return;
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
    if (!sterownik_ || zegaryPrzedOknem_ || ustawienia.menuTrybRozgrywki != TrybRozgrywki::pojedyncza) return;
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
    sesja.oknoStartowe->zoom = pmPowrotDoGry;
    sesja.oknoStartowe->show();
}

void TFOknoGlowne::pUstawieniaClick() {
    WstrzymajGre();
    menuTypOknaUstawien = "rozgrywkowe";
    sesja.oknoUstawieniaGry->czyTrybHosta = false;
    sesja.oknoUstawieniaGry->Inicjuj();
    panRozgrywkaGL->hide();
    sesja.oknoUstawieniaGry->show();
}

QWidget* TFOknoGlowne::EkranEtapu() const {
    const EtapMenu etap = ustawienia.menuEtap;
    if (etap == EtapMenu::startowe) return sesja.oknoStartowe;
    if (etap == EtapMenu::wczytaj) return sesja.oknoWczytajGre;
    if (etap == EtapMenu::gracze) return sesja.oknoNowyGracz;
    if (etap == EtapMenu::sieciowa) return sesja.oknoGraSieciowa;
    if (etap == EtapMenu::ustawienia) return sesja.oknoUstawieniaGry;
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
    if (ustawienia.menuEtap == EtapMenu::rozgrywka) {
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
    const bool czySieciowa = ustawienia.menuTrybRozgrywki == TrybRozgrywki::sieciowa;
    const bool czyUpubliczniona =
        sesja.oknoUstawieniaGry != nullptr && sesja.oknoUstawieniaGry->czyUpublicznionaInternet != 0;
    switch (AkcjaKlawiszaOgolna(klawisz, ustawienia.menuEtap, czySieciowa, czyUpubliczniona)) {
        case AkcjaOgolna::pomoc:
            if (sesja.oknoHelp != nullptr) sesja.oknoHelp->Pokaz();
            break;
        case AkcjaOgolna::info:
            if (sesja.info != nullptr) sesja.info->Pokaz();
            break;
        case AkcjaOgolna::chat:
            if (sesja.oknoChat != nullptr) sesja.oknoChat->show();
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
    sesja.sterownik = nullptr;
    FOknoRozgrywka = nullptr;
    sterownik_.reset();
    reguly_.reset();
    // The network's screens still find the others through the old pointers; they go with
    // the session's.
    delete sesja.konsola;
    sesja.konsola = FKonsola = nullptr;
    delete sesja.oknoNowyGracz;
    sesja.oknoNowyGracz = FOknoNowyGracz = nullptr;
    delete sesja.oknoUstawieniaGry;
    sesja.oknoUstawieniaGry = FOknoUstawieniaGry = nullptr;
    delete sesja.oknoGraSieciowa;
    sesja.oknoGraSieciowa = FOknoGraSieciowa = nullptr;
    delete sesja.oknoWczytajGre;
    sesja.oknoWczytajGre = FOknoWczytajGre = nullptr;
    delete sesja.oknoStartowe;
    sesja.oknoStartowe = FOknoStartowe = nullptr;
    delete siecOknoProgress;
    siecOknoProgress = nullptr;
    if (sesja.oknoGlowne == this) sesja.oknoGlowne = nullptr;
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
    FOknoStartowe = sesja.oknoStartowe = new TFOknoStartowe(sesja, this);
    FOknoWczytajGre = sesja.oknoWczytajGre = new TFOknoWczytajGre(sesja, this);
    FOknoGraSieciowa = sesja.oknoGraSieciowa = new TFOknoGraSieciowa(this, rozgrywka, ustawienia);
    FOknoUstawieniaGry = sesja.oknoUstawieniaGry = new TFOknoUstawieniaGry(sesja, this);
    // The controller writes its trace into the console, so the console comes first.
    FKonsola = sesja.konsola = new TFKonsola(this);
    UtworzSterownikGry();
    FOknoNowyGracz = sesja.oknoNowyGracz = new TFOknoNowyGracz(sesja, this);
    sesja.oknoStartowe->zoom = 0;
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
    if (sesja.oknoStartowe != nullptr && sesja.oknoStartowe->isVisible())
        sesja.oknoStartowe->move(panRozgrywkaGL->pos());
    for (QWidget* ekran : std::initializer_list<QWidget*>{sesja.oknoWczytajGre, sesja.oknoGraSieciowa,
                                                          sesja.oknoUstawieniaGry, sesja.oknoNowyGracz})
        if (ekran != nullptr && ekran->parentWidget() == this && ekran->isVisible())
            ekran->move((width() - ekran->width()) / 2, (height() - ekran->height()) / 2);
}

bool TFOknoGlowne::CzyGraWToku() const {
    // The in-game menu marks a game left for the menu; a game at the table, or with its
    // setup opened from the table or between hands, is just as much in progress, and the
    // window's own close control reaches all of them.
    const EtapMenu etap = ustawienia.menuEtap;
    return menuTypOknaStartowego == "rozgrywkowe" || etap == EtapMenu::rozgrywka ||
           (etap == EtapMenu::ustawienia && menuTypOknaUstawien == "rozgrywkowe");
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
    if (sesja.oknoGraSieciowa == nullptr) return;
    QTcpServer* serwer = sesja.oknoGraSieciowa->siecSerwer;
    for (QTcpSocket* polaczenie : serwer->findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        if (polaczenie->state() == QAbstractSocket::ConnectedState) polaczenie->close();
    if (serwer->isListening()) serwer->close();
    if (sesja.oknoGraSieciowa->siecKlient->state() == QAbstractSocket::ConnectedState)
        sesja.oknoGraSieciowa->siecKlient->close();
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
