/*
 * Builds the network lobby's screen and ties it to the lobby's logic.
 * TFOknoGraSieciowa::UtworzLobby creates the KLobby over the window's sockets, hands it to the
 * protocol events and creates KEkranLobby, whose constructor lays out the table grid, the two
 * address fields and the picture buttons and installs the lobby's callbacks. Inicjuj shows the
 * screen and runs a search that refills the grid through ListaGierUpdate. A join goes through the
 * lobby, which calls back Dolaczono to open the setup screen as a client. Creating a table or
 * going back stops the lobby first. The Join and Find buttons carry enabled flags that only their
 * pictures and hover follow.
 */
#include "app/siec/EkranLobby.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "app/Globalne.h"
#include "net/hosting/ZdarzeniaSieci.h"
#include "app/siec/EkranySieci.h"
#include "net/lobby/Lobby.h"
#include "app/ModalOknoKomunikat.h"
#include "app/ModalOknoProgress.h"
#include "app/OknoGlowne.h"
#include "app/siec/OknoGraSieciowa.h"
#include "app/OknoHelp.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/Pictures.h"
#include "app/PlikProfili.h"
#include "common/Sciezki.h"
#include "app/Siatki.h"
#include "app/UstawieniaGryOpcje.h"
#include "app/UstawieniaProfilu.h"
#include "resources/Zasoby.h"

namespace {

// Column 6 shows the kind's picture, column 7 the lock of a table with a password; the
// number is 1 on the chosen row, 2 on odd rows, 3 on even ones.
class KomorkaStoluDelegate : public KomorkaSiatkiDelegate {
public:
    using KomorkaSiatkiDelegate::KomorkaSiatkiDelegate;
    // Columns 0–5 go to the base delegate unchanged. Columns 6 and 7 paint the row background,
    // then a picture chosen from the cell text and the row. For example, column 7 holding "1" on
    // row 3 while row 3 is current gives "pKlodkaLock1"; on row 0 and not current it gives
    // "pKlodkaLock2". Column 7 with any other text draws only the background.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const bool obraz = i.column() >= 6;
        QStyleOptionViewItem opcje(o);
        if (obraz) opcje.text.clear();
        QModelIndex indeks = i;
        if (!obraz) {
            KomorkaSiatkiDelegate::paint(p, o, i);
            return;
        }
        const QString tekst = i.data().toString();
        const auto* widok = qobject_cast<const QTableWidget*>(o.widget);
        // This is also true when the delegate is not on a QTableWidget. The blank first cell is
        // the placeholder row that ListaGierUpdate leaves when no table is listed.
        const bool pierwszaPusta =
            widok == nullptr || widok->item(0, 0) == nullptr || widok->item(0, 0)->text().isEmpty();
        // Without a table view no row is current, so -1 matches no row.
        const int wybrany = widok != nullptr ? widok->currentRow() : -1;
        p->fillRect(o.rect, KolorTlaWiersza(i.row(), wybrany, pierwszaPusta));
        if (pierwszaPusta) return;
        const int n = i.row() == wybrany ? 1 : (i.row() % 2 == 0 ? 2 : 3);
        QString nazwa;
        if (i.column() == 6)
            nazwa = (tekst == "1" ? "pRankTak" : "pRankNie") + QString::number(n);
        else if (tekst == "1")
            nazwa = "pKlodkaLock" + QString::number(n);
        // Without the picture set only the background is drawn. The picture sits at the cell's
        // left edge, one pixel down.
        if (!nazwa.isEmpty() && FPictures != nullptr)
            p->drawPixmap(o.rect.left(), o.rect.top() + 1, FPictures->Obraz(nazwa));
        (void)indeks;
    }
};

// A borderless black input of the lobby, limited to 15 characters (the longest dotted IPv4
// address). The text takes the pictures' colour, or a dark red when no picture set is loaded.
QLineEdit* NowePole(QWidget* rodzic, const QRect& miejsce) {
    auto* e = new QLineEdit(rodzic);
    e->setGeometry(miejsce);
    e->setMaxLength(15);
    QFont f("Tahoma", 12);
    f.setBold(true);
    e->setFont(f);
    const QColor kolor = FPictures != nullptr ? FPictures->kolorKrewSmoka : QColor(128, 0, 0);
    e->setStyleSheet(QString("QLineEdit { background: black; color: %1; border: none; }").arg(kolor.name()));
    return e;
}

