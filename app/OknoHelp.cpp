/*
 * Shows the program's help pages in a frameless window. Pokaz either shows the window or, when it
 * is already visible, reloads the first page. Each showing runs showEvent, which centres the
 * window over the main window, loads the first page and takes the focus. Links to the outside go
 * to otworzAdres; the rest are resolved against the page shown. Return, Enter and Escape only hide
 * the window, so it is there for the next Pokaz.
 */
#include "app/OknoHelp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBrowser>

#include "app/PrzesuwanieOkna.h"

namespace {

constexpr int szerokoscOkna = 957, wysokoscOkna = 644;

}  // namespace

TFOknoHelp::TFOknoHelp(QWidget* rodzic)
    : QWidget(rodzic, Qt::Window | Qt::FramelessWindowHint),
      folderProgramu(QCoreApplication::applicationDirPath()),
      otworzAdres(OtwieraczSystemowy()) {
    setObjectName("FOknoHelp");
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle("Pomoc");
    resize(szerokoscOkna, wysokoscOkna);
    QFont czcionka("Tahoma");
    czcionka.setPointSize(8);
    setFont(czcionka);

    WebBrowser = new QTextBrowser(this);
    WebBrowser->setObjectName("WebBrowser");
    WebBrowser->setFocusPolicy(Qt::ClickFocus);
    WebBrowser->setFrameShape(QFrame::NoFrame);
    // Our own pages stay in the window; addresses on the web go to the system's browser.
    WebBrowser->setOpenLinks(false);
    connect(WebBrowser, &QTextBrowser::anchorClicked, this, &TFOknoHelp::LinkKlikniety);

    UlozRamkeObrazkow(*this, this, "TFOknoHelp_", {33, 115, 42, 10, 10}, WebBrowser);
}

QUrl TFOknoHelp::StronaStartowa() const { return QUrl::fromLocalFile(folderProgramu + "/help/index.html"); }

void TFOknoHelp::Pokaz() {
    // A visible window gets no new showEvent, so the first page is loaded here; otherwise show()
    // triggers showEvent, which loads it.
    if (isVisible())
        OtworzStroneStartowa();
    else
        show();
    raise();
    activateWindow();
}

void TFOknoHelp::showEvent(QShowEvent* zdarzenie) {
    QWidget::showEvent(zdarzenie);
    WysrodkujNadOknemGlownym(this);
    OtworzStroneStartowa();
    setFocus();
}

void TFOknoHelp::OtworzStroneStartowa() {
    const QUrl strona = StronaStartowa();
    // Without the help files, the missing path is written into the browser instead of leaving it
    // blank.
    if (!QFileInfo::exists(strona.toLocalFile())) {
        WebBrowser->setPlainText("Nie znaleziono stron pomocy: " + strona.toLocalFile());
        return;
    }
    WebBrowser->setSource(strona);
    // Clearing the history keeps back-navigation from returning to pages of an earlier showing.
    WebBrowser->clearHistory();
}

void TFOknoHelp::LinkKlikniety(const QUrl& adres) {
    if (CzyAdresZewnetrzny(adres))
        otworzAdres(adres);
    else
        WebBrowser->setSource(WebBrowser->source().resolved(adres));
}

void TFOknoHelp::keyPressEvent(QKeyEvent* zdarzenie) {
    const int k = zdarzenie->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape)
        hide();
    else
        QWidget::keyPressEvent(zdarzenie);
}
