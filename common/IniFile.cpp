/*
 * Keeps an INI file in memory as its raw lines: the preamble before any header, then sections that
 * each hold their header text, their own lines and a map from lower-cased key to the line of its
 * first entry. A second map goes from lower-cased section name to the first section of that name.
 * Reads go through findSection and Sekcja::Klucz, then reparse only the line found, using para.
 * Writes edit lines in place and patch the maps, and Rozloz rebuilds everything when a written
 * line reads as a header. UpdateFile joins the parts with Linie, writes and syncs a temporary
 * file, then renames it over the real one.
 */
#include "common/IniFile.h"

#include "common/Tekst.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>
#include <fcntl.h>
#include <unistd.h>

namespace {

// "[name]" gives name; anything else gives nullopt.
std::optional<std::string> nazwaSekcji(std::string_view linia) {
    const std::string t = Przytnij(linia);
    // The first ']' ends the name, so "[a]b]" names "a", and "[]" gives an empty name.
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    const auto koniec = t.find(']');
    if (koniec == std::string::npos) return std::nullopt;
    return Przytnij(std::string_view(t).substr(1, koniec - 1));
}

bool czyKomentarz(std::string_view linia) {
    const std::string t = Przytnij(linia);
    // Blank lines count as comments, so para never yields a pair for them.
    return t.empty() || t.front() == ';' || t.front() == '#';
}

// Splits "key = value"; nullopt for lines without '='.
std::optional<std::pair<std::string, std::string>> para(std::string_view linia) {
    if (czyKomentarz(linia)) return std::nullopt;
    const auto rowna = linia.find('=');
    // Only the first '=' splits, so "a=b=c" is key "a" with value "b=c".
    if (rowna == std::string_view::npos) return std::nullopt;
    std::string wartosc = Przytnij(linia.substr(rowna + 1));
    // Only a matching pair of quotes is removed: "\"x\"" gives x, while "\"x'" stays as written.
    if (wartosc.size() >= 2 && (wartosc.front() == '"' || wartosc.front() == '\'') && wartosc.back() == wartosc.front())
        wartosc = wartosc.substr(1, wartosc.size() - 2);
    // The key is trimmed but keeps its case; the indexes lower-case it themselves.
    return std::make_pair(Przytnij(linia.substr(0, rowna)), std::move(wartosc));
}

// A value or name must stay on its own line: line breaks become spaces.
std::string jednaLinia(std::string_view tekst) {
    std::string wynik(tekst);
    for (auto& c : wynik)
        if (c == '\r' || c == '\n') c = ' ';
    return wynik;
}

// Puts the file's data on disk before the rename makes it the real file.
bool synchronizuj(const std::filesystem::path& plik) {
    // The file is reopened by path because an ofstream gives no access to its descriptor; the
    // fsync must succeed before the rename makes this file the current one.
    const int fd = ::open(plik.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

IniFile::IniFile(std::filesystem::path plik) : plik_(std::move(plik)) {
    std::error_code blad;
    // A missing file leaves czytelny_ true and the object empty, so the first UpdateFile creates
    // the file.
    if (!std::filesystem::exists(plik_, blad)) return;
    std::ifstream wejscie(plik_, std::ios::binary);
    if (!wejscie) {
        czytelny_ = false;
        return;
    }
    std::vector<std::string> linie;
    std::string linia;
    // A line keeps what it ends in before its LF (a CR, or more), so that a save writes
    // back the same bytes; the readers trim it off. Lines a write adds end like the first.
    while (std::getline(wejscie, linia)) {
        // Only the first line decides the line-end style of lines that writes add later.
        if (linie.empty()) konceCrLf_ = !linia.empty() && linia.back() == '\r';
        linie.push_back(std::move(linia));
    }
    // The check uses bad() rather than fail(), because getline sets failbit at end of file, which
    // is the normal way out of the loop.
    if (wejscie.bad()) {
        czytelny_ = false;
        return;
    }
    Rozloz(std::move(linie));
}

void IniFile::Sekcja::Indeksuj() {
    klucze.clear();
    for (std::size_t i = 0; i < linie.size(); ++i)
        if (const auto p = para(linie[i])) klucze.emplace(DoMalych(p->first), i);
}

std::optional<std::size_t> IniFile::Sekcja::Klucz(std::string_view klucz) const {
    // Lookups trim and lower-case the same way Indeksuj does, so " Key " finds a line written
    // "key=...".
    const auto k = klucze.find(DoMalych(Przytnij(klucz)));
    if (k == klucze.end()) return std::nullopt;
    return k->second;
}

void IniFile::Rozloz(std::vector<std::string> linie) {
    poczatek_.clear();
    sekcje_.clear();
    for (auto& linia : linie) {
        if (auto nazwa = nazwaSekcji(linia)) {
            // The header text goes into naglowek, not linie, so key indexes count from the line
            // after the header.
            sekcje_.push_back({std::move(linia), std::move(*nazwa), {}, {}});
            continue;
        }
        (sekcje_.empty() ? poczatek_ : sekcje_.back().linie).push_back(std::move(linia));
    }
    for (auto& sekcja : sekcje_) sekcja.Indeksuj();
    IndeksujSekcje();
}

std::vector<std::string> IniFile::Linie() const {
    // Parts come out in file order, so Rozloz(Linie()) rebuilds the same state.
    std::vector<std::string> linie = poczatek_;
    for (const auto& sekcja : sekcje_) {
        linie.push_back(sekcja.naglowek);
        linie.insert(linie.end(), sekcja.linie.begin(), sekcja.linie.end());
    }
    return linie;
}

void IniFile::IndeksujSekcje() {
    indeksSekcji_.clear();
    // With duplicate section names the first one wins; later ones cannot be reached by name but
    // are still written out.
    for (std::size_t i = 0; i < sekcje_.size(); ++i) indeksSekcji_.emplace(DoMalych(sekcje_[i].nazwa), i);
}

const IniFile::Sekcja* IniFile::findSection(std::string_view sekcja) const {
    const auto s = indeksSekcji_.find(DoMalych(Przytnij(sekcja)));
    return s == indeksSekcji_.end() ? nullptr : &sekcje_[s->second];
}

IniFile::Sekcja* IniFile::findSection(std::string_view sekcja) {
    // The non-const overload reuses the const lookup; the cast only removes the const that
    // as_const added, since *this is non-const here.
    return const_cast<Sekcja*>(std::as_const(*this).findSection(sekcja));
}

std::string IniFile::ReadString(std::string_view sekcja, std::string_view klucz, std::string_view domyslna) const {
    const Sekcja* s = findSection(sekcja);
    const auto k = s ? s->Klucz(klucz) : std::nullopt;
    if (!k) return std::string(domyslna);
    // Every indexed line parsed as a pair when it was indexed, so the dereference always has a
    // value.
    return para(s->linie[*k])->second;
}

int IniFile::ReadInteger(std::string_view sekcja, std::string_view klucz, int domyslna) const {
    const std::string tekst = ReadString(sekcja, klucz);
    int wartosc = 0;
    const char* b = tekst.data();
    const char* e = b + tekst.size();
    // "+12" gives 12, while "12x", an empty value and numbers outside int's range give the
    // default.
    if (b != e && *b == '+') ++b;
    const auto [ptr, ec] = std::from_chars(b, e, wartosc);
    if (b == e || ec != std::errc() || ptr != e) return domyslna;
    return wartosc;
}

bool IniFile::ReadBool(std::string_view sekcja, std::string_view klucz, bool domyslna) const {
    // Any non-zero number reads as true; a value that isn't a number, such as "yes", gives
    // domyslna.
    return ReadInteger(sekcja, klucz, domyslna ? 1 : 0) != 0;
}

bool IniFile::SectionExists(std::string_view sekcja) const { return findSection(sekcja) != nullptr; }

bool IniFile::ValueExists(std::string_view sekcja, std::string_view klucz) const {
    const Sekcja* s = findSection(sekcja);
    return s && s->Klucz(klucz);
}

std::vector<std::string> IniFile::ReadSections() const {
    std::vector<std::string> nazwy;
    for (const auto& sekcja : sekcje_) nazwy.push_back(sekcja.nazwa);
    return nazwy;
}

std::vector<std::string> IniFile::ReadSection(std::string_view sekcja) const {
    std::vector<std::string> klucze;
    if (const Sekcja* s = findSection(sekcja))
        for (const auto& linia : s->linie)
            if (const auto p = para(linia)) klucze.push_back(p->first);
    return klucze;
}

void IniFile::WriteString(std::string_view sekcjaPodana, std::string_view kluczPodany, std::string_view wartosc) {
    // The caller's names are trimmed as the file's are, or the write would go where no read looks.
    const std::string sekcja = Przytnij(sekcjaPodana);
    const std::string klucz = Przytnij(kluczPodany);
    // The entry is written as "key=value" with no spaces around '='.
    std::string linia = jednaLinia(klucz) + "=" + jednaLinia(wartosc);
    // konceCrLf_ is false for a file that did not exist, so new files get plain LF endings.
    const std::string_view koniecLinii = konceCrLf_ ? "\r" : "";
    // A key that reads as a section header starts a section of its own, as it will when
    // the file is read again.
    const bool naglowek = nazwaSekcji(linia).has_value();
    Sekcja* s = findSection(sekcja);
    if (!s) {
        std::string nowy(1, '[');
        nowy.append(jednaLinia(sekcja)).push_back(']');
        // Reading the name back through nazwaSekcji stores exactly what a later read of the file
        // would find: "a]b" names "a".
        std::string nazwa = *nazwaSekcji(nowy);
        nowy += koniecLinii;
        linia += koniecLinii;
        sekcje_.push_back({std::move(nowy), std::move(nazwa), {std::move(linia)}, {}});
        sekcje_.back().Indeksuj();
        indeksSekcji_.emplace(DoMalych(sekcje_.back().nazwa), sekcje_.size() - 1);
    } else if (const auto k = s->Klucz(klucz)) {
        // A key written with blanks or '=' in it reads back as another key.
        const auto p = para(linia);
        const bool tenSam = p && RowneBezWielkosci(p->first, klucz);
        linia += koniecLinii;
        s->linie[*k] = std::move(linia);
        if (!tenSam) s->Indeksuj();
    } else {
        // After the section's last non-blank line, so blank lines between sections stay put;
        // only blank lines follow, so no key moves.
        std::size_t gdzie = s->linie.size();
        while (gdzie > 0 && Przytnij(s->linie[gdzie - 1]).empty()) --gdzie;
        // A key that para cannot parse, such as one starting with ';', is inserted but not
        // indexed.
        if (const auto p = para(linia)) s->klucze.emplace(DoMalych(p->first), gdzie);
        linia += koniecLinii;
        s->linie.insert(s->linie.begin() + static_cast<std::ptrdiff_t>(gdzie), std::move(linia));
    }
    // Rebuilding from Linie() moves the header-like line and everything after it into a new
    // section and redoes every index, replacing the patched maps above.
    if (naglowek) Rozloz(Linie());
}

void IniFile::WriteInteger(std::string_view sekcja, std::string_view klucz, int wartosc) {
    WriteString(sekcja, klucz, std::to_string(wartosc));
}

void IniFile::WriteBool(std::string_view sekcja, std::string_view klucz, bool wartosc) {
    WriteString(sekcja, klucz, wartosc ? "1" : "0");
}

void IniFile::DeleteKey(std::string_view sekcja, std::string_view klucz) {
    Sekcja* s = findSection(sekcja);
    const auto k = s ? s->Klucz(klucz) : std::nullopt;
    if (!k) return;
    // Only the first entry is removed; after the reindex, a later duplicate of the key becomes the
    // one that reads see.
    s->linie.erase(s->linie.begin() + static_cast<std::ptrdiff_t>(*k));
    s->Indeksuj();
}

void IniFile::EraseSection(std::string_view sekcja) {
    const std::string nazwa = Przytnij(sekcja);
    // Every section matching the name is removed, not just the first, and the name index is
    // rebuilt because positions have shifted.
    std::erase_if(sekcje_, [&](const Sekcja& s) { return RowneBezWielkosci(s.nazwa, nazwa); });
    IndeksujSekcje();
}

bool IniFile::UpdateFile() const {
    std::error_code blad;
    const auto folder = plik_.parent_path();
    // Errors from create_directories are ignored here; a folder that is still missing makes the
    // open below fail.
    if (!folder.empty()) std::filesystem::create_directories(folder, blad);
    // A hidden name without ".ini", so the saved-games list never shows a half-written file.
    const std::filesystem::path tymczasowy =
        (folder.empty() ? std::filesystem::path(".") : folder) /
        (".quorvane-zapis-" + std::to_string(static_cast<long>(::getpid())) + ".tmp");
    {
        std::ofstream wyjscie(tymczasowy, std::ios::binary | std::ios::trunc);
        if (!wyjscie) return false;
        for (const auto& linia : Linie()) wyjscie << linia << '\n';
        wyjscie.flush();
        if (!wyjscie || !synchronizuj(tymczasowy)) {
            // The stream is closed before the remove, so it no longer holds the file.
            wyjscie.close();
            std::filesystem::remove(tymczasowy, blad);
            return false;
        }
    }
    // The temporary sits in the target's own folder, so the rename stays on one filesystem and
    // replaces plik_ in one step.
    std::filesystem::rename(tymczasowy, plik_, blad);
    if (blad) {
        // When the rename fails, the old file stays as it was and the temporary is removed.
        std::filesystem::remove(tymczasowy, blad);
        return false;
    }
    return true;
}
