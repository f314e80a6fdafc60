/*
 * Checks that the protocol log keeps only its newest lines up to the limit, whether they are added
 * one by one or set from text.
 */
#include "app/DziennikProtokolu.h"

#include <gtest/gtest.h>

TEST(KDziennikProtokolu, KeepsTheNewestLinesUpToItsLimit) {
    KDziennikProtokolu dziennik(3);
    // With a limit of 3 and four lines added, the oldest one, "WYSYŁAM: a", is dropped.
    for (const char* linia : {"WYSYŁAM: a", "ODBIERAM: b", "c", "d"}) dziennik.Dodaj(QString::fromUtf8(linia));
    EXPECT_EQ(dziennik.Linie(), (QStringList{"ODBIERAM: b", "c", "d"}));
    EXPECT_EQ(dziennik.Tekst(), "ODBIERAM: b\nc\nd");

    // Five newline-separated lines are reduced to the last three, "3", "4" and "5".
    dziennik.UstawTekst("1\n2\n3\n4\n5");
    EXPECT_EQ(dziennik.Linie(), (QStringList{"3", "4", "5"}));
    dziennik.UstawTekst("10.0.0.1");
    EXPECT_EQ(dziennik.Linie(), QStringList{"10.0.0.1"});
    dziennik.Wyczysc();
    EXPECT_TRUE(dziennik.Linie().isEmpty());
}
