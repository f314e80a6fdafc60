/*
 * Plays whole network games in one process to test the protocol. A host table and a number of
 * client tables, each with its own game window, talk over loopback sockets while bots, and
 * optionally scripted people, move. KSymulacja drives it all. Polacz connects the clients one by
 * one. GrajPartie seeds each hand, sets up the seats, steps the dealing transfer, then spins the
 * event loop, firing bot delays, move timers and the client-number query at once, until every
 * table reaches "koniec". A hook before each host send records a snapshot of the host table, and
 * each client's n-th buffer run is compared with the n-th snapshot, measuring latency and
 * optionally dropping a client. Only the first error is kept, and it stops the run.
 */
#include "symulacja/SymulacjaSieci.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>

#include "GniazdaGry.h"
#include "Losowanie.h"
#include "Nazwy.h"
#include "play/Konsola.h"
#include "play/Miejsca.h"
#include "play/OknoRozgrywka.h"
#include "play/RegulyGry.h"
#include "play/WalidatorRuchow.h"
#include "play/Zaznaczenie.h"
#include "play/ZrodloLosowe.h"
#include "protokol/CzesciStolu.h"
#include "protokol/DaneGry.h"
#include "protokol/HostGry.h"
#include "protokol/KlientGry.h"
#include "protokol/Komunikaty.h"
#include "scoring/KatalogPremii.h"

// Text snapshot of a table: each data section as the protocol writes it, the dead tiles,
// otrzymany, and each player's mahjong and riichi fields. Two tables are treated as equal when
// their snapshots are equal.
std::string ObrazStolu(const KRozgrywka& r, const KUstawienia& u)
{
    KRozgrywka kopia = r;
    kopia.czasGry = 0;  // each table's clock runs on its own
    std::string obraz;
    for (int s = 0; s < LICZBA_SEKCJI_DANYCH; ++s)
        obraz += TekstDanychGry(kopia, u, s) + "\n";
    for (int m : r.martwe)
        obraz += std::to_string(m) + ",";
    obraz += "\notrzymany:" + std::to_string(r.otrzymany) + "\n";
    for (const KGracz& g : r.gracze)
        obraz += g.mahjong + "|" + g.riichi + "\n";
    return obraz;
}

namespace {

using Zegar = std::chrono::steady_clock;

// What every computer of the table has besides its side of the protocol.
struct KStol : KCzesciStolu {
    // Each table has its own view, so windows of different tables share nothing.
    IWidokRozgrywki widok;
};

// The host's sends, with the moments the harness measures and compares at.
class KHostSymulacji : public KHostGry {
public:
    using KHostGry::KHostGry;
    std::function<void()> przedWykonaniem;
    void WykonajBuforKlientom() override {
        // Runs before the base send, so the snapshot holds the host table as the clients must have
        // it after running this buffer.
        if (przedWykonaniem) przedWykonaniem();
        KHostGry::WykonajBuforKlientom();
    }
};

struct KHostStolu : KStol, IZdarzeniaHosta {
    explicit KHostStolu(std::string poziom) : poziom_(std::move(poziom)) {}
    // True only while GrajPartie waits for the people's readiness.
    bool CzyStolOtwarty() override { return stolOtwarty; }
    // GrajPartie's transfer loop checks this flag to take the next transfer steps.
    void WlaczTransfer() override { transferDalej = true; }
    // The harness drives the client-number query itself on a virtual clock, so the socket timer is
    // stopped.
    void ZatrzymajPytanieONumery() override { gniazda.tmKlientWyszedl.stop(); }
    // Any replacement seat gets the bot level the harness was given.
    std::string PoziomZastepczy(int) override { return poziom_; }

    std::string poziom_;
    bool stolOtwarty = false;
    bool transferDalej = false;
    // Declared before okno, which is built with it; rekord and ustawienia come from the KStol
    // base, constructed earlier.
    KHostSymulacji host{rekord, ustawienia, *this};
    TFOknoRozgrywka okno{rekord, ustawienia, konsola, los, zaznaczenie, reguly, widok, host};
    KGniazdaGry gniazda;
};

struct KKlientStolu : KStol, IZdarzeniaKlienta {
    void OpuscGre() override { utracony = true; }

