#include "ModalOknoWybierzUklad.h"

#include <QVariant>

#include "Uklad.h"

namespace {

OdpowiedzWyboruUkladu& BiezacaOdpowiedz() {
    static OdpowiedzWyboruUkladu f;
    return f;
}

}  // namespace

TFModalOknoWybierzUklad::TFModalOknoWybierzUklad(QWidget* wlasciciel)
    : OknoSkorki("TFModalOknoWybierzUklad", QSize(kSzerokoscWyboru, kWysokoscWyboru), wlasciciel) {
    setObjectName("FModalOknoWybierzUklad");
}

void TFModalOknoWybierzUklad::Inicjuj(const std::vector<std::string>& uklady, int stylKamieni) {
    nrUkladu = -1;
    KAMIEN_W = kKamienW;
    KAMIEN_H = kKamienH;
    for (const auto& wiersz : licUklady) qDeleteAll(wiersz);
    licUklady.clear();

    const std::vector<int> pokazane = WierszeWyboru(uklady);
    setFixedSize(kSzerokoscWyboru, WysokoscOknaWyboru(static_cast<int>(pokazane.size())));
    Image1->setGeometry(rect());
    const QString styl = "_" + QString::number(stylKamieni);
    for (const int indeks : pokazane) {
        const int wiersz = static_cast<int>(licUklady.size());
        std::vector<PictureButton*> kamienie;
        for (int j = 1; !KamienUkladu(uklady[indeks], j).empty(); ++j) {
            const std::string_view rodzaj = KamienUkladu(uklady[indeks], j);
            auto* kamien = new PictureButton(QString("Kamien%1_%2").arg(wiersz).arg(j - 1), this);
            kamien->UstawObraz(QString::fromUtf8(rodzaj.data(), static_cast<qsizetype>(rodzaj.size())) + styl);
            kamien->setProperty("Tag", indeks);
            kamien->setProperty("wiersz", wiersz);
            connect(kamien, &PictureButton::clicked, this, &TFModalOknoWybierzUklad::UkladyClick);
            connect(kamien, &PictureButton::entered, this, &TFModalOknoWybierzUklad::UkladyEnter);
            connect(kamien, &PictureButton::left, this, &TFModalOknoWybierzUklad::UkladyLeave);
            kamien->show();
            kamienie.push_back(kamien);
        }
        licUklady.push_back(std::move(kamienie));
    }
    // the rows' places depend on how many there are
    for (int wiersz = 0; wiersz < static_cast<int>(licUklady.size()); ++wiersz) UlozWiersz(wiersz);
}

void TFModalOknoWybierzUklad::UlozWiersz(int wiersz) {
    const auto& kamienie = licUklady[static_cast<size_t>(wiersz)];
    const int n = static_cast<int>(kamienie.size());
    const int R = static_cast<int>(licUklady.size());
    for (int j = 0; j < n; ++j) {
        kamienie[static_cast<size_t>(j)]->setGeometry(
            MiejsceKamieniaUkladu(wiersz, j, n, R, KAMIEN_W, KAMIEN_H, width(), height()));
        // the enlarged row covers its neighbours' edges, not the other way round
        kamienie[static_cast<size_t>(j)]->raise();
    }
}

void TFModalOknoWybierzUklad::UkladyEnter() {
    KAMIEN_W = kKamienWNad;
    KAMIEN_H = kKamienHNad;
    UlozWiersz(sender()->property("wiersz").toInt());
}

void TFModalOknoWybierzUklad::UkladyLeave() {
    KAMIEN_W = kKamienW;
    KAMIEN_H = kKamienH;
    UlozWiersz(sender()->property("wiersz").toInt());
}

void TFModalOknoWybierzUklad::UkladyClick() {
    nrUkladu = sender()->property("Tag").toInt();
    accept();
}

int WybierzUklad(const std::vector<std::string>& uklady, int stylKamieni, QWidget* wlasciciel) {
    if (const auto& zastepcza = BiezacaOdpowiedz()) return zastepcza(uklady);
    TFModalOknoWybierzUklad okno(wlasciciel);
    okno.Inicjuj(uklady, stylKamieni);
    okno.exec();
    return okno.nrUkladu;
}

ZastepczyWyborUkladu::ZastepczyWyborUkladu(OdpowiedzWyboruUkladu odpowiedz) : poprzednia_(BiezacaOdpowiedz()) {
    BiezacaOdpowiedz() = std::move(odpowiedz);
}

ZastepczyWyborUkladu::~ZastepczyWyborUkladu() { BiezacaOdpowiedz() = poprzednia_; }
