/*
 * Waits for the start menu's first paint, then takes one of two measurements. An application-wide
 * event filter spots that paint. In start mode it prints the wall-clock time and peak memory and
 * quits. In table mode it sets up a single game, lets it settle for a second, then counts user
 * plus system CPU over ten seconds. Each result is a flushed "key value" line on stdout.
 */
#include "tools/sterowniki/PomiarWydajnosci.h"

#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

#include "tools/sterowniki/ZrzutEkranu.h"

namespace {

// Length of the idle window in milliseconds; it is also the divisor that turns CPU seconds into
// per-mille of one core.
constexpr int kCzasSpoczynkuMs = 10000;
// Time for the table's first frames and the deal before the idle time is counted.
constexpr int kRozbiegMs = 1000;

// Uses system_clock rather than steady_clock, so the value is nanoseconds since the Unix epoch.
long long TerazNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

long long SzczytPamieciKb() { return PamiecProcesuKb("VmHWM"); }

double CzasProcesoraS() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return s(r.ru_utime) + s(r.ru_stime);
}

void Wypisz(const char* klucz, long long wartosc) {
    std::printf("%s %lld\n", klucz, wartosc);
    std::fflush(stdout);
}

void MierzStol();

// Waits for the first paint of the start menu; what follows runs once that paint is over.
class KStraznikStartu : public QObject {
public:
    explicit KStraznikStartu(bool czyStol) : czyStol_(czyStol) {}

    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::Paint && obiekt->objectName() == QLatin1String("FOknoStartowe")) {
            // Removed at the first matching paint so that later repaints do not start the
            // measurement again.
            qApp->removeEventFilter(this);
            if (czyStol_) {
                // A zero-delay timer runs the measurement after the current paint event has been
                // handled.
                QTimer::singleShot(0, MierzStol);
                return false;
            }
            QTimer::singleShot(0, [] {
                Wypisz("drawn_ns", TerazNs());
                Wypisz("peak_kb", SzczytPamieciKb());
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool czyStol_;
};

void MierzStol() {
    // If the game state cannot be prepared, no timer is set, nothing is printed and the
    // application keeps running.
    if (!PrzygotujStanZrzutu("pojedyncza")) return;
    QTimer::singleShot(kRozbiegMs, [] {
        const double poczatek = CzasProcesoraS();
        QTimer::singleShot(kCzasSpoczynkuMs, [poczatek] {
            const double zuzyte = CzasProcesoraS() - poczatek;
            // For example, 0.05 s of CPU gives 0.05 × 1,000,000 / 10,000 = 5 per mille; adding 0.5
            // rounds to the nearest integer.
            Wypisz("idle_cpu_permille", static_cast<long long>(zuzyte * 1000.0 * 1000.0 / kCzasSpoczynkuMs + 0.5));
            Wypisz("peak_kb", SzczytPamieciKb());
            QCoreApplication::exit(0);
        });
    });
}

}  // namespace

long long PamiecProcesuKb(const char* pole) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray klucz = QByteArray(pole) + ':';
    // Takes the first space-separated token after the key, so "VmHWM:   123456 kB" yields 123456.
    for (const QByteArray& wiersz : status.readAll().split('\n'))
        if (wiersz.startsWith(klucz)) return wiersz.mid(klucz.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

std::optional<TrybPomiaru> TrybPomiaruZeSlowa(const QString& slowo) {
    if (slowo == QLatin1String("start")) return TrybPomiaru::start;
    if (slowo == QLatin1String("stol")) return TrybPomiaru::stol;
    return std::nullopt;
}

// The filter sees the events of every object, which is why it checks the window's object name.
void PrzygotujPomiar(TrybPomiaru tryb) { qApp->installEventFilter(new KStraznikStartu(tryb == TrybPomiaru::stol)); }
