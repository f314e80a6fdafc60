#pragma once
// The news window and the start-up news check (stand-ins until the news service is built).
#include <QDialog>

class TFWiadomosci : public QDialog {
public:
    explicit TFWiadomosci(QWidget* wlasciciel) : QDialog(wlasciciel) { setObjectName("FWiadomosci"); }
};

// The news window while it is open; null otherwise.
inline TFWiadomosci* FWiadomosci = nullptr;
// Set by the news check when a message the player has not seen is waiting.
inline bool czyNowyKomunikat = false;

// The start-up news check; it has no service to ask yet.
inline void SprawdzKomunikaty() {}
