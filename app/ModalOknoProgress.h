#pragma once
// The progress window, shown without blocking while a long step runs. The engine's long
// steps (saving and loading a game) move it through IOknoProgress.
#include <QProgressBar>
#include <functional>

#include "engine/play/OknoProgress.h"
#include "app/OknoSkorki.h"
#include "app/PictureButton.h"

class TFModalOknoProgress : public OknoSkorki, public IOknoProgress {
    Q_OBJECT
public:
    explicit TFModalOknoProgress(QWidget* wlasciciel = nullptr);

    // option 1 shows Cancel, any other hides it; style 0 a normal bar, 1 a running bar,
    // any other leaves the bar as it is. The line below the bar is emptied, and Cancel does
    // nothing until przyAnulowaniu is set.
    void Inicjuj(int opcja, const QString& opis, int styl);
    // What Cancel does (the window closes first).
    std::function<void()> przyAnulowaniu;

    QLabel* lOpis;
    QLabel* lTresc;
    QProgressBar* pbProgress;
    PictureButton* pAnuluj;

    void UstawTresc(std::string_view tekst) override;
    // Repaints only: a click or key waiting meanwhile must not start another action in the
    // middle of this one.
    void PrzetworzZdarzenia() override;

protected:
    void showEvent(QShowEvent* e) override;
    void PokazPozycje(int pozycja) override;
};
