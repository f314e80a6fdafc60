#pragma once
// The folder dialog of screen 3: a folder tree of the computer under an edit field that
// holds the folder to be used, with "Anuluj" and "OK" below.
#include <QColor>
#include <QDialog>
#include <QString>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmWyborKatalogu : public QDialog {
    Q_OBJECT
public:
    // nazwaKatalogu: the installer's folder name that completes a folder picked in the tree.
    TfrmWyborKatalogu(const QString& tytul, const QString& destDirName, const QString& nazwaKatalogu, QColor kolor);

    // Opens the tree at folder's nearest existing parent (the tree keeps its root when that
    // cannot be found) and puts folder itself into the edit field.
    void UstawFolder(const QString& folder);
    // The edit field's text made a clean absolute path.
    QString Wybrany() const { return wybrany_; }

    void accept() override;

private:
    void ShellTreeView1Change(QTreeWidgetItem* element);
    void Rozwin(QTreeWidgetItem* element);
    QTreeWidgetItem* Dziecko(QTreeWidgetItem* element, const QString& nazwa);

    QString FDestDirName;
    QString nazwaKatalogu_;
    QString wybrany_;
    QLineEdit* edDirectory;
    QTreeWidget* ShellTreeView1;
};

// Shows the dialog; true on OK, and then folder holds the chosen folder.
bool WybierzKatalog(QString& folder, const QString& tytul, const QString& destDirName, QColor kolor,
                    const QString& nazwaKatalogu);
