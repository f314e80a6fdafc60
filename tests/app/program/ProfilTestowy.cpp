/*
 * Test helpers that register a named profile and select it in the settings file, and that deliver
 * a single synthetic key press to a widget.
 */
#include "tests/app/program/ProfilTestowy.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/IniFile.h"
#include "app/PlikProfili.h"
#include "common/Sciezki.h"

void WybierzProfil(const std::string& nazwa) {
    // An empty name skips creating a profile but still reaches the settings write, so the
    // selection is stored as that empty name.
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
    // sendEvent delivers synchronously, so the widget has handled the key before this returns.
    QCoreApplication::sendEvent(w, &zdarzenie);
}
