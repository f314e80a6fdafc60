/*
 * Checks a zip archive and writes its entries under a base folder, and sums the sizes its entries
 * declare. RozpakujArchiwum opens the archive read-only with consistency checks, then SprawdzWpisy
 * reads and checks every entry before anything is written. Only after that are folders made and
 * files written, each one reached by walking down from the base folder one name part at a time.
 * Progress goes through Licznik, whose Proces events fall between one Start and one Koniec event.
 * Every failure throws BladInstalacji naming the archive.
 */
#include "installer/ArchiwumZip.h"

#include "installer/BladInstalacji.h"
#include "installer/NazwyWpisow.h"
#include "installer/PlikiAtomowe.h"

#include <zip.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

struct ZamknijArchiwum {
    void operator()(zip_t* archiwum) const { zip_discard(archiwum); }
};
using Archiwum = std::unique_ptr<zip_t, ZamknijArchiwum>;

// Lets an entry opened in WypakujPlik be closed when a throw leaves it; the normal path releases
// it and closes it itself.
struct ZamknijWpis {
    void operator()(zip_file_t* wpis) const { zip_fclose(wpis); }
};

struct Wpis {
    // Holds what SprawdzWpisy read for one entry; the last part of czesci is the file's own name
    // and rozmiar is the uncompressed size the archive declares.
    zip_uint64_t indeks;
    std::string nazwa;
    std::vector<std::string> czesci;
    RodzajWpisu rodzaj;
    mode_t tryb;
    std::uint64_t rozmiar;
};

// Saturates instead of wrapping: a = max - 5 and b = 10 give max, not 4.
std::uint64_t DodajBezPrzepelnienia(std::uint64_t a, std::uint64_t b) {
    return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// opisBledu may be null; it is filled only when opening fails and it is non-null. The returned
// pointer is empty on failure.
Archiwum OtworzArchiwum(const std::filesystem::path& sciezka, std::string* opisBledu) {
    int kod = 0;
    zip_t* archiwum = zip_open(sciezka.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &kod);
    if (!archiwum && opisBledu) {
        zip_error_t blad;
        zip_error_init_with_code(&blad, kod);
        *opisBledu = zip_error_strerror(&blad);
        zip_error_fini(&blad);
    }
    return Archiwum(archiwum);
}

class Licznik {
public:
    Licznik(std::uint64_t calosc, const ZdarzeniePostepu& postep) : calosc_(calosc), postep_(postep) {}

    // With calosc_ 200, two calls of 50 report 25.0 and then 50.0; a total of 0 always reports 0.
    void Dodaj(std::uint64_t bajty) {
        zrobione_ += bajty;
        Zglos(calosc_ == 0 ? 0.0 : 100.0 * static_cast<double>(zrobione_) / static_cast<double>(calosc_));
    }
    // An archive of empty files still ends with a full bar.
    void Zakoncz() { Zglos(100.0); }

private:
    // The callback fires only when PozycjaPaska moves, so many 64 KiB chunks do not flood it;
    // pozycja_ starts at 0 to match the Start event.
    void Zglos(double procent) {
        procent = std::min(procent, 100.0);
        const int pozycja = PozycjaPaska(procent);
        if (pozycja == pozycja_) return;
        pozycja_ = pozycja;
        postep_(FazaPostepu::Proces, procent);
    }

    std::uint64_t calosc_;
    std::uint64_t zrobione_ = 0;
    int pozycja_ = 0;  // where the Start event put the bar
    const ZdarzeniePostepu& postep_;
};

// Any unreadable, bad, linked or nameless file entry throws here, so a bad archive is refused
// before the first byte is written.
std::vector<Wpis> SprawdzWpisy(zip_t* archiwum, const std::string& nazwaArchiwum) {
    const zip_int64_t ile = zip_get_num_entries(archiwum, 0);
    std::vector<Wpis> wpisy;
    for (zip_int64_t i = 0; i < ile; ++i) {
        const auto indeks = static_cast<zip_uint64_t>(i);
        zip_stat_t dane;
        zip_uint8_t system = 0;
        zip_uint32_t atrybuty = 0;
        if (zip_stat_index(archiwum, indeks, 0, &dane) != 0 || !(dane.valid & ZIP_STAT_NAME) ||
            !(dane.valid & ZIP_STAT_SIZE) ||
            zip_file_get_external_attributes(archiwum, indeks, 0, &system, &atrybuty) != 0)
            throw BladInstalacji("Uszkodzone archiwum: " + nazwaArchiwum + " (" + zip_strerror(archiwum) + ")");
        const std::string nazwa = dane.name;
        const auto czesci = CzesciNazwyWpisu(nazwa);
        if (!czesci) throw BladInstalacji("Archiwum " + nazwaArchiwum + " zawiera niedozwoloną ścieżkę: " + nazwa);
        const RodzajWpisu rodzaj = RodzajZAtrybutow(nazwa, system, atrybuty);
        if (rodzaj == RodzajWpisu::Dowiazanie)
            throw BladInstalacji("Archiwum " + nazwaArchiwum + " zawiera dowiązanie symboliczne: " + nazwa);
        // No name parts means the base folder itself, which only a folder entry may be.
        if (czesci->empty() && rodzaj == RodzajWpisu::Plik)
            throw BladInstalacji("Archiwum " + nazwaArchiwum + " zawiera niedozwoloną ścieżkę: " + nazwa);
        wpisy.push_back({indeks, nazwa, *czesci, rodzaj, TrybPlikuWpisu(system, atrybuty), dane.size});
    }
    return wpisy;
}

// Walks down from the base folder through the first ile names, making what is missing and
// refusing links. Nothing when ile is 0: the base folder itself.
std::optional<Folder> OtworzFoldery(const Folder& baza, const std::vector<std::string>& czesci, std::size_t ile) {
    std::optional<Folder> folder;
    // Each step opens from the folder before it: parts {a, b, c} with ile 2 give base/a/b.
    for (std::size_t i = 0; i < ile; ++i) folder = (folder ? *folder : baza).Podfolder(czesci[i]);
    return folder;
}

void WypakujPlik(zip_t* archiwum, const Wpis& wpis, const Folder& baza, const std::string& nazwaArchiwum,
                 Licznik& licznik) {
    // All parts but the last are folders; SprawdzWpisy made sure a file has at least one part, and
    // one part leaves the file in the base folder.
    const std::optional<Folder> podfolder = OtworzFoldery(baza, wpis.czesci, wpis.czesci.size() - 1);
    const Folder& folder = podfolder ? *podfolder : baza;
    std::unique_ptr<zip_file_t, ZamknijWpis> dane(zip_fopen_index(archiwum, wpis.indeks, 0));
    const std::string opis = nazwaArchiwum + ": " + wpis.nazwa;
    if (!dane) throw BladInstalacji("Nie można odczytać z archiwum " + opis + " (" + zip_strerror(archiwum) + ")");
    NowyPlik plik(folder, wpis.czesci.back());
    std::vector<char> bufor(1 << 16);
    std::uint64_t zapisane = 0;
    for (;;) {
        const zip_int64_t przeczytane = zip_fread(dane.get(), bufor.data(), bufor.size());
        if (przeczytane < 0)
            throw BladInstalacji("Uszkodzone archiwum " + opis + " (" + zip_file_strerror(dane.get()) + ")");
        if (przeczytane == 0) break;
        const auto ile = static_cast<std::uint64_t>(przeczytane);
        // Never write past the declared size: the free-space check counted only that much.
        if (ile > wpis.rozmiar - zapisane) throw BladInstalacji("Rozmiar pliku niezgodny z archiwum " + opis);
        plik.Zapisz(bufor.data(), static_cast<std::size_t>(ile));
        zapisane += ile;
        licznik.Dodaj(ile);
    }
    // Data shorter than declared is refused too.
    if (zapisane != wpis.rozmiar) throw BladInstalacji("Rozmiar pliku niezgodny z archiwum " + opis);
    // release() keeps the deleter from closing the entry a second time, so that the close result
    // can be checked. The file is committed only when every check has passed.
    if (zip_fclose(dane.release()) != 0) throw BladInstalacji("Uszkodzone archiwum " + opis);
    plik.Zatwierdz(wpis.tryb);
}

}  // namespace

