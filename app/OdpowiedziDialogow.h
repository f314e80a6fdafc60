#pragma once
// A seam for tests: while a ZastepczeDialogi lives, PokazKomunikat and PobierzWartosc ask
// its functions instead of showing a modal window, so nothing blocks without a user.
#include <QString>
#include <functional>

class QWidget;

using OdpowiedzKomunikatu = std::function<int(int tryb, const QString& tekst, QWidget* wlasciciel)>;
using OdpowiedzWartosci = std::function<QString(int opcja, const QString& pytanie, const QString& wartoscPoczatkowa,
                                                int maksDlugosc, int tryb, QWidget* wlasciciel)>;

class ZastepczeDialogi {
public:
    // An empty function leaves that dialog real.
    explicit ZastepczeDialogi(OdpowiedzKomunikatu komunikat, OdpowiedzWartosci wartosc = {});
    ~ZastepczeDialogi();
    ZastepczeDialogi(const ZastepczeDialogi&) = delete;
    ZastepczeDialogi& operator=(const ZastepczeDialogi&) = delete;

    static const OdpowiedzKomunikatu& Komunikat();
    static const OdpowiedzWartosci& Wartosc();

private:
    OdpowiedzKomunikatu poprzedniKomunikat_;
    OdpowiedzWartosci poprzedniaWartosc_;
};
