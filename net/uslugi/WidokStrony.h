#pragma once
// A page of the maker's web services inside a window: the news page and the chat page.
// Where the browser module beside the program loads (Qt WebEngine is installed) it is a
// real browser (scripts run, local files and plugins off); without it, or when the program runs as root (where the browser's sandbox
// cannot work and the browser would refuse to start), a text view that shows the page's
// HTML as well as it can. The browser starts with the first page, not with the window.
// Either way the page is fetched by the game, with the limits of every service request (no
// redirect, at most limitStrony bytes), and the browser goes to no other host than the one
// its setting names.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <optional>

// The largest page shown: a service page is a few kilobytes, and the browser takes a page
// given to it whole up to 2 MB.
inline constexpr qint64 limitStrony = 2 * 1000 * 1000;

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

private slots:
    void PoZaladowaniu(bool ok);

private:
    void UtworzWidok();

    QWidget* widok_ = nullptr;
    void PokazStrone(const QUrl& adres, const std::optional<QByteArray>& tresc);

    bool przegladarka_ = false;
    bool pustaStrona_ = false;
    unsigned numerOtwarcia_ = 0;
    QUrl adres_;
};
