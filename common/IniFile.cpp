#include "IniFile.h"

#include "Tekst.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

namespace {

// "[name]" gives name; anything else gives nullopt.
std::optional<std::string> nazwaSekcji(std::string_view linia)
{
    const std::string t = Przytnij(linia);
    if (t.size() < 2 || t.front() != '[')
        return std::nullopt;
    const auto koniec = t.find(']');
    if (koniec == std::string::npos)
        return std::nullopt;
    return Przytnij(std::string_view(t).substr(1, koniec - 1));
}

bool czyKomentarz(std::string_view linia)
{
    const std::string t = Przytnij(linia);
    return t.empty() || t.front() == ';' || t.front() == '#';
}

// Splits "key = value"; nullopt for lines without '='.
std::optional<std::pair<std::string, std::string>> para(std::string_view linia)
{
    if (czyKomentarz(linia))
        return std::nullopt;
    const auto rowna = linia.find('=');
    if (rowna == std::string_view::npos)
        return std::nullopt;
    std::string wartosc = Przytnij(linia.substr(rowna + 1));
    if (wartosc.size() >= 2 && (wartosc.front() == '"' || wartosc.front() == '\'') &&
        wartosc.back() == wartosc.front())
        wartosc = wartosc.substr(1, wartosc.size() - 2);
    return std::make_pair(Przytnij(linia.substr(0, rowna)), std::move(wartosc));
}

// A value or name must stay on its own line: line breaks become spaces.
std::string jednaLinia(std::string_view tekst)
{
    std::string wynik(tekst);
    for (auto& c : wynik)
        if (c == '\r' || c == '\n')
            c = ' ';
    return wynik;
}

// Puts the file's data on disk before the rename makes it the real file.
bool synchronizuj(const std::filesystem::path& plik)
{
    const int fd = ::open(plik.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

IniFile::IniFile(std::filesystem::path plik) : plik_(std::move(plik))
{
    std::error_code blad;
    if (!std::filesystem::exists(plik_, blad))
        return;
    std::ifstream wejscie(plik_, std::ios::binary);
    if (!wejscie) {
        czytelny_ = false;
        return;
    }
    std::string linia;
    while (std::getline(wejscie, linia)) {
        if (!linia.empty() && linia.back() == '\r')
            linia.pop_back();
        linie_.push_back(std::move(linia));
    }
    if (wejscie.bad()) {
        czytelny_ = false;
        linie_.clear();
    }
}

std::optional<std::size_t> IniFile::findSection(std::string_view sekcja) const
{
    for (std::size_t i = 0; i < linie_.size(); ++i) {
        const auto nazwa = nazwaSekcji(linie_[i]);
        if (nazwa && RowneBezWielkosci(*nazwa, sekcja))
            return i;
    }
    return std::nullopt;
}

std::size_t IniFile::sectionEnd(std::size_t sectionLine) const
{
    std::size_t i = sectionLine + 1;
    while (i < linie_.size() && !nazwaSekcji(linie_[i]))
        ++i;
    return i;
}

std::optional<std::size_t> IniFile::findKey(std::size_t sectionLine, std::string_view klucz) const
{
    const std::size_t koniec = sectionEnd(sectionLine);
    for (std::size_t i = sectionLine + 1; i < koniec; ++i) {
        const auto p = para(linie_[i]);
        if (p && RowneBezWielkosci(p->first, klucz))
            return i;
    }
    return std::nullopt;
}

std::string IniFile::ReadString(std::string_view sekcja, std::string_view klucz,
                                std::string_view domyslna) const
{
    const auto s = findSection(sekcja);
    if (!s)
        return std::string(domyslna);
    const auto k = findKey(*s, klucz);
    if (!k)
        return std::string(domyslna);
    return para(linie_[*k])->second;
}

int IniFile::ReadInteger(std::string_view sekcja, std::string_view klucz, int domyslna) const
{
    const std::string tekst = ReadString(sekcja, klucz);
    int wartosc = 0;
    const char* b = tekst.data();
    const char* e = b + tekst.size();
    if (b != e && *b == '+')
        ++b;
    const auto [ptr, ec] = std::from_chars(b, e, wartosc);
    if (b == e || ec != std::errc() || ptr != e)
        return domyslna;
    return wartosc;
}

bool IniFile::ReadBool(std::string_view sekcja, std::string_view klucz, bool domyslna) const
{
    return ReadInteger(sekcja, klucz, domyslna ? 1 : 0) != 0;
}

bool IniFile::SectionExists(std::string_view sekcja) const { return findSection(sekcja).has_value(); }

bool IniFile::ValueExists(std::string_view sekcja, std::string_view klucz) const
{
    const auto s = findSection(sekcja);
    return s && findKey(*s, klucz);
}

std::vector<std::string> IniFile::ReadSections() const
{
    std::vector<std::string> nazwy;
    for (const auto& linia : linie_)
        if (const auto nazwa = nazwaSekcji(linia))
            nazwy.push_back(*nazwa);
    return nazwy;
}

std::vector<std::string> IniFile::ReadSection(std::string_view sekcja) const
{
    std::vector<std::string> klucze;
    const auto s = findSection(sekcja);
    if (!s)
        return klucze;
    const std::size_t koniec = sectionEnd(*s);
    for (std::size_t i = *s + 1; i < koniec; ++i)
        if (const auto p = para(linie_[i]))
            klucze.push_back(p->first);
    return klucze;
}

void IniFile::WriteString(std::string_view sekcja, std::string_view klucz, std::string_view wartosc)
{
    const std::string linia = jednaLinia(klucz) + "=" + jednaLinia(wartosc);
    auto s = findSection(sekcja);
    if (!s) {
        std::string naglowek(1, '[');
        naglowek.append(jednaLinia(sekcja)).push_back(']');
        linie_.push_back(std::move(naglowek));
        linie_.push_back(linia);
        return;
    }
    if (const auto k = findKey(*s, klucz)) {
        linie_[*k] = linia;
        return;
    }
    // After the section's last non-blank line, so blank lines between sections stay put.
    std::size_t gdzie = sectionEnd(*s);
    while (gdzie > *s + 1 && Przytnij(linie_[gdzie - 1]).empty())
        --gdzie;
    linie_.insert(linie_.begin() + static_cast<std::ptrdiff_t>(gdzie), linia);
}

void IniFile::WriteInteger(std::string_view sekcja, std::string_view klucz, int wartosc)
{
    WriteString(sekcja, klucz, std::to_string(wartosc));
}

void IniFile::WriteBool(std::string_view sekcja, std::string_view klucz, bool wartosc)
{
    WriteString(sekcja, klucz, wartosc ? "1" : "0");
}

void IniFile::DeleteKey(std::string_view sekcja, std::string_view klucz)
{
    const auto s = findSection(sekcja);
    if (!s)
        return;
    if (const auto k = findKey(*s, klucz))
        linie_.erase(linie_.begin() + static_cast<std::ptrdiff_t>(*k));
}

void IniFile::EraseSection(std::string_view sekcja)
{
    while (const auto s = findSection(sekcja)) {
        const std::size_t koniec = sectionEnd(*s);
        linie_.erase(linie_.begin() + static_cast<std::ptrdiff_t>(*s),
                     linie_.begin() + static_cast<std::ptrdiff_t>(koniec));
    }
}

bool IniFile::UpdateFile() const
{
    std::error_code blad;
    const auto folder = plik_.parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, blad);
    // A hidden name without ".ini", so the saved-games list never shows a half-written file.
    const std::filesystem::path tymczasowy =
        (folder.empty() ? std::filesystem::path(".") : folder) /
        (".quorvane-zapis-" + std::to_string(static_cast<long>(::getpid())) + ".tmp");
    {
        std::ofstream wyjscie(tymczasowy, std::ios::binary | std::ios::trunc);
        if (!wyjscie)
            return false;
        for (const auto& linia : linie_)
            wyjscie << linia << '\n';
        wyjscie.flush();
        if (!wyjscie || !synchronizuj(tymczasowy)) {
            wyjscie.close();
            std::filesystem::remove(tymczasowy, blad);
            return false;
        }
    }
    std::filesystem::rename(tymczasowy, plik_, blad);
    if (blad) {
        std::filesystem::remove(tymczasowy, blad);
        return false;
    }
    return true;
}
