#include "tools/sterowniki/TestSieci.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Globalne.h"
#include "common/IniFile.h"
#include "app/siec/EkranLobby.h"
#include "net/lobby/Lobby.h"
#include "app/MenuStartowe.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoGlowne.h"
#include "app/siec/OknoGraSieciowa.h"
#include "app/OknoStartowe.h"
#include "app/OknoUstawieniaGry.h"
#include "engine/play/Miejsca.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/PlikProfili.h"
#include "app/siec/DolaczanieInternet.h"
#include "common/Sciezki.h"
#include "app/UstawieniaProfilu.h"

namespace {

void Wypisz(const QString& linia) {
    std::printf("SIEC: %s\n", linia.toUtf8().constData());
    std::fflush(stdout);
}

[[noreturn]] void Zakoncz(int kod, const QString& linia) {
    Wypisz(linia);
    std::fflush(stderr);
    std::_Exit(kod);
}

// A stuck game ends the copy with an error: nothing has moved for this many ticks (2 minutes
// of 50 ms ticks on an idle machine, longer on a busy one, where ticks come late). Counting
// ticks without progress, not ticks since the start, lets a slow but moving hand finish
// however busy the machine is.
constexpr int LIMIT_TYKOW_BEZ_POSTEPU = 20 * 60 * 2;
// How long a host whose hand is over waits for its clients to go: they only play out the
// last moves, which takes seconds even on a busy machine.
constexpr int CZEKANIE_NA_KLIENTOW = 20 * 60;  // a minute of ticks

struct KTestSieci {
    QStringList pola;
    bool host = false;
    int ileKlientow = 1;
    QString haslo;
    QString profil;
    QString stol;
    int etap = 0;
    int tyki = 0;
    int tykiBezPostepu = 0;
    std::string stanPostepu;  // what the copy has reached, as of the last tick
    int tykiKonca = 0;        // the tick the host's hand ended on
    int przerwa = 0;          // ticks to wait before the local person's next move
    int wyjdzPo = -1;         // the copy ends abruptly after this many moves of its person (a crash)
    int ruchy = 0;
    bool obserwator = false;  // joins and never presses START
    bool wroc = false;        // goes back to the lobby once the players are seated
    bool poOdejsciu = false;  // the host starts once a seated player left
    bool bezObcych = false;   // the host starts only when every connection is a player
    int najwiecejLudzi = 0;
    bool posadzony = false;  // the host seated this client
    std::unique_ptr<ZastepczeDialogi> dialogi;

    void WybierzProfil() {
        DodajProfil(QString::fromStdString(sciezki.plikProfili.string()),
                    UstawieniaNowegoProfilu(profil, QString(), QString(), QString()));
        IniFile ustawienia(sciezki.plikUstawien);
        ustawienia.WriteString("menus", "wybranyProfil", profil.toStdString());
        ustawienia.UpdateFile();
        WczytajUstawienia(ustawieniaProfilu, QString::fromStdString(sciezki.plikUstawien.string()));
    }

    int MiejsceLokalne() const {
        const KUstawienia& u = FOknoGlowne->ustawienia;
        return host ? 2 : NrKlientaNaNrGracza(u.siecNumerKlienta - 1);
    }

    int LudzieNaMiejscach() const {
        int ludzie = 0;
        for (int i = 0; i < 3; ++i)
            ludzie += FOknoGlowne->rozgrywka.gracze[std::size_t(NrKlientaNaNrGracza(i))].typ == RodzajGracza::czlowiek;
        return ludzie;
    }

    void GrajZaCzlowieka() {
        TFOknoGlowne& okno = *FOknoGlowne;
        const KRozgrywka& r = okno.rozgrywka;
        // the host runs its bots without their delay
        if (przerwa > 0) {
            --przerwa;
            return;
        }
        if (host && FOknoRozgrywka->tmOpoznijBota.CzyWlaczony()) {
            // posted: a step that ends the hand opens its results, and this tick must be over
            // by then for the next one to come
            QTimer::singleShot(0, [&okno] { okno.KrokGry([] { FOknoRozgrywka->tmOpoznijBotaTimer(); }); });
            przerwa = 1;
            return;
        }
        const int s = MiejsceLokalne();
        if (s < 0 || r.aktywnyGracz != s || (r.stan != StanRozgrywki::licytacja && r.stan != StanRozgrywki::odrzucanie))
            return;
        if (ruchy++ == wyjdzPo) Zakoncz(6, "PRZERWANO PO " + QString::number(wyjdzPo));
        // the keys a person would press: space passes, an arrow chooses a tile, Enter
        // discards it
        if (r.stan == StanRozgrywki::licytacja) {
            QTimer::singleShot(0, [&okno] {
                okno.grafika.Rysuj();
                okno.KrokGry([&okno] { okno.WejscieStolu().FormKeyDown(KlawiszStolu::spacja); });
            });
            przerwa = 4;
        } else if (r.stan == StanRozgrywki::odrzucanie) {
            QTimer::singleShot(0, [&okno] {
                okno.KrokGry([&okno] {
                    if (okno.zaznaczenie.glOdrzucany < 0) okno.WejscieStolu().FormKeyDown(KlawiszStolu::prawo);
                    okno.WejscieStolu().FormKeyDown(KlawiszStolu::enter);
                });
            });
            przerwa = 4;
        }
    }

