/*
 * Tests the installer's folder-choice dialog and the target-folder button of the installer window.
 * In the dialog, the tree always opens one level above the given folder, or on the nearest
 * existing ancestor. Choosing a tree node writes that node's path plus the fixed folder name into
 * the edit field. The window's button opens the dialog, and its answer either keeps or replaces
 * the install target, which is then shown on a label that is shortened to fit. The dialogs opened
 * by clicks are answered by the lambdas handed to Odpowiedzi, and widgets are found by their
 * object names.
 */
#include "installer/okna/WyborKatalogu.h"

#include "installer/okna/Komunikat.h"
#include "tests/installer/okna/Pomocnicy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class WyborTest : public KreatorTest {
protected:
    // QString::fromStdString reads the narrow path string as UTF-8, so the expected texts compare
    // equal to what the dialog builds.
    QString Sciezka(const fs::path& p) { return QString::fromStdString(p.string()); }
    // A node's full path is kept in column 0 under Qt::UserRole, not in its visible text; with no
    // current node the result is an empty QString, so a comparison fails instead of crashing.
    static QString Wybrany(TfrmWyborKatalogu& okno) {
        QTreeWidgetItem* element = okno.findChild<QTreeWidget*>("ShellTreeView1")->currentItem();
        return element ? element->data(0, Qt::UserRole).toString() : QString();
    }
    static QLineEdit* Pole(QWidget& okno) { return okno.findChild<QLineEdit*>("edDirectory"); }
};

// dane_/Vendrasi starts out missing, so the tree selects dane_ while the field keeps the exact
// text given. The folder is then created and the tree still selects dane_. A path with no existing
// ancestor but the root falls back to "/".
TEST_F(WyborTest, DrzewoOtwieraSieNaIstniejacymRodzicu) {
    const QString cel = Sciezka(dane_ / "Vendrasi");
    TfrmWyborKatalogu okno("Wybierz folder docelowy", "", "Vendrasi", KolorTlaKomunikatow);
    okno.UstawFolder(cel);
    EXPECT_EQ(Wybrany(okno), Sciezka(dane_));
    EXPECT_EQ(Pole(okno)->text(), cel) << "the given folder, not the one selected";

    fs::create_directories(dane_ / "Vendrasi");
    TfrmWyborKatalogu istniejacy("", "", "Vendrasi", KolorTlaKomunikatow);
    istniejacy.UstawFolder(cel);
    EXPECT_EQ(Wybrany(istniejacy), Sciezka(dane_)) << "always at least one level up";

    TfrmWyborKatalogu brak("", "", "Vendrasi", KolorTlaKomunikatow);
    brak.UstawFolder("/nie/ma/takiego/folderu");
    EXPECT_EQ(Wybrany(brak), "/");
    EXPECT_EQ(Pole(brak)->text(), "/nie/ma/takiego/folderu");
}

TEST_F(WyborTest, WyborWDrzewieDopisujeNazweFolderu) {
    TfrmWyborKatalogu okno("", "", "Vendrasi", KolorTlaKomunikatow);
    okno.UstawFolder(Sciezka(korzen_ / "x"));
    auto* drzewo = okno.findChild<QTreeWidget*>("ShellTreeView1");
    drzewo->setCurrentItem(drzewo->topLevelItem(0));
    // The first top-level node stands for "/", and its path joined with "Vendrasi" gives
    // "/Vendrasi" with no doubled slash.
    EXPECT_EQ(Pole(okno)->text(), "/Vendrasi");
    QTreeWidgetItem* element = drzewo->currentItem();
    ASSERT_NE(element, nullptr);
    drzewo->setCurrentItem(element->child(0));
    // A child node's own path gets "/Vendrasi" appended, so choosing a node always yields a folder
    // named after the game inside it.
    EXPECT_EQ(Pole(okno)->text(), element->child(0)->data(0, Qt::UserRole).toString() + "/Vendrasi");
}

TEST_F(WyborTest, PrzyciskFolderuZmieniaCelLubNie) {
    okno_ = Utworz();
    const QString domyslny = Sciezka(dane_ / "Vendrasi");
    ASSERT_EQ(okno_->Stan().SciezkaDocelowa, domyslny);
    Odpowiedzi odpowiedzi;
    odpowiedzi.Dodaj([](QWidget* w) { w->findChild<QPushButton*>("btnAnuluj")->click(); });
    okno_->findChild<QPushButton*>("btnFolderDocelowy")->click();
    // Cancelling leaves the target at its default of dane_/Vendrasi.
    EXPECT_EQ(okno_->Stan().SciezkaDocelowa, domyslny);

    // A relative text is refused with a notice and the dialog stays open for another try.
    odpowiedzi.Dodaj([](QWidget* w) {
        Pole(*w)->setText("~/Moje gry/");
        w->findChild<QPushButton*>("btnOk")->click();
    });
    okno_->findChild<QPushButton*>("btnFolderDocelowy")->click();
    // The accepted "~/Moje gry/" is expanded to the home folder dom_ and loses its trailing slash;
    // the game folder then adds "Quorvane" below it.
    EXPECT_EQ(okno_->Stan().SciezkaDocelowa, Sciezka(dom_ / "Moje gry"));
    EXPECT_EQ(okno_->Stan().FolderGry(), Sciezka(dom_ / "Moje gry/Quorvane"));

    odpowiedzi.Dodaj([](QWidget* w) {
        Pole(*w)->setText("gry/wzgledne");
        w->findChild<QPushButton*>("btnOk")->click();
    });
    // This answers the notice raised by "gry/wzgledne"; the next answer then goes to the same
    // dialog, still open, and "/srv/../opt/gry" is normalised to "/opt/gry".
    odpowiedzi.Przycisk(1);
    odpowiedzi.Dodaj([](QWidget* w) {
        Pole(*w)->setText("/srv/../opt/gry");
        w->findChild<QPushButton*>("btnOk")->click();
    });
    okno_->findChild<QPushButton*>("btnFolderDocelowy")->click();
    EXPECT_EQ(okno_->Stan().SciezkaDocelowa, "/opt/gry");
    EXPECT_EQ(odpowiedzi.teksty.size(), 1u) << "one notice for the relative text";
    EXPECT_TRUE(odpowiedzi.Wszystkie());
    EXPECT_EQ(okno_->findChild<QLabel*>("lblEkran3_5")->text(), "/opt/gry") << "the label rebuilt at once";
}

// The label keeps a leading "/..." and the last component, and must fit in 169 pixels of its own
// font.
TEST_F(WyborTest, DlugiFolderSkroconyNaEtykiecie) {
    okno_ = Utworz();
    Odpowiedzi odpowiedzi;
    const QString dlugi = "/home/gracz/bardzo/dluga/sciezka/do/folderu/z/grami/Vendrasi";
    odpowiedzi.Dodaj([dlugi](QWidget* w) {
        Pole(*w)->setText(dlugi);
        w->findChild<QPushButton*>("btnOk")->click();
    });
    okno_->findChild<QPushButton*>("btnFolderDocelowy")->click();
    auto* etykieta = okno_->findChild<QLabel*>("lblEkran3_5");
    EXPECT_TRUE(etykieta->text().startsWith("/...")) << etykieta->text().toStdString();
    EXPECT_TRUE(etykieta->text().endsWith("/Vendrasi"));
    EXPECT_LE(QFontMetrics(etykieta->font()).horizontalAdvance(etykieta->text()), 169);
}

}  // namespace
