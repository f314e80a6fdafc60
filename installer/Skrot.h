#pragma once
// Shortcuts are Desktop Entry files ("<name>.desktop"). Every value is escaped, so a folder
// or shortcut name cannot add keys or change the command.
#include <sys/types.h>

#include <string>
#include <string_view>

// The file's text: an application entry called nazwa that starts program (the one
// argument of Exec, quoted) in the folder roboczy, with the picture ikona (none when empty).
std::string TrescSkrotu(std::string_view nazwa, std::string_view program, std::string_view roboczy,
                        std::string_view ikona = {});

// Writes the shortcut plikSkrotu called nazwa (its folder must exist), replacing an old one.
// False when it could not be written.
bool UtworzSkrot(const std::string& nazwa, const std::string& program, const std::string& plikSkrotu,
                 const std::string& roboczy, mode_t tryb, const std::string& ikona = {});
