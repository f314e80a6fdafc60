/*
 * Keeps a per-thread stack of journals. Each constructor makes its object the thread's active
 * journal and the destructor restores the previous one, so journals on one thread must end in the
 * reverse order of their creation. Writers report through NowyFolder and PrzedZapisem. Zatwierdz
 * then deletes the copies set aside, while Cofnij walks both lists backwards to restore the
 * earlier state.
 */
#include "installer/DziennikZapisow.h"

#include "installer/BladInstalacji.h"
#include "installer/KomunikatySystemu.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

thread_local DziennikZapisow* aktywny = nullptr;

std::string FolderSciezki(const std::string& sciezka) {
    const std::size_t ukosnik = sciezka.rfind('/');
    return ukosnik == std::string::npos ? std::string() : sciezka.substr(0, ukosnik + 1);
}

}  // namespace

DziennikZapisow::DziennikZapisow() : poprzedni_(aktywny) { aktywny = this; }

DziennikZapisow::~DziennikZapisow() {
    if (!zamkniety_) Cofnij();
    aktywny = poprzedni_;
}

DziennikZapisow* DziennikZapisow::Aktywny() { return aktywny; }

void DziennikZapisow::NowyFolder(const std::string& sciezka) { foldery_.push_back(sciezka); }

void DziennikZapisow::PrzedZapisem(int folderFd, const std::string& nazwa, const std::string& sciezka) {
    for (const Zapis& zapis : pliki_)
        if (zapis.sciezka == sciezka) return;  // written before by this installation: its first state is kept
    struct stat dane {};
    // Because of AT_SYMLINK_NOFOLLOW, a symbolic link at the name is moved aside itself, not its
    // target. Any failure of fstatat, not only a missing file, records the path as new, so Cofnij
    // deletes it.
    if (::fstatat(folderFd, nazwa.c_str(), &dane, AT_SYMLINK_NOFOLLOW) != 0) {
        pliki_.push_back({sciezka, {}});
        return;
    }
    // Only a file is replaced; a folder in its place stays and the write fails.
    if (S_ISDIR(dane.st_mode)) throw BladInstalacji("Nie można zapisać pliku: " + sciezka + OpisBleduSystemu(EISDIR));
    static std::atomic<unsigned> licznik{0};
    // With process id 4120 and counter 0, "gra" becomes ".quorvane-poprzedni-4120-0-gra". The
    // process-wide atomic counter keeps repeated replacements of the same name apart.
    const std::string kopia =
        ".quorvane-poprzedni-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++) + "-" + nazwa;
    if (::renameat(folderFd, nazwa.c_str(), folderFd, kopia.c_str()) != 0)
        throw BladInstalacji("Nie można zastąpić pliku: " + sciezka + OpisBleduSystemu(errno));
    // The copy is stored as a full path because Zatwierdz and Cofnij use path-based calls, not the
    // folder descriptor.
    pliki_.push_back({sciezka, FolderSciezki(sciezka) + kopia});
}

std::vector<std::string> DziennikZapisow::Pliki() const {
    std::vector<std::string> pliki;
    for (const Zapis& zapis : pliki_) pliki.push_back(zapis.sciezka);
    return pliki;
}

void DziennikZapisow::Zatwierdz() {
    for (const Zapis& zapis : pliki_)
        if (!zapis.kopia.empty()) ::unlink(zapis.kopia.c_str());
    zamkniety_ = true;
}

void DziennikZapisow::Cofnij() {
    // Files are restored first, in reverse order. The folders come last, newest first, so a nested
    // folder is emptied before its parent. A folder that rmdir cannot remove stays.
    for (auto zapis = pliki_.rbegin(); zapis != pliki_.rend(); ++zapis) {
        if (zapis->kopia.empty())
            ::unlink(zapis->sciezka.c_str());
        else
            ::rename(zapis->kopia.c_str(), zapis->sciezka.c_str());
    }
    for (auto folder = foldery_.rbegin(); folder != foldery_.rend(); ++folder) ::rmdir(folder->c_str());
    // Clearing both lists makes a second Cofnij do nothing.
    pliki_.clear();
    foldery_.clear();
    zamkniety_ = true;
}
