// The setup screen's value lists and fields: each change goes into the chosen profile and
// the main window's setting at once.
#include <QComboBox>
#include <algorithm>

#include "app/SesjaGry.h"
#include "engine/play/Miejsca.h"
#include "app/ModalOknoKomunikat.h"
#include "app/OknoGlowne.h"
#include "app/OknoUstawieniaGry.h"
#include "app/PictureButton.h"
#include "app/PlikProfili.h"
#include "app/UstawieniaGryDecyzje.h"
#include "app/UstawieniaGryOpcje.h"
#include "app/UstawieniaProfilu.h"

void TFOknoUstawieniaGry::cbBotChange(int i) {
    const auto w = std::size_t(i);
    const QString tekst = cbBots[w]->currentText();
    if (czyTrybHosta) {
        ZapiszUstawienie(UstawienieBota(i), tekst);
        sesja_.oknoGlowne->rozgrywka.gracze[std::size_t(NrKlientaNaNrGracza(i))].poziom =
            PoziomBotaZListy(tekst.toStdString());
    }
    lUsers[w]->setText(tekst);
}

void TFOknoUstawieniaGry::cbCzasChange() {
    const QString tekst = cbCzas->currentText();
    if (czyTrybHosta) {
        ZapiszUstawienie(usCzasRuchu, tekst);
        sesja_.oknoGlowne->ustawienia.setCzasRuchu = CzasRuchuZTekstu(tekst.toStdString());
    }
    lCzas->setText(tekst);
}

void TFOknoUstawieniaGry::cbPartieChange() {
    const KZmianaPartii zmiana = ZmianaPartii(cbPartie->currentText().toStdString(), CzySieciowa());
    if (!zmiana.komunikat.empty()) {
        PokazKomunikat(0, QString::fromStdString(zmiana.komunikat), sesja_.oknoGlowne);
        cbPartie->setCurrentIndex(cbPartie->findText(QString::fromStdString(zmiana.tekst)));
    }
    const QString tekst = cbPartie->currentText();
    if (czyTrybHosta) {
        if (!CzySieciowa()) ZapiszUstawienie(usIlePartii, tekst);
        sesja_.oknoGlowne->ustawienia.setIlePartii = tekst.toInt();
    }
    lPartie->setText(tekst);
}

void TFOknoUstawieniaGry::cbKolorKamieniChange(QComboBox* lista) {
    const auto it = std::find(cbWyglad.begin(), cbWyglad.end(), lista);
    if (it == cbWyglad.end()) return;
    const auto i = std::size_t(it - cbWyglad.begin());
    const QString tekst = lista->currentText();
    ZapiszUstawienie(usStylGraficzny + int(i), tekst);
    KWygladStolu& wyglad = sesja_.oknoGlowne->wyglad;
    std::string* const pola[] = {
        nullptr,         &wyglad.setStylKamieni, &wyglad.setKolorStolu, &wyglad.setKolorKamieni, &wyglad.setPoleGry,
        &wyglad.setWidok};
    if (pola[i] == nullptr)
        sesja_.profil.setStylGraficzny = tekst;
    else
        *pola[i] = tekst.toStdString();
    lWyglad[i]->setText(tekst);
}

void TFOknoUstawieniaGry::edHasloStoluChange() { sesja_.profil.setHasloStolu = edHasloStolu->text(); }

void TFOknoUstawieniaGry::edHasloStoluKeyDown() {
    const KPoleHasla p = PoleHasla(CzySieciowa(), trybGracza == "host", czyTrybHosta, czyKlientGotowyDoGry);
    if (p.powod.empty()) return;
    PokazKomunikat(0, QString::fromStdString(p.powod), sesja_.oknoGlowne);
    if (p.oproznijPoKlawiszu) edHasloStolu->clear();
}

void TFOknoUstawieniaGry::OtworzListe(QObject* kontrolka) {
    const QVariant wiersz = kontrolka->property("wiersz");
    if (wiersz.isValid()) {
        const int i = wiersz.toInt();
        const bool bot =
            sesja_.oknoGlowne->rozgrywka.gracze[std::size_t(NrKlientaNaNrGracza(i))].typ == RodzajGracza::bot;
        if (CzyListaOtwieralna("cbBots", czyTrybHosta, bot)) cbBots[std::size_t(i)]->showPopup();
        return;
    }
    auto* lista = findChild<QComboBox*>(kontrolka->property("lista").toString(), Qt::FindDirectChildrenOnly);
    if (lista != nullptr && CzyListaOtwieralna(lista->objectName().toStdString(), czyTrybHosta, false))
        lista->showPopup();
}
