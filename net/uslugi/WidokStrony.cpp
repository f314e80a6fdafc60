#include "net/uslugi/WidokStrony.h"

#include <QApplication>
#include <QLibrary>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <unistd.h>

#include <utility>

#include "net/przegladarka/PrzegladarkaModulu.h"
#include "net/uslugi/ZapytaniaHttp.h"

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
        connect(widok_, SIGNAL(loadFinished(bool)), this, SLOT(PoZaladowaniu(bool)));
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
    // Only the answer to the last page asked for is shown.
    const unsigned numer = ++numerOtwarcia_;
    PobierzTresc(
        adres, this,
        [this, adres, numer](const std::optional<QByteArray>& tresc) {
            if (numer == numerOtwarcia_) PokazStrone(adres, tresc);
        },
        std::chrono::seconds(5), limitStrony);
}

void KWidokStrony::PokazStrone(const QUrl& adres, const std::optional<QByteArray>& tresc) {
    if (widok_ == nullptr || adres != adres_) return;
    if (!przegladarka_) {
        auto* widok = static_cast<QTextBrowser*>(widok_);
        widok->clear();
        if (tresc) widok->setHtml(QString::fromUtf8(*tresc));
        emit zaladowano(tresc.has_value());
        return;
    }
    // The module's view shows "html" against "adresUslugi" and keeps to that host. The
    // property is cleared first, so the same page given again loads again.
    widok_->setProperty(WlasciwoscAdresuUslugi, adres);
    widok_->setProperty(WlasciwoscHtml, QVariant());
    if (tresc) {
        widok_->setProperty(WlasciwoscHtml, QString::fromUtf8(*tresc));
        return;
    }
    pustaStrona_ = true;
    widok_->setProperty(WlasciwoscHtml, QString());
    emit zaladowano(false);
}

void KWidokStrony::PoZaladowaniu(bool ok) {
    // The empty page put in place of one refused is no page of the service.
    if (std::exchange(pustaStrona_, false)) return;
    emit zaladowano(ok);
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
