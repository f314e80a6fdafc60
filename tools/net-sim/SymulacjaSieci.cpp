#include "tools/net-sim/SymulacjaSieci.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include "net/GniazdaGry.h"
#include "common/Losowanie.h"
#include "engine/Nazwy.h"
#include "engine/Konsola.h"
#include "engine/play/Miejsca.h"
#include "engine/play/OknoRozgrywka.h"
#include "engine/play/RegulyGry.h"
#include "engine/play/WalidatorRuchow.h"
#include "engine/play/Zaznaczenie.h"
#include "engine/play/ZrodloLosowe.h"
#include "engine/save/KluczeZapisu.h"
#include "net/protokol/CzesciStolu.h"
#include "net/protokol/DaneGry.h"
#include "net/protokol/HostGry.h"
#include "net/protokol/KlientGry.h"
#include "net/protokol/Komunikaty.h"
#include "engine/scoring/KatalogPremii.h"

std::string ObrazStolu(const KRozgrywka& r, const KUstawienia& u) {
    KRozgrywka kopia = r;
    kopia.czasGry = 0;  // each table's clock runs on its own
    std::string obraz;
    for (int s = 0; s < LICZBA_SEKCJI_DANYCH; ++s) obraz += TekstDanychGry(kopia, u, s) + "\n";
    for (int m : r.martwe) obraz += std::to_string(m) + ",";
    obraz += "\notrzymany:" + std::to_string(r.otrzymany) + "\n";
    for (const KGracz& g : r.gracze)
        obraz += g.mahjong + "|" + std::string(SlowoWartosci(klucze::slowaRiichi, g.riichi)) + "\n";
    return obraz;
}

namespace {

using Zegar = std::chrono::steady_clock;

// What every computer of the table has besides its side of the protocol.
struct KStol : KCzesciStolu {
    IWidokRozgrywki widok;
};

// The host's sends, with the moments the harness measures and compares at.
class KHostSymulacji : public KHostGry {
public:
    using KHostGry::KHostGry;
    std::function<void()> przedWykonaniem;
    std::function<void()> przyRuchu;
    bool UaktualnijDaneGryKlientom(std::string_view linia) override {
        if (przyRuchu) przyRuchu();
        return KHostGry::UaktualnijDaneGryKlientom(linia);
    }
    void WykonajBuforKlientom() override {
        if (przedWykonaniem) przedWykonaniem();
        KHostGry::WykonajBuforKlientom();
    }
};

struct KHostStolu : KStol, IZdarzeniaHosta {
    explicit KHostStolu(PoziomBota poziom) : poziom_(poziom) {}
    bool CzyStolOtwarty() override { return stolOtwarty; }
    void WlaczTransfer() override { transferDalej = true; }
    void ZatrzymajPytanieONumery() override { gniazda.tmKlientWyszedl.stop(); }
    PoziomBota PoziomZastepczy(int) override { return poziom_; }

    PoziomBota poziom_;
    bool stolOtwarty = false;
    bool transferDalej = false;
    KHostSymulacji host{rekord, ustawienia, *this};
    TFOknoRozgrywka okno{rekord, ustawienia, konsola, los, zaznaczenie, reguly, widok, host};
    KGniazdaGry gniazda;
};

struct KKlientStolu : KStol, IZdarzeniaKlienta {
    void OpuscGre() override { utracony = true; }

