#include "installer/Instalacja.h"

#include "installer/ArchiwumZip.h"
#include "installer/BladInstalacji.h"
#include "installer/Dodatki.h"
#include "installer/DziennikZapisow.h"
#include "installer/PlikiAtomowe.h"
#include "installer/PlikiDystrybucji.h"
#include "installer/Skrot.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The player asked to stop: unwinds the routine like a failure, but is no error.
struct InstalacjaPrzerwana {};

struct Skroty {
    std::string Start;
    std::string Pulpit;
    std::string Odinstaluj;
};

bool JestFolderem(const std::string& sciezka) {
    std::error_code blad;
    return fs::is_directory(sciezka, blad);
}

bool JestPlikiem(const fs::path& sciezka) {
    std::error_code blad;
    return fs::is_regular_file(sciezka, blad);
}

mode_t TrybKopii(const fs::path& zrodlo) {
    struct stat dane {};
    return ::stat(zrodlo.c_str(), &dane) == 0 && (dane.st_mode & 0111) != 0 ? 0755 : 0644;
}

// A line break in a path would split a line of "bk.dat" and could add a key to it.
void SprawdzWiersz(const std::string& tekst, std::string_view co) {
    if (tekst.find_first_of("\r\n") != std::string::npos)
        throw BladInstalacji("Niedozwolony znak końca wiersza w nazwie (" + std::string(co) + "): " + tekst);
}

void SprawdzPrzerwanie(IOdbiorcaPostepu& odbiorca) {
    if (odbiorca.Przerwac()) throw InstalacjaPrzerwana{};
}

// Makes the folder with every missing level (mode 0755 whatever the umask, each one
// journalled); the levels that exist are taken as they are, links included: the player
// chose this path.
void UtworzFoldery(const fs::path& folder) {
    fs::path istniejacy = folder;
    std::vector<std::string> brakujace;
    std::error_code blad;
    while (!fs::exists(istniejacy, blad) && istniejacy.has_relative_path()) {
        brakujace.push_back(istniejacy.filename().string());
        istniejacy = istniejacy.parent_path();
    }
    Folder biezacy = Folder::Otworz(istniejacy);
    for (auto nazwa = brakujace.rbegin(); nazwa != brakujace.rend(); ++nazwa)
        if (!nazwa->empty()) biezacy = biezacy.Podfolder(*nazwa);
}

void UtworzCel(const UstawieniaInstalacji& u, IOdbiorcaPostepu& odbiorca) {
    if (!JestFolderem(u.Cel)) {
        odbiorca.PokazStatus(u.Komunikat1, u.Cel);
        UtworzFoldery(u.Cel);
    }
    if (!JestFolderem(u.Cel)) throw BladInstalacji("Nie można utworzyć folderu: " + u.Cel);
}

void KopiujProgramGry(const UstawieniaInstalacji& u, IOdbiorcaPostepu& odbiorca) {
    const std::string cel = u.Cel + "/" + u.NazwaExeca;
    odbiorca.PokazStatus(u.Komunikat2, cel);
    const fs::path zrodlo = u.FolderInstalatora / PlikProgramuGry;
    if (!JestPlikiem(zrodlo)) throw BladInstalacji("Brak pliku: " + zrodlo.string());
    KopiujPlik(zrodlo, cel, 0755);
}

void KopiujPlikiDodatkowe(const UstawieniaInstalacji& u, IOdbiorcaPostepu& odbiorca) {
    for (const std::string& nazwa : PlikiDodatkowe(u.NazwaBat)) {
        const fs::path zrodlo = u.FolderInstalatora / nazwa;
        if (nazwa.empty() || !JestPlikiem(zrodlo)) continue;
        SprawdzPrzerwanie(odbiorca);
        KopiujPlik(zrodlo, u.Cel + "/" + nazwa, TrybKopii(zrodlo));
    }
}

void Wypakuj(const UstawieniaInstalacji& u, std::string_view nazwa, IOdbiorcaPostepu& odbiorca) {
    const fs::path archiwum = u.FolderInstalatora / nazwa;
    if (nazwa.empty() || !JestPlikiem(archiwum)) return;
    odbiorca.PokazStatus(u.Komunikat3, u.Cel);
    RozpakujArchiwum(archiwum, u.Cel, [&odbiorca](FazaPostepu faza, double procent) {
        odbiorca.PostepWypakowania(faza, procent);
        SprawdzPrzerwanie(odbiorca);
    });
}

