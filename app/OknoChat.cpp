/*
 * Shows the chat page for the stored room, login and key each time the window is shown, centred
 * over the main window. Keys go through FormKeyDown, where Esc always hides the window. While the
 * page has focus the other keys are left to it; otherwise Ctrl hides the window, Enter is dropped
 * and the rest go to the main window's handler.
 */
#include "app/OknoChat.h"

#include <QKeyEvent>
#include <QShortcut>

#include "app/Globalne.h"
#include "app/OknoGlowne.h"
#include "app/PrzesuwanieOkna.h"
#include "net/uslugi/AdresyUslug.h"
#include "net/uslugi/WidokStrony.h"

TFOknoChat::TFOknoChat() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("FOknoChat");
    setWindowTitle("Chat");
    setFixedSize(414, 338);
    setFocusPolicy(Qt::StrongFocus);
    WebBrowser = new KWidokStrony(this);
    UlozRamkeObrazkow(*this, this, "TFOknoChat_", {23, 76, 42, 5, 5}, WebBrowser);
    // The web page takes every key it is given; a shortcut of the window comes first.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::hide);
}

void TFOknoChat::Inicjuj(const QString& room_, const QString& username_, const QString& key_) {
    room = room_;
    username = username_;
    key = key_;
}

void TFOknoChat::showEvent(QShowEvent* zdarzenie) {
    QWidget::showEvent(zdarzenie);
    WysrodkujNadOknemGlownym(this);
    FormShow();
    // The focus goes to the window rather than the page, so the first keys pass through
    // FormKeyDown instead of being typed into the chat.
    setFocus();
}

void TFOknoChat::FormShow() { WebBrowser->Otworz(AdresChatu(WczytajAdresyUslug(), room, username, key)); }

void TFOknoChat::FormKeyDown(QKeyEvent* zdarzenie) {
    const int k = zdarzenie->key();
    if (k == Qt::Key_Escape) {
        hide();
        return;
    }
    if (WebBrowser->CzyMaFokus()) return;
    if (k == Qt::Key_Control)
        hide();
    else if (k == Qt::Key_Return || k == Qt::Key_Enter)
        return;
    else if (FOknoGlowne != nullptr)
        FOknoGlowne->FormKeyDown(zdarzenie);
}

void TFOknoChat::keyPressEvent(QKeyEvent* zdarzenie) { FormKeyDown(zdarzenie); }
