#pragma once
// The wizard's language file "lang_qv.ini" beside the installer: every text it shows, apart
// from a few fixed lines, is a key of the section "PL". Values are cut to 2047 characters;
// a missing file or key reads as empty text.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/IniFile.h"

inline constexpr std::string_view PlikJezyka = "lang_qv.ini";
inline constexpr std::size_t NajdluzszaWartoscJezyka = 2047;

// Every "<BR>", in any letter case, replaced by CR LF.
std::string ZamienZnacznikiBR(std::string_view tekst);

class JezykInstalatora {
public:
    explicit JezykInstalatora(const std::filesystem::path& plik);
    // The value with its line-break tags turned into CR LF.
    std::string Tekst(std::string_view klucz) const;
    // The value as it stands (HTML texts, names).
    std::string Surowy(std::string_view klucz) const;

private:
    IniFile plik_;
};

// Names from the language file become file and folder names: a shortcut's or the
// executable's name loses "/" and control characters, and "." or ".." become empty text;
// the menu folder keeps its sub-folders but loses empty, "." and ".." parts, so neither can
// point outside the folder it is made in.
std::string NazwaPlikuZJezyka(std::string_view nazwa);
std::string FolderZJezyka(std::string_view nazwa);
