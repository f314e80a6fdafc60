/*
 * Writes each file as a hidden temporary file in its target folder, then renames it over the final
 * name. Folder holds an open descriptor of the folder. NowyPlik creates the temporary file
 * relative to that descriptor; Zapisz fills it, and Zatwierdz sets the mode, reports to the active
 * DziennikZapisow and renames. ZapiszPlik and KopiujPlik run that sequence, and each Folder must
 * outlive its NowyPlik, which keeps only the folder's descriptor.
 */
#include "installer/PlikiAtomowe.h"

#include "installer/BladInstalacji.h"
#include "installer/DziennikZapisow.h"
#include "installer/KomunikatySystemu.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// The failed call's errno goes with the text, so callers can name a full disk.
[[noreturn]] void BladSystemu(const std::string& tekst) {
    // errno is read first, because building the message may change it.
    const int kod = errno;
    throw BladInstalacji(tekst + OpisBleduSystemu(kod), kod);
}

std::filesystem::path FolderPliku(const std::filesystem::path& plik) {
    return plik.has_parent_path() ? plik.parent_path() : std::filesystem::path(".");
}

std::string Polacz(const std::string& folder, const std::string& nazwa) {
    return folder.empty() || folder.back() == '/' ? folder + nazwa : folder + "/" + nazwa;
}

class Deskryptor {
public:
    explicit Deskryptor(int fd) : fd_(fd) {}
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;
    ~Deskryptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

Folder Folder::Otworz(const std::filesystem::path& sciezka) {
    const int fd = ::open(sciezka.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) BladSystemu("Nie można otworzyć folderu: " + sciezka.string());
    return Folder(fd, sciezka.string());
}

// The moved-from object is left holding -1, so its destructor closes nothing.
Folder::Folder(Folder&& inny) noexcept : fd_(std::exchange(inny.fd_, -1)), sciezka_(std::move(inny.sciezka_)) {}

Folder& Folder::operator=(Folder&& inny) noexcept {
    // The swap hands this object's old descriptor to inny, whose destructor then closes it.
    std::swap(fd_, inny.fd_);
    std::swap(sciezka_, inny.sciezka_);
    return *this;
}

Folder::~Folder() {
    if (fd_ >= 0) ::close(fd_);
}

Folder Folder::Podfolder(const std::string& nazwa) const {
    const std::string sciezka = Polacz(sciezka_, nazwa);
    if (::mkdirat(fd_, nazwa.c_str(), 0755) == 0) {
        // The mode exactly, whatever the umask: every user may need to read an installation.
        ::fchmodat(fd_, nazwa.c_str(), 0755, 0);
        // Only a folder that this call made is reported.
        if (DziennikZapisow* dziennik = DziennikZapisow::Aktywny()) dziennik->NowyFolder(sciezka);
    } else if (errno != EEXIST) {
        BladSystemu("Nie można utworzyć folderu: " + sciezka);
    }
    const int fd = ::openat(fd_, nazwa.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) BladSystemu("To nie jest folder: " + sciezka);
    return Folder(fd, sciezka);
}

NowyPlik::NowyPlik(const Folder& folder, std::string nazwa)
    : folderFd_(folder.Fd()), nazwa_(std::move(nazwa)), sciezka_(Polacz(folder.Sciezka(), nazwa_)) {
    // The counter is shared by every NowyPlik in the process and is atomic, so threads never get
    // the same name; the pid keeps processes apart.
    static std::atomic<unsigned> licznik{0};
    // O_EXCL never opens an existing file or link: a taken name only means trying the next.
    for (int proba = 0; proba < 100 && fd_ < 0; ++proba) {
        nazwaTymczasowa_ = ".quorvane-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++) + ".tmp";
        fd_ = ::openat(folderFd_, nazwaTymczasowa_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) BladSystemu("Nie można zapisać pliku: " + sciezka_);
}

NowyPlik::~NowyPlik() {
    if (fd_ >= 0) ::close(fd_);
    if (!zatwierdzony_) ::unlinkat(folderFd_, nazwaTymczasowa_.c_str(), 0);
}

void NowyPlik::Zapisz(const char* dane, std::size_t ile) {
    while (ile > 0) {
        const ssize_t zapisane = ::write(fd_, dane, ile);
        if (zapisane < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as a failure, so the loop cannot spin forever.
        if (zapisane <= 0) BladSystemu("Nie można zapisać pliku: " + sciezka_);
        dane += zapisane;
        ile -= static_cast<std::size_t>(zapisane);
    }
}

void NowyPlik::Zatwierdz(mode_t tryb) {
    // fd_ is emptied first, so the destructor never closes it again, even when this call throws;
    // the temporary file is still removed then.
    const int fd = std::exchange(fd_, -1);
    const bool dobrze = ::fchmod(fd, tryb) == 0;
    // Saved because close may overwrite errno. A failed close is reported too, since a write error
    // can surface there.
    const int bladChmod = errno;
    if (::close(fd) != 0 || !dobrze) {
        if (!dobrze) errno = bladChmod;
        BladSystemu("Nie można zapisać pliku: " + sciezka_);
    }
    // Called before the rename, while any old file at nazwa_ is still in place.
    if (DziennikZapisow* dziennik = DziennikZapisow::Aktywny()) dziennik->PrzedZapisem(folderFd_, nazwa_, sciezka_);
    if (::renameat(folderFd_, nazwaTymczasowa_.c_str(), folderFd_, nazwa_.c_str()) != 0)
        BladSystemu("Nie można zapisać pliku: " + sciezka_);
    // Set only after the rename, so after a failed rename the destructor removes the temporary
    // file.
    zatwierdzony_ = true;
}

void ZapiszPlik(const std::filesystem::path& sciezka, std::string_view tresc, mode_t tryb) {
    // Declared before plik so that it is destroyed after it, because NowyPlik's destructor uses
    // the folder's descriptor.
    const Folder folder = Folder::Otworz(FolderPliku(sciezka));
    NowyPlik plik(folder, sciezka.filename().string());
    plik.Zapisz(tresc.data(), tresc.size());
    plik.Zatwierdz(tryb);
}

void KopiujPlik(const std::filesystem::path& zrodlo, const std::filesystem::path& cel, mode_t tryb) {
    // Deskryptor closes the source on every exit, including a throw.
    const Deskryptor wejscie(::open(zrodlo.c_str(), O_RDONLY | O_CLOEXEC));
    if (wejscie.fd() < 0) BladSystemu("Nie można odczytać pliku: " + zrodlo.string());
    const Folder folder = Folder::Otworz(FolderPliku(cel));
    NowyPlik plik(folder, cel.filename().string());
    char bufor[1 << 16];
    for (;;) {
        const ssize_t przeczytane = ::read(wejscie.fd(), bufor, sizeof bufor);
        if (przeczytane < 0 && errno == EINTR) continue;
        if (przeczytane < 0) BladSystemu("Nie można odczytać pliku: " + zrodlo.string());
        if (przeczytane == 0) break;
        plik.Zapisz(bufor, static_cast<std::size_t>(przeczytane));
    }
    plik.Zatwierdz(tryb);
}
