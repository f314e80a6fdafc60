#pragma once
// The help window: the program's help pages ("help/index.html" beside the program) in a
// borderless frame of pictures. It lives as long as the program; closing only hides it and
// every showing starts again at the first page.
#include <QString>
#include <QWidget>

#include "app/OtwieranieAdresow.h"
#include "app/RamkaObrazkow.h"

class QLabel;
class QTextBrowser;
class QUrl;

class TFOknoHelp : public QWidget, public KRamkaObrazkow {
    Q_OBJECT
public:
    explicit TFOknoHelp(QWidget* rodzic = nullptr);

    // Shows the window at its first page, or brings it forward (again at the first page).
    void Pokaz();
    QUrl StronaStartowa() const;

    // The folder holding "help/"; the program's folder unless a test says otherwise.
    QString folderProgramu;
    OtwieraczAdresow otworzAdres;

    QTextBrowser* WebBrowser;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void OtworzStroneStartowa();
    void LinkKlikniety(const QUrl& adres);
};
