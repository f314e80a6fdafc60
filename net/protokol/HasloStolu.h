#pragma once
// The table password between a host and a player: the host gives every connection a fresh
// random challenge, and a player proves the password by answering with a keyed digest of
// that challenge. Neither the password nor anything that stands for it crosses the wire,
// and an answer seen once opens no other connection.
#include <string>
#include <string_view>

// 16 random bytes as 32 lower-case hexadecimal digits.
std::string NoweWyzwanie();
// HMAC-SHA256 of the challenge keyed by the password, as 64 lower-case hexadecimal digits.
std::string OdpowiedzNaWyzwanie(std::string_view wyzwanie, std::string_view haslo);
// The answer is the one the password gives for the challenge (compared in constant time).
bool CzyOdpowiedzPoprawna(std::string_view wyzwanie, std::string_view haslo, std::string_view odpowiedz);
