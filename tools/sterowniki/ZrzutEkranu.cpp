#include "tools/sterowniki/ZrzutEkranu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "app/Globalne.h"
#include "app/GraPokazowa.h"
#include "common/IniFile.h"
#include "app/Info.h"
#include "app/OknoHelp.h"
#include "app/MenuStartowe.h"
#include "app/ModalOknoDodajGracza.h"
#include "app/OknaPokazowe.h"
#include "app/OknoGlowne.h"
#include "app/OknoNowyGracz.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "app/PlikProfili.h"
#include "common/Sciezki.h"
#include "tools/sterowniki/ZrzutZapisanychGier.h"

namespace {

void Zakoncz(int kod, const QString& komunikat);

// A profile made and chosen, as a player would have it after the profiles screen.
void WybierzNowyProfil() {
    const QString nazwa = QStringLiteral("Ala");
    DodajProfil(QString::fromStdString(sciezki.plikProfili.string()),
                UstawieniaNowegoProfilu(nazwa, QString(), QString(), QString()));
    IniFile ustawienia(sciezki.plikUstawien);
    ustawienia.WriteString("menus", "wybranyProfil", nazwa.toStdString());
    ustawienia.UpdateFile();
}

// Time for the last screen to be drawn before the picture is taken.
constexpr int opoznienieZrzutuMs = 1500;

// How each state is reached from the start menu.
const std::map<QString, std::function<void()>>& Stany() {
    // clang-format off
    static const std::map<QString, std::function<void()>> stany = {
        {"start", [] {}},
        // A single game played on until the player may claim a discard: the claim buttons lit.
        {"claim", [] {
             FOknoStartowe->hide();
             RozpocznijGrePojedyncza(*FOknoGlowne, 3);
             if (!GrajDoZgloszenia(*FOknoGlowne))
                 Zakoncz(3, "screenshot: no claim was offered");
         }},
        // The table's Menu key pressed in a single game: the in-game menu on its way back.
        {"ingame", [] {
             WybierzNowyProfil();
             FOknoStartowe->hide();
             RozpocznijGrePojedyncza(*FOknoGlowne, 3);
             FOknoGlowne->WejscieStolu().FormKeyDown(KlawiszStolu::esc);
         }},
        {"menu",
         [] {
             WybierzNowyProfil();
             FOknoStartowe->FormShow();
         }},
        {"setup",
         [] {
             WybierzNowyProfil();
             FOknoStartowe->FormShow();
             FOknoStartowe->Uruchom(pmPojedyncza);
         }},
        // The way a player starts a game: the menu's single game, then START.
        {"pojedyncza",
         [] {
             WybierzNowyProfil();
             FOknoStartowe->FormShow();
             FOknoStartowe->Uruchom(pmPojedyncza);
             FOknoUstawieniaGry->bStartClick();
             if (FOknoGlowne->ustawienia.menuEtap != EtapMenu::rozgrywka)
                 Zakoncz(3, "screenshot: START did not open the table");
         }},
        // The profiles screen with the new-profile dialog over it, a name and a password typed.
        {"profile",
         [] {
             WybierzNowyProfil();
             FOknoStartowe->FormShow();
             FOknoStartowe->Uruchom(pmGracze);
             auto* dialog = new TFModalOknoDodajGracza(FOknoNowyGracz);
             dialog->setAttribute(Qt::WA_DeleteOnClose);
             dialog->Inicjuj(1, QString(), 0, QString::fromStdString(sciezki.plikProfili.string()));
             dialog->show();
             dialog->edNazwa->setText(QStringLiteral("Ola"));
             dialog->edHasloProfilu->setText(QStringLiteral("tajne"));
         }},
        {"info", [] { FInfo->Pokaz(); }},
        {"help", [] { FOknoHelp->Pokaz(); }},
        {"results", PokazWynikPokazowy},
        {"melds", PokazWyborPokazowy},
        {"load", PokazPrzykladoweZapisaneGry},
        // The network lobby after its search, which asks loopback only: the hosts that
        // QUORVANE_SIEC_ADRESY names, or nobody.
        {"lobby",
         [] {
             qputenv("QUORVANE_TYLKO_LOOPBACK", "1");
             if (qEnvironmentVariableIsEmpty("QUORVANE_WLASNE_IP"))
                 qputenv("QUORVANE_WLASNE_IP", "127.0.0.1");
             WybierzNowyProfil();
             FOknoStartowe->FormShow();
             FOknoStartowe->Uruchom(pmSieciowa);
         }},
    };
    // clang-format on
    return stany;
}

void Zakoncz(int kod, const QString& komunikat) {
    if (!komunikat.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(komunikat));
    QCoreApplication::exit(kod);
}

void ZrobZrzut(const QString& plik) {
    QScreen* ekran = QGuiApplication::primaryScreen();
    const QImage obraz = ekran != nullptr ? ekran->grabWindow(0).toImage() : QImage();
    if (obraz.isNull() || !obraz.save(plik, "PNG")) return Zakoncz(2, "screenshot: cannot save " + plik);
    Zakoncz(0, {});
}

}  // namespace

QStringList StanyZrzutu() {
    QStringList nazwy;
    for (const auto& [nazwa, przygotuj] : Stany()) nazwy << nazwa;
    return nazwy;
}

bool PrzygotujStanZrzutu(const QString& stan) {
    const auto znany = Stany().find(stan);
    if (znany == Stany().end()) return false;
    znany->second();
    return true;
}

void ZaplanujZrzutEkranu(const QString& wartosc) {
    const qsizetype dwukropek = wartosc.indexOf(':');
    const QString stan = wartosc.left(dwukropek);
    const QString plik = dwukropek < 0 ? QString() : wartosc.mid(dwukropek + 1);
    const auto znany = Stany().find(stan);
    if (plik.isEmpty() || znany == Stany().end()) {
        QTimer::singleShot(0, [wartosc] {
            Zakoncz(2, "screenshot: expected STATE:FILE.png with STATE one of " + StanyZrzutu().join(", ") + ", got " +
                           wartosc);
        });
        return;
    }
    // The wait starts once the state is reached: preparing one may take a while.
    QTimer::singleShot(0, [przygotuj = znany->second, plik] {
        przygotuj();
        QTimer::singleShot(opoznienieZrzutuMs, [plik] { ZrobZrzut(plik); });
    });
}
