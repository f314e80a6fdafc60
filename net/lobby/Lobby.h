#pragma once
// The lobby's work without its window: the search, the address and question timers that
// ask every address found whether it hosts a table, the grid's rows, the typed host and
// the join with its time limit. The window (EkranLobby) shows it; tests drive it directly.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/lobby/WierszStolu.h"
#include "net/lobby/Wyszukiwanie.h"

class KGniazdaGry;
class KKlientGry;

inline const QString tekstZlyFormatIp = QStringLiteral("Nieprawidłowy format adresu IP");
inline const QString tekstAdresLokalny = QStringLiteral("Adres IP hosta nie może być adresem lokalnym.");
inline const QString tekstNieUdaloSieDolaczyc = QStringLiteral("Nie udało się dołączyć do gry. Spróbuj ponownie.");

class KLobby : public QObject {
public:
    KLobby(KGniazdaGry& gniazda, KKlientGry& klient, quint16 port, QObject* wlasciciel = nullptr);

    QStringList siecIpyLAN;
    int liczIpy = 0;
    QString siecSelfIp;
    int czasDolaczania = 0;
    QTimer tmPytajLAN;
    QTimer tmSprawdzajCzyHost;
    QTimer tmDolacz;
    std::vector<KStolWSieci> stoly;
    KStolWSieci cel;  // the table being joined
    KWyszukiwanie wyszukiwanie;

    // What the window shows; unset parts do nothing.
    std::function<void(int, const QString&)> postep;  // the progress window: bar, line
    std::function<void()> poZmianieListy;             // the grid changed
    std::function<void()> poDolaczeniu;               // connected to cel's host
    std::function<void(const QString&)> komunikat;
    std::function<void(const QString&)> dziennik;
    std::function<void(bool)> postepDolaczania;  // the join's progress window opens/closes

    // The search (pOdswiezClick): the own address, the addresses that answer, then the
    // timers start asking them.
    void Szukaj();
    void tmPytajLANTimer();
    void tmSprawdzajCzyHostTimer();
    void tmDolaczTimer();
    // An UPDATE_ROOM from a host: its table is added, or replaces the table of that
    // address; one out of range (nothing) is only logged.
    void PrzyjmijPokoj(const std::optional<KPokoj>& pokoj, const std::string& adres);
    // The typed host: "" when it was taken, else the message to show.
    QString DodajHosta(const QString& tekst);
    // Joins the table of that row; nothing for a row that is not there.
    void DolaczDoGry(int wiersz);
    // Every timer stops.
    void Zatrzymaj();
    // The socket used for the asking was given up by the timers (the silent-listener guard).
    static constexpr int MAKS_TYKOW_BEZ_ODPOWIEDZI = 5;

private:
    void UstawCelDolaczania();
    void Loguj(const QString& linia) {
        if (dziennik) dziennik(linia);
    }

    KGniazdaGry& gniazda_;
    KKlientGry& klient_;
    quint16 port_;
    int tykiPolaczenia_ = 0;
};
