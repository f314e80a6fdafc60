#pragma once
// MD5 digest (RFC 1321), and the two password digests built on it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TMD5 {
public:
    TMD5() { Init(); }
    void Init();
    void Update(const std::uint8_t* bajty, std::size_t dlugosc);
    // Feeds the text's UTF-8 bytes; an empty text feeds nothing.
    void Update(std::string_view tekst);
    // Pads and returns the digest. It does not reset the state: call Init before reuse.
    std::array<std::uint8_t, 16> Final();
    // Final as 32 upper-case hexadecimal digits.
    std::string AsString();
    // Final as "{8-4-4-4-12}" upper-case hexadecimal, bytes in digest order.
    std::string AsGUID();

private:
    void Transform(const std::uint8_t* blok);
    std::array<std::uint32_t, 4> FContextState{};
    std::array<std::uint32_t, 2> FContextCount{};
    std::array<std::uint8_t, 64> FContextBuffer{};
};

// 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
std::string SkrotMD5(std::string_view tekst);
// SkrotMD5(SkrotMD5(sol) + tekst): the salted digest of the forum-account check.
std::string SkrotMD5ZSola(std::string_view tekst, std::string_view sol);
