// The real browser of the news and chat pages, built as a module that the game loads when
// the page is first shown. The game itself links nothing of Qt WebEngine (about 150 MB that
// a desktop seldom has): where the module or WebEngine is missing, the module does not
// load and the pages fall back to the text view.
#include <QDynamicPropertyChangeEvent>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "net/przegladarka/PrzegladarkaModulu.h"

namespace {

bool CzyTenSamHost(const QUrl& cel, const QUrl& adres) {
    const auto port = [](const QUrl& u) { return u.port(u.scheme() == "https" ? 443 : 80); };
    return (cel.scheme() == "http" || cel.scheme() == "https") && cel.scheme() == adres.scheme() &&
           cel.host() == adres.host() && port(cel) == port(adres);
}

// A page that stays on its service's host: a link, a form or a redirect of the main frame to
// another host is refused.
class KStronaUslugi : public QWebEnginePage {
public:
    explicit KStronaUslugi(QWebEngineView* widok) : QWebEnginePage(widok), widok_(widok) {}

protected:
    bool acceptNavigationRequest(const QUrl& cel, NavigationType, bool glownaRamka) override {
        if (!glownaRamka) return true;
        const QUrl adres = widok_->property(WlasciwoscAdresuUslugi).toUrl();
        // The page's HTML given by the game comes as data against the service's address.
        return cel.scheme() == "data" || cel == adres || CzyTenSamHost(cel, adres);
    }

private:
    QWebEngineView* widok_;
};

// The view the game drives through properties: "html" (with "adresUslugi", the address the
// page came from) shows a page the game fetched itself.
class KWidokUslugi : public QWebEngineView {
public:
    explicit KWidokUslugi(QWidget* rodzic) : QWebEngineView(rodzic) { setPage(new KStronaUslugi(this)); }

protected:
    bool event(QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent*>(zdarzenie)->propertyName() == WlasciwoscHtml) {
            const QVariant html = property(WlasciwoscHtml);
            if (html.isValid()) setHtml(html.toString(), property(WlasciwoscAdresuUslugi).toUrl());
            return true;
        }
        return QWebEngineView::event(zdarzenie);
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* quorvane_utworz_przegladarke(QWidget* rodzic) {
    auto* widok = new KWidokUslugi(rodzic);
    QWebEngineSettings* ustawienia = widok->settings();
    // Pages from the web never reach the player's files, and run no plugins.
    ustawienia->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    ustawienia->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    ustawienia->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    return widok;
}