    KKlientGry klient{rekord, ustawienia, *this};
    TFOknoRozgrywka okno{rekord, ustawienia, konsola, los, zaznaczenie, reguly, widok, klient};
    KGniazdaGry gniazda;
    // Its own thread and event loop, when the harness gives each client one.
    std::unique_ptr<QThread> watek;
    int indeks = 0;                      // its place among the harness's clients
    std::atomic<bool> utracony = false;  // the host was lost
    std::atomic<bool> wypadl = false;    // the harness dropped it
    std::atomic<bool> koniec = false;    // its hand is over
    // Touched on its own thread only.
    int wykonania = 0;      // buffer runs in this hand
    std::size_t ruchy = 0;  // moves run in this hand
};

// Whether the person at the active seat lets the move clock run out: decided from the
// table alone, so the host and the client, whose tables are equal, decide alike.
bool CzyCzekaNaCzas(const KRozgrywka& r, const KOpcjeSieci& o) {
    return o.czasRuchu > 0 && (r.LiczKamienieMuru() * 7 + r.aktywnyGracz + static_cast<int>(o.ziarno)) % 11 == 0;
}

bool CzyCzlowiekNaRuchu(const KRozgrywka& r) {
    const bool licytacja = r.stan == StanRozgrywki::licytacja && r.licytacja.size() < 3;
    return (r.stan == StanRozgrywki::odrzucanie || licytacja) && r.gracze[r.aktywnyGracz].typ == RodzajGracza::czlowiek;
}

// The scripted person's move on its own table: a win when there is one, now and then a
// kong or a claim, otherwise a pass or the discard of a concealed tile; always one the
// move validator takes.
std::string RuchCzlowieka(const KRozgrywka& r, int nr) {
    const int w = r.aktywnyGracz;
    const KGracz& g = r.gracze[w];
    const int mur = r.LiczKamienieMuru();
    if (r.stan == StanRozgrywki::odrzucanie) {
        if (!g.mozliweMahjongi.empty())
            return LiniaRuchuKlienta(nr, polecenie::ZGLOS_UKLAD, w, g.mozliweMahjongi.front());
        if (!g.mozliweKongi.empty() && mur % 3 == 0)
            return LiniaRuchuKlienta(nr, polecenie::POKAZ_SELF_KONG, w, g.mozliweKongi.front());
        for (int k = 0; k < SLOTY_REKI; ++k) {
            const int slot = (mur + k) % SLOTY_REKI;
            if (CzyRuchPoprawny(r, {Polecenie::odrzuc, w, slot, {}}))
                return LiniaRuchuKlienta(nr, polecenie::ODRZUC_KAMIEN, w, std::to_string(slot));
        }
        return {};
    }
    if (!g.mozliweMahjongi.empty()) return LiniaRuchuKlienta(nr, polecenie::ZGLOS_UKLAD, w, g.mozliweMahjongi.front());
    if (!g.mozliwePungi.empty() && mur % 2 == 0)
        return LiniaRuchuKlienta(nr, polecenie::LICYTUJ_UKLAD, w, g.mozliwePungi.front());
    if (!g.mozliweChowy.empty() && mur % 3 == 0)
        return LiniaRuchuKlienta(nr, polecenie::ZGLOS_UKLAD, w, g.mozliweChowy.front());
    return mur % 2 == 0 ? LiniaRuchuKlienta(nr, polecenie::DALEJ, w)
                        : LiniaRuchuKlienta(nr, polecenie::ZGLOS_UKLAD, w, "pas");
}

class KSymulacja {
public:
    explicit KSymulacja(const KOpcjeSieci& o) : o_(o), host_(o.poziomBotow) {
        host_.host.UstawSterownik(&host_.okno);
        host_.host.przedWykonaniem = [this] { PrzedWykonaniem(); };
        host_.host.przyRuchu = [this] {
            std::lock_guard<std::mutex> blokada(mutex_);
            ruchy_.push_back({Zegar::now(), 0, {}});
        };
        for (int i = 0; i < o.klienci; ++i) {
            auto k = std::make_unique<KKlientStolu>();
            k->indeks = i;
            k->klient.UstawSterownik(&k->okno);
            KKlientStolu* kp = k.get();
            k->klient.poWykonaniuBufora = [this, kp](int ile) { PoWykonaniu(*kp, ile); };
            if (o.watki) {
                k->watek = std::make_unique<QThread>();
                k->gniazda.moveToThread(k->watek.get());
                k->watek->start();
            }
            klienci_.push_back(std::move(k));
        }
    }

