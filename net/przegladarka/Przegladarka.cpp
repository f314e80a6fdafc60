// The real browser of the news and chat pages, built as a module that the game loads when
// the page is first shown. The game itself links nothing of Qt WebEngine (about 150 MB that
// a desktop seldom has): where the module or WebEngine is missing, the module does not
// load and the pages fall back to the text view.
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "PrzegladarkaModulu.h"

extern "C" Q_DECL_EXPORT QWidget* quorvane_utworz_przegladarke(QWidget* rodzic) {
    auto* widok = new QWebEngineView(rodzic);
    QWebEngineSettings* ustawienia = widok->settings();
    // Pages from the web never reach the player's files, and run no plugins.
    ustawienia->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    ustawienia->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    ustawienia->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    return widok;
}
