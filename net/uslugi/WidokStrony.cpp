#include "uslugi/WidokStrony.h"

#include <QApplication>
#include <QLibrary>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <unistd.h>

#include "PrzegladarkaModulu.h"
#include "uslugi/ZapytaniaHttp.h"

namespace {

// The browser module beside the program, loaded once; null where it or WebEngine is missing.
FabrykaPrzegladarki ModulPrzegladarki() {
    static const FabrykaPrzegladarki fabryka = [] {
        QLibrary modul(QCoreApplication::applicationDirPath() + "/" + PlikModuluPrzegladarki);
        return reinterpret_cast<FabrykaPrzegladarki>(modul.resolve(FunkcjaModuluPrzegladarki));
    }();
    return fabryka;
}

}  // namespace

KWidokStrony::KWidokStrony(QWidget* rodzic) : QWidget(rodzic) {
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
}

bool KWidokStrony::CzyPrzegladarka() {
    return (geteuid() != 0 || qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox")) &&
           ModulPrzegladarki() != nullptr;
}

void KWidokStrony::UtworzWidok() {
    przegladarka_ = CzyPrzegladarka();
    if (przegladarka_) {
        widok_ = ModulPrzegladarki()(this);
        connect(widok_, SIGNAL(loadFinished(bool)), this, SIGNAL(zaladowano(bool)));
    } else {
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
    if (przegladarka_) {
        widok_->setProperty("url", adres);
        return;
    }
    auto* widok = static_cast<QTextBrowser*>(widok_);
    widok->clear();
    const std::optional<QByteArray> tresc = PobierzTresc(adres);
    if (tresc) widok->setHtml(QString::fromUtf8(*tresc));
    emit zaladowano(tresc.has_value());
}

QString KWidokStrony::Tytul() const {
    if (widok_ == nullptr) return {};
    if (przegladarka_) return widok_->property("title").toString();
    return static_cast<QTextBrowser*>(widok_)->documentTitle();
}

bool KWidokStrony::CzyMaFokus() const {
    const QWidget* fokus = QApplication::focusWidget();
    return widok_ != nullptr && fokus != nullptr && (fokus == widok_ || widok_->isAncestorOf(fokus));
}
