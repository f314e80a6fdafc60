#pragma once
// The developer console: a window over the engine's five trace logs. The main window owns
// it and the engine writes into it during every game; it is never shown in play.
#include <QWidget>
#include <array>

#include "engine/Konsola.h"

class QListWidget;
class QPlainTextEdit;

class TFKonsola : public QWidget, public KKonsola {
    Q_OBJECT
public:
    explicit TFKonsola(QWidget* wlasciciel);

    void Dodaj(Kanal kanal, std::string_view linia) override;
    void Wyczysc(Kanal kanal) override;
    int LiczLinie(Kanal kanal) const override;

    // The traces kept per text log; older lines go (the analysis writes many per hand).
    static constexpr int limitLiniiMemo = 20000;

    QPlainTextEdit* konsola;
    QListWidget* kamienie;
    QListWidget* braneZMuru;
    QPlainTextEdit* analiza;
    QListWidget* wyniki;

private:
    std::array<int, LICZBA_KANALOW> liczbaLinii_{};
};
