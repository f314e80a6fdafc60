#include "Instalacja.h"

#include "ArchiwumZip.h"
#include "BladInstalacji.h"
#include "Dodatki.h"
#include "PlikiAtomowe.h"
#include "PlikiDystrybucji.h"
#include "Skrot.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view StatusGrupy = "Zakładanie folderu w Menu Start";
constexpr std::chrono::milliseconds PauzaPoZdarzeniu{100};

struct Skroty {
    std::string Start;
    std::string Pulpit;
    std::string Grupa;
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

void UtworzCel(const UstawieniaInstalacji& u, IOdbiorcaPostepu& odbiorca) {
    if (JestFolderem(u.Cel)) return;
    odbiorca.PokazStatus(u.Komunikat1, u.Cel);
    std::error_code blad;
    fs::create_directories(u.Cel, blad);
    if (!JestFolderem(u.Cel)) throw BladInstalacji("Nie można utworzyć folderu: " + u.Cel);
    odbiorca.Pompuj();
}

void KopiujProgramGry(const UstawieniaInstalacji& u, IOdbiorcaPostepu& odbiorca) {
    const std::string cel = u.Cel + "/" + u.NazwaExeca;
    odbiorca.PokazStatus(u.Komunikat2, cel);
    const fs::path zrodlo = u.FolderInstalatora / PlikProgramuGry;
    if (!JestPlikiem(zrodlo)) throw BladInstalacji("Brak pliku: " + zrodlo.string());
    KopiujPlik(zrodlo, cel, 0755);
    odbiorca.Pompuj();
}

void UtworzFolderWydawcy(const UstawieniaInstalacji& u) {
    if (u.Foldery.Wydawca.empty() || JestFolderem(u.Foldery.Wydawca)) return;
    std::error_code blad;
    fs::create_directories(u.Foldery.Wydawca, blad);  // nothing of the game depends on it
}

void KopiujPlikiDodatkowe(const UstawieniaInstalacji& u, IOdbiorcaPostepu& odbiorca) {
    for (const std::string& nazwa : PlikiDodatkowe(u.NazwaBat)) {
        const fs::path zrodlo = u.FolderInstalatora / nazwa;
        if (nazwa.empty() || !JestPlikiem(zrodlo)) continue;
        KopiujPlik(zrodlo, u.Cel + "/" + nazwa, TrybKopii(zrodlo));
        odbiorca.Pompuj();
    }
}

void Wypakuj(const UstawieniaInstalacji& u, std::string_view nazwa, IOdbiorcaPostepu& odbiorca) {
    const fs::path archiwum = u.FolderInstalatora / nazwa;
    if (nazwa.empty() || !JestPlikiem(archiwum)) return;
    odbiorca.PokazStatus(u.Komunikat3, u.Cel);
    RozpakujArchiwum(archiwum, u.Cel, [&odbiorca](FazaPostepu faza, double procent) {
        odbiorca.PostepWypakowania(faza, procent);
        odbiorca.Pompuj();
        odbiorca.Odczekaj(PauzaPoZdarzeniu);
    });
    odbiorca.Pompuj();
}

void UtworzFolderGrupy(const std::string& folder, IOdbiorcaPostepu& odbiorca) {
    if (JestFolderem(folder + "/")) return;
    odbiorca.PokazStatus(std::string(StatusGrupy), folder);
    std::error_code blad;
    fs::create_directories(folder, blad);  // a missing group only loses its shortcut
    odbiorca.Pompuj();
}

void UtworzFolderyGrupy(const UstawieniaInstalacji& u, IOdbiorcaPostepu& odbiorca) {
    const std::string p = DodajUkosnik(u.Foldery.Programy);
    if (p.empty()) return;
    const std::size_t ukosnik = u.Grupa.find('/');
    if (ukosnik != std::string::npos) UtworzFolderGrupy(p + u.Grupa.substr(0, ukosnik), odbiorca);
    UtworzFolderGrupy(p + u.Grupa, odbiorca);
}

// The shortcut's path when it was written, else empty text. A shell folder that is not
// known gives no shortcut.
std::string Skrot(const UstawieniaInstalacji& u, const std::string& folderPowloki, const std::string& plik,
                  mode_t tryb) {
    if (folderPowloki.empty()) return {};
    const std::string link = ZamienWszystkie(plik, "//", "/");
    return UtworzSkrot(u.Cel + "/" + u.NazwaExeca, link, u.Cel, tryb) ? link : std::string();
}

Skroty UtworzSkroty(const UstawieniaInstalacji& u) {
    const std::string plik = u.NazwaSkrotu + ".desktop";
    Skroty skroty;
    skroty.Grupa = Skrot(u, u.Foldery.Programy, DodajUkosnik(u.Foldery.Programy + "/" + u.Grupa) + "/" + plik, 0644);
    if (u.SkrotNaPulpicie) skroty.Pulpit = Skrot(u, u.Foldery.Pulpit, DodajUkosnik(u.Foldery.Pulpit) + plik, 0755);
    if (u.SkrotWMenuStart) skroty.Start = Skrot(u, u.Foldery.MenuStart, DodajUkosnik(u.Foldery.MenuStart) + plik, 0644);
    return skroty;
}

std::string TrescBk(const UstawieniaInstalacji& u, const Skroty& skroty) {
    return "[SKROTY]\r\n"
           "start=" +
           skroty.Start +
           "\r\n"
           "pulpit=" +
           skroty.Pulpit +
           "\r\n"
           "grupa=" +
           skroty.Grupa +
           "\r\n"
           "odinstaluj=\r\n"
           "prezent=\r\n"
           "skasuj=" +
           u.Cel +
           "\r\n"
           "klucz=Quorvane\r\n";
}

void Instaluj(const UstawieniaInstalacji& u, IOdbiorcaPostepu& odbiorca) {
    SprawdzWiersz(u.Cel, "folder");
    SprawdzWiersz(u.NazwaSkrotu, "skrót");
    SprawdzWiersz(u.Grupa, "grupa");
    UtworzCel(u, odbiorca);
    KopiujProgramGry(u, odbiorca);
    UtworzFolderWydawcy(u);
    KopiujPlikiDodatkowe(u, odbiorca);
    Wypakuj(u, u.NazwaArchiwum, odbiorca);
    Wypakuj(u, DrugieArchiwum, odbiorca);
    ZapiszPlik(u.Cel + "/dates.dat", "[Jezyk]\r\ndomysl=pl\r\n", 0644);
    UtworzFolderyGrupy(u, odbiorca);
    const Skroty skroty = UtworzSkroty(u);
    ZapiszPlik(u.Cel + "/bk.dat", TrescBk(u, skroty), 0644);
}

}  // namespace

WynikInstalacji WykonajInstalacje(const UstawieniaInstalacji& ustawienia, IOdbiorcaPostepu& odbiorca) {
    try {
        Instaluj(ustawienia, odbiorca);
        return {true, {}};
    } catch (const BladInstalacji& blad) {
        return {false, blad.what()};
    } catch (const std::exception& blad) {
        return {false, std::string("Błąd instalacji: ") + blad.what()};
    }
}