    KKlientGry klient{rekord, ustawienia, *this};
    TFOknoRozgrywka okno{rekord, ustawienia, konsola, los, zaznaczenie, reguly, widok, klient};
    KGniazdaGry gniazda;
    int indeks = 0;         // its place among the harness's clients
    int nr = 0;             // the client number, 1..3
    bool utracony = false;  // the host was lost
    bool wypadl = false;    // the harness dropped it
    // Reset per hand; the n-th run is matched with the host's n-th snapshot.
    int wykonania = 0;      // buffer runs in this hand
    // Equal to wykonania once the person acted in the current run, which allows one move per run.
    int dzialalPo = -1;     // the run after which its person last moved
};

// Whether the person at the active seat lets the move clock run out: decided from the
// table alone, so the host and the client, whose tables are equal, decide alike.
bool CzyCzekaNaCzas(const KRozgrywka& r, const KOpcjeSieci& o)
{
    // Host and client both see the same wall count, seat and seed. Example: 50 wall tiles, seat 2,
    // seed 0 gives 350 + 2 + 0 = 352, and 352 % 11 is 0, so the person waits. A zero czasRuchu
    // never waits.
    return o.czasRuchu > 0 && (r.LiczKamienieMuru() * 7 + r.aktywnyGracz + static_cast<int>(o.ziarno)) % 11 == 0;
}

bool CzyCzlowiekNaRuchu(const KRozgrywka& r)
{
    // Only the discard phase and a bid with fewer than 3 entries count as a person's move.
    const bool licytacja = r.stan == "licytacja" && r.licytacja.size() < 3;
    return (r.stan == "odrzucanie" || licytacja) && r.gracze[r.aktywnyGracz].typ == "czlowiek";
}

// The scripted person's move on its own table: a win when there is one, now and then a
// kong or a claim, otherwise a pass or the discard of a concealed tile; always one the
// move validator takes.
std::string RuchCzlowieka(const KRozgrywka& r, int nr)
{
    // When discarding: a win first, a self-kong when the wall count divides by 3, else the first
    // slot the validator accepts; empty when none does. When bidding: a win, a pung on an even
    // wall, a chow when it divides by 3, else DALEJ on even and "pas" on odd. Example: wall 12
    // with no win takes a pung if one exists.
    const int w = r.aktywnyGracz;
    const KGracz& g = r.gracze[w];
    const int mur = r.LiczKamienieMuru();
    if (r.stan == "odrzucanie") {
        if (!g.mozliweMahjongi.empty())
            return LiniaRuchuKlienta(nr, polecenie::ZGLOS_UKLAD, w, g.mozliweMahjongi.front());
        if (!g.mozliweKongi.empty() && mur % 3 == 0)
            return LiniaRuchuKlienta(nr, polecenie::POKAZ_SELF_KONG, w, g.mozliweKongi.front());
        for (int k = 0; k < SLOTY_REKI; ++k) {
            // The search starts at the wall count modulo the slot count, so discards vary from
            // turn to turn.
            const int slot = (mur + k) % SLOTY_REKI;
            if (CzyRuchPoprawny(r, {Polecenie::odrzuc, w, slot, {}}))
                return LiniaRuchuKlienta(nr, polecenie::ODRZUC_KAMIEN, w, std::to_string(slot));
        }
        return {};
    }
    if (!g.mozliweMahjongi.empty())
        return LiniaRuchuKlienta(nr, polecenie::ZGLOS_UKLAD, w, g.mozliweMahjongi.front());
    if (!g.mozliwePungi.empty() && mur % 2 == 0)
        return LiniaRuchuKlienta(nr, polecenie::LICYTUJ_UKLAD, w, g.mozliwePungi.front());
    if (!g.mozliweChowy.empty() && mur % 3 == 0)
        return LiniaRuchuKlienta(nr, polecenie::ZGLOS_UKLAD, w, g.mozliweChowy.front());
    return mur % 2 == 0 ? LiniaRuchuKlienta(nr, polecenie::DALEJ, w) : LiniaRuchuKlienta(nr, polecenie::ZGLOS_UKLAD, w, "pas");
}

class KSymulacja {
public:
    // Wires the host to its window and the snapshot hook, then creates each client wired to its
    // own window. The hook holds a raw pointer, which stays valid because each client lives in its
    // own unique_ptr.
    explicit KSymulacja(const KOpcjeSieci& o) : o_(o), host_(o.poziomBotow)
    {
        host_.host.UstawSterownik(&host_.okno);
        host_.host.przedWykonaniem = [this] { PrzedWykonaniem(); };
        for (int i = 0; i < o.klienci; ++i) {
            auto k = std::make_unique<KKlientStolu>();
            k->klient.UstawSterownik(&k->okno);
            k->indeks = i;
            KKlientStolu* kp = k.get();
            k->klient.poWykonaniuBufora = [this, kp] { PoWykonaniu(*kp); };
            klienci_.push_back(std::move(k));
        }
    }

