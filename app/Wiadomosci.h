#pragma once
// The maker's news: the start-up check of the news list, the flags of the messages already
// seen, and the news window that shows the message page.
#include <QDialog>
#include <functional>

class KWidokStrony;

// The news state of this run, read by the start menu and the main window.
inline bool czyNowyKomunikat = false;     // an unseen message is waiting
inline int nrKomunikatu = 0;              // its number
inline bool czyPokazacKomunikat = false;  // it opens by itself with the start menu
inline int szerokoscKomunikatu = 0;       // the page's size; 0 x 0 until a reply gives one
inline int wysokoscKomunikatu = 0;

// The news window's client size when the reply gives none.
inline constexpr int szerokoscKomunikatuDomyslna = 794;
inline constexpr int wysokoscKomunikatuDomyslna = 471;

// Clears the news state and asks the news list (when its address is set); once the answer is
// in, sets the state from it and calls `gotowe`. A failed request or a reply of the wrong
// form leaves the state clear.
void SprawdzKomunikaty(const std::function<void()>& gotowe = {});
// Sets the news state when the message has not been seen yet (flag "Kom<nr>" is 0).
void SprawdzKomunikatPrzeczytany(int nr, bool pokaz);
// Writes the flag of nrKomunikatu as seen.
void OznaczKomunikatPrzeczytany();

class TFWiadomosci : public QDialog {
    Q_OBJECT
public:
    explicit TFWiadomosci(QWidget* wlasciciel);

    KWidokStrony* WebBrowser;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void FormShow();
};

// The news window while it is open; null otherwise.
inline TFWiadomosci* FWiadomosci = nullptr;