// The shortcut's path when it was written, else empty text. A folder that is not known
// gives no shortcut; the menu folder is made when missing (a new account has none).
std::string Skrot(const std::string& folder, const std::string& nazwa, const std::string& program,
                  const std::string& roboczy, mode_t tryb, bool utworzFolder) {
    const std::string ikona = roboczy + "/" + std::string(PlikIkonyGry);
    if (folder.empty()) return {};
    const std::string link = ZamienWszystkie(DodajUkosnik(folder) + nazwa + ".desktop", "//", "/");
    try {
        if (utworzFolder) UtworzFoldery(folder);
    } catch (const BladInstalacji&) {
        return {};
    }
    return UtworzSkrot(nazwa, program, link, roboczy, tryb, JestPlikiem(ikona) ? ikona : std::string()) ? link
                                                                                                        : std::string();
}

Skroty UtworzSkroty(const UstawieniaInstalacji& u) {
    const std::string gra = u.Cel + "/" + u.NazwaExeca;
    Skroty skroty;
    if (u.SkrotNaPulpicie) skroty.Pulpit = Skrot(u.Foldery.Pulpit, u.NazwaSkrotu, gra, u.Cel, 0755, false);
    if (u.SkrotWMenuStart) {
        skroty.Start = Skrot(u.Foldery.MenuStart, u.NazwaSkrotu, gra, u.Cel, 0644, true);
        const std::string odinstaluj = u.Cel + "/" + u.NazwaBat;
        if (!u.NazwaBat.empty() && JestPlikiem(odinstaluj))
            skroty.Odinstaluj =
                Skrot(u.Foldery.MenuStart, std::string(NazwaSkrotuOdinstalowania), odinstaluj, u.Cel, 0644, true);
    }
    return skroty;
}

// The record: the shortcuts and the game's folder, then every file this installation wrote
// and every folder it made, which the uninstaller removes and nothing else.
std::string TrescBk(const UstawieniaInstalacji& u, const Skroty& skroty, const DziennikZapisow& dziennik) {
    std::string tresc = "[SKROTY]\r\n";
    tresc += "start=" + skroty.Start + "\r\n";
    tresc += "pulpit=" + skroty.Pulpit + "\r\n";
    tresc += "grupa=\r\n";
    tresc += "odinstaluj=" + skroty.Odinstaluj + "\r\n";
    tresc += "prezent=\r\n";
    tresc += "skasuj=" + u.Cel + "\r\n";
    tresc += "klucz=Quorvane\r\n";
    tresc += "[" + std::string(SekcjaZapisanych) + "]\r\n";
    const std::string bk = u.Cel + "/bk.dat";
    for (const std::string& plik : dziennik.Pliki()) {
        SprawdzWiersz(plik, "plik");
        if (plik != bk) tresc += "plik=" + plik + "\r\n";
    }
    tresc += "plik=" + bk + "\r\n";
    for (const std::string& folder : dziennik.Foldery()) {
        SprawdzWiersz(folder, "folder");
        tresc += "folder=" + folder + "\r\n";
    }
    return tresc;
}

void Instaluj(const UstawieniaInstalacji& u, IOdbiorcaPostepu& odbiorca, DziennikZapisow& dziennik) {
    SprawdzWiersz(u.Cel, "folder");
    SprawdzWiersz(u.NazwaSkrotu, "skrót");
    SprawdzPrzerwanie(odbiorca);
    UtworzCel(u, odbiorca);
    SprawdzPrzerwanie(odbiorca);
    KopiujProgramGry(u, odbiorca);
    KopiujPlikiDodatkowe(u, odbiorca);
    SprawdzPrzerwanie(odbiorca);
    Wypakuj(u, u.NazwaArchiwum, odbiorca);
    Wypakuj(u, DrugieArchiwum, odbiorca);
    SprawdzPrzerwanie(odbiorca);
    ZapiszPlik(u.Cel + "/dates.dat", "[Jezyk]\r\ndomysl=pl\r\n", 0644);
    const Skroty skroty = UtworzSkroty(u);
    SprawdzPrzerwanie(odbiorca);
    // bk.dat names itself, so it is in the journal before it is written.
    ZapiszPlik(u.Cel + "/bk.dat", TrescBk(u, skroty, dziennik), 0644);
}

}  // namespace

WynikInstalacji WykonajInstalacje(const UstawieniaInstalacji& ustawienia, IOdbiorcaPostepu& odbiorca) {
    DziennikZapisow dziennik;  // undoes everything unless confirmed
    try {
        Instaluj(ustawienia, odbiorca, dziennik);
        dziennik.Zatwierdz();
        return {true, false, {}};
    } catch (const InstalacjaPrzerwana&) {
        dziennik.Cofnij();
        return {false, true, "Instalacja została przerwana. Pliki zapisane przez instalator usunięto."};
    } catch (const BladInstalacji& blad) {
        dziennik.Cofnij();
        return {false, false, blad.what()};
    } catch (const std::exception& blad) {
        dziennik.Cofnij();
        return {false, false, std::string("Błąd instalacji: ") + blad.what()};
    }
}