// A caption over a control of the lobby.
void NowyOpis(QWidget* rodzic, const QString& nazwa, const QString& tekst, const QRect& miejsce) {
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(nazwa);
    l->setGeometry(miejsce);
    QFont f("Tahoma", 8);
    f.setBold(true);
    l->setFont(f);
    // Gold is the fallback when no picture set is loaded.
    const QColor kolor = FPictures != nullptr ? FPictures->kolorZlotyTekst : QColor(255, 204, 0);
    l->setStyleSheet(QString("QLabel { color: %1; background: transparent; }").arg(kolor.name()));
}

}  // namespace

// The lobby is built on the window's shared sockets and client side. The protocol events get it
// through zdarzenia_.lobby. Its search starts from hosts.txt in the user folder, the game port and
// the own address saved in the profile. The screen comes last because its constructor installs the
// lobby's callbacks.
void TFOknoGraSieciowa::UtworzLobby() {
    resize(KEkranLobby::kSzerokosc, KEkranLobby::kWysokosc);
    lobby = new KLobby(*gniazda, siec.klient, siecPort, this);
    zdarzenia_.lobby = lobby;
    lobby->wyszukiwanie =
        KWyszukiwanie::Domyslne(QString::fromStdString((sciezki.folderUzytkownika / "hosts.txt").string()), siecPort,
                                ustawieniaProfilu.setWlasneIp);
    ekran = new KEkranLobby(*this, *lobby);
    // After the client-number question found nobody left (and said so), the game is given
    // up: nothing plays on for players who are gone.
    connect(&gniazda->tmKlientWyszedl, &QTimer::timeout, this, [this] {
        // The timer may have been restarted (another question is pending) or a player may still be
        // seated; either case keeps the game. A hand already marked over is not given up again.
        if (FOknoGlowne == nullptr || gniazda->tmKlientWyszedl.isActive() || siec.host.CzySaGracze()) return;
        const KUstawienia& u = FOknoGlowne->ustawienia;
        if (u.menuTrybRozgrywki == TrybRozgrywki::sieciowa && u.trybGracza == TrybGracza::host &&
            FOknoGlowne->rozgrywka.stan != StanRozgrywki::koniec)
            PorzucGreSieciowa();
    });
}

void TFOknoGraSieciowa::Inicjuj() {
    // The window is centred on its owner at the lobby's size, which UtworzLobby set.
    if (parentWidget() != nullptr)
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    show();
    raise();
    ekran->Inicjuj();
}

