#pragma once
// A page of the maker's web services inside a window: the news page and the chat page.
// Where the browser module beside the program loads (Qt WebEngine is installed) it is a
// real browser (scripts run, local files and plugins off); without it, or when the program runs as root (where the browser's sandbox
// cannot work and the browser would refuse to start), a text view that shows the page's
// HTML as well as it can. The browser starts with the first page, not with the window.
#include <QString>
#include <QUrl>
#include <QWidget>

class KWidokStrony : public QWidget {
    Q_OBJECT
public:
    explicit KWidokStrony(QWidget* rodzic = nullptr);

    // Opens the page; an empty address leaves the view empty.
    void Otworz(const QUrl& adres);
    // The address last opened and the loaded page's title.
    QUrl Adres() const { return adres_; }
    QString Tytul() const;
    // Whether the page holds the keyboard focus.
    bool CzyMaFokus() const;
    // Whether pages are shown by the real browser in this run.
    static bool CzyPrzegladarka();

signals:
    void zaladowano(bool ok);

private:
    void UtworzWidok();

    QWidget* widok_ = nullptr;
    bool przegladarka_ = false;
    QUrl adres_;
};
