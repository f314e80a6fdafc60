#pragma once
// Page 5: what the installation will do, before it starts.
#include "installer/okna/StronaKreatora.h"

class QLabel;
class QPlainTextEdit;

class StronaPodsumowania : public StronaKreatora {
    Q_OBJECT
public:
    StronaPodsumowania(QWidget* okno, const QPixmap& tlo, StanKreatora& stan);
    void WczytajTeksty(const JezykInstalatora& jezyk) override;
    // Adds the player's choices to the language file's lines.
    void Pokazana() override;
    std::optional<Strona> Nastepna() const override { return Strona::Instalacja; }
    std::optional<Strona> Poprzednia() const override { return Strona::Folder; }

private:
    QLabel* tytul_;
    QLabel* opis_;
    QLabel* naglowekUstawien_;
    QLabel* folderGry_;
    QPlainTextEdit* ustawienia_;
};