KEkranLobby::KEkranLobby(TFOknoGraSieciowa& okno, KLobby& lobby) : QWidget(&okno), okno_(okno), lobby_(lobby) {
    setGeometry(0, 0, kSzerokosc, kWysokosc);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, kSzerokosc, kWysokosc);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(SciezkaZasobu("screens", "TFOknoGraSieciowa_Image1.png")));

    // Starting with one row gives the placeholder row that the delegate and ListaGierUpdate expect
    // while no table is listed.
    sgGrySieciowe = new QTableWidget(1, 8, this);
    sgGrySieciowe->setObjectName("sgGrySieciowe");
    sgGrySieciowe->setGeometry(122, 221, 560, 201);
    // each column says what it holds
    sgGrySieciowe->setHorizontalHeaderLabels(
        {"Stół", "Adres IP", "Zasady", "Partie", "Czas", "Gracze", "Rodzaj", "Hasło"});
    sgGrySieciowe->horizontalHeader()->setFixedHeight(18);
    sgGrySieciowe->horizontalHeader()->setSectionsClickable(false);
    sgGrySieciowe->verticalHeader()->hide();
    sgGrySieciowe->verticalHeader()->setDefaultSectionSize(18);
    sgGrySieciowe->setShowGrid(false);
    sgGrySieciowe->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgGrySieciowe->setSelectionMode(QAbstractItemView::SingleSelection);
    sgGrySieciowe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgGrySieciowe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sgGrySieciowe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgGrySieciowe->setFrameShape(QFrame::NoFrame);
    QFont f("Tahoma", 8);
    f.setBold(true);
    sgGrySieciowe->setFont(f);
    sgGrySieciowe->setStyleSheet(
        "QTableWidget { background: black; }"
        "QHeaderView::section { background: #101010; color: " +
        (FPictures != nullptr ? FPictures->kolorZlotyTekst : QColor(255, 204, 0)).name() +
        "; border: none; padding-left: 2px; }"
        "QScrollBar:vertical { background: #101010; width: 12px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #5a4020; min-height: 18px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }");
    // the address column gives up what the scroll bar and the last two headings take (an
    // IPv4 address still fits), so the pictures and the headings stay whole
    const int szerokosci[] = {96, 110, 69, 74, 50, 69, 39, 39};
    // The widths add up to 546 px. With the 12 px scroll bar that leaves 2 px of the 560 px grid
    // unused.
    for (int k = 0; k < 8; ++k) sgGrySieciowe->setColumnWidth(k, szerokosci[k]);
    sgGrySieciowe->setItemDelegate(new KomorkaStoluDelegate(true, sgGrySieciowe));
    // A double click joins exactly as the Join button does. pDolaczClick ignores it on an empty
    // list.
    connect(sgGrySieciowe, &QTableWidget::cellDoubleClicked, this, [this] { pDolaczClick(); });
    // The whole viewport is repainted, because both the row backgrounds and the picture index
    // depend on the current row. The old row must lose its highlight too.
    connect(sgGrySieciowe, &QTableWidget::currentCellChanged, sgGrySieciowe,
            [this] { sgGrySieciowe->viewport()->update(); });

    edIpHosta = NowePole(this, QRect(505, 462, 150, 20));
    edIpHosta->setObjectName("edIpHosta");
    // Every edit re-decides whether Find is enabled.
    connect(edIpHosta, &QLineEdit::textChanged, this, [this] { edIpHostaChange(); });
    edIpGracza = NowePole(this, QRect(141, 462, 150, 20));
    edIpGracza->setObjectName("edIpGracza");
    // The own address is filled in by each search and cannot be typed.
    edIpGracza->setReadOnly(true);
    NowyOpis(this, "lIpGracza", "Twój adres IP:", QRect(141, 444, 150, 16));
    NowyOpis(this, "lIpHosta", "Adres IP hosta w internecie:", QRect(505, 444, 190, 16));

    pStworz = NowyPrzycisk("pStworz", QRect(579, 525, 105, 21));
    pDolacz = NowyPrzycisk("pDolacz", QRect(465, 525, 98, 21));
    pPowrot = NowyPrzycisk("pPowrot", QRect(118, 525, 103, 18));
    pZnajdz = NowyPrzycisk("pZnajdz", QRect(622, 493, 62, 14));
    pPomoc = NowyPrzycisk("pPomoc", QRect(237, 527, 101, 17));
    pOdswiez = NowyPrzycisk("pOdswiez", QRect(337, 464, 115, 18));
    connect(pStworz, &PictureButton::clicked, this, [this] { bHostujClick(); });
    connect(pDolacz, &PictureButton::clicked, this, [this] { pDolaczClick(); });
    connect(pPowrot, &PictureButton::clicked, this, [this] { pPowrotClick(); });
    connect(pZnajdz, &PictureButton::clicked, this, [this] { pZnajdzClick(); });
    connect(pPomoc, &PictureButton::clicked, this, [this] { pPomocClick(); });
    connect(pOdswiez, &PictureButton::clicked, this, [this] { pOdswiezClick(); });

    // The lobby reports through these callbacks. List changes refill the grid, a finished join
    // opens the setup screen, messages go to a box over the lobby and log lines go to the main
    // window's memo.
    lobby_.poZmianieListy = [this] { ListaGierUpdate(); };
    lobby_.poDolaczeniu = [this] { Dolaczono(); };
    lobby_.komunikat = [this](const QString& t) { PokazKomunikat(0, t, this); };
    lobby_.dziennik = [](const QString& linia) {
        if (FOknoGlowne != nullptr) FOknoGlowne->Memo1.Dodaj(linia);
    };
    // Each step may change the progress window's line (an empty line keeps the old one) and always
    // sets its position. It then has the window process its events while the lobby's work is still
    // running.
    lobby_.postep = [](int pozycja, const QString& linia) {
        if (FOknoGlowne == nullptr || FOknoGlowne->siecOknoProgress == nullptr) return;
        TFModalOknoProgress& p = *FOknoGlowne->siecOknoProgress;
        if (!linia.isEmpty()) p.UstawTresc(linia.toStdString());
        p.UstawPozycje(pozycja);
        p.PrzetworzZdarzenia();
    };
    // The join's progress window is titled with the target table's name and address. false only
    // hides it.
    lobby_.postepDolaczania = [this](bool pokaz) {
        if (FOknoGlowne == nullptr || FOknoGlowne->siecOknoProgress == nullptr) return;
        TFModalOknoProgress& p = *FOknoGlowne->siecOknoProgress;
        if (!pokaz) {
            p.hide();
            return;
        }
        p.Inicjuj(0, "Dołączanie do gry " + lobby_.cel.nazwa + " (" + lobby_.cel.adres + ")", 0);
        p.show();
    };
}

