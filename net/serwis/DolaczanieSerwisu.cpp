/*
 * Runs the service's side of the join without windows. It connects, reads the forum account,
 * compares the salted digest, removes the player's earlier open games and checks the table
 * password, reporting the later steps through krok. Each refusal fills the result and message of
 * the returned record. A service failure takes the data module's own message, and konto is already
 * set for any failure after the account was read.
 */
#include "net/serwis/DolaczanieSerwisu.h"

#include "net/Bazy.h"
#include "common/MD5.h"

namespace {

QString Skrot(const QString& tekst) { return QString::fromStdString(SkrotMD5(tekst.toStdString())); }

}  // namespace

KPrzebiegDolaczenia SprawdzDolaczenie(TFBazy& bazy, const KDaneDolaczenia& d,
                                      const std::function<void(int, QString)>& krok) {
    KPrzebiegDolaczenia p;
    auto odmowa = [&p](WynikDolaczenia wynik, const QString& tekst) {
        p.wynik = wynik;
        p.komunikat = tekst;
        return p;
    };
    // Service failures carry bazy.KomunikatBledu(), read at the moment of the failure.
    auto bladSerwisu = [&] { return odmowa(WynikDolaczenia::BladSerwisu, bazy.KomunikatBledu()); };
    if (!bazy.Polacz()) return bladSerwisu();
    const std::optional<KKontoForum> konto = bazy.PobierzKontoForum(d.login);
    if (!konto) return bladSerwisu();
    // Set before the password comparison, so a ZlyLogin result still carries the account that was
    // read.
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
    // Gotowy is set only here; the record's default is BladSerwisu.
    p.wynik = WynikDolaczenia::Gotowy;
    return p;
}

QString KluczChatu(const KKontoSerwisu& konto) { return Skrot(konto.haslo); }
