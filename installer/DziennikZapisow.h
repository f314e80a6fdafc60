#pragma once
// The list of what one installation changed on disk, so that a cancelled or failed one can
// be taken back: the folders it made, the files it wrote, and the files it replaced (kept
// aside under a hidden name until the installation is confirmed). While a DziennikZapisow
// is open on a thread, every writer of this library on that thread (the folder walk, the
// atomic file writes, and through them the extractor, the copies and the shortcuts)
// reports to it, so nothing written escapes the list.
#include <string>
#include <vector>

class DziennikZapisow {
public:
    DziennikZapisow();
    DziennikZapisow(const DziennikZapisow&) = delete;
    DziennikZapisow& operator=(const DziennikZapisow&) = delete;
    // An open journal that was neither confirmed nor undone is undone.
    ~DziennikZapisow();

    // The installation stands: the replaced files' old contents are deleted.
    void Zatwierdz();
    // Everything goes back as it was: new files are deleted, replaced ones put back, the
    // folders made are removed (those still holding anything stay).
    void Cofnij();

    // What was written (new or replaced files) and the folders made, in order.
    std::vector<std::string> Pliki() const;
    const std::vector<std::string>& Foldery() const { return foldery_; }

    // The journal open on this thread, or null.
    static DziennikZapisow* Aktywny();

    // Reports of the writers.
    void NowyFolder(const std::string& sciezka);
    // Called before a file is put at sciezka in the folder folderFd (nazwa is its name
    // there): an existing file is moved aside to be put back by Cofnij.
    void PrzedZapisem(int folderFd, const std::string& nazwa, const std::string& sciezka);

private:
    struct Zapis {
        std::string sciezka;
        std::string kopia;  // the replaced file's aside name; empty when there was none
    };
    std::vector<std::string> foldery_;
    std::vector<Zapis> pliki_;
    DziennikZapisow* poprzedni_;
    bool zamkniety_ = false;
};
