/*
 * Implements the helpers the installer tests share. TestZDomem builds a fresh sandbox under the
 * temp directory, points HOME and the XDG variables into it, and deletes it after each test. The
 * file helpers write, read and snapshot that tree, and ZbudujZip builds archives with libzip.
 * OdbiorcaTestowy records progress as text lines that Statusy and Postepy filter. CzytajSkrot and
 * ProgramZExec parse desktop entries, and they report malformed input as keys or results that
 * start with '!'.
 */
#include "tests/installer/Srodowisko.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

void TestZDomem::SetUp() {
    // mkdtemp rewrites the trailing XXXXXX in place and creates the folder, so the string's own
    // buffer is passed and then kept as the path; a null return ends SetUp before any variable is
    // changed.
    std::string wzor = (fs::temp_directory_path() / "quorvane-instalator-XXXXXX").string();
    ASSERT_NE(::mkdtemp(wzor.data()), nullptr);
    korzen_ = wzor;
    dom_ = korzen_ / "home";
    dane_ = dom_ / ".local/share";
    pulpit_ = dom_ / "Pulpit";
    fs::create_directories(dane_);
    fs::create_directories(dom_ / ".config");
    fs::create_directories(pulpit_);
    // The desktop folder is named relative to $HOME, so it resolves to home/Pulpit only because
    // HOME is pointed at dom_ just below.
    Zapisz(dom_ / ".config/user-dirs.dirs", "# test\nXDG_DESKTOP_DIR=\"$HOME/Pulpit\"\n");
    ::setenv("HOME", dom_.c_str(), 1);
    ::setenv("XDG_DATA_HOME", dane_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dom_ / ".config").c_str(), 1);
    // Where root's installation puts its menu entry: never the machine's own menu.
    ::setenv("XDG_DATA_DIRS", ((korzen_ / "system/share").string() + ":/usr/share").c_str(), 1);
}

void TestZDomem::TearDown() {
    std::error_code blad;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(korzen_, blad);
}