// Sums only the sizes the entries declare. It gives nullopt when the archive does not open or an
// entry cannot be read, and it gives no error text.
std::optional<std::uint64_t> RozmiarRozpakowany(const std::filesystem::path& archiwum) {
    const Archiwum otwarte = OtworzArchiwum(archiwum, nullptr);
    if (!otwarte) return std::nullopt;
    std::uint64_t suma = 0;
    const zip_int64_t ile = zip_get_num_entries(otwarte.get(), 0);
    for (zip_int64_t i = 0; i < ile; ++i) {
        zip_stat_t dane;
        if (zip_stat_index(otwarte.get(), static_cast<zip_uint64_t>(i), 0, &dane) != 0) return std::nullopt;
        if (dane.valid & ZIP_STAT_SIZE) suma = DodajBezPrzepelnienia(suma, dane.size);
    }
    return suma;
}

void RozpakujArchiwum(const std::filesystem::path& archiwum, const std::filesystem::path& folderBazowy,
                      const ZdarzeniePostepu& postep) {
    const std::string nazwaArchiwum = archiwum.string();
    std::string opisBledu;
    const Archiwum otwarte = OtworzArchiwum(archiwum, &opisBledu);
    if (!otwarte) throw BladInstalacji("Nie można otworzyć archiwum: " + nazwaArchiwum + " (" + opisBledu + ")");
    const std::vector<Wpis> wpisy = SprawdzWpisy(otwarte.get(), nazwaArchiwum);
    std::uint64_t calosc = 0;
    for (const Wpis& wpis : wpisy) calosc = DodajBezPrzepelnienia(calosc, wpis.rozmiar);

    const Folder baza = Folder::Otworz(folderBazowy);
    Licznik licznik(calosc, postep);
    postep(FazaPostepu::Start, 0.0);
    for (const Wpis& wpis : wpisy) {
        // A folder entry only makes its chain of folders.
        if (wpis.rodzaj == RodzajWpisu::Folder)
            OtworzFoldery(baza, wpis.czesci, wpis.czesci.size());
        else
            WypakujPlik(otwarte.get(), wpis, baza, nazwaArchiwum, licznik);
    }
    licznik.Zakoncz();
    postep(FazaPostepu::Koniec, 100.0);
}
