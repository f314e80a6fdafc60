/*
 * Runs the online service's SQL queries: a forum account lookup, a table's password, removing a
 * player's open tables and recording a table's start. Every query goes through Wykonaj, which
 * connects on demand through Polacz, tries once more after a dropped connection, and stores the
 * outcome in blad_. The connection stays open between calls and is closed after any failure.
 * Background jobs go to a pool of one thread, so they run one at a time, and the destructor waits
 * for them.
 */
#include "net/Bazy.h"

#include "engine/Gracz.h"
#include "net/serwis/LogSerwisu.h"
#include "net/serwis/NazwaGraczaSerwisu.h"

namespace {

// An open table has no end time; older services wrote the zero date for it.
constexpr const char* kStolOtwarty = "(koniec IS NULL OR koniec = '0000-00-00 00:00:00')";

// The values are bound to the ? marks in order. For kPolecenieStartu that is the four player
// names, then the table's hash, the order ZapiszStart builds.
const std::string kPolecenieKonta = "SELECT uid, password, salt FROM mybb_users WHERE username = ?";
const std::string kPolecenieUsuniecia = std::string("DELETE FROM mj_rooms WHERE username = ? AND ") + kStolOtwarty;
const std::string kPolecenieHaslaStolu =
    std::string("SELECT haslo FROM mj_rooms WHERE hash_stolu = ? AND ") + kStolOtwarty;
const std::string kPolecenieStartu =
    "UPDATE mj_rooms SET ostatni_update = NOW(), start = NOW(), player_1 = ?, player_2 = ?, player_3 = ?, "
    "player_4 = ? WHERE hash_stolu = ?";

// A SQL NULL, an empty optional, becomes a null QString.
QString Tekst(const std::optional<std::string>& wartosc) {
    return wartosc ? QString::fromStdString(*wartosc) : QString();
}

}  // namespace

TFBazy::TFBazy(QString plikUstawien, QObject* wlasciciel)
    : QObject(wlasciciel), plikUstawien_(std::move(plikUstawien)) {
    setObjectName("FBazy");
    watek_.setMaxThreadCount(1);
}

// Waits because queued jobs capture this.
TFBazy::~TFBazy() { Czekaj(); }

void TFBazy::WTle(std::function<void()> praca) { watek_.start(std::move(praca)); }

void TFBazy::Czekaj() { watek_.waitForDone(); }

// Rereads the settings file on every call while closed. A rejected file keeps its reason in
// powodUstawien_, an unconfigured service sets BrakUstawien, and otherwise the open's own result
// is kept.
bool TFBazy::Polacz() {
    if (conRanking_.otwarte()) return true;
    powodUstawien_.clear();
    const QString plik = plikUstawien_.isEmpty() ? DomyslnyPlikUstawienSerwisu() : plikUstawien_;
    const KWczytaneUstawieniaSerwisu wczytane = WczytajUstawieniaSerwisu(plik);
    if (!wczytane.blad.isEmpty()) {
        qCWarning(logSerwis).noquote() << plik << "is not used:" << wczytane.blad;
        blad_ = BladSerwisu::UstawieniaOdrzucone;
        powodUstawien_ = wczytane.blad;
        return false;
    }
    if (!wczytane.ustawienia.CzySkonfigurowany()) {
        qCWarning(logSerwis).noquote() << "the online service is not set up in" << plik;
        blad_ = BladSerwisu::BrakUstawien;
        return false;
    }
    // Only a warning, and the connection is still attempted.
    if (!wczytane.ustawienia.tls && wczytane.ustawienia.gniazdo.isEmpty())
        qCWarning(logSerwis) << "TLS is switched off for a server reached over TCP";
    blad_ = conRanking_.Otworz(wczytane.ustawienia);
    return blad_ == BladSerwisu::Brak;
}

void TFBazy::Rozlacz() { conRanking_.Zamknij(); }

