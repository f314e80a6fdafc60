/*
 * Computes MD5 incrementally. Update counts bits in FContextCount, gathers bytes in the 64-byte
 * FContextBuffer and runs Transform on each full block. Final appends the padding and the bit
 * count through Update itself, then reads the four state words out little-endian. AsString and
 * AsGUID format the digest as upper-case hex, and SkrotMD5 as lower-case; SkrotMD5ZSola hashes the
 * salt's hex digest followed by the text.
 */
#include "common/MD5.h"

#include <cstring>

namespace {

constexpr std::uint32_t K[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// clang-format off
constexpr int S[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};
// clang-format on

constexpr std::uint8_t padding[64] = {0x80};

// S holds only shift counts from 4 to 23, so 32 - n never reaches 32.
std::uint32_t rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

std::string hex(const std::uint8_t* bajty, std::size_t ile, const char* cyfry) {
    std::string wynik;
    for (std::size_t i = 0; i < ile; ++i) {
        // The high nibble comes first, so byte 0x5A gives "5A", or "5a" with the lower-case
        // digits.
        wynik += cyfry[bajty[i] >> 4];
        wynik += cyfry[bajty[i] & 0xF];
    }
    return wynik;
}

constexpr const char* wielkie = "0123456789ABCDEF";
constexpr const char* male = "0123456789abcdef";

}  // namespace

void TMD5::Init() {
    FContextState = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    FContextCount = {0, 0};
    FContextBuffer.fill(0);
}

void TMD5::Transform(const std::uint8_t* blok) {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = std::uint32_t(blok[4 * i]) | (std::uint32_t(blok[4 * i + 1]) << 8) |
               (std::uint32_t(blok[4 * i + 2]) << 16) | (std::uint32_t(blok[4 * i + 3]) << 24);
    std::uint32_t a = FContextState[0], b = FContextState[1], c = FContextState[2], d = FContextState[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // g picks the message word each step mixes in; in this round, step 16 uses word 1 and
            // step 17 uses word 6.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const std::uint32_t nowe = b + rotl(a + f + K[i] + x[g], S[i]);
        // The four registers shift roles every step, and only b takes a newly computed value.
        a = d;
        d = c;
        c = b;
        b = nowe;
    }
    // Adding the block's result to the state is what chains each block to the ones before it.
    FContextState[0] += a;
    FContextState[1] += b;
    FContextState[2] += c;
    FContextState[3] += d;
}

void TMD5::Update(const std::uint8_t* bajty, std::size_t dlugosc) {
    // The count is in bits, so >> 3 turns it into bytes, and & 0x3F gives the bytes already
    // waiting in the buffer.
    std::size_t wBuforze = (FContextCount[0] >> 3) & 0x3F;
    const std::uint64_t bity = static_cast<std::uint64_t>(dlugosc) << 3;
    const std::uint32_t stary = FContextCount[0];
    FContextCount[0] += static_cast<std::uint32_t>(bity);
    // The 64-bit count lives in two words; a carry shows as the low word wrapping below its old
    // value.
    FContextCount[1] += static_cast<std::uint32_t>(bity >> 32) + (FContextCount[0] < stary ? 1 : 0);

    std::size_t i = 0;
    const std::size_t brakuje = 64 - wBuforze;
    // For example, with 10 bytes buffered and 100 new ones, brakuje is 54: the buffer is filled
    // and transformed, the loop test 54+63 < 100 fails, and the remaining 46 bytes are copied to
    // offset 0.
    if (dlugosc >= brakuje) {
        std::memcpy(FContextBuffer.data() + wBuforze, bajty, brakuje);
        Transform(FContextBuffer.data());
        // Full blocks are transformed straight from the input, without copying them into the
        // buffer.
        for (i = brakuje; i + 63 < dlugosc; i += 64) Transform(bajty + i);
        wBuforze = 0;
    }
    if (i < dlugosc) std::memcpy(FContextBuffer.data() + wBuforze, bajty + i, dlugosc - i);
}

void TMD5::Update(std::string_view tekst) {
    if (!tekst.empty()) Update(reinterpret_cast<const std::uint8_t*>(tekst.data()), tekst.size());
}

std::array<std::uint8_t, 16> TMD5::Final() {
    // The count is captured before padding, because the padding's own Update raises it.
    std::uint8_t licznik[8];
    for (int i = 0; i < 4; ++i) {
        licznik[i] = static_cast<std::uint8_t>(FContextCount[0] >> (8 * i));
        licznik[4 + i] = static_cast<std::uint8_t>(FContextCount[1] >> (8 * i));
    }
    const std::size_t r = (FContextCount[0] >> 3) & 0x3F;
    // Padding brings the length to 56 modulo 64, so the 8 count bytes end a block: r = 60 takes 60
    // bytes to reach 120, and the count then makes 128.
    Update(padding, r < 56 ? 56 - r : 120 - r);
    Update(licznik, 8);
    std::array<std::uint8_t, 16> wynik{};
    for (int w = 0; w < 4; ++w)
        for (int i = 0; i < 4; ++i) wynik[4 * w + i] = static_cast<std::uint8_t>(FContextState[w] >> (8 * i));
    return wynik;
}

std::string TMD5::AsString() {
    const auto d = Final();
    return hex(d.data(), d.size(), wielkie);
}

std::string TMD5::AsGUID() {
    const auto d = Final();
    std::string guid(1, '{');
    guid.append(hex(d.data(), 4, wielkie)).push_back('-');
    guid.append(hex(d.data() + 4, 2, wielkie)).push_back('-');
    guid.append(hex(d.data() + 6, 2, wielkie)).push_back('-');
    guid.append(hex(d.data() + 8, 2, wielkie)).push_back('-');
    // The groups are 4, 2, 2, 2 and 6 bytes, taken in digest order with no byte swapping.
    guid.append(hex(d.data() + 10, 6, wielkie)).push_back('}');
    return guid;
}

std::string SkrotMD5(std::string_view tekst) {
    TMD5 md5;
    md5.Update(tekst);
    const auto d = md5.Final();
    return hex(d.data(), d.size(), male);
}

std::string SkrotMD5ZSola(std::string_view tekst, std::string_view sol) {
    // The salt enters as its 32-character lower-case hex digest, placed ahead of the text.
    return SkrotMD5(SkrotMD5(sol) + std::string(tekst));
}
