#pragma once
// INI files as the game has always read them: section and key names match without regard
// to case and to outer blanks (the caller's as the file's), and the first match wins; a value is read to the end of its line, trimmed, with
// one pair of enclosing quotes removed; a missing file, section or key gives the caller's
// default. Writing keeps every other line of the file byte for byte (its line ends too)
// and replaces the file atomically (a temporary file, then rename), so a crash never leaves half a file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IniFile {
public:
    // Reads the file if it exists; a missing or unreadable file reads as empty.
    explicit IniFile(std::filesystem::path plik);

    const std::filesystem::path& path() const { return plik_; }
    // False when the file existed but could not be read.
    bool readable() const { return czytelny_; }

    std::string ReadString(std::string_view sekcja, std::string_view klucz, std::string_view domyslna = {}) const;
    // The value as a whole number; the default when missing or not a number.
    int ReadInteger(std::string_view sekcja, std::string_view klucz, int domyslna) const;
    bool ReadBool(std::string_view sekcja, std::string_view klucz, bool domyslna) const;
    bool SectionExists(std::string_view sekcja) const;
    bool ValueExists(std::string_view sekcja, std::string_view klucz) const;
    std::vector<std::string> ReadSections() const;
    std::vector<std::string> ReadSection(std::string_view sekcja) const;  // key names

    // Changes are kept in memory until UpdateFile writes them.
    void WriteString(std::string_view sekcja, std::string_view klucz, std::string_view wartosc);
    void WriteInteger(std::string_view sekcja, std::string_view klucz, int wartosc);
    void WriteBool(std::string_view sekcja, std::string_view klucz, bool wartosc);
    void DeleteKey(std::string_view sekcja, std::string_view klucz);
    void EraseSection(std::string_view sekcja);

    // Writes the file atomically, creating its folder. False on any failure, in which
    // case the old file is untouched.
    bool UpdateFile() const;

private:
    // A section: its header line as it stands in the file, the lines up to the next header,
    // and where each key first stands among them (by its lower-case name), so that a read
    // does not scan the section.
    struct Sekcja {
        std::string naglowek;
        std::string nazwa;
        std::vector<std::string> linie;
        std::unordered_map<std::string, std::size_t> klucze;

        void Indeksuj();
        // The line of the key's first entry.
        std::optional<std::size_t> Klucz(std::string_view klucz) const;
    };

    // Splits the file's lines into the lines before any section and the sections.
    void Rozloz(std::vector<std::string> linie);
    std::vector<std::string> Linie() const;
    void IndeksujSekcje();
    const Sekcja* findSection(std::string_view sekcja) const;
    Sekcja* findSection(std::string_view sekcja);

    std::filesystem::path plik_;
    std::vector<std::string> poczatek_;
    std::vector<Sekcja> sekcje_;
    std::unordered_map<std::string, std::size_t> indeksSekcji_;  // lower-case name -> first section
    bool czytelny_ = true;
    bool konceCrLf_ = false;  // the file's first line ends in CR LF
};