// Every button starts on its "Up" picture. Hover swaps the picture to "Down" and back to "Up",
// built from the button's object name. A disabled Join or Find keeps its "Disable" picture because
// CzyPrzyciskCzynny refuses the swap.
PictureButton* KEkranLobby::NowyPrzycisk(const QString& nazwa, const QRect& miejsce) {
    auto* p = new PictureButton(nazwa, miejsce, this);
    p->UstawObraz(nazwa + "Up");
    p->setCursor(Qt::PointingHandCursor);
    connect(p, &PictureButton::entered, this, [this, p] {
        if (CzyPrzyciskCzynny(p)) p->UstawObraz(p->objectName() + "Down");
    });
    connect(p, &PictureButton::left, this, [this, p] {
        if (CzyPrzyciskCzynny(p)) p->UstawObraz(p->objectName() + "Up");
    });
    return p;
}

// Only Join and Find can be inactive; every other button counts as active.
bool KEkranLobby::CzyPrzyciskCzynny(const PictureButton* p) const {
    if (p == pDolacz) return czyDolaczEnable;
    if (p == pZnajdz) return czyZnajdzEnable;
    return true;
}

void KEkranLobby::Inicjuj() {
    // The network stage makes KEkranySieci::PokazKomunikat stay silent while the lobby shows.
    if (FOknoGlowne != nullptr) FOknoGlowne->ustawienia.menuEtap = EtapMenu::sieciowa;
    // These three buttons may have been left on "Down" by a hover before the screen was hidden.
    // Join, Find and Refresh get their pictures from the search that follows.
    for (PictureButton* p : {pStworz, pPowrot, pPomoc}) p->UstawObraz(p->objectName() + "Up");
    sgGrySieciowe->setFocus();
    pOdswiezClick();
}

void KEkranLobby::pOdswiezClick() {
    pOdswiez->UstawObraz("pOdswiezDisable");
    TFModalOknoProgress* progress = FOknoGlowne != nullptr ? FOknoGlowne->siecOknoProgress : nullptr;
    if (progress != nullptr) {
        progress->Inicjuj(0, QStringLiteral("Poszukiwanie graczy"), 0);
        progress->UstawPozycje(0);
        progress->show();
    }
    // The search runs inside this call. The progress window is hidden as soon as it returns.
    lobby_.Szukaj();
    if (progress != nullptr) progress->hide();
    edIpGracza->setText(lobby_.siecSelfIp);
    // The address found becomes the profile's own address.
    ustawieniaProfilu.setWlasneIp = lobby_.siecSelfIp;
    edIpHosta->setText(ustawieniaProfilu.setIpHosta);
    // The memo's list of local addresses is replaced only when the search found some. An empty
    // result keeps the old lines.
    if (FOknoGlowne != nullptr && !lobby_.siecIpyLAN.isEmpty()) {
        FOknoGlowne->Memo1.Wyczysc();
        for (const QString& a : lobby_.siecIpyLAN) FOknoGlowne->Memo1.Dodaj(a);
    }
    ListaGierUpdate();
    edIpHostaChange();
    pOdswiez->UstawObraz("pOdswiezUp");
}

