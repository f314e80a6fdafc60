#pragma once
// The chat window of an internet table: the service's chat page in a borderless frame of
// pictures, over the main window. It lives from start-up to exit and is only shown and
// hidden; the page loads anew each time it is shown.
#include <QString>
#include <QWidget>

#include "app/RamkaObrazkow.h"

class KWidokStrony;

class TFOknoChat : public QWidget, public KRamkaObrazkow {
    Q_OBJECT
public:
    TFOknoChat();

    // The chat page's query values: the table's hash, the forum login and the key.
    QString room;
    QString username;
    QString key;
    void Inicjuj(const QString& room, const QString& username, const QString& key);

    KWidokStrony* WebBrowser;

    // Esc and Ctrl close the window, Enter does nothing, other keys go to the main window.
    // While the page has the keyboard only Esc closes: the rest is typing in the chat.
    void FormKeyDown(QKeyEvent* zdarzenie);

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void FormShow();
};