std::optional<std::vector<KWierszSerwisu>> TFBazy::Wykonaj(const char* tekst,
                                                           const std::vector<std::string>& wartosci) {
    // Taken before Polacz, so only a connection that had been waiting open is retried. One just
    // opened and then broken is not.
    const bool bylOtwarty = conRanking_.otwarte();
    if (!Polacz()) return std::nullopt;
    KWynikPolecenia wynik = conRanking_.Wykonaj(tekst, wartosci);
    // A connection that had waited open may have been dropped by the server meanwhile.
    if (wynik.zerwane && bylOtwarty) {
        qCInfo(logSerwis) << "the connection was broken; connecting again";
        conRanking_.Zamknij();
        if (!Polacz()) return std::nullopt;
        wynik = conRanking_.Wykonaj(tekst, wartosci);
    }
    blad_ = wynik.blad;
    // On any error the connection is closed so the next call connects afresh.
    if (blad_ == BladSerwisu::Brak) return std::move(wynik.wiersze);
    conRanking_.Zamknij();
    return std::nullopt;
}

// nullopt only when the query fails. No such user, or a row without exactly three columns, gives a
// KKontoForum with empty fields.
std::optional<KKontoForum> TFBazy::PobierzKontoForum(const QString& login) {
    const auto wiersze = Wykonaj(kPolecenieKonta.c_str(), {login.toStdString()});
    if (!wiersze) return std::nullopt;
    KKontoForum konto;
    if (!wiersze->empty() && wiersze->front().size() == 3) {
        const KWierszSerwisu& w = wiersze->front();
        konto.uid = Tekst(w[0]);
        konto.haslo = Tekst(w[1]);
        konto.sol = Tekst(w[2]);
    }
    return konto;
}

bool TFBazy::UsunOtwarteGry(const QString& login) {
    return Wykonaj(kPolecenieUsuniecia.c_str(), {login.toStdString()}).has_value();
}

// nullopt only on a failed query. No open table with that hash, or a NULL password, gives a null
// QString.
std::optional<QString> TFBazy::PobierzHasloStolu(const QString& hashStolu) {
    const auto wiersze = Wykonaj(kPolecenieHaslaStolu.c_str(), {hashStolu.toStdString()});
    if (!wiersze) return std::nullopt;
    return wiersze->empty() || wiersze->front().empty() ? QString() : Tekst(wiersze->front()[0]);
}

namespace {

// Names in seat order 0..3, matching player_1..player_4 in the start query.
QStringList NazwySerwisu(const std::array<KGracz, 4>& gracze) {
    QStringList nazwy;
    for (int i = 0; i < 4; ++i) {
        const KGracz& g = gracze[std::size_t(i)];
        nazwy << NazwaGraczaSerwisu(QString::fromStdString(g.nazwa), g.typ, i, g.poziom);
    }
    return nazwy;
}

}  // namespace

bool TFBazy::ZapiszStart(const QString& hashStolu, const QStringList& nazwy) {
    // An empty hash writes nothing and reports failure.
    if (hashStolu.isEmpty()) return false;
    std::vector<std::string> wartosci;
    for (const QString& nazwa : nazwy) wartosci.push_back(nazwa.toStdString());
    wartosci.push_back(hashStolu.toStdString());
    return Wykonaj(kPolecenieStartu.c_str(), wartosci).has_value();
}

bool TFBazy::WyslijDaneSerwisStart(const QString& hashStolu, const std::array<KGracz, 4>& gracze) {
    return ZapiszStart(hashStolu, NazwySerwisu(gracze));
}

// Returns at once with no result. The names are taken now on the caller's thread, so later changes
// to gracze do not reach the report.
void TFBazy::ZglosStart(const QString& hashStolu, const std::array<KGracz, 4>& gracze) {
    if (hashStolu.isEmpty()) return;
    WTle([this, hashStolu, nazwy = NazwySerwisu(gracze)] {
        if (!ZapiszStart(hashStolu, nazwy))
            qCWarning(logSerwis).noquote() << "the start report was not written:" << KomunikatBledu();
        // Closes the connection after the report, whether it was written or not.
        Rozlacz();
    });
}