    ~KSymulacja() {
        // each client's sockets go back to this thread before its own ends
        QThread* tutaj = QThread::currentThread();
        for (auto& k : klienci_)
            if (k->watek) {
                NaWatku(*k, [&] {
                    k->gniazda.siecKlient->abort();
                    k->gniazda.moveToThread(tutaj);
                });
                k->watek->quit();
                k->watek->wait();
            }
    }

    KWynikSieci Graj() {
        if (!Polacz()) return std::move(wynik_);
        QElapsedTimer czas;
        czas.start();
        for (int p = 0; p < o_.partie && Blad().empty(); ++p) GrajPartie(p);
        wynik_.sekundy = static_cast<double>(czas.nsecsElapsed()) / 1e9;
        return std::move(wynik_);
    }

private:
    // Runs f on the client's thread and waits for it (at once without threads).
    template <class F>
    void NaWatku(KKlientStolu& k, F&& f) {
        if (k.watek && QThread::currentThread() != k.watek.get())
            QMetaObject::invokeMethod(&k.gniazda, std::forward<F>(f), Qt::BlockingQueuedConnection);
        else
            f();
    }

    void UstawBlad(std::string tekst) {
        std::lock_guard<std::mutex> blokada(mutex_);
        if (wynik_.blad.empty()) wynik_.blad = std::move(tekst);
    }
    std::string Blad() {
        std::lock_guard<std::mutex> blokada(mutex_);
        return wynik_.blad;
    }

