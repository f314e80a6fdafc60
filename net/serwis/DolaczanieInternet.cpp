/*
 * Joins an internet game with its windows. An optional profile-password gate comes first. Then a
 * progress window stays open while these steps run in order: the service connection, the forum
 * login checked against a salted digest, removal of the player's earlier open games and the
 * table-password check. A refusal shows a message box over the main window and returns its result.
 * The second overload fills the join data from the profile settings and the setup screen and
 * writes the account it reads back into that screen.
 */
#include "serwis/DolaczanieInternet.h"

#include <memory>

#include "Bazy.h"
#include "MD5.h"
#include "ModalOknoKomunikat.h"
#include "ModalOknoProgress.h"
#include "OknoUstawieniaGry.h"
#include "Sciezki.h"
#include "UstawieniaProfilu.h"

namespace {

// MD5 digest of the text as a QString; it is compared with the stored table password and gives the
// chat key.
QString Skrot(const QString& tekst) { return QString::fromStdString(SkrotMD5(tekst.toStdString())); }

// Processing pending events after the update lets the new line and position show before the next
// database call starts.
void Krok(TFModalOknoProgress& okno, int pozycja, const QString& tresc) {
    okno.lTresc->setText(tresc);
    okno.UstawPozycje(pozycja);
    okno.PrzetworzZdarzenia();
}

// The steps after the progress window is up; it closes whatever they end with.
WynikDolaczenia Kroki(TFBazy& bazy, const KDolaczanieInternet& d, TFModalOknoProgress& okno) {
    // Shows the refusal in a message box and passes the result through, so each failing step
    // returns in one line.
    auto odmowa = [&d](WynikDolaczenia wynik, const QString& tekst) {
        PokazKomunikat(0, tekst, d.oknoGlowne);
        return wynik;
    };
    if (!bazy.Polacz()) return odmowa(WynikDolaczenia::BrakPolaczenia, tekstBladSieciSerwisu);
    const std::optional<KKontoForum> konto = bazy.PobierzKontoForum(d.login);
    if (!konto) return odmowa(WynikDolaczenia::BladBazy, tekstBladModuluMysql);
    const KKontoSerwisu odczytane{d.login, konto->uid, konto->haslo};
    // Called before the password comparison, so the setup screen receives the uid and stored
    // digest even when the login is then refused.
    if (d.kontoOdczytane) d.kontoOdczytane(odczytane);
    // The stored digest is compared with the digest of hasloGracza salted with the account's own
    // salt; a mismatch is reported as a wrong login or password.
    if (konto->haslo != QString::fromStdString(SkrotMD5ZSola(d.hasloGracza.toStdString(), konto->sol.toStdString())))
        return odmowa(WynikDolaczenia::ZlyLogin, tekstZlyLoginSerwisu);

    Krok(okno, 30, tekstKrokUsuwanie);
    // Earlier open games of this login are removed before the table is checked; a failure here is
    // a database error, not a refusal.
    if (!bazy.UsunOtwarteGry(d.login)) return odmowa(WynikDolaczenia::BladBazy, tekstBladModuluMysql);

    Krok(okno, 40, tekstKrokHasloStolu);
    const std::optional<QString> hasloStolu = bazy.PobierzHasloStolu(d.hashStolu);
    if (!hasloStolu) return odmowa(WynikDolaczenia::BladBazy, tekstBladModuluMysql);
    // A hash with no table reads as an empty digest, which no typed password has.
    if (*hasloStolu != Skrot(d.hasloStolu)) return odmowa(WynikDolaczenia::ZleHasloStolu, tekstZleHasloStolu);

    Krok(okno, 90, tekstKrokDolaczanie);
    // Readiness is reported only on this path, after every check passed.
    if (d.zglosGotowosc) d.zglosGotowosc(odczytane);
    return WynikDolaczenia::Gotowy;
}

}  // namespace

WynikDolaczenia DolaczDoGryInternetowej(TFBazy& bazy, const KDolaczanieInternet& d) {
    // An empty hasloProfilu means no gate; otherwise a false answer ends the join before any
    // window or connection.
    if (d.hasloProfilu && !d.hasloProfilu()) {
        PokazKomunikat(0, tekstNieprawidloweHasloProfilu, d.oknoGlowne);
        return WynikDolaczenia::ZleHasloProfilu;
    }
    // The progress window is parented to the setup screen; the unique_ptr frees it when this
    // function returns.
    auto okno = std::make_unique<TFModalOknoProgress>(d.ekranUstawien);
    okno->Inicjuj(0, tekstDolaczanieWInternecie, 1);
    okno->show();
    Krok(*okno, 0, tekstKrokLogowanie);
    const WynikDolaczenia wynik = Kroki(bazy, d, *okno);
    // Closed after Kroki, whatever result it ended with.
    okno->close();
    return wynik;
}

// Fills the join data from the global profile settings and the setup screen, then runs the join
// above.
WynikDolaczenia DolaczDoGryInternetowej(TFBazy& bazy, TFOknoUstawieniaGry& ekran, QWidget* oknoGlowne,
                                        std::function<void()> zglosGotowoscKlienta) {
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
    // ekran is captured by reference; the callback runs only inside the call below.
    d.kontoOdczytane = [&ekran](const KKontoSerwisu& konto) {
        ekran.serwisUserUid = konto.uid;
        ekran.serwisUserPassword = konto.haslo;
    };
    // An empty zglosGotowoscKlienta makes readiness a no-op.
    d.zglosGotowosc = [&zglosGotowoscKlienta](const KKontoSerwisu&) {
        if (zglosGotowoscKlienta) zglosGotowoscKlienta();
    };
    return DolaczDoGryInternetowej(bazy, d);
}

// Without the publishing password option the gate lets the join through without asking; otherwise
// the check of the selected profile's password decides.
bool BramkaHaslaProfilu(KUstawieniaProfilu& ustawienia, const QString& plikProfili, QWidget* wlasciciel) {
    if (!CzyPytacOHasloPrzyUpublicznianiu(ustawienia)) return true;
    return SprawdzHasloProfilu(ustawienia, plikProfili, ustawienia.setWybranyProfil, wlasciciel);
}

QString KluczChatu(const KKontoSerwisu& konto) { return Skrot(konto.haslo); }
