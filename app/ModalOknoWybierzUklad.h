#pragma once
// The meld chooser: one row of tile pictures per candidate meld under a caption; a click on
// any tile of a row chooses that candidate, and so does Enter on the row the arrows lead to.
// Esc, or closing the window, chooses nothing.
#include <functional>
#include <string>
#include <vector>

#include "app/MiejscaWyboruUkladu.h"
#include "app/OknoSkorki.h"
#include "app/PictureButton.h"

class TFModalOknoWybierzUklad : public OknoSkorki {
    Q_OBJECT
public:
    explicit TFModalOknoWybierzUklad(QWidget* wlasciciel = nullptr);

    // Builds the rows for the meld texts ("K3K4K5", ...), tiles drawn in style stylKamieni
    // (0, 1 or 2); nrUkladu goes back to -1.
    void Inicjuj(const std::vector<std::string>& uklady, int stylKamieni);

    // One row per shown candidate; each tile's "Tag" property is the candidate's index, its
    // "wiersz" property the row it is drawn in. The gaps are kOdstepW and kOdstepH.
    std::vector<std::vector<PictureButton*>> licUklady;
    int KAMIEN_W = kKamienW, KAMIEN_H = kKamienH;
    int nrUkladu = -1;  // the chosen candidate's index in the caller's list, -1 for none
    QLabel* lTytul;
    // The row the keyboard points at (shown enlarged as under the mouse), -1 for none.
    int WybranyWiersz() const { return wybranyWiersz_; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    void UkladyClick();
    void UkladyEnter();
    void UkladyLeave();

private:
    void UlozWiersz(int wiersz);
    // The row becomes the enlarged one; the one enlarged before goes back to rest.
    void WskazWiersz(int wiersz);
    int wybranyWiersz_ = -1;
};

// Shows the chooser modally over the owner and returns the chosen index, -1 for none.
int WybierzUklad(const std::vector<std::string>& uklady, int stylKamieni, QWidget* wlasciciel);

// A seam for tests: while one lives, WybierzUklad asks its function instead of showing the
// window.
using OdpowiedzWyboruUkladu = std::function<int(const std::vector<std::string>& uklady)>;
class ZastepczyWyborUkladu {
public:
    explicit ZastepczyWyborUkladu(OdpowiedzWyboruUkladu odpowiedz);
    ~ZastepczyWyborUkladu();
    ZastepczyWyborUkladu(const ZastepczyWyborUkladu&) = delete;
    ZastepczyWyborUkladu& operator=(const ZastepczyWyborUkladu&) = delete;

private:
    OdpowiedzWyboruUkladu poprzednia_;
};
