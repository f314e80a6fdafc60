#pragma once
// Writing files so that an existing file is replaced whole or not at all: the data goes to
// a new temporary file in the same folder, which is then renamed over the old name. A link
// standing at the old name is replaced, never followed. Folders are held open and files
// made relative to them, so a folder swapped for a link after a check cannot redirect a
// write. Failures throw BladInstalacji with a Polish text naming the path.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

class Folder {
public:
    // Opens an existing folder (links on the way are followed: the caller chose this path).
    static Folder Otworz(const std::filesystem::path& sciezka);

    Folder(Folder&& inny) noexcept;
    Folder& operator=(Folder&& inny) noexcept;
    Folder(const Folder&) = delete;
    ~Folder();

    // The sub-folder nazwa (one name, no "/"), made with mode 0755 when missing. A link or
    // a file at that name is refused.
    Folder Podfolder(const std::string& nazwa) const;

    int Fd() const { return fd_; }
    const std::string& Sciezka() const { return sciezka_; }

private:
    Folder(int fd, std::string sciezka) : fd_(fd), sciezka_(std::move(sciezka)) {}
    int fd_;
    std::string sciezka_;  // for messages only
};

class NowyPlik {
public:
    NowyPlik(const Folder& folder, std::string nazwa);
    NowyPlik(const NowyPlik&) = delete;
    NowyPlik& operator=(const NowyPlik&) = delete;
    // Removes the temporary file unless Zatwierdz succeeded.
    ~NowyPlik();

    void Zapisz(const char* dane, std::size_t ile);
    // Sets the mode (exactly, whatever the umask) and puts the file in place.
    void Zatwierdz(mode_t tryb);

    const std::string& Sciezka() const { return sciezka_; }

private:
    int folderFd_;
    std::string nazwa_;
    std::string nazwaTymczasowa_;
    std::string sciezka_;
    int fd_ = -1;
    bool zatwierdzony_ = false;
};

// Writes tresc to the file (its folder must exist), replacing it.
void ZapiszPlik(const std::filesystem::path& sciezka, std::string_view tresc, mode_t tryb);

// Copies zrodlo to cel (its folder must exist), replacing it.
void KopiujPlik(const std::filesystem::path& zrodlo, const std::filesystem::path& cel, mode_t tryb);
