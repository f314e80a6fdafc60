/*
 * Fetches the news list from the services, sets the shared news globals from the reply, and keeps
 * a "seen" flag per message number in an INI flags file. SprawdzKomunikaty clears the state and
 * requests the list. Its reply goes through UstawStanKomunikatow to SprawdzKomunikatPrzeczytany,
 * which fills the state only for an unseen number. The news dialog reads those globals when it is
 * shown: it sizes itself, opens the message page and marks nrKomunikatu as seen. So the dialog
 * should be shown only after a check has set the number.
 */
#include "app/Wiadomosci.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/IniFile.h"
#include "net/uslugi/AdresyUslug.h"
#include "net/uslugi/OdpowiedziUslug.h"
#include "net/uslugi/WidokStrony.h"
#include "net/uslugi/ZapytaniaHttp.h"

namespace {

constexpr const char* sekcjaKomunikatow = "Komunikaty";

// The flag key of a message, e.g. nr 7 gives "Kom7".
std::string KluczKomunikatu(int nr) { return "Kom" + std::to_string(nr); }

void UstawStanKomunikatow(const std::string& tekst) {
    const std::optional<KOdpowiedzKomunikatow> odpowiedz = CzytajOdpowiedzKomunikatow(tekst);
    // A reply that does not parse changes nothing, so the state cleared by SprawdzKomunikaty stays
    // clear.
    if (!odpowiedz) return;
    SprawdzKomunikatPrzeczytany(odpowiedz->nr, odpowiedz->pokaz);
    // The size is taken only when the width is positive; FormShow still falls back to the design
    // size for a zero height.
    if (odpowiedz->szerokosc > 0) {
        szerokoscKomunikatu = odpowiedz->szerokosc;
        wysokoscKomunikatu = odpowiedz->wysokosc;
    }
}

}  // namespace

void SprawdzKomunikaty(const std::function<void()>& gotowe) {
    // Cleared before the request, so a message found by an earlier check does not survive a failed
    // one.
    czyNowyKomunikat = false;
    PobierzTresc(AdresListyKomunikatow(WczytajAdresyUslug()), QCoreApplication::instance(),
                 [gotowe](const std::optional<QByteArray>& tresc) {
                     if (tresc) UstawStanKomunikatow(TekstOdpowiedzi(tresc->toStdString()));
                     // The callback runs whether or not the content arrived.
                     if (gotowe) gotowe();
                 });
}

void SprawdzKomunikatPrzeczytany(int nr, bool pokaz) {
    const QString plik = PlikFlagKomunikatow();
    // Without a flags file every message reads as 0, so it counts as new on every run.
    const int przeczytany =
        plik.isEmpty() ? 0 : IniFile(plik.toStdString()).ReadInteger(sekcjaKomunikatow, KluczKomunikatu(nr), 0);
    // Any non-zero value counts as seen.
    if (przeczytany != 0) return;
    czyNowyKomunikat = true;
    nrKomunikatu = nr;
    czyPokazacKomunikat = pokaz;
}

void OznaczKomunikatPrzeczytany() {
    const QString plik = PlikFlagKomunikatow();
    // With no flags file nothing is recorded, and the message comes back as new next time.
    if (plik.isEmpty()) return;
    IniFile flagi(plik.toStdString());
    flagi.DeleteKey(sekcjaKomunikatow, KluczKomunikatu(nrKomunikatu));
    flagi.WriteInteger(sekcjaKomunikatow, KluczKomunikatu(nrKomunikatu), 1);
    flagi.UpdateFile();
}

// The page view is a child of the dialog, so Qt deletes it with the dialog; the design size here
// is only the first size, since FormShow sets the real one.
TFWiadomosci::TFWiadomosci(QWidget* wlasciciel) : QDialog(wlasciciel), WebBrowser(new KWidokStrony(this)) {
    setObjectName("FWiadomosci");
    setWindowTitle(QString::fromUtf8("Quorvane - Wiadomości"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(WebBrowser);
    resize(szerokoscKomunikatuDomyslna, wysokoscKomunikatuDomyslna);
    // The web page takes every key it is given; a shortcut of the window comes first.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QDialog::reject);
}

void TFWiadomosci::showEvent(QShowEvent* zdarzenie) {
    // Runs before the base handler, so size and position are set as the window appears, and each
    // showing reopens the page and marks it seen.
    FormShow();
    QDialog::showEvent(zdarzenie);
}

void TFWiadomosci::FormShow() {
    // A page with no size from the reply would be a window nobody sees, and the message
    // would still count as read: it gets the design size. Nor is it larger than the screen.
    QSize rozmiar(szerokoscKomunikatu, wysokoscKomunikatu);
    if (rozmiar.width() <= 0 || rozmiar.height() <= 0)
        rozmiar = {szerokoscKomunikatuDomyslna, wysokoscKomunikatuDomyslna};
    // screen() can be null before the window is placed, hence the primary screen; with neither,
    // the size is not clamped.
    if (const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen())
        rozmiar = rozmiar.boundedTo(ekran->availableSize());
    resize(rozmiar);
    // Centres on the available area using the size just set, e.g. 794x471 on 1920x1040 from the
    // origin: (960,520) minus (397,235) gives (563,285).
    if (const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    WebBrowser->Otworz(AdresStronyKomunikatow(WczytajAdresyUslug()));
    OznaczKomunikatPrzeczytany();
}
