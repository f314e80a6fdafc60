// The services' addresses: how a setting becomes a request, and the chat page's query.
#include <gtest/gtest.h>

#include "net/uslugi/AdresyUslug.h"

// A setting without a scheme gets http, and a given scheme and port are kept. A trailing slash in
// the prefix is not doubled. Each service appends its own fixed path and query.
TEST(AdresyUslug, SciezkiIZapytaniaUslug) {
    KAdresyUslug u;
    u.komunikaty = "news.example";
    u.stronaKomunikatow = "www.example:8443";
    u.chat = "http://127.0.0.1:8080/prefix/";
    u.aktualizacje = "https://upd.example";
    EXPECT_EQ(AdresListyKomunikatow(u).toString(QUrl::FullyEncoded),
              "http://news.example/usage/komunikacja/bk1/?rodz=qv_free&typ=none&dla=all");
    EXPECT_EQ(AdresStronyKomunikatow(u).toString(QUrl::FullyEncoded),
              "https://www.example:8443/komunikaty/clean/?prog=qv_free");
    EXPECT_EQ(AdresChatu(u, "abc", "jan", "k1").toString(QUrl::FullyEncoded),
              "http://127.0.0.1:8080/prefix/blog/mj_chat_do_programu.php?room=abc&username=jan&key=k1");
    EXPECT_EQ(AdresZapytaniaOWersje(u, "1.0.2.0").toString(QUrl::FullyEncoded),
              "https://upd.example/usage/komunikacja/bk-online/?wer=1.0.2.0&rodz=QV_FREE&typ=QV_FREE&task=3");
}

// The login is percent-encoded as UTF-8, including "&", "=", "#", "+", "?" and "/", so it can
// neither add a query parameter such as key nor change the path.
TEST(AdresyUslug, WartosciChatuSaKodowane) {
    KAdresyUslug u;
    u.chat = "127.0.0.1:8080";
    const struct {
        const char* login;
        const char* zakodowany;
    } przypadki[] = {
        {"jan", "jan"},
        {"a&b", "a%26b"},
        {"a#b", "a%23b"},
        {"jan kowalski", "jan%20kowalski"},
        {"Żółć", "%C5%BB%C3%B3%C5%82%C4%87"},
        {"x=1&key=y", "x%3D1%26key%3Dy"},
        {"a+b?c/d", "a%2Bb%3Fc%2Fd"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(AdresChatu(u, "h4sh", QString::fromUtf8(p.login), "0123abcd").toString(QUrl::FullyEncoded),
                  QString("http://127.0.0.1:8080/blog/mj_chat_do_programu.php?room=h4sh&username=") + p.zakodowany +
                      "&key=0123abcd")
            << p.login;
}

TEST(AdresyUslug, BezUstawieniaAlboZObcymSchematemNieMaAdresu) {
    for (const char* ustawienie : {"", "   ", "ftp://host", "file:///etc/passwd", "http://", "javascript:alert(1)"}) {
        KAdresyUslug u;
        u.komunikaty = u.stronaKomunikatow = u.chat = u.aktualizacje = ustawienie;
        EXPECT_FALSE(AdresListyKomunikatow(u).isValid()) << ustawienie;
        EXPECT_FALSE(AdresStronyKomunikatow(u).isValid()) << ustawienie;
        EXPECT_FALSE(AdresChatu(u, "r", "u", "k").isValid()) << ustawienie;
        EXPECT_FALSE(AdresZapytaniaOWersje(u, "1").isValid()) << ustawienie;
    }
}