void KEkranLobby::ListaGierUpdate() {
    // The chosen row is kept across the refill and clamped to the new list. For example, row 4
    // chosen with 3 tables left gives row 2, and an empty list gives row 0 of the blank
    // placeholder row.
    const int wybrany = std::max(0, sgGrySieciowe->currentRow());
    const int ile = static_cast<int>(lobby_.stoly.size());
    // At least one row stays, even with no tables. clearContents leaves it blank, which the
    // delegate reads as "nothing listed".
    sgGrySieciowe->setRowCount(std::max(1, ile));
    sgGrySieciowe->clearContents();
    for (int w = 0; w < ile; ++w) {
        const KStolWSieci& stol = lobby_.stoly[std::size_t(w)];
        std::array<QString, 8> komorki = KomorkiStolu(stol);
        // the rule set by its name, as the setup screen shows it
        komorki[2] = QString::fromStdString(NazwaReguly(stol.reguly));
        for (int k = 0; k < 8; ++k) sgGrySieciowe->setItem(w, k, new QTableWidgetItem(komorki[std::size_t(k)]));
    }
    sgGrySieciowe->setCurrentCell(std::min(wybrany, std::max(0, ile - 1)), 0);
    // Join is enabled only when at least one table is listed.
    czyDolaczEnable = ile > 0;
    pDolacz->UstawObraz(czyDolaczEnable ? "pDolaczUp" : "pDolaczDisable");
    pDolacz->setCursor(czyDolaczEnable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void KEkranLobby::edIpHostaChange() {
    // Find is enabled by any text, including spaces alone. pZnajdzClick trims the text before it
    // is used.
    czyZnajdzEnable = !edIpHosta->text().isEmpty();
    pZnajdz->UstawObraz(czyZnajdzEnable ? "pZnajdzUp" : "pZnajdzDisable");
}

void KEkranLobby::pZnajdzClick() {
    const QString tekst = edIpHosta->text().trimmed();
    // DodajHosta returns an error text, or an empty one when the host was added.
    const QString blad = lobby_.DodajHosta(tekst);
    if (!blad.isEmpty()) {
        PokazKomunikat(0, blad, this);
        return;
    }
    ustawieniaProfilu.setIpHosta = tekst;
    // The typed host is stored both in the profile settings and as setting 1 of the chosen profile
    // in the profiles file.
    XMLZmienUstawienieGracza(QString::fromStdString(sciezki.plikProfili.string()), ustawieniaProfilu.setWybranyProfil,
                             1, tekst);
    // Find stays disabled until the field's text changes again.
    czyZnajdzEnable = false;
    pZnajdz->UstawObraz("pZnajdzDisable");
}

void KEkranLobby::pDolaczClick() {
    if (lobby_.stoly.empty()) return;
    // No current row (-1) falls back to the first table.
    lobby_.DolaczDoGry(std::max(0, sgGrySieciowe->currentRow()));
}

// The target table's name, hash, rule set, hands, move time and kind are copied into the setup
// screen and the settings. Then the mode turns to network client. The client starts not ready and
// as an observer until START. All of this precedes ust.Inicjuj, which builds the setup screen from
// these values.
void KEkranLobby::Dolaczono() {
    TFOknoGlowne& okno = *FOknoGlowne;
    const KStolWSieci& s = lobby_.cel;
    TFOknoUstawieniaGry& ust = *FOknoUstawieniaGry;
    ust.nazwaHosta = s.nazwa;
    ust.serwisHashStolu = s.hashStolu;
    okno.ustawienia.setTypMahjonga = s.reguly;
    okno.ustawienia.setIlePartii = s.ilePartii;
    okno.ustawienia.setCzasRuchu = s.czasRuchu;
    ustawieniaProfilu.setRodzajRozgrywki = s.rodzaj;
    okno.ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    okno.ustawienia.trybGracza = TrybGracza::klient;
    okno.menuTypOknaUstawien = "startowe";
    ust.czyTrybHosta = false;
    ust.trybGracza = "klient";
    ust.czyKlientGotowyDoGry = false;
    okno_.siec.klient.czyObserwator = true;
    ust.Inicjuj();
    okno_.hide();
    ust.show();
}

void KEkranLobby::bHostujClick() {
    // The lobby is stopped before the setup screen opens as host, with the host not yet ready.
    lobby_.Zatrzymaj();
    TFOknoGlowne& okno = *FOknoGlowne;
    okno.ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
    okno.ustawienia.trybGracza = TrybGracza::host;
    okno.menuTypOknaUstawien = "startowe";
    TFOknoUstawieniaGry& ust = *FOknoUstawieniaGry;
    ust.trybGracza = "host";
    ust.czyTrybHosta = true;
    ust.czyHostGotowyDoGry = false;
    ust.Inicjuj();
    okno_.hide();
    ust.show();
}

void KEkranLobby::pPowrotClick() {
    lobby_.Zatrzymaj();
    // The flag is set only while the client socket is aborted, so any close reported during the
    // abort counts as intended. It is cleared right after.
    okno_.Zdarzenia().czyZamykanieCelowe = true;
    okno_.siecKlient->abort();
    okno_.Zdarzenia().czyZamykanieCelowe = false;
    okno_.hide();
    if (FOknoGlowne != nullptr) FOknoGlowne->ustawienia.menuEtap = EtapMenu::startowe;
    if (FOknoStartowe != nullptr) FOknoStartowe->show();
}

void KEkranLobby::pPomocClick() {
    if (FOknoHelp != nullptr) FOknoHelp->Pokaz();
}

bool KEkranLobby::ObsluzKlawisz(int klawisz) {
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
        bHostujClick();
        return true;
    }
    if (klawisz == Qt::Key_Escape) {
        pPowrotClick();
        return true;
    }
    return false;
}

void KEkranLobby::keyPressEvent(QKeyEvent* zdarzenie) {
    // Keys other than Enter, Return and Esc go on to QWidget's default handling.
    if (!ObsluzKlawisz(zdarzenie->key())) QWidget::keyPressEvent(zdarzenie);
}