    // Everything whose change shows the game moving on: the driver's stage, the screen, the
    // seats and the tables seen, the turn and the wall.
    std::string StanPostepu() const {
        const TFOknoGlowne& okno = *FOknoGlowne;
        const KRozgrywka& r = okno.rozgrywka;
        std::string stan = NazwaEtapu(okno.ustawienia.menuEtap);
        stan.append(1, ' ').append(Tekst(r.stan));
        for (const KGracz& g : r.gracze) stan.append(1, ' ').append(g.nazwa);
        int stolyWLobby = -1;
        if (FOknoGraSieciowa != nullptr && FOknoGraSieciowa->lobby != nullptr)
            stolyWLobby = static_cast<int>(FOknoGraSieciowa->lobby->stoly.size());
        for (const int liczba : {etap, ruchy, r.aktywnyGracz, r.wyrwaLewa, r.wyrwaPrawa, r.odrzucony,
                                 static_cast<int>(r.licytacja.size()), r.test_siec_nr_polecenia, stolyWLobby})
            stan.append(1, ' ').append(std::to_string(liczba));
        return stan;
    }

    void Krok() {
        ++tyki;
        std::string stan = StanPostepu();
        tykiBezPostepu = stan == stanPostepu ? tykiBezPostepu + 1 : 0;
        stanPostepu = std::move(stan);
        if (tykiBezPostepu > LIMIT_TYKOW_BEZ_POSTEPU)
            Zakoncz(5, "CZAS MINAL w etapie " + QString::number(etap) + " " +
                           QString::fromStdString(std::string(NazwaEtapu(FOknoGlowne->ustawienia.menuEtap)) + " " +
                                                  std::string(Tekst(FOknoGlowne->rozgrywka.stan))));
        TFOknoGlowne& okno = *FOknoGlowne;
        KUstawienia& u = okno.ustawienia;
        switch (etap) {
            case 0:
                WybierzProfil();
                FOknoStartowe->FormShow();
                FOknoStartowe->Uruchom(pmSieciowa);
                Wypisz("LOBBY " + FOknoGraSieciowa->lobby->siecSelfIp);
                if (host) {
                    FOknoGraSieciowa->ekran->bHostujClick();
                    FOknoUstawieniaGry->edHasloStolu->setText(haslo);
                    FOknoUstawieniaGry->pUpublicznijClick();
                    if (!FOknoGraSieciowa->siecSerwer->isListening()) Zakoncz(5, "NIE MOZNA HOSTOWAC");
                    Wypisz("OPUBLIKOWANO");
                }
                etap = 1;
                return;
            case 1:
                if (host) {
                    const int ludzie = LudzieNaMiejscach();
                    najwiecejLudzi = std::max(najwiecejLudzi, ludzie);
                    if (poOdejsciu) {
                        // everyone came, then one went: START with those who stayed
                        if (najwiecejLudzi < ileKlientow || ludzie != ileKlientow - 1) return;
                    } else if (ludzie < ileKlientow) {
                        return;
                    }
                    if (!FOknoUstawieniaGry->czyStartEnable) return;
                    if (bezObcych) {
                        const auto& p = FOknoGraSieciowa->siec.host.Polaczenia();
                        if (std::any_of(p.begin(), p.end(), [](const IPolaczenie* c) { return c->miejsce < 0; }))
                            return;
                    }
                    Wypisz("GRACZE " + QString::number(ludzie));
                    if (wroc) {
                        // the host leaves the table before START (the question is answered yes)
                        FOknoUstawieniaGry->pPowrotClick();
                        Zakoncz(FOknoGraSieciowa->isHidden() || FOknoGraSieciowa->siecSerwer->isListening() ? 7 : 0,
                                "WROCIL DO LOBBY");
                    }
                    FOknoUstawieniaGry->bStartClick();
                    Wypisz("START");
                    etap = 2;
                    return;
                }
                for (int w = 0; w < static_cast<int>(FOknoGraSieciowa->lobby->stoly.size()); ++w) {
                    const KStolWSieci& s = FOknoGraSieciowa->lobby->stoly[std::size_t(w)];
                    if (!stol.isEmpty() && s.nazwa != stol) continue;
                    Wypisz("STOLY " + QString::number(FOknoGraSieciowa->lobby->stoly.size()) + " DOLACZAM " + s.nazwa);
                    FOknoGraSieciowa->lobby->DolaczDoGry(w);
                    etap = 10;
                    return;
                }
                return;
            case 10:
                if (u.menuEtap == EtapMenu::sieciowa && !FOknoGraSieciowa->lobby->tmDolacz.isActive()) {
                    etap = 1;  // the join failed: the search goes on
                    return;
                }
                if (u.menuEtap != EtapMenu::ustawienia || FOknoUstawieniaGry->isHidden()) return;
                Wypisz("DOLACZONO");
                if (obserwator) {
                    Wypisz("OBSERWUJE");
                    etap = 2;
                    return;
                }
                FOknoUstawieniaGry->edHasloStolu->setText(haslo);
                FOknoUstawieniaGry->bStartClick();
                // the host's refusal of the password ends the copy (see the boxes below)
                Wypisz("GOTOWY");
                etap = wroc ? 20 : 2;
                return;
            case 20:
                // seated, and another player sat down too: back to the lobby
                if (!posadzony || LudzieNaMiejscach() < 2) return;
                FOknoUstawieniaGry->pPowrotClick();
                Zakoncz(0, "WROCIL DO LOBBY");
            case 2:
                if (u.menuEtap == EtapMenu::rozgrywka) {
                    // the hand is over once won or drawn (the results show then)
                    const StanRozgrywki stan = okno.rozgrywka.stan;
                    if (stan == StanRozgrywki::koniec || stan == StanRozgrywki::mahjong ||
                        stan == StanRozgrywki::gulasz) {
                        QString punkty;
                        for (const KGracz& g : okno.rozgrywka.gracze)
                            punkty += QString::fromStdString(g.nazwa) + "=" + QString::number(g.punkty) + " ";
                        const QString wynik =
                            "KONIEC " + QString::fromStdString(std::string(Tekst(stan))) + " " + punkty.trimmed();
                        if (!host) Zakoncz(0, wynik);
                        // The host's last moves may still wait in its sockets' buffers: it
                        // stays until its clients have played the hand out and gone.
                        Wypisz(wynik);
                        etap = 3;
                        tykiKonca = tyki;
                        return;
                    }
                    if (wyjdzPo == -2) Zakoncz(6, "PRZERWANO PO WEJSCIU DO GRY");
                    GrajZaCzlowieka();
                    return;
                }
                if (u.menuEtap == EtapMenu::startowe && okno.panRozgrywkaGL->isHidden() && tyki > 1 &&
                    okno.menuTypOknaStartowego == "startowe" && !FOknoStartowe->isHidden())
                    Zakoncz(4, "GRA OPUSZCZONA");
                if (!host && u.menuEtap == EtapMenu::sieciowa) Zakoncz(4, "GRA OPUSZCZONA");
                return;
            case 3: {
                bool ktosPolaczony = false;
                for (const QTcpSocket* gniazdo : FOknoGraSieciowa->siecSerwer->findChildren<QTcpSocket*>())
                    ktosPolaczony = ktosPolaczony || gniazdo->state() == QAbstractSocket::ConnectedState;
                if (!ktosPolaczony || tyki - tykiKonca > CZEKANIE_NA_KLIENTOW) {
                    std::fflush(stdout);
                    std::_Exit(0);
                }
                return;
            }
        }
    }
};

}  // namespace

