#include "siec/DolaczanieInternet.h"

#include <QApplication>
#include <QPointer>
#include <optional>

#include "Bazy.h"
#include "MD5.h"
#include "ModalOknoKomunikat.h"
#include "ModalOknoProgress.h"
#include "OknoUstawieniaGry.h"
#include "Sciezki.h"
#include "UstawieniaProfilu.h"

namespace {

QString Skrot(const QString& tekst) { return QString::fromStdString(SkrotMD5(tekst.toStdString())); }

// What the steps on the data module's thread hand back to the window's.
struct KPrzebieg {
    WynikDolaczenia wynik = WynikDolaczenia::BladSerwisu;
    QString komunikat;
    std::optional<KKontoSerwisu> konto;  // the account as the login read it
};

// The steps after the progress window is up, on the data module's thread; krok shows a step.
KPrzebieg Kroki(TFBazy& bazy, const KDolaczanieInternet& d, const std::function<void(int, QString)>& krok) {
    KPrzebieg p;
    auto odmowa = [&p](WynikDolaczenia wynik, const QString& tekst) {
        p.wynik = wynik;
        p.komunikat = tekst;
        return p;
    };
    auto bladSerwisu = [&] { return odmowa(WynikDolaczenia::BladSerwisu, bazy.KomunikatBledu()); };
    if (!bazy.Polacz()) return bladSerwisu();
    const std::optional<KKontoForum> konto = bazy.PobierzKontoForum(d.login);
    if (!konto) return bladSerwisu();
    p.konto = KKontoSerwisu{d.login, konto->uid, konto->haslo};
    if (konto->haslo != QString::fromStdString(SkrotMD5ZSola(d.hasloGracza.toStdString(), konto->sol.toStdString())))
        return odmowa(WynikDolaczenia::ZlyLogin, tekstZlyLoginSerwisu);

    krok(30, tekstKrokUsuwanie);
    if (!bazy.UsunOtwarteGry(d.login)) return bladSerwisu();

    krok(40, tekstKrokHasloStolu);
    const std::optional<QString> hasloStolu = bazy.PobierzHasloStolu(d.hashStolu);
    if (!hasloStolu) return bladSerwisu();
    // A hash with no open table reads as an empty digest, which no typed password has.
    if (*hasloStolu != Skrot(d.hasloStolu)) return odmowa(WynikDolaczenia::ZleHasloStolu, tekstZleHasloStolu);

    krok(90, tekstKrokDolaczanie);
    p.wynik = WynikDolaczenia::Gotowy;
    return p;
}

// Runs f on the window's thread while the progress window lives.
void WOknie(const QPointer<TFModalOknoProgress>& okno, std::function<void()> f) {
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
    auto koniec = [&zakonczone](WynikDolaczenia wynik) {
        if (zakonczone) zakonczone(wynik);
    };
    if (dolaczanieTrwa) return koniec(WynikDolaczenia::Trwa);
    if (d.hasloProfilu && !d.hasloProfilu()) {
        PokazKomunikat(0, tekstNieprawidloweHasloProfilu, d.oknoGlowne);
        return koniec(WynikDolaczenia::ZleHasloProfilu);
    }
    dolaczanieTrwa = true;
    QPointer<TFModalOknoProgress> okno = new TFModalOknoProgress(d.ekranUstawien);
    okno->Inicjuj(0, tekstDolaczanieWInternecie, 1);
    okno->lTresc->setText(tekstKrokLogowanie);
    okno->UstawPozycje(0);
    okno->show();
    if (d.krokPokazany) d.krokPokazany(tekstKrokLogowanie);
    auto krok = [okno, pokazany = d.krokPokazany](int pozycja, QString tresc) {
        WOknie(okno, [okno, pozycja, tresc, pokazany] {
            okno->lTresc->setText(tresc);
            okno->UstawPozycje(pozycja);
            if (pokazany) pokazany(tresc);
        });
    };
    bazy.WTle([&bazy, d, okno, krok, zakonczone = std::move(zakonczone)] {
        const KPrzebieg p = Kroki(bazy, d, krok);
        // The connection is not kept for a next join: a game in its menus holds none.
        bazy.Rozlacz();
        QMetaObject::invokeMethod(
            qApp,
            [d, okno, p, zakonczone] {
                dolaczanieTrwa = false;
                // The progress window's owner is gone, and with it whatever the join reports to.
                if (!okno) return;
                if (p.konto && d.kontoOdczytane) d.kontoOdczytane(*p.konto);
                if (!p.komunikat.isEmpty()) PokazKomunikat(0, p.komunikat, d.oknoGlowne);
                if (p.wynik == WynikDolaczenia::Gotowy && d.zglosGotowosc) d.zglosGotowosc(*p.konto);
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
    d.kontoOdczytane = [&ekran](const KKontoSerwisu& konto) {
        ekran.serwisUserUid = konto.uid;
        ekran.serwisUserPassword = konto.haslo;
    };
    d.zglosGotowosc = [zglosGotowoscKlienta](const KKontoSerwisu&) {
        if (zglosGotowoscKlienta) zglosGotowoscKlienta();
    };
    DolaczDoGryInternetowej(bazy, d, std::move(zakonczone));
}

bool BramkaHaslaProfilu(KUstawieniaProfilu& ustawienia, const QString& plikProfili, QWidget* wlasciciel) {
    if (!CzyPytacOHasloPrzyUpublicznianiu(ustawienia)) return true;
    return SprawdzHasloProfilu(ustawienia, plikProfili, ustawienia.setWybranyProfil, wlasciciel);
}

QString KluczChatu(const KKontoSerwisu& konto) { return Skrot(konto.haslo); }