    // Runs the events until warunek holds; false (and an error) after 20 s of real time.
    template <class F>
    bool Czekaj(F warunek, const char* co) {
        QElapsedTimer t;
        t.start();
        while (!warunek()) {
            if (t.elapsed() > 20000) {
                UstawBlad(std::string("stoi: ") + co);
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        return true;
    }

    bool Polacz() {
        if (!host_.gniazda.Hostuj(host_.host, o_.port, QHostAddress::LocalHost)) {
            UstawBlad("nie można nasłuchiwać na porcie " + std::to_string(o_.port));
            return false;
        }
        const quint16 port = host_.gniazda.siecSerwer->serverPort();
        for (std::size_t i = 0; i < klienci_.size(); ++i) {
            KKlientStolu& k = *klienci_[i];
            // each client from its own loopback address, as computers of a network are
            NaWatku(k, [&] {
                k.gniazda.Dolacz(k.klient, QHostAddress::LocalHost, port,
                                 QHostAddress(QStringLiteral("127.0.0.%1").arg(i + 2)));
            });
            if (!Czekaj([&] { return host_.host.Polaczenia().size() == i + 1; }, "łączenie")) return false;
            bool polaczony = false;
            for (int proba = 0; proba < 1000 && !polaczony; ++proba) {
                NaWatku(k, [&] { polaczony = k.gniazda.CzyKlientPolaczony(); });
                if (!polaczony) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            }
            if (!polaczony) {
                UstawBlad("klient " + std::to_string(i + 1) + " się nie połączył");
                return false;
            }
        }
        return true;
    }

    std::vector<KKlientStolu*> Aktywni() {
        std::vector<KKlientStolu*> a;
        for (auto& k : klienci_)
            if (!k->wypadl && !k->utracony) a.push_back(k.get());
        return a;
    }

    void GrajPartie(int p) {
        partia_ = p;
        UstawZiarnoLosowania(o_.ziarno + static_cast<std::uint32_t>(p));
        KUstawienia& hu = host_.ustawienia;
        hu.setTypMahjonga = o_.reguly;
        hu.setIlePartii = 1;
        hu.setCzasRuchu = o_.czasRuchu;
        hu.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
        hu.trybGracza = TrybGracza::host;
        hu.menuEtap = EtapMenu::ustawienia;
        KRozgrywka& hr = host_.rekord;
        host_.okno.InicjujGre();
        for (int s = 0; s < LICZBA_GRACZY; ++s) {
            KGracz& g = hr.gracze[s];
            g.typ = RodzajGracza::bot;
            g.poziom = o_.poziomBotow;
            g.nazwa = NazwaBota(s % 3, g.poziom) + " " + std::to_string(s);
        }
        for (auto& c : host_.host.Polaczenia()) c->miejsce = -1;
        {
            std::lock_guard<std::mutex> blokada(mutex_);
            obrazy_.clear();
            ruchy_.clear();
        }
        for (KKlientStolu* k : Aktywni())
            NaWatku(*k, [&] {
                k->ustawienia.menuTrybRozgrywki = TrybRozgrywki::sieciowa;
                k->ustawienia.trybGracza = TrybGracza::klient;
                k->ustawienia.menuEtap = EtapMenu::ustawienia;
                k->wykonania = 0;
                k->ruchy = 0;
                k->koniec = false;
            });
        // every client sits down: only seated players get the game
        host_.stolOtwarty = true;
        for (KKlientStolu* k : Aktywni())
            NaWatku(*k, [&] { k->klient.ZglosGotowosc("Gracz " + std::to_string(k->indeks + 1)); });
        if (!CzekajNaLudzi(Aktywni().size(), "gotowość")) return;
        if (p == 0 && o_.odchodziPrzedStartem >= 0 && o_.odchodziPrzedStartem < o_.klienci) {
            // one leaves before START: its seat is free again before the hand is dealt
            Wypada(*klienci_[static_cast<std::size_t>(o_.odchodziPrzedStartem)]);
            if (!CzekajNaLudzi(Aktywni().size(), "odejście przed startem")) return;
        }
        host_.stolOtwarty = false;
        for (int s = 0; s < LICZBA_GRACZY; ++s) {
            KGracz& g = hr.gracze[s];
            if (g.typ != RodzajGracza::czlowiek) continue;
            if (o_.ludzie) {
                g.poziom = PoziomBota::losowy;
                continue;
            }
            // the person lets a bot play the seat
            g.typ = RodzajGracza::bot;
            g.poziom = o_.poziomBotow;
            g.nazwa = NazwaBota(s % 3, g.poziom) + " " + std::to_string(s);
        }
        // the host's START: the hand is dealt and sent to every client, one after another
        QElapsedTimer transfer;
        transfer.start();
        host_.okno.InicjujRozgrywke();
        host_.okno.NowaRozgrywka();
        host_.okno.RozpocznijRozgrywke();
        host_.host.RozpocznijTransfer();
        host_.transferDalej = true;
        while (!host_.host.CzyTransferSkonczony()) {
            if (host_.transferDalej) {
                host_.transferDalej = false;
                while (host_.host.KrokTransferu()) WypadaPoLetsPlay(p);
                continue;
            }
            if (!Czekaj([&] { return host_.transferDalej || host_.host.CzyTransferSkonczony(); }, "transfer")) return;
        }
        hu.menuEtap = EtapMenu::rozgrywka;
        if (!Czekaj(
                [&] {
                    const auto& p = host_.host.Polaczenia();
                    return std::all_of(p.begin(), p.end(), [](const IPolaczenie* c) { return c->czyWGrze; });
                },
                "IN_GAME"))
            return;
        wynik_.sekundyTransferu += static_cast<double>(transfer.nsecsElapsed()) / 1e9;
        if (host_.host.Polaczenia().empty()) host_.okno.Graj();

        QElapsedTimer straznik;
        straznik.start();
        QElapsedTimer pytanie;
        bool pytano = false;
        while (Blad().empty()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            bool koniec = hr.stan == StanRozgrywki::koniec;
            for (KKlientStolu* k : Aktywni()) koniec = koniec && k->koniec;
            if (koniec) break;
            if (straznik.elapsed() > 60000) {
                UstawBlad("partia " + std::to_string(p) + " stoi w stanie " + std::string(Tekst(hr.stan)));
                return;
            }
            for (auto& k : klienci_)
                if (k->utracony && !k->wypadl) UstawBlad("klient " + std::to_string(k->indeks + 1) + " stracił hosta");
            // the client-number timer, on a virtual clock
            if (host_.gniazda.tmKlientWyszedl.isActive() && (!pytano || pytanie.elapsed() > 200)) {
                pytano = true;
                pytanie.start();
                if (!host_.host.KrokPytaniaONumery()) host_.gniazda.tmKlientWyszedl.stop();
                continue;
            }
            // a bot's delay passes at once: the host plays on until a person or the end
            if (host_.okno.tmOpoznijBota.CzyWlaczony()) {
                for (int krok = 0; krok < 1000 && host_.okno.tmOpoznijBota.CzyWlaczony(); ++krok)
                    host_.okno.tmOpoznijBotaTimer();
                continue;
            }
            if (CzyCzlowiekNaRuchu(hr) && !host_.okno.CzyKonczyPartie() && CzyCzekaNaCzas(hr, o_) &&
                host_.okno.tmRozgrywka.CzyWlaczony()) {
                const int przed = hr.test_siec_nr_polecenia;
                host_.okno.tmRozgrywkaTimer();
                if (hr.test_siec_nr_polecenia != przed) ++wynik_.czasyMinely;
                continue;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        if (!Blad().empty()) return;
        // the hand's last run is compared here, once every table has scored the hand
        if (o_.porownuj) {
            const std::string obrazHosta = ObrazStolu(hr, hu);
            for (KKlientStolu* k : Aktywni()) {
                std::string obraz;
                NaWatku(*k, [&] { obraz = ObrazStolu(k->rekord, k->ustawienia); });
                ++wynik_.porownania;
                if (obraz != obrazHosta)
                    UstawBlad("partia " + std::to_string(p) + ": stół klienta " + std::to_string(k->indeks + 1) +
                              " po końcu partii inny niż hosta");
            }
        }
        ++wynik_.partie;
    }

    // Runs the events until as many seats as that are people's on the host.
    bool CzekajNaLudzi(std::size_t ile, const char* co) {
        return Czekaj(
            [&] {
                std::size_t n = 0;
                for (const KGracz& g : host_.rekord.gracze) n += g.typ == RodzajGracza::czlowiek;
                return n == ile;
            },
            co);
    }

    // The client's connection drops as a cable would: no goodbye, the host learns of the close.
    void Wypada(KKlientStolu& k) {
        k.wypadl = true;
        {
            std::lock_guard<std::mutex> blokada(mutex_);
            ++wynik_.wypadli;
        }
        NaWatku(k, [&] { k.gniazda.siecKlient->abort(); });
    }

    // In the first hand, the chosen client drops once the host has sent it LETS_PLAY.
    void WypadaPoLetsPlay(int p) {
        if (p != 0 || o_.wypadaPoLetsPlay < 0 || o_.wypadaPoLetsPlay >= o_.klienci) return;
        KKlientStolu& k = *klienci_[static_cast<std::size_t>(o_.wypadaPoLetsPlay)];
        const std::string adres = "127.0.0." + std::to_string(k.indeks + 2);
        for (const IPolaczenie* c : host_.host.Polaczenia())
            if (c->adres == adres && c->nrKlienta > 0 && !k.wypadl) Wypada(k);
    }

    // The host sends a run: its table now is what every client's must be after it.
    void PrzedWykonaniem() {
        KObraz obraz{o_.porownuj ? ObrazStolu(host_.rekord, host_.ustawienia) : std::string(),
                     Zegar::now(),
                     0,
                     {},
                     host_.rekord.stan == StanRozgrywki::mahjong || host_.rekord.stan == StanRozgrywki::gulasz};
        std::lock_guard<std::mutex> blokada(mutex_);
        obrazy_.push_back(std::move(obraz));
    }

    // On the client's thread, after each run of its buffer: the comparison with the host,
    // the measure of the relay, and its person's move when it is the person's turn.
    void PoWykonaniu(KKlientStolu& k, int ile) {
        const std::size_t n = static_cast<std::size_t>(k.wykonania++);
        const KRozgrywka& r = k.rekord;
        const std::string obrazKlienta = o_.porownuj ? ObrazStolu(r, k.ustawienia) : std::string();
        const auto teraz = Zegar::now();
        const std::size_t aktywni = Aktywni().size();
        {
            std::lock_guard<std::mutex> blokada(mutex_);
            if (n >= obrazy_.size()) {
                if (wynik_.blad.empty())
                    wynik_.blad = "klient " + std::to_string(k.indeks + 1) + " wykonał bufor, którego host nie wysłał";
                return;
            }
            // the moves of this run, the host's broadcasts in their order
            for (int i = 0; i < ile && k.ruchy < ruchy_.size(); ++i, ++k.ruchy) {
                KRuchWyslany& ruch = ruchy_[k.ruchy];
                ruch.ostatni = std::max(ruch.ostatni, teraz);
                if (++ruch.klientow == static_cast<int>(aktywni))
                    wynik_.opoznieniaRuchow.push_back(
                        std::chrono::duration<double, std::micro>(ruch.ostatni - ruch.wyslany).count());
            }
            KObraz& obraz = obrazy_[n];
            obraz.ostatni = std::max(obraz.ostatni, teraz);
            if (++obraz.klientow == static_cast<int>(aktywni))
                wynik_.opoznienia.push_back(
                    std::chrono::duration<double, std::micro>(obraz.ostatni - obraz.wyslany).count());
            if (!obraz.koncowy && o_.porownuj) {
                ++wynik_.porownania;
                if (obrazKlienta != obraz.tekst && wynik_.blad.empty())
                    wynik_.blad = "stół klienta " + std::to_string(k.indeks + 1) + " po wykonaniu " +
                                  std::to_string(n + 1) + " inny niż hosta";
            }
        }
        if (r.stan == StanRozgrywki::koniec) k.koniec = true;
        if (k.indeks == o_.wypadaKlient && k.wykonania == o_.wypadaPoWykonaniach && partia_ == 0 && !k.wypadl) {
            Wypada(k);
            return;
        }
        if (o_.ludzie) RuchCzlowiekaKlienta(k);
    }

    // The client's person moves, or lets the time run out, when it is its turn.
    void RuchCzlowiekaKlienta(KKlientStolu& k) {
        const KRozgrywka& r = k.rekord;
        const int miejsce = NrKlientaSieciowegoNaNrGracza(k.ustawienia.siecNumerKlienta);
        if (r.aktywnyGracz != miejsce || !CzyCzlowiekNaRuchu(r) || k.okno.CzyKonczyPartie() ||
            !k.klient.siecKlientBuforPolecen().empty() || CzyCzekaNaCzas(r, o_))
            return;
        const std::string linia = RuchCzlowieka(r, k.ustawienia.siecNumerKlienta);
        const bool ok = !linia.empty() && k.klient.WyslijDaneZGryHostowi(linia);
        std::lock_guard<std::mutex> blokada(mutex_);
        if (ok)
            ++wynik_.ruchyLudzi;
        else if (wynik_.blad.empty())
            wynik_.blad = "klient " + std::to_string(k.indeks + 1) + " nie mógł wysłać ruchu " + linia;
    }

    struct KObraz {
        std::string tekst;
        Zegar::time_point wyslany;
        int klientow = 0;
        Zegar::time_point ostatni;
        bool koncowy = false;  // sent at the hand's end: compared when it is scored
    };

    struct KRuchWyslany {
        Zegar::time_point wyslany;
        int klientow = 0;
        Zegar::time_point ostatni;
    };

    KOpcjeSieci o_;
    KHostStolu host_;
    std::vector<std::unique_ptr<KKlientStolu>> klienci_;
    std::atomic<int> partia_ = 0;  // the hand being played
    std::mutex mutex_;             // the host's pictures and the result, which client threads share
    std::vector<KObraz> obrazy_;
    std::vector<KRuchWyslany> ruchy_;
    KWynikSieci wynik_;
};

}  // namespace

KWynikSieci GrajSiec(const KOpcjeSieci& opcje) {
    KSymulacja s(opcje);
    return s.Graj();
}
