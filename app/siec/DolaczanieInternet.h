#pragma once
// The internet join: the client's START at a table announced with a table hash. The online
// service must accept the player's forum account and the typed table password before the
// client reports ready; the progress window shows each step, and every refusal ends the
// join with its message, the client not ready and free to press START again.
//
// The statements run on the data module's thread: the window keeps drawing (its bar runs)
// while the server is asked, and the join's end comes back to the window's thread.
#include <QString>
#include <functional>

#include "net/serwis/BladSerwisu.h"
#include "net/serwis/DolaczanieSerwisu.h"

class QWidget;
class TFBazy;
class TFOknoUstawieniaGry;
struct KUstawieniaProfilu;

// What the join needs from the game setup screen and the lobby.
struct KDolaczanieInternet : KDaneDolaczenia {
    QWidget* oknoGlowne = nullptr;     // owner of the messages
    QWidget* ekranUstawien = nullptr;  // owner of the progress window
    // The profile-password gate; true when it passes, or passed earlier in this run.
    std::function<bool()> hasloProfilu;
    // The account as the login read it (empty fields when the login has none), before its
    // password is checked: the setup screen keeps the last one read.
    std::function<void(const KKontoSerwisu&)> kontoOdczytane;
    // The client's report of readiness under its forum login: "READY_TO_PLAY", the chat
    // window with the table hash, the login and KluczChatu of the account.
    std::function<void(const KKontoSerwisu&)> zglosGotowosc;
    // Runs on the window's thread after the progress window has shown a step's line.
    std::function<void(const QString&)> krokPokazany;
};

// Starts the join and returns; zakonczone runs on the window's thread when it has ended
// (after its message, the report of readiness and the progress window's close), unless the
// progress window's owner was destroyed meanwhile.
void DolaczDoGryInternetowej(TFBazy& bazy, const KDolaczanieInternet& d,
                             std::function<void(WynikDolaczenia)> zakonczone = {});

// The join from the client's START on the game setup screen: the chosen profile's forum
// login and password digest and its password gate, the screen's table hash and typed table
// password; the account read goes into the screen's serwisUserUid and serwisUserPassword.
// zglosGotowoscKlienta is the lobby's report of readiness in the "internet" mode.
void DolaczDoGryInternetowej(TFBazy& bazy, TFOknoUstawieniaGry& ekran, QWidget* oknoGlowne,
                             std::function<void()> zglosGotowoscKlienta,
                             std::function<void(WynikDolaczenia)> zakonczone = {});

// The chosen profile's password gate as the join asks it: once passed in this run, it does
// not ask again.
bool BramkaHaslaProfilu(KUstawieniaProfilu& ustawienia, const QString& plikProfili, QWidget* wlasciciel);
