#pragma once
// Letter case for UTF-8 text: ASCII, Latin-1 and the Polish letters. Other characters
// pass through unchanged.
#include <string>
#include <string_view>

std::string DoWielkich(std::string_view tekst);
std::string DoMalych(std::string_view tekst);
// Case-insensitive equality by the rules above.
bool RowneBezWielkosci(std::string_view a, std::string_view b);
// Characters <= ' ' removed from both ends.
std::string Przytnij(std::string_view tekst);
// The first character in upper case, the rest unchanged.
std::string PierwszaWielkaLitera(std::string_view tekst);