    KWynikSieci Graj()
    {
        // wynik_ is moved out, so a KSymulacja plays once.
        if (!Polacz())
            return std::move(wynik_);
        QElapsedTimer czas;
        czas.start();
        // Stops after the hand in which the first error was recorded.
        for (int p = 0; p < o_.partie && wynik_.blad.empty(); ++p)
            GrajPartie(p);
        wynik_.sekundy = static_cast<double>(czas.nsecsElapsed()) / 1e9;
        return std::move(wynik_);
    }

private:
    void Blad(std::string tekst)
    {
        // Keeps the first error only; later ones are often its consequences.
        if (wynik_.blad.empty()) wynik_.blad = std::move(tekst);
    }

    // Runs the events until warunek holds; false (and an error) after 20 s of real time.
    template <class F>
    bool Czekaj(F warunek, const char* co)
    {
        // Waits at most 50 ms per pass, so the 20 s limit is checked even when no events come.
        QElapsedTimer t;
        t.start();
        while (!warunek()) {
            if (t.elapsed() > 20000) {
                Blad(std::string("stoi: ") + co);
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        return true;
    }

    bool Polacz()
    {
        if (!host_.gniazda.Hostuj(host_.host, o_.port, QHostAddress::LocalHost)) {
            Blad("nie można nasłuchiwać na porcie " + std::to_string(o_.port));
            return false;
        }
        // The bound port is read back from the listening server and given to the clients.
        const quint16 port = host_.gniazda.siecSerwer->serverPort();
        for (std::size_t i = 0; i < klienci_.size(); ++i) {
            // each client from its own loopback address, as computers of a network are
            klienci_[i]->gniazda.Dolacz(klienci_[i]->klient, QHostAddress::LocalHost, port,
                                        QHostAddress(QStringLiteral("127.0.0.%1").arg(i + 2)));
            // Each client must be connected, and the host must count i + 1 connections, before the
            // next one starts, so the host sees them in index order.
            if (!Czekaj([&] { return klienci_[i]->gniazda.CzyKlientPolaczony() &&
                                     host_.host.Polaczenia().size() == i + 1; }, "łączenie"))
                return false;
        }
        return true;
    }

    std::vector<KKlientStolu*> Aktywni()
    {
        std::vector<KKlientStolu*> a;
        for (auto& k : klienci_)
            if (!k->wypadl && !k->utracony) a.push_back(k.get());
        return a;
    }

    void GrajPartie(int p)
    {
        // The seed is ziarno + p, so a given hand replays the same draws.
        UstawZiarnoLosowania(o_.ziarno + static_cast<std::uint32_t>(p));
        KUstawienia& hu = host_.ustawienia;
        hu.setTypMahjonga = o_.reguly;
        hu.setIlePartii = 1;
        hu.setCzasRuchu = o_.czasRuchu;
        hu.menuTrybRozgrywki = "sieciowa";
        hu.trybGracza = "host";
        hu.menuEtap = "ustawienia";
        KRozgrywka& hr = host_.rekord;
        host_.okno.InicjujGre();
        for (int s = 0; s < LICZBA_GRACZY; ++s) {
            KGracz& g = hr.gracze[s];
            // Every seat starts as a bot; in people mode the clients then take seats by announcing
            // readiness.
            g.typ = "bot";
            g.poziom = o_.poziomBotow;
            g.nazwa = NazwaBota(s % 3, g.poziom) + " " + std::to_string(s);
        }
        for (auto& c : host_.host.Polaczenia()) c->miejsce = -1;
        for (KKlientStolu* k : Aktywni()) {
            k->ustawienia.menuTrybRozgrywki = "sieciowa";
            k->ustawienia.trybGracza = "klient";
            k->ustawienia.menuEtap = "ustawienia";
            k->wykonania = 0;
            k->dzialalPo = -1;
            // Without people the clients only watch.
            k->klient.czyObserwator = !o_.ludzie;
        }
        obrazy_.clear();
        if (o_.ludzie) {
            host_.stolOtwarty = true;
            for (KKlientStolu* k : Aktywni()) k->klient.ZglosGotowosc("Gracz " + std::to_string(k->indeks + 1));
            const std::size_t ile = Aktywni().size();
            // Waits until the number of "czlowiek" seats equals the number of active clients.
            if (!Czekaj([&] {
                    std::size_t n = 0;
                    for (const KGracz& g : hr.gracze) n += g.typ == "czlowiek";
                    return n == ile;
                }, "gotowość"))
                return;
            host_.stolOtwarty = false;
            for (KGracz& g : hr.gracze)
                if (g.typ == "czlowiek") g.poziom = "losowy";
        }
        // the host's START: the hand is dealt and sent to every client, one after another
        QElapsedTimer transfer;
        transfer.start();
        host_.okno.InicjujRozgrywke();
        host_.okno.NowaRozgrywka();
        host_.okno.RozpocznijRozgrywke();
        host_.host.RozpocznijTransfer();
        host_.transferDalej = true;
        // KrokTransferu is called until it returns false. The host then sets transferDalej through
        // WlaczTransfer when more can go, or the transfer finishes.
        while (!host_.host.CzyTransferSkonczony()) {
            if (host_.transferDalej) {
                host_.transferDalej = false;
                while (host_.host.KrokTransferu()) {}
                continue;
            }
            if (!Czekaj([&] { return host_.transferDalej || host_.host.CzyTransferSkonczony(); }, "transfer")) return;
        }
        hu.menuEtap = "rozgrywka";
        // The hand starts only when every connection reports it is in the game.
        if (!Czekaj([&] {
                const auto& p = host_.host.Polaczenia();
                return std::all_of(p.begin(), p.end(), [](const IPolaczenie* c) { return c->czyWGrze; });
            }, "IN_GAME"))
            return;
        wynik_.sekundyTransferu += static_cast<double>(transfer.nsecsElapsed()) / 1e9;
        // With no clients connected the host starts play itself.
        if (host_.host.Polaczenia().empty()) host_.okno.Graj();

        QElapsedTimer straznik;
        straznik.start();
        QElapsedTimer pytanie;
        bool pytano = false;
        // Each pass handles events and checks the end, the 60 s watchdog and lost hosts, then does
        // at most one of: a client-number step, bot delays, people's moves or a move time-out.
        // Otherwise it waits up to 20 ms.
        while (wynik_.blad.empty()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            const auto aktywni = Aktywni();
            bool koniec = hr.stan == "koniec";
            // The hand ends only when the host and every active client reach "koniec".
            for (KKlientStolu* k : aktywni) koniec = koniec && k->rekord.stan == "koniec";
            if (koniec) break;
            if (straznik.elapsed() > 60000) {
                Blad("partia " + std::to_string(p) + " stoi w stanie " + std::string(hr.stan));
                return;
            }
            for (KKlientStolu* k : aktywni)
                if (k->utracony && !k->wypadl) Blad("klient " + std::to_string(k->nr) + " stracił hosta");
            // the client-number timer, on a virtual clock
            if (host_.gniazda.tmKlientWyszedl.isActive() && (!pytano || pytanie.elapsed() > 200)) {
                // At most one query step per 200 ms of real time; a false step ends the query by
                // stopping the timer.
                pytano = true;
                pytanie.start();
                if (!host_.host.KrokPytaniaONumery()) host_.gniazda.tmKlientWyszedl.stop();
                continue;
            }
            // a bot's delay passes at once: the host plays on until a person or the end
            if (host_.okno.tmOpoznijBota.CzyWlaczony()) {
                // Bounded at 1000 calls, so a timer that keeps re-arming cannot hold the loop.
                for (int krok = 0; krok < 1000 && host_.okno.tmOpoznijBota.CzyWlaczony(); ++krok)
                    host_.okno.tmOpoznijBotaTimer();
                continue;
            }
            if (o_.ludzie && RuchyLudzi()) continue;
            // The host's move timer is fired directly only when a person must move, the hand is
            // not ending and the shared rule says the person waits. A changed command number
            // counts one expired move.
            if (CzyCzlowiekNaRuchu(hr) && !host_.okno.CzyKonczyPartie() && CzyCzekaNaCzas(hr, o_) &&
                host_.okno.tmRozgrywka.CzyWlaczony()) {
                const int przed = hr.test_siec_nr_polecenia;
                host_.okno.tmRozgrywkaTimer();
                if (hr.test_siec_nr_polecenia != przed) ++wynik_.czasyMinely;
                continue;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        if (!wynik_.blad.empty()) return;
        // the hand's last run is compared here, once every table has scored the hand
        const std::string obrazHosta = o_.porownuj ? ObrazStolu(hr, hu) : std::string();
        for (KKlientStolu* k : o_.porownuj ? Aktywni() : std::vector<KKlientStolu*>()) {
            ++wynik_.porownania;
            if (ObrazStolu(k->rekord, k->ustawienia) != obrazHosta)
                Blad("partia " + std::to_string(p) + ": stół klienta " + std::to_string(k->nr) + " po końcu partii inny niż hosta");
        }
        ++wynik_.partie;
    }

    // The people of the clients whose turn it is move, or let their time run out.
    bool RuchyLudzi()
    {
        // A client acts only once per buffer run, only on its own seat, only when a person's move
        // is due, and only with an empty command buffer.
        bool ruch = false;
        for (KKlientStolu* k : Aktywni()) {
            KRozgrywka& r = k->rekord;
            const int miejsce = NrKlientaSieciowegoNaNrGracza(k->ustawienia.siecNumerKlienta);
            if (k->dzialalPo == k->wykonania || r.aktywnyGracz != miejsce || !CzyCzlowiekNaRuchu(r) ||
                k->okno.CzyKonczyPartie() || !k->klient.siecKlientBuforPolecen().empty())
                continue;
            k->dzialalPo = k->wykonania;
            // dzialalPo is set first, so a client that lets its time run does not try again in
            // this run; the host's timer then fires, by the same rule.
            if (CzyCzekaNaCzas(r, o_)) continue;
            const std::string linia = RuchCzlowieka(r, k->ustawienia.siecNumerKlienta);
            // An empty line means no accepted move was found; it is reported like a failed send.
            if (linia.empty() || !k->klient.WyslijDaneZGryHostowi(linia)) {
                Blad("klient " + std::to_string(k->nr) + " nie mógł wysłać ruchu " + linia);
                continue;
            }
            ++wynik_.ruchyLudzi;
            ruch = true;
        }
        return ruch;
    }

    // The host sends a run: its table now is what every client's must be after it.
    void PrzedWykonaniem()
    {
        // The snapshot text is empty when comparing is off. koncowy marks sends in the "mahjong"
        // or "gulasz" state, whose tables are compared only after scoring.
        obrazy_.push_back({o_.porownuj ? ObrazStolu(host_.rekord, host_.ustawienia) : std::string(), Zegar::now(), 0, {},
                           host_.rekord.stan == "mahjong" || host_.rekord.stan == "gulasz"});
    }

    void PoWykonaniu(KKlientStolu& k)
    {
        k.nr = k.ustawienia.siecNumerKlienta;
        // The client's n-th run in this hand matches the host's n-th send; both counters restart
        // each hand.
        const std::size_t n = static_cast<std::size_t>(k.wykonania++);
        if (n >= obrazy_.size()) {
            Blad("klient " + std::to_string(k.nr) + " wykonał bufor, którego host nie wysłał");
            return;
        }
        KObraz& obraz = obrazy_[n];
        obraz.ostatni = Zegar::now();
        // The latency is recorded when the last active client runs the buffer: microseconds from
        // the host's send to that run.
        if (++obraz.klientow == static_cast<int>(Aktywni().size()))
            wynik_.opoznienia.push_back(std::chrono::duration<double, std::micro>(obraz.ostatni - obraz.wyslany).count());
        if (!obraz.koncowy && o_.porownuj) {
            ++wynik_.porownania;
            if (ObrazStolu(k.rekord, k.ustawienia) != obraz.tekst)
                Blad("stół klienta " + std::to_string(k.nr) + " po wykonaniu " + std::to_string(n + 1) + " inny niż hosta");
        }
        // The drop happens once, in the first hand only, at the client index and run count the
        // options name.
        if (k.indeks == o_.wypadaKlient && k.wykonania == o_.wypadaPoWykonaniach && wynik_.partie == 0 && !k.wypadl) {
            k.wypadl = true;
            ++wynik_.wypadli;
            // its socket drops as a cable would: no goodbye, the host learns of the close
            k.gniazda.siecKlient->abort();
        }
    }

    struct KObraz {
        // The host table snapshot taken just before the send.
        std::string tekst;
        Zegar::time_point wyslany;
        // Clients that have run this buffer so far.
        int klientow = 0;
        Zegar::time_point ostatni;
        bool koncowy = false;  // sent at the hand's end: compared when it is scored
    };

    KOpcjeSieci o_;
    KHostStolu host_;
    std::vector<std::unique_ptr<KKlientStolu>> klienci_;
    std::vector<KObraz> obrazy_;
    KWynikSieci wynik_;
};

}  // namespace

// Builds a harness for the options and plays it; the result holds counts, times and the first
// error.
KWynikSieci GrajSiec(const KOpcjeSieci& opcje)
{
    KSymulacja s(opcje);
    return s.Graj();
}
