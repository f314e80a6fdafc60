/*
 * A modal folder picker: a tree of the file system from "/" down that fills in as it is used,
 * under an edit field holding the folder the dialog returns. Each tree item keeps its full path
 * under RolaSciezki and a listed-already flag under the role after it. Rozwin lists an item's
 * subfolders only the first time it is expanded or searched, and Dziecko builds on it to walk a
 * path. Changing the current item rewrites the edit field through ShellTreeView1Change, so
 * UstawFolder selects first and sets the text after. OK passes the edit field's text through
 * OczyscFolderDocelowy and keeps the dialog open when that yields nothing.
 */
#include "installer/okna/WyborKatalogu.h"

#include "installer/okna/Czcionki.h"
#include "installer/Dodatki.h"
#include "installer/okna/Komunikat.h"
#include "installer/KrokiKreatora.h"
#include "installer/okna/Wyglad.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Item data role holding each tree item's full path; Qt::UserRole + 1 holds the flag that the
// item's subfolders are already listed.
constexpr int RolaSciezki = Qt::UserRole;

}  // namespace

TfrmWyborKatalogu::TfrmWyborKatalogu(const QString& tytul, const QString& destDirName, const QString& nazwaKatalogu,
                                     QColor kolor)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FDestDirName(destDirName),
      nazwaKatalogu_(nazwaKatalogu) {
    setObjectName(QStringLiteral("frmWyborKatalogu"));
    setWindowTitle(tytul);
    setFont(CzcionkaOkna());
    setFixedSize(464, 317);

    QWidget* panel1 = PanelKoloru(this, kolor, QRect(0, 0, 464, 35));
    edDirectory = new QLineEdit(panel1);
    edDirectory->setObjectName(QStringLiteral("edDirectory"));
    edDirectory->setGeometry(8, 8, 449, 21);

    // The tree's panel fills the height between the 35-pixel edit strip and the 41-pixel button
    // strip: 317 - 35 - 41 = 241 pixels.
    QWidget* panel3 = PanelKoloru(this, kolor, QRect(0, 35, 464, 317 - 35 - 41));
    ShellTreeView1 = new QTreeWidget(panel3);
    ShellTreeView1->setObjectName(QStringLiteral("ShellTreeView1"));
    ShellTreeView1->setGeometry(panel3->rect());
    ShellTreeView1->setHeaderHidden(true);
    ShellTreeView1->setFrameShape(QFrame::NoFrame);
    ShellTreeView1->setIndentation(19);
    ShellTreeView1->setRootIsDecorated(false);
    auto* korzen = new QTreeWidgetItem(ShellTreeView1, {QStringLiteral("/")});
    korzen->setData(0, RolaSciezki, QStringLiteral("/"));
    korzen->setIcon(0, style()->standardIcon(QStyle::SP_DriveHDIcon));
    // Lists the root's subfolders before the itemExpanded connection exists; Rozwin's flag makes
    // any later call on the root do nothing.
    Rozwin(korzen);
    korzen->setExpanded(true);
    connect(ShellTreeView1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* e) { Rozwin(e); });
    connect(ShellTreeView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* e) { ShellTreeView1Change(e); });

    QWidget* panel2 = PanelKoloru(this, kolor, QRect(0, 317 - 41, 464, 41));
    connect(PlaskiPrzycisk(panel2, QStringLiteral("btnAnuluj"), QStringLiteral("Anuluj"), QRect(111, 8, 81, 25)),
            &QPushButton::clicked, this, &QDialog::reject);
    connect(PlaskiPrzycisk(panel2, QStringLiteral("btnOk"), QStringLiteral("OK"), QRect(271, 8, 81, 25)),
            &QPushButton::clicked, this, &TfrmWyborKatalogu::accept);
    edDirectory->selectAll();
}

