#include "uslugi/WidokStrony.h"

#include <QApplication>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <unistd.h>

#include "uslugi/ZapytaniaHttp.h"

#ifdef QUORVANE_WEBENGINE
#include <QWebEngineSettings>
#include <QWebEngineView>
#endif

KWidokStrony::KWidokStrony(QWidget* rodzic) : QWidget(rodzic) {
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
}

bool KWidokStrony::CzyPrzegladarka() {
#ifdef QUORVANE_WEBENGINE
    return geteuid() != 0 || qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox");
#else
    return false;
#endif
}

void KWidokStrony::UtworzWidok() {
    przegladarka_ = CzyPrzegladarka();
#ifdef QUORVANE_WEBENGINE
    if (przegladarka_) {
        auto* widok = new QWebEngineView(this);
        QWebEngineSettings* ustawienia = widok->settings();
        // Pages from the web never reach the player's files, and run no plugins.
        ustawienia->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        ustawienia->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        ustawienia->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        connect(widok, &QWebEngineView::loadFinished, this, &KWidokStrony::zaladowano);
        widok_ = widok;
    }
#endif
    if (!przegladarka_) {
        auto* widok = new QTextBrowser(this);
        widok->setOpenLinks(false);
        widok->setFrameShape(QFrame::NoFrame);
        widok_ = widok;
    }
    widok_->setObjectName("WebBrowser");
    layout()->addWidget(widok_);
    setFocusProxy(widok_);
}

void KWidokStrony::Otworz(const QUrl& adres) {
    adres_ = adres;
    if (!adres.isValid()) {
        delete widok_;
        widok_ = nullptr;
        return;
    }
    if (widok_ == nullptr) UtworzWidok();
#ifdef QUORVANE_WEBENGINE
    if (przegladarka_) {
        static_cast<QWebEngineView*>(widok_)->load(adres);
        return;
    }
#endif
    auto* widok = static_cast<QTextBrowser*>(widok_);
    widok->clear();
    const std::optional<QByteArray> tresc = PobierzTresc(adres);
    if (tresc) widok->setHtml(QString::fromUtf8(*tresc));
    emit zaladowano(tresc.has_value());
}

QString KWidokStrony::Tytul() const {
    if (widok_ == nullptr) return {};
#ifdef QUORVANE_WEBENGINE
    if (przegladarka_) return static_cast<QWebEngineView*>(widok_)->title();
#endif
    return static_cast<QTextBrowser*>(widok_)->documentTitle();
}

bool KWidokStrony::CzyMaFokus() const {
    const QWidget* fokus = QApplication::focusWidget();
    return widok_ != nullptr && fokus != nullptr && (fokus == widok_ || widok_->isAncestorOf(fokus));
}