void ZbudujZip(const fs::path& plik, const std::vector<WpisZip>& wpisy) {
    int kod = 0;
    zip_t* archiwum = zip_open(plik.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    ASSERT_NE(archiwum, nullptr) << kod;
    for (const WpisZip& wpis : wpisy) {
        zip_int64_t indeks;
        // A name ending in '/' becomes a folder entry, and any other name becomes a file whose
        // bytes libzip takes from wpis.dane without copying; they are read at zip_close, which
        // runs while wpisy is still alive.
        if (!wpis.nazwa.empty() && wpis.nazwa.back() == '/') {
            indeks = zip_dir_add(archiwum, wpis.nazwa.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* zrodlo = zip_source_buffer(archiwum, wpis.dane.data(), wpis.dane.size(), 0);
            indeks = zip_file_add(archiwum, wpis.nazwa.c_str(), zrodlo, ZIP_FL_ENC_UTF_8);
        }
        ASSERT_GE(indeks, 0) << wpis.nazwa << ": " << zip_strerror(archiwum);
        // A Unix mode goes in the upper 16 bits of the external attributes, so S_IFREG | 0644 is
        // stored as 0100644 << 16; without one the entry is marked MS-DOS with zero attributes,
        // leaving no Unix permissions to read.
        if (wpis.trybUnix)
            zip_file_set_external_attributes(archiwum, static_cast<zip_uint64_t>(indeks), 0, ZIP_OPSYS_UNIX,
                                             *wpis.trybUnix << 16);
        else
            zip_file_set_external_attributes(archiwum, static_cast<zip_uint64_t>(indeks), 0, ZIP_OPSYS_DOS, 0);
    }
    // libzip writes the archive only when it is closed, so a failure to write shows up here.
    ASSERT_EQ(zip_close(archiwum), 0);
}

std::string Czytaj(const fs::path& plik) {
    std::ifstream wejscie(plik, std::ios::binary);
    std::ostringstream tresc;
    tresc << wejscie.rdbuf();
    return tresc.str();
}

void Zapisz(const fs::path& plik, const std::string& tresc) {
    // Truncation matters when a shorter text replaces a longer one; the archive tests overwrite
    // files this way.
    std::ofstream wyjscie(plik, std::ios::binary | std::ios::trunc);
    wyjscie << tresc;
}

unsigned TrybPliku(const fs::path& plik) {
    struct stat dane {};
    // lstat reports a symlink's own mode rather than its target's; a missing path gives 0, and the
    // 07777 mask keeps the permission and set-id bits but drops the file type.
    if (::lstat(plik.c_str(), &dane) != 0) return 0;
    return dane.st_mode & 07777;
}

std::map<std::string, std::string> Migawka(const fs::path& korzen, const fs::path& pomin) {
    std::map<std::string, std::string> wynik;
    for (auto it = fs::recursive_directory_iterator(korzen); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path sciezka = it->path();
        // disable_recursion_pending keeps the iterator out of pomin, and continue leaves pomin
        // itself out of the map, so changes anywhere in that subtree never alter the snapshot.
        if (!pomin.empty() && sciezka == pomin) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string klucz = fs::relative(sciezka, korzen).string();
        // Symlinks are tested first because is_directory follows the link; the iterator does not
        // descend into a linked folder either, so a link is recorded only by its target text.
        if (it->is_symlink())
            wynik[klucz] = "link " + fs::read_symlink(sciezka).string();
        else if (it->is_directory())
            wynik[klucz] = "folder";
        else
            wynik[klucz] = "plik " + Czytaj(sciezka);
    }
    return wynik;
}

void OdbiorcaTestowy::PokazStatus(const std::string& tekst, const std::string& sciezka) {
    zdarzenia.push_back("status " + tekst + " | " + sciezka);
}

void OdbiorcaTestowy::PostepWypakowania(FazaPostepu faza, double procent) {
    switch (faza) {
        case FazaPostepu::Start: zdarzenia.push_back("start"); break;
        // A proces event records the value PozycjaPaska gives for the percent, not the raw
        // percent.
        case FazaPostepu::Proces: zdarzenia.push_back("proces " + std::to_string(PozycjaPaska(procent))); break;
        case FazaPostepu::Koniec: zdarzenia.push_back("koniec"); break;
    }
}

UstawieniaInstalacji UstawieniaTestowe(const fs::path& inst, const std::string& cel) {
    UstawieniaInstalacji u;
    u.Cel = cel;
    u.NazwaExeca = "quorvane";
    u.NazwaBat = "Odinstaluj_VD_Quorvane";
    u.NazwaArchiwum = "qv.cab";
    u.NazwaSkrotu = "Quorvane";
    u.Komunikat1 = "Tworzenie folderu";
    u.Komunikat2 = "Kopiowanie programu";
    u.Komunikat3 = "Rozpakowywanie plików";
    u.FolderInstalatora = inst;
    u.Foldery = FolderyZSystemu();
    return u;
}

std::vector<std::string> OdbiorcaTestowy::Statusy() const {
    std::vector<std::string> wynik;
    for (const std::string& z : zdarzenia)
        if (z.starts_with("status ")) wynik.push_back(z);
    return wynik;
}

std::vector<std::string> OdbiorcaTestowy::Postepy() const {
    std::vector<std::string> wynik;
    for (const std::string& z : zdarzenia)
        if (z == "start" || z == "koniec" || z.starts_with("proces ")) wynik.push_back(z);
    return wynik;
}

namespace {

std::string OdwrocEscape(const std::string& wartosc) {
    std::string wynik;
    for (std::size_t i = 0; i < wartosc.size(); ++i) {
        if (wartosc[i] != '\\' || i + 1 == wartosc.size()) {
            wynik += wartosc[i];
            continue;
        }
        switch (wartosc[++i]) {
            case 's': wynik += ' '; break;
            case 'n': wynik += '\n'; break;
            case 't': wynik += '\t'; break;
            case 'r': wynik += '\r'; break;
            case '\\': wynik += '\\'; break;
            default: wynik += '\\'; wynik += wartosc[i];
        }
    }
    return wynik;
}

}  // namespace

std::map<std::string, std::string> CzytajSkrot(const fs::path& plik) {
    std::map<std::string, std::string> wynik;
    std::istringstream wejscie(Czytaj(plik));
    std::string wiersz;
    std::getline(wejscie, wiersz);
    // A file whose first line is not exactly the group header gives an empty map.
    if (wiersz != "[Desktop Entry]") return wynik;
    while (std::getline(wejscie, wiersz)) {
        const std::size_t rowna = wiersz.find('=');
        if (rowna == std::string::npos) {
            // Lines without '=' are kept under one marker key, so only the last such line
            // survives, and a blank line counts as one.
            wynik["!zly wiersz"] = wiersz;
            continue;
        }
        const std::string klucz = wiersz.substr(0, rowna);
        // A repeated key leaves its raw line under a marker key, and the later value replaces the
        // earlier one, so tests can detect duplicates.
        if (wynik.count(klucz)) wynik["!powtorzony " + klucz] = wiersz;
        wynik[klucz] = OdwrocEscape(wiersz.substr(rowna + 1));
    }
    return wynik;
}

// Accepts only a value that is one double-quoted argument: inside it a backslash may escape only "
// ` $ or \, %% stands for %, any other % is a field code, and a bare ` or $ is refused. Errors
// come back as texts starting with '!', so "\"/opt/a b/quorvane\"" gives /opt/a b/quorvane.
std::string ProgramZExec(const std::string& exec) {
    if (exec.size() < 2 || exec.front() != '"') return "!bez cudzyslowu";
    std::string wynik;
    for (std::size_t i = 1; i < exec.size(); ++i) {
        const char znak = exec[i];
        // The closing quote must be the value's last character; anything after it is a second
        // argument.
        if (znak == '"') return i + 1 == exec.size() ? wynik : "!tekst po argumencie";
        // A backslash that is the last character is copied as a plain character, and the loop then
        // ends without a closing quote.
        if (znak == '\\' && i + 1 < exec.size()) {
            const char nastepny = exec[++i];
            if (nastepny != '"' && nastepny != '`' && nastepny != '$' && nastepny != '\\') return "!zla sekwencja";
            wynik += nastepny;
        } else if (znak == '%') {
            if (i + 1 == exec.size() || exec[i + 1] != '%') return "!kod pola";
            wynik += '%';
            ++i;
        } else if (znak == '`' || znak == '$') {
            return "!znak niecytowany";
        } else {
            wynik += znak;
        }
    }
    return "!niezamkniety";
}