// Fills an item's children once: the flag is set first, so every later expansion or Dziecko call
// returns at once and a folder created after the first listing does not appear. Children include
// hidden folders and are sorted by name without regard to case.
void TfrmWyborKatalogu::Rozwin(QTreeWidgetItem* element) {
    if (element->data(0, Qt::UserRole + 1).toBool()) return;  // listed already
    element->setData(0, Qt::UserRole + 1, true);
    const QString sciezka = element->data(0, RolaSciezki).toString();
    const QIcon ikona = style()->standardIcon(QStyle::SP_DirIcon);
    const QStringList foldery =
        QDir(sciezka).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& nazwa : foldery) {
        auto* dziecko = new QTreeWidgetItem(element, {nazwa});
        // Builds the child's path without a doubled slash at the root: "/" and "home" give
        // "/home", and "/home" and "ala" give "/home/ala".
        dziecko->setData(0, RolaSciezki, QString(sciezka == "/" ? "" : sciezka) + "/" + nazwa);
        dziecko->setIcon(0, ikona);
        // Each child shows an expand arrow before it is listed; expanding it lists it, and an
        // empty listing then removes the arrow.
        dziecko->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    if (foldery.isEmpty()) element->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

// Lists the item if needed, then returns its first child whose text equals nazwa exactly, or
// nullptr when there is none.
QTreeWidgetItem* TfrmWyborKatalogu::Dziecko(QTreeWidgetItem* element, const QString& nazwa) {
    Rozwin(element);
    for (int i = 0; i < element->childCount(); ++i)
        if (element->child(i)->text(0) == nazwa) return element->child(i);
    return nullptr;
}

void TfrmWyborKatalogu::ShellTreeView1Change(QTreeWidgetItem* element) {
    const QString sciezka = element ? element->data(0, RolaSciezki).toString() : QString();
    // Three cases: with no FDestDirName the text comes from TekstWybranegoFolderu and
    // nazwaKatalogu_; a path that already contains FDestDirName anywhere, as a substring, is used
    // as it stands; any other path gets FDestDirName after the result of DodajUkosnik. A null item
    // gives an empty path.
    if (FDestDirName.isEmpty()) {
        edDirectory->setText(
            QString::fromStdString(TekstWybranegoFolderu(sciezka.toStdString(), nazwaKatalogu_.toStdString())));
    } else if (sciezka.contains(FDestDirName)) {
        edDirectory->setText(sciezka);
    } else {
        edDirectory->setText(QString::fromStdString(DodajUkosnik(sciezka.toStdString())) + FDestDirName);
    }
}

void TfrmWyborKatalogu::UstawFolder(const QString& folder) {
    const std::string start = FolderStartowy(
        folder.toStdString(), [](const std::string& d) { return QDir(QString::fromStdString(d)).exists(); });
    QTreeWidgetItem* element = ShellTreeView1->topLevelItem(0);
    // With no start folder the tree keeps its current selection, but the edit field still receives
    // folder.
    if (!start.empty()) {
        // Walks the start folder one component at a time from the root, listing each level through
        // Dziecko; "/home/ala" visits "home" and then "ala".
        for (const QString& nazwa : QString::fromStdString(start).split('/', Qt::SkipEmptyParts)) {
            QTreeWidgetItem* dziecko = Dziecko(element, nazwa);
            // A component the tree does not list sends the selection back to the root.
            if (!dziecko) {
                element = ShellTreeView1->topLevelItem(0);
                break;
            }
            element->setExpanded(true);
            element = dziecko;
        }
        ShellTreeView1->setCurrentItem(element);
        ShellTreeView1->scrollToItem(element);
    }
    // Selecting fills the edit field; the given folder replaces that.
    edDirectory->setText(folder);
}

// Closes the dialog only when OczyscFolderDocelowy, given the home folder, yields a path;
// otherwise a message is shown and the dialog stays open with its text unchanged.
void TfrmWyborKatalogu::accept() {
    const std::optional<std::string> czysty =
        OczyscFolderDocelowy(edDirectory->text().toStdString(), QDir::homePath().toStdString());
    if (!czysty) {
        PokazInformacje(QStringLiteral("Podaj pełną ścieżkę folderu, zaczynającą się od „/” lub „~/”."), 2);
        return;
    }
    wybrany_ = QString::fromStdString(*czysty);
    QDialog::accept();
}

bool WybierzKatalog(QString& folder, const QString& tytul, const QString& destDirName, QColor kolor,
                    const QString& nazwaKatalogu) {
    // On cancel, folder keeps the value the caller passed.
    TfrmWyborKatalogu okno(tytul, destDirName, nazwaKatalogu, kolor);
    okno.UstawFolder(folder);
    if (okno.exec() != QDialog::Accepted) return false;
    folder = okno.Wybrany();
    return true;
}
