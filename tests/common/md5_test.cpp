/*
 * Checks TMD5 and the helpers SkrotMD5 and SkrotMD5ZSola against fixed digests. Each input is
 * digested whole and also one byte per Update call, so buffering across calls must give the same
 * result. Also checks the upper-case hex of AsString, the braced form of AsGUID, that text is
 * digested as its UTF-8 bytes, and that an object must be re-initialised with Init before reuse.
 */
#include "common/MD5.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// One byte per Update forces every partial block through the buffer, and the result is lowered
// because AsString gives upper-case hex.
std::string poBajcie(const std::string& tekst) {
    TMD5 md5;
    for (unsigned char c : tekst) md5.Update(&c, 1);
    auto wynik = md5.AsString();
    std::transform(wynik.begin(), wynik.end(), wynik.begin(), ::tolower);
    return wynik;
}
}  // namespace

TEST(MD5, Rfc1321SuiteWholeAndByteByByte) {
    // clang-format off
    const std::pair<std::string, std::string> wektory[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // clang-format on
    for (const auto& [tekst, skrot] : wektory) {
        EXPECT_EQ(SkrotMD5(tekst), skrot) << tekst;
        EXPECT_EQ(poBajcie(tekst), skrot) << tekst;
    }
}

TEST(MD5, PaddingBoundaries) {
    // Digests of runs of 'a' around the 56- and 64-byte boundaries of the padding.
    // clang-format off
    const std::pair<std::size_t, std::string> wektory[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"},
        {56, "3b0c8ac703f828b04c6c197006d17218"},
        {63, "b06521f39153d618550606be297466d5"},
        {64, "014842d480b571495a4a0363793f7367"},
        {65, "c743a45e0d2e6a95cb859adae0248435"},
    };
    // clang-format on
    for (const auto& [ile, skrot] : wektory) {
        const std::string tekst(ile, 'a');
        EXPECT_EQ(SkrotMD5(tekst), skrot) << ile;
        EXPECT_EQ(poBajcie(tekst), skrot) << ile;
    }
}

TEST(MD5, UpperCaseStringAndGuidForm) {
    TMD5 md5;
    md5.Update("abc");
    EXPECT_EQ(md5.AsString(), "900150983CD24FB0D6963F7D28E17F72");
    // Init returns the object to empty input, so the GUID shows the empty-input digest split
    // 8-4-4-4-12.
    md5.Init();
    EXPECT_EQ(md5.AsGUID(), "{D41D8CD9-8F00-B204-E980-0998ECF8427E}");
}

TEST(MD5, TextIsDigestedAsUtf8AndSaltedDigestNests) {
    TMD5 md5;
    md5.Update(std::string("\xC4\x85"));  // "ą"
    const auto zTekstu = md5.Final();
    TMD5 bajty;
    const unsigned char dwa[] = {0xC4, 0x85};
    bajty.Update(dwa, 2);
    EXPECT_EQ(zTekstu, bajty.Final());

    // The salted digest is the digest of the salt's hex digest text followed by the password, and
    // the salt is compared with its case.
    EXPECT_EQ(SkrotMD5ZSola("haslo", "sol"), SkrotMD5(SkrotMD5("sol") + "haslo"));
    EXPECT_NE(SkrotMD5ZSola("haslo", "sol"), SkrotMD5ZSola("haslo", "Sol"));
    // An empty salt is still hashed, giving the digest of the empty-input digest's text.
    EXPECT_EQ(SkrotMD5ZSola("", ""), SkrotMD5("d41d8cd98f00b204e9800998ecf8427e"));
    // the forum's scheme for the password "secret" with the salt "abc"
    EXPECT_EQ(SkrotMD5ZSola("5ebe2294ecd0e0f08eab7690d2a6ee69", "abc"), "d019e21be068e467e38b7862fb0100c7");
}

TEST(MD5, FinalDoesNotResetTheState) {
    TMD5 md5;
    md5.Update("abc");
    const auto pierwszy = md5.AsString();
    // Reading the digest twice without Init gives a different value, so Init must come before each
    // reuse, as the matching result after Init shows.
    EXPECT_NE(md5.AsString(), pierwszy);
    md5.Init();
    md5.Update("abc");
    EXPECT_EQ(md5.AsString(), pierwszy);
}
