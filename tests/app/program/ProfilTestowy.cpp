#include "ProfilTestowy.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "IniFile.h"
#include "PlikProfili.h"
#include "Sciezki.h"

void WybierzProfil(const std::string& nazwa) {
    if (!nazwa.empty()) {
        const QString q = QString::fromStdString(nazwa);
        EXPECT_EQ(DodajProfil(QString::fromStdString(sciezki.plikProfili.string()),
                              UstawieniaNowegoProfilu(q, QString(), QString(), QString())),
                  WynikZmiany::Zapisano);
    }
    IniFile ustawienia(sciezki.plikUstawien);
    ustawienia.WriteString("menus", "wybranyProfil", nazwa);
    ustawienia.UpdateFile();
}

void Klawisz(QWidget* w, int klawisz) {
    QKeyEvent zdarzenie(QEvent::KeyPress, klawisz, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &zdarzenie);
}