void ZaplanujTestSieci(const QString& czesc) {
    auto* t = new KTestSieci;
    t->pola = czesc.split(';');
    t->host = t->pola.value(0) == "host";
    if (t->host) {
        t->ileKlientow = t->pola.value(1).toInt();
        t->haslo = t->pola.value(2);
        t->profil = t->pola.value(3, "Host");
        t->wyjdzPo = t->pola.value(4, "-1").toInt();
        t->wroc = t->pola.value(5) == "wroc";
        t->poOdejsciu = t->pola.value(5) == "po_odejsciu";
        t->bezObcych = t->pola.value(5) == "bez_obcych";
    } else {
        t->haslo = t->pola.value(1);
        t->profil = t->pola.value(2, "Klient");
        t->stol = t->pola.value(3);
        t->wyjdzPo = t->pola.value(4, "-1").toInt();
        t->obserwator = t->pola.value(5) == "obserwator";
        t->wroc = t->pola.value(5) == "wroc";
    }
    t->dialogi = std::make_unique<ZastepczeDialogi>([t](int, const QString& tekst, QWidget*) {
        Wypisz("KOMUNIKAT " + tekst);
        if (!t->host && tekst == tekstZleHasloStolu) Zakoncz(3, "HASLO ODRZUCONE");
        if (tekst == QStringLiteral("Dołączono do rozgrywki sieciowej.")) t->posadzony = true;
        return 0;
    });
    auto* zegar = new QTimer(QCoreApplication::instance());
    zegar->setInterval(50);
    QObject::connect(zegar, &QTimer::timeout, [t] { t->Krok(); });
    QTimer::singleShot(500, zegar, [zegar] { zegar->start(); });
}
