// A name server that never answers: the connection gives up within the connect limit, the
// look-up included, and says the service did not answer in time.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

#include "net/Bazy.h"

TEST(NazwaSerwera, NazwaBezOdpowiedziNieTrzymaDluzejNizLimitPolaczenia) {
    // Outside the namespace of uruchom.sh the question would go to the machine's real name
    // server.
    const QString pytania = qEnvironmentVariable("QUORVANE_DNS_ZAPIS");
    if (pytania.isEmpty()) GTEST_SKIP() << "runs only through uruchom.sh";
    QTemporaryDir folder;
    const QString plik = folder.filePath("serwis.ini");
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Serwis]\nHost=baza.quorvane.test\nPort=3306\nHaslo=x\n");
    f.close();
    QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner);

    TFBazy bazy(plik);
    QElapsedTimer czas;
    czas.start();
    EXPECT_FALSE(bazy.Polacz());
    const qint64 ms = czas.elapsed();
    std::cout << "a silent name server ended the connection after " << ms << " ms\n";
    EXPECT_EQ(bazy.OstatniBlad(), BladSerwisu::BrakOdpowiedzi);
    EXPECT_EQ(bazy.KomunikatBledu(), tekstBrakOdpowiedziSerwisu);
    // The limit ended it, not an answer: the look-up alone would take 10 s.
    EXPECT_GE(ms, kCzasPolaczenia * 1000 - 500);
    EXPECT_LT(ms, (kCzasPolaczenia + 2) * 1000);
    // The question did go to the silent name server.
    QFile zapis(pytania);
    ASSERT_TRUE(zapis.open(QIODevice::ReadOnly));
    EXPECT_TRUE(zapis.readAll().contains("pytanie"));
}
