#pragma once
// Framing of the game protocol: every send is one line ended by CR LF, and a connection's
// bytes are cut there, so a message split over several reads, or several messages in one
// read, reach the readers as the lines that were sent.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A line longer than this, or more bytes waiting for their CR LF, is no peer of ours: the
// connection is closed. The largest message (a section of 144 tiles) is some 1.5 KB.
inline constexpr std::size_t MAKS_DLUGOSC_LINII = 64 * 1024;
inline constexpr std::size_t MAKS_BUFOR_LINII = 256 * 1024;

class KBuforLinii {
public:
    // Appends the bytes read and moves every completed line (without its CR LF) to linie.
    // False once a limit is passed; the buffer is then empty and the connection is to close.
    bool Dodaj(std::string_view bajty, std::vector<std::string>& linie);
    std::size_t Oczekujace() const { return bufor_.size(); }
    void Wyczysc() { bufor_.clear(); }

private:
    std::string bufor_;
};
