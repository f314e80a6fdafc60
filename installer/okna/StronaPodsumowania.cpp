/*
 * Builds page 5, the summary. WczytajTeksty refills the settings box with the language file's
 * lines. Pokazana then appends a blank line and the shortcut line, and writes the game's folder on
 * its own label, shortened to fit.
 */
#include "installer/okna/StronaPodsumowania.h"

#include "installer/okna/Czcionki.h"
#include "installer/JezykInstalatora.h"
#include "installer/okna/Komunikat.h"
#include "installer/okna/KontrolkiStron.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

StronaPodsumowania::StronaPodsumowania(QWidget* okno, const QPixmap& tlo, StanKreatora& stan)
    : StronaKreatora(okno, Strona::Podsumowanie, tlo, stan) {
    tytul_ = Etykieta(this, "lblEkran5_1", {6, 6, 310, 22}, CzcionkaEkranu(17, true));
    opis_ = Etykieta(this, "lblEkran5_2", {6, 28, 310, 93}, CzcionkaEkranu(12), true);
    naglowekUstawien_ = Etykieta(this, "lblEkran5_3", {6, 123, 310, 16}, CzcionkaEkranu(12));
    // The game's folder on a line of its own, shortened to fit: in the list it fell under
    // the scroll bar.
    folderGry_ = Etykieta(this, "lblFolderGry", {6, 100, 310, 16}, CzcionkaEkranu(11));
    ustawienia_ = new QPlainTextEdit(this);
    ustawienia_->setObjectName("memoEkran5_1");
    ustawienia_->setGeometry(6, 142, 310, 62);
    ustawienia_->setReadOnly(true);
    ustawienia_->setLineWrapMode(QPlainTextEdit::NoWrap);
    ustawienia_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ustawienia_->setFont(CzcionkaEkranu(11));
    ustawienia_->document()->setDocumentMargin(1);  // three lines show above the scroll bar
    ustawienia_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; }").arg(Kolor.name()));
}

void StronaPodsumowania::WczytajTeksty(const JezykInstalatora& jezyk) {
    UstawTekst(tytul_, ZWierszami(jezyk.Tekst("lblEkran5_1")));
    UstawTekst(opis_, ZWierszami(jezyk.Tekst("lblEkran5_2")));
    UstawTekst(naglowekUstawien_, ZWierszami(jezyk.Tekst("lblEkran5_3")));
    // Pokazana only appends, so without this fresh fill each showing would add its lines again.
    ustawienia_->clear();
    ustawienia_->appendPlainText(QString::fromStdString(jezyk.Surowy("memoEkran5_1")));
}

void StronaPodsumowania::Pokazana() {
    ustawienia_->appendPlainText(QStringLiteral(" "));
    const std::string ikony = WierszIkon(stan_.SkrotNaPulpicie, stan_.SkrotWMenuStart);
    // An empty shortcut line is not added.
    if (!ikony.empty()) ustawienia_->appendPlainText(QString::fromStdString(ikony));
    const QString podpis = QStringLiteral("Folder gry: ");
    const QFontMetrics miara(folderGry_->font());
    // The path gets the label's width less the caption's: with a 310 px label and a 60 px caption,
    // SkrocSciezke has 250 px.
    folderGry_->setText(
        podpis + QString::fromStdString(SkrocSciezke(
                     stan_.FolderGry().toStdString(), folderGry_->width() - miara.horizontalAdvance(podpis),
                     [&miara](const std::string& t) { return miara.horizontalAdvance(QString::fromStdString(t)); })));
    // The cursor goes back to the top so the box opens on its first lines, not on the appended
    // end.
    ustawienia_->moveCursor(QTextCursor::Start);
}
