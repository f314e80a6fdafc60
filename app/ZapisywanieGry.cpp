#include "app/ZapisywanieGry.h"

#include <QBuffer>
#include <QLabel>
#include <filesystem>
#include <optional>

#include "app/SesjaGry.h"
#include "app/MenuStartowe.h"
#include "app/ModalOknoKomunikat.h"
#include "app/ModalOknoProgress.h"
#include "app/ModalOknoWprowadzWartosc.h"
#include "app/OknoGlowne.h"
#include "engine/play/OknoProgress.h"
#include "engine/play/OknoRozgrywka.h"
#include "app/Pictures.h"
#include "engine/save/PlikZapisu.h"
#include "common/Sciezki.h"
#include "engine/save/ZapisGry.h"

namespace {

constexpr int najdluzszaNazwa = 28;
constexpr int jakoscJpeg = 90;

// Keeps the owner from being clicked while the save runs (a second save or a load from
// under the first), and lets it be used again however the save ends.
class KBlokadaOkna {
public:
    explicit KBlokadaOkna(QWidget* okno) : okno_(okno) {
        if (okno_ != nullptr) okno_->setEnabled(false);
    }
    ~KBlokadaOkna() {
        if (okno_ != nullptr) okno_->setEnabled(true);
    }
    KBlokadaOkna(const KBlokadaOkna&) = delete;
    KBlokadaOkna& operator=(const KBlokadaOkna&) = delete;

private:
    QWidget* okno_;
};

// The picture beside a saved game. A picture that cannot be written must not stay as the
// picture of another game of the same name: the old one is then removed.
void ZapiszObraz(const std::filesystem::path& folder, const QString& nazwa, const QByteArray& jpeg) {
    const auto plik = SciezkaZapisu(folder, (nazwa + ".jpg").toStdString());
    if (!plik) return;
    if (jpeg.isEmpty() || !ZapiszPlikAtomowo(*plik, std::string_view(jpeg.constData(), std::size_t(jpeg.size())))) {
        std::error_code blad;
        std::filesystem::remove(*plik, blad);
    }
}

}  // namespace

bool CzyPoprawnaNazwaZapisu(const QString& nazwa) {
    return !nazwa.isEmpty() && nazwa.size() <= najdluzszaNazwa && nazwa.trimmed() == nazwa &&
           NiedozwoloneZnaki(nazwa).isEmpty();
}

QString DomyslnaNazwaZapisu(const QString& typMahjonga, const QDateTime& czas) {
    const QDate d = czas.date();
    const QTime t = czas.time();
    return QString::fromStdString(::DomyslnaNazwaZapisu(typMahjonga.toStdString(), d.day(), d.month(), d.year(),
                                                        t.hour(), t.minute(), t.second()));
}

QByteArray ObrazStoluJpeg(const QImage& obraz) {
    QByteArray jpeg;
    if (obraz.isNull()) return jpeg;
    QBuffer bufor(&jpeg);
    bufor.open(QIODevice::WriteOnly);
    if (!obraz.save(&bufor, "JPG", jakoscJpeg)) jpeg.clear();
    return jpeg;
}

bool ZapiszGre(KSesjaGry& sesja, QWidget* wlasciciel) {
    TFOknoGlowne& okno = *sesja.oknoGlowne;
    const QString domyslna = DomyslnaNazwaZapisu(
        QString::fromStdString(std::string(Tekst(okno.ustawienia.setTypMahjonga))), QDateTime::currentDateTime());
    const QString nazwa = PobierzWartosc(1, QString::fromUtf8("Wprowadź nazwę gry do zapisania:"), domyslna,
                                         najdluzszaNazwa, 0, wlasciciel);
    if (nazwa.isEmpty()) return false;
    if (!CzyPoprawnaNazwaZapisu(nazwa)) {
        PokazKomunikat(0, QString::fromUtf8("Niedozwolone znaki w nazwie: ") + NiedozwoloneZnaki(nazwa), wlasciciel);
        return false;
    }
    if (okno.zapisaneGry.contains(nazwa + ".ini") &&
        PokazKomunikat(1, QString::fromUtf8("Gra o nazwie %1 już istnieje. Czy chcesz ją zastąpić?").arg(nazwa),
                       wlasciciel) != 0)
        return false;

    // The save stops both turn timers; they go on afterwards as they were, so a bot in the
    // middle of its move is not left waiting for ever.
    TFOknoRozgrywka& sterownik = *sesja.sterownik;
    const bool botCzekal = sterownik.tmOpoznijBota.CzyWlaczony();
    const bool graTrwala = sterownik.tmRozgrywka.CzyWlaczony();
    const QByteArray jpeg = ObrazStoluJpeg(FPictures->pScreen);
    bool zapisana = false;
    {
        KBlokadaOkna blokada(wlasciciel);
        TFModalOknoProgress postep(wlasciciel);
        postep.Inicjuj(0, "Zapisywanie gry " + nazwa, 0);
        postep.show();
        KZapisGry zapis(okno.rozgrywka, okno.ustawienia, sterownik, sciezki.folderZapisanychGier);
        zapisana = zapis.ZapiszRozgrywke((nazwa + ".ini").toStdString(), postep);
    }
    if (botCzekal) sterownik.tmOpoznijBota.Wlacz();
    if (graTrwala) sterownik.tmRozgrywka.Wlacz();
    if (!zapisana) {
        PokazKomunikat(0, QString::fromUtf8("Nie udało się zapisać gry. Spróbuj ponownie."), wlasciciel);
        return false;
    }
    ZapiszObraz(sciezki.folderZapisanychGier, nazwa, jpeg);
    okno.rozgrywka.czyGraZapisana = true;
    PokazKomunikat(0, QString::fromUtf8("Zapisano grę ") + nazwa, wlasciciel);
    return true;
}
