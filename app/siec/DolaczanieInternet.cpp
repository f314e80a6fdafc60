/*
 * Joins an internet game from the settings screen while the database work runs off the window's
 * thread. The first overload refuses a second join and a failed profile password, then shows a
 * progress window and runs SprawdzDolaczenie through bazy.WTle. Step texts and the final outcome
 * come back to the window's thread as queued calls on qApp. The second overload fills
 * KDolaczanieInternet from the profile settings and the screen. dolaczanieTrwa is set before the
 * background work starts and is cleared only in the final queued call.
 */
#include "app/siec/DolaczanieInternet.h"

#include <QApplication>
#include <QPointer>
#include <optional>

#include "net/Bazy.h"
#include "app/ModalOknoKomunikat.h"
#include "app/ModalOknoProgress.h"
#include "app/OknoUstawieniaGry.h"
#include "common/Sciezki.h"
#include "app/UstawieniaProfilu.h"

namespace {

// Runs f on the window's thread while the progress window lives.
void WOknie(const QPointer<TFModalOknoProgress>& okno, std::function<void()> f) {
    // Queued on qApp, so f runs in the application's event loop whatever thread asks; the QPointer
    // turns null when the window is deleted, and f is then dropped.
    QMetaObject::invokeMethod(
        qApp,
        [okno, f = std::move(f)] {
            if (okno) f();
        },
        Qt::QueuedConnection);
}

// One join at a time: a second START while the first waits for the server does nothing.
bool dolaczanieTrwa = false;

}  // namespace

void DolaczDoGryInternetowej(TFBazy& bazy, const KDolaczanieInternet& d,
                             std::function<void(WynikDolaczenia)> zakonczone) {
    // Holds zakonczone by reference, so it is used only on the early returns, before zakonczone is
    // moved away.
    auto koniec = [&zakonczone](WynikDolaczenia wynik) {
        if (zakonczone) zakonczone(wynik);
    };
    // A second call reports Trwa without disturbing the join in progress.
    if (dolaczanieTrwa) return koniec(WynikDolaczenia::Trwa);
    // The password is asked only when a check is supplied; failing it leaves the flag unset.
    if (d.hasloProfilu && !d.hasloProfilu()) {
        PokazKomunikat(0, tekstNieprawidloweHasloProfilu, d.oknoGlowne);
        return koniec(WynikDolaczenia::ZleHasloProfilu);
    }
    dolaczanieTrwa = true;
    // The window is a child of the settings screen, so it also goes when the screen does, and
    // every later step then sees a null pointer.
    QPointer<TFModalOknoProgress> okno = new TFModalOknoProgress(d.ekranUstawien);
    okno->Inicjuj(0, tekstDolaczanieWInternecie, 1);
    okno->lTresc->setText(tekstKrokLogowanie);
    okno->UstawPozycje(0);
    okno->show();
    if (d.krokPokazany) d.krokPokazany(tekstKrokLogowanie);
    // Called from the worker: each step reaches the window only through WOknie.
    auto krok = [okno, pokazany = d.krokPokazany](int pozycja, QString tresc) {
        WOknie(okno, [okno, pozycja, tresc, pokazany] {
            okno->lTresc->setText(tresc);
            okno->UstawPozycje(pozycja);
            if (pokazany) pokazany(tresc);
        });
    };
    bazy.WTle([&bazy, d, okno, krok, zakonczone = std::move(zakonczone)] {
        const KPrzebiegDolaczenia p = SprawdzDolaczenie(bazy, d, krok);
        // The connection is not kept for a next join: a game in its menus holds none.
        bazy.Rozlacz();
        QMetaObject::invokeMethod(
            qApp,
            [d, okno, p, zakonczone] {
                // Cleared before the window check, so a join whose window is gone does not block
                // the next one.
                dolaczanieTrwa = false;
                // The progress window's owner is gone, and with it whatever the join reports to.
                if (!okno) return;
                if (p.konto && d.kontoOdczytane) d.kontoOdczytane(*p.konto);
                if (!p.komunikat.isEmpty()) PokazKomunikat(0, p.komunikat, d.oknoGlowne);
                // The account is handed on only for the Gotowy outcome.
                if (p.wynik == WynikDolaczenia::Gotowy && d.zglosGotowosc) d.zglosGotowosc(*p.konto);
                // The window goes before zakonczone runs, so the callback finds the progress gone.
                delete okno.data();
                if (zakonczone) zakonczone(p.wynik);
            },
            Qt::QueuedConnection);
    });
}

void DolaczDoGryInternetowej(TFBazy& bazy, TFOknoUstawieniaGry& ekran, QWidget* oknoGlowne,
                             std::function<void()> zglosGotowoscKlienta,
                             std::function<void(WynikDolaczenia)> zakonczone) {
    KDolaczanieInternet d;
    d.login = ustawieniaProfilu.setLoginGracza;
    d.hasloGracza = ustawieniaProfilu.setHasloGracza;
    d.hashStolu = ekran.serwisHashStolu;
    d.hasloStolu = ekran.edHasloStolu->text();
    d.oknoGlowne = oknoGlowne;
    d.ekranUstawien = &ekran;
    d.hasloProfilu = [oknoGlowne] {
        return BramkaHaslaProfilu(ustawieniaProfilu, QString::fromStdString(sciezki.plikProfili.string()), oknoGlowne);
    };
    // Holds the screen by reference; it runs only while the progress window, the screen's child,
    // still exists.
    d.kontoOdczytane = [&ekran](const KKontoSerwisu& konto) {
        ekran.serwisUserUid = konto.uid;
        ekran.serwisUserPassword = konto.haslo;
    };
    d.zglosGotowosc = [zglosGotowoscKlienta](const KKontoSerwisu&) {
        if (zglosGotowoscKlienta) zglosGotowoscKlienta();
    };
    DolaczDoGryInternetowej(bazy, d, std::move(zakonczone));
}

// No question when the profile asks for no password on going public; otherwise the chosen
// profile's password decides.
bool BramkaHaslaProfilu(KUstawieniaProfilu& ustawienia, const QString& plikProfili, QWidget* wlasciciel) {
    if (!CzyPytacOHasloPrzyUpublicznianiu(ustawienia)) return true;
    return SprawdzHasloProfilu(ustawienia, plikProfili, ustawienia.setWybranyProfil, wlasciciel);
}
