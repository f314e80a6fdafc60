/*
 * Builds page 3, fills it from the language file and checks the chosen folder before Next. Sprawdz
 * refuses a folder that overlaps the player's data or a disk with too little room, and asks about
 * a game folder that already holds files. Zatwierdz then copies the shortcut choices into the
 * state. WybierzFolder may change SciezkaDocelowa and rereads the texts, so the folder label and
 * both space lines follow it.
 */
#include "installer/okna/StronaFolderu.h"

#include "installer/okna/Czcionki.h"
#include "installer/Dodatki.h"
#include "installer/JezykInstalatora.h"
#include "installer/okna/Komunikat.h"
#include "installer/okna/KontrolkiStron.h"
#include "installer/okna/WyborKatalogu.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

StronaFolderu::StronaFolderu(QWidget* okno, const QPixmap& tlo, StanKreatora& stan)
    : StronaKreatora(okno, Strona::Folder, tlo, stan) {
    potrzebne_ = Etykieta(this, "lblEkran3_1", {6, 5, 300, 14}, CzcionkaOkna());
    wolne_ = Etykieta(this, "lblEkran3_2", {6, 24, 300, 14}, CzcionkaOkna());
    skrotyNaglowek_ = Etykieta(this, "lblEkran3_3", {6, 44, 300, 14}, CzcionkaOkna());
    for (QLabel* l : {potrzebne_, wolne_, skrotyNaglowek_}) l->setProperty("samaRozmiar", true);
    naPulpicie_ = new PoleWyboru(this, "cbEkran3_1", {38, 65}, Kolor);
    wMenuStart_ = new PoleWyboru(this, "cbEkran3_2", {38, 84}, Kolor);
    // Both boxes start ticked, matching StanKreatora's defaults.
    naPulpicie_->setChecked(true);
    wMenuStart_->setChecked(true);
    opisFolderu_ = Etykieta(this, "lblEkran3_4", {6, 106, 310, 30}, CzcionkaOkna(), true);
    ramkaFolderu_ = new QGroupBox(this);
    ramkaFolderu_->setObjectName("gbEkran3_1");
    ramkaFolderu_->setGeometry(6, 153, 310, 49);
    ramkaFolderu_->setFont(CzcionkaOkna());
    folder_ = Etykieta(ramkaFolderu_, "lblEkran3_5", {6, 24, 215, 14}, CzcionkaEkranu(11));
    zmienFolder_ = PrzyciskStrony(ramkaFolderu_, "btnFolderDocelowy", {227, 17, 79, 25});
    connect(zmienFolder_, &QPushButton::clicked, this, &StronaFolderu::WybierzFolder);
}

void StronaFolderu::WczytajTeksty(const JezykInstalatora& jezyk) {
    const auto t = [&jezyk](const char* klucz) { return ZWierszami(jezyk.Tekst(klucz)); };
    UstawTekst(skrotyNaglowek_, t("lblEkran3_3"));
    naPulpicie_->setText(BezSkrotow(t("cbEkran3_1")));
    wMenuStart_->setText(BezSkrotow(t("cbEkran3_2")));
    ramkaFolderu_->setTitle(BezSkrotow(t("gbEkran3_1")));
    UstawTekst(opisFolderu_, t("lblEkran3_4"));
    zmienFolder_->setText(BezSkrotow(t("btnFolderDocelowy")));
    for (QCheckBox* pole : {naPulpicie_, wMenuStart_}) pole->adjustSize();
    UstawEtykieteFolderu();
    // Both sizes are taken from the state again on each read, so after a new folder the free space
    // is that of its disk.
    UstawTekst(potrzebne_,
               QString::fromStdString(OpisMiejsca(t("lblEkran3_1").toStdString(), stan_.PotrzebneMiejsce())));
    UstawTekst(wolne_, QString::fromStdString(OpisMiejsca(t("lblEkran3_2").toStdString(), stan_.WolneMiejsce())));
}

void StronaFolderu::UstawEtykieteFolderu() {
    std::string folder = stan_.SciezkaDocelowa.toStdString();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const QFontMetrics miara(folder_->font());
    // 227 is where the change button starts in the frame; the path is shortened to fit 227 - 8 -
    // 50 = 169 px, measured in the label's own font.
    folder_->setText(QString::fromStdString(SkrocSciezke(folder, 227 - 8 - 50, [&miara](const std::string& t) {
        return miara.horizontalAdvance(QString::fromStdString(t));
    })));
    folder_->adjustSize();
}

bool StronaFolderu::Sprawdz() {
    const UstawieniaKreatora& u = stan_.ustawienia;
    const KomunikatyKreatora& k = stan_.komunikaty;
    // Checked first, so a folder overlapping the player's data is refused even when the disk has
    // room.
    if (NaczyniaSieZFolderemDanych(stan_.FolderGry().toStdString(), u.folderDanychGracza)) {
        PokazInformacje(
            QStringLiteral("W tym folderze są profile graczy i zapisane gry. Wybierz inny folder docelowy."), 2);
        return false;
    }
    // Both values are in bytes; equal sizes pass.
    if (stan_.WolneMiejsce() < stan_.PotrzebneMiejsce()) {
        PokazInformacje(k.Komunikat5, 2);
        return false;
    }
    // With files already there, Next passes only when ZadajPytanie returns false.
    if (!KatalogPusty(stan_.FolderGry().toStdString()))
        return !ZadajPytanie(k.Komunikat8, k.PrzyciskKomunikat8_1, k.PrzyciskKomunikat8_2, 2,
                             BezpiecznaOdpowiedz::Pierwsza);
    return true;
}

void StronaFolderu::Zatwierdz() {
    stan_.SkrotNaPulpicie = naPulpicie_->isChecked();
    stan_.SkrotWMenuStart = wMenuStart_->isChecked();
}

void StronaFolderu::WybierzFolder() {
    QString folder = stan_.SciezkaDocelowa;
    // Only a confirmed choice replaces the target.
    if (WybierzKatalog(folder, QStringLiteral("Wybierz folder docelowy"), QString(), KolorTlaKomunikatow,
                       stan_.NazwaKatalogu))
        stan_.SciezkaDocelowa = folder;
    // The texts are reread even after a cancelled dialog, which refreshes the folder label and
    // both space lines.
    WczytajTeksty(
        JezykInstalatora(std::filesystem::path(stan_.ustawienia.folderInstalatora.toStdString()) / PlikJezyka));
}
