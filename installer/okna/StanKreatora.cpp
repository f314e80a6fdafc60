/*
 * Fills the wizard's shared state. UstawieniaZSystemu gathers the system's places and whether the
 * process runs as root, and Wczytaj takes the messages from the language file. StanKreatora's
 * methods derive the game's folder, the space needed and free, and the settings handed to the
 * install routine.
 */
#include "installer/okna/StanKreatora.h"

#include "installer/Dodatki.h"
#include "installer/JezykInstalatora.h"
#include "installer/okna/Komunikat.h"
#include "installer/Miejsce.h"

#include <unistd.h>

UstawieniaKreatora UstawieniaZSystemu(const QString& folderInstalatora, IPowloka* powloka) {
    UstawieniaKreatora u;
    u.folderInstalatora = folderInstalatora;
    u.powloka = powloka;
    u.katalogProgramow = KatalogProgramow();
    u.foldery = FolderyZSystemu();
    u.folderDanychGracza = FolderDanychUzytkownika() + "/Quorvane";
    // The check runs on each call, so the free space shown follows whatever folder is picked
    // later.
    u.wolneMiejsce = [](const std::filesystem::path& p) { return PodajWolneMiejsce(p); };
    // An effective user id of 0 counts as root.
    u.administrator = ::geteuid() == 0;
    return u;
}

void KomunikatyKreatora::Wczytaj(const JezykInstalatora& jezyk) {
    const auto t = [&jezyk](const char* klucz) { return ZWierszami(jezyk.Tekst(klucz)); };
    Komunikat1 = t("Komunikat1");
    Komunikat2 = t("Komunikat2");
    Komunikat3 = t("Komunikat3");
    Komunikat4 = t("Komunikat4");
    PrzyciskKomunikat4_1 = t("PrzyciskKomunikat4_1");
    PrzyciskKomunikat4_2 = t("PrzyciskKomunikat4_2");
    Komunikat5 = t("Komunikat5");
    Komunikat8 = t("Komunikat8");
    PrzyciskKomunikat8_1 = t("PrzyciskKomunikat8_1");
    PrzyciskKomunikat8_2 = t("PrzyciskKomunikat8_2");
    KomunikatLic = t("KomunikatLic");
}

QString StanKreatora::FolderGry() const {
    // A target ending in a slash would give a doubled slash: "/opt/" + "/" + "Quorvane" is
    // "/opt//Quorvane", which becomes "/opt/Quorvane", and a target of "/" gives "/Quorvane".
    return QString::fromStdString(ZamienWszystkie((SciezkaDocelowa + "/" + PodfolderGry).toStdString(), "//", "/"));
}

std::uint64_t StanKreatora::PotrzebneMiejsce() const {
    return PodajPotrzebneMiejsce(ustawienia.folderInstalatora.toStdString(), NazwaBat.toStdString(),
                                 NazwaArchiwum.toStdString());
}

// Measured at the chosen target itself rather than at the game's folder, which may not exist yet.
std::uint64_t StanKreatora::WolneMiejsce() const { return ustawienia.wolneMiejsce(SciezkaDocelowa.toStdString()); }

UstawieniaInstalacji StanKreatora::Instalacja() const {
    UstawieniaInstalacji u;
    // The routine gets the game's folder, not the parent the player picked.
    u.Cel = FolderGry().toStdString();
    u.NazwaExeca = NazwaExeca.toStdString();
    u.NazwaBat = NazwaBat.toStdString();
    u.NazwaArchiwum = NazwaArchiwum.toStdString();
    u.NazwaSkrotu = NazwaSkrotu.toStdString();
    u.SkrotNaPulpicie = SkrotNaPulpicie;
    u.SkrotWMenuStart = SkrotWMenuStart;
    u.Komunikat1 = komunikaty.Komunikat1.toStdString();
    u.Komunikat2 = komunikaty.Komunikat2.toStdString();
    u.Komunikat3 = komunikaty.Komunikat3.toStdString();
    u.FolderInstalatora = ustawienia.folderInstalatora.toStdString();
    u.Foldery = ustawienia.foldery;
    return u;
}
