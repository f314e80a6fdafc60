/*
 * Builds page 2: the licence text read from index_lic.html in the installer's folder, an
 * acceptance box, and a button that opens the same file through the desktop. Sprawdz keeps Next
 * from leaving until the box is ticked.
 */
#include "installer/okna/StronaLicencji.h"

#include "installer/JezykInstalatora.h"
#include "installer/okna/Komunikat.h"
#include "installer/okna/KontrolkiStron.h"
#include "installer/okna/Powloka.h"

#include <QFile>
#include <QPushButton>
#include <QTextBrowser>

namespace {

const QColor KolorRamkiLicencji(0xDD, 0x37, 0x36);

}  // namespace

StronaLicencji::StronaLicencji(QWidget* okno, const QPixmap& tlo, StanKreatora& stan)
    : StronaKreatora(okno, Strona::Licencja, tlo, stan) {
    licencja_ = new QTextBrowser(this);
    licencja_->setObjectName("HTMLLicencja");
    licencja_->setGeometry(0, 0, 320, 164);
    licencja_->setFrameShape(QFrame::Box);
    licencja_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    licencja_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Clicked links are not followed inside the box.
    licencja_->setOpenLinks(false);
    licencja_->setStyleSheet("QTextBrowser { background: white; border: 1px solid #7f7f7f; }");
    zgoda_ = new PoleWyboru(this, "cbEkran2_Lic", {4, 165}, KolorRamkiLicencji);
    pokazUmowe_ = PrzyciskStrony(this, "btnPokazUmowe", {190, 185, 127, 19});
    connect(pokazUmowe_, &QPushButton::clicked, this, [this] {
        // From the installer's folder, wherever the installer was started from.
        const UstawieniaKreatora& u = stan_.ustawienia;
        // Under root nothing is opened in a user's desktop, so the button does nothing then.
        if (!u.administrator) u.powloka->OtworzPlik(u.folderInstalatora + "/index_lic.html");
    });
    QFile plik(stan_.ustawienia.folderInstalatora + "/index_lic.html");
    // The file is read as UTF-8; if it cannot be opened, the box stays empty and the page still
    // works.
    if (plik.open(QIODevice::ReadOnly)) licencja_->setHtml(QString::fromUtf8(plik.readAll()));
}

void StronaLicencji::WczytajTeksty(const JezykInstalatora& jezyk) {
    zgoda_->setText(BezSkrotow(ZWierszami(jezyk.Tekst("cbEkran2_lic"))));
    zgoda_->adjustSize();
    pokazUmowe_->setText(BezSkrotow(ZWierszami(jezyk.Tekst("btnPokazUmowe"))));
}

bool StronaLicencji::Sprawdz() {
    if (zgoda_->isChecked()) return true;
    // The player is told why, and the page stays.
    PokazInformacje(stan_.komunikaty.KomunikatLic, 2);
    return false;
}
